/*
 * Turns one star record into a light and a tap handler. Each change goes through updateLight,
 * which reads the player's record afresh; a tap then activates the star at once or asks first, and
 * a finished activation comes back to updateLight.
 */
#include "game/gamefront/tech/TechListStarView.h"

#include "core/utils/UIPoolUtil.h"
#include "game/Game.h"
#include "game/common/Stars.h"
#include "ui/Markup.h"

namespace {

// The order matters: the value is used directly as the index of _mcStar.
enum Light { Locked, Available, Active };

QString red(const QString& text) {
    return "<font color='#FF0000'>" + escapeMarkup(text) + "</font>";
}

} // namespace

void TechListStarView::setDataSource(const Ref<StarVO>& record) {
    star = record;
    updateLight();
}

void TechListStarView::updateLight() {
    // Cleared before anything else, so a pooled view or a star that is no longer available keeps
    // no earlier tap handler.
    onClick = nullptr;
    if (!star)
        return tween(*this, Panel::transition,
                     {.autoAlpha = 0, .onComplete = [this] { UIPoolUtil::putObject(*this); }});

    const PassportVO& player = *App::db->passport;
    // Ownership is tested before level. For a star of level 10, a player at 9 sees Locked and one
    // at 10 Available; an owned star is Active at either level.
    const Light light = player.techstars.contains(star->id) ? Active : star->level > player.level ? Locked : Available;
    _mcStar.setIndex(light);
    // While taskDict() yields a record the tap skips the question and activates directly.
    if (light == Available)
        onClick = [this] { App::db->passport->taskDict() ? activate() : offer(); };
}

void TechListStarView::offer() {
    const auto tech = App::db->getDataById(Stars::techOf(star->id));
    const QStringList lines{"正在强化 " + red(tech->name), "需要花费 " + red(toText(star->m1)) + " 铜钱",
                            "预计可增加 " + red(toText(star->basic)) + u' ' + star->attrhero->name,
                            "是否激活该星命点？"};
    App::dialog->confirm(lines.join("<br>"), {shown, [this] { activate(); }});
}

void TechListStarView::activate() {
    App::action->tech.active(star->id, {shown, [this] { updateLight(); }});
}
