/*
 * Blinks a control by tweens that start one another in turn, and puts an effect on the stage
 * before starting it.
 */
#include "core/global/EffectManager.h"

#include "App.h"
#include "display/Runtime.h"
#include "display/Stage.h"

namespace {

Lifetime& shownLifetimeOf(Node& control) {
    for (Node* node = &control; node; node = node->parent())
        if (auto* view = dynamic_cast<View*>(node))
            return view->shown;
    return control.life;
}

} // namespace

void EffectManager::flash(Node& mc, double alpha1, double alpha2) {
    Tweens& tweens = Runtime::current().tweens;
    if (alpha1 == -1)
        tweens.to(mc.life, mc, 0, {.autoAlpha = alpha2});
    else
        tweens.to(shownLifetimeOf(mc), mc, 0.3,
                  {.autoAlpha = alpha1, .onComplete = [=, this, &mc] { flash(mc, alpha2, alpha1); }});
}

void EffectManager::present(Effect& effect, const Value& init) {
    if (effect.showCenter())
        effect.setPos(App::stage->width() / 2, App::stage->height() / 2);
    // The layer joins the stage with its first effect, above all else.
    App::stage->addChild(*this);
    addChild(effect);
    effect.init(init);
}
