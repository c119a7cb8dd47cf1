/*
 * Leads the player through the tower by showing the one panel that fits the state of the two runs.
 * Tower::position gives the step and the run, showStep fills the matching panel, and a choice made
 * there becomes a request to the server. The answer, or an update of either run, brings control
 * back to showStep, so the screen keeps no progress of its own beyond the run on show.
 */
#include "game/gamefront/adventure/bloody/BloodyView.h"

#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "game/common/Contests.h"
#include "game/common/Guidance.h"
#include "game/common/group/Looks.h"
#include "game/gamefront/adventure/bloody/TowerRules.h"
#include "routes/rank.h"

namespace {

/// The selection is cleared at once, so that a refused or cancelled pick can be made again.
template <class Cell, class Row, class F>
void onPick(List<Cell, Row>& list, F picked) {
    list.onSelect = [&list, picked](int) {
        // The row is read before the selection is cleared, as it couldn't be found afterwards. A
        // call with nothing selected, such as clearing may cause, is ignored.
        if (const Row row = list.selectedRow()) {
            list.setSelectedIndex(-1);
            picked(row);
        }
    };
}

} // namespace

BloodyView::BloodyView() {
    back = {Screen::of<ActivityView>()};
    _mcIcon.setSkin(Looks::figureOf("hero_60"));
    _btnRule.onClick = [] { App::dialog->showPanel<QualifierRuleView>({"png.dialog.txt.魔王规则"}, false); };
    _btnRank.onClick = [] { App::dialog->showPanel<BloodyRankView>({}, false); };
    // The panels are members of this view, so their buttons and lists are wired once here and
    // serve each later run.
    _mcStart._btnStart.onClick = [this] { onStart(); };
    _mcDraw._btnDraw.onClick = [this] { App::action->bloody.draw(thenShowStep()); };
    onPick(_mcInit._mcAttruse,
           [this](const auto& attribute) { App::action->bloody.firstenhance(attribute->id, thenShowStep()); });
    onPick(_mcEnhance._mcList, [this](const auto& offer) { onOffer(offer); });
    onPick(_mcBattle._mcList, [this](const auto& difficulty) { onDifficulty(difficulty); });
}

void BloodyView::init() {
    // Covers changes that come without a handler here, such as the jump and the reset sent by the
    // panels.
    listen({PassportEvent::BLOODYARCHIVE1_UPDATE, PassportEvent::BLOODYARCHIVE2_UPDATE}, [this] { showStep(); });
    open(SceneEnum::BATTLE_PALACE());
    showStep();
}

void BloodyView::showStep() {
    using enum Tower::Step;
    const auto [step, current] = Tower::position();
    // Kept for onOffer, which needs the remaining stars of the very run whose offers are on show.
    run = current;
    // Each panel is compared with the same step, so at most one is visible, and only that one is
    // filled. This matters because at the start step the run is null, and the other panels would
    // read through it.
    _mcStart.setVisible(step == Start);
    _mcInit.setVisible(step == FirstBonus);
    _mcDraw.setVisible(step == Draw);
    _mcEnhance.setVisible(step == Enhance);
    _mcBattle.setVisible(step == Battle);
    _mcResult.setVisible(step == Result);
    switch (step) {
    case Start:
        _mcStart.start();
        break;
    case FirstBonus:
        _mcInit.setDataSource(run);
        break;
    case Draw:
        _mcDraw.setDataSource(run);
        break;
    case Enhance:
        _mcEnhance.setDataSource(run);
        break;
    case Battle:
        _mcBattle.setDataSource(run);
        break;
    case Result:
        _mcResult.start();
    }
    Guidance::initTask(*this);
}

// Builds the handler shared by the requests that should redraw the step once they are answered.
OnAnswer BloodyView::thenShowStep() {
    return {shown, [this] { showStep(); }};
}

void BloodyView::onStart() {
    // The first group's level is the least needed to enter: if it is 30, level 29 gets the alert
    // and level 30 starts. Without that record the request is sent unchecked.
    const auto lowest = App::db->get<BloodyGroupVO>("bloodygroup_0");
    if (lowest && lowest->level > orZero(App::db->passport->level))
        return App::dialog->alert("前方高险，请达到 " + toText(lowest->level) + " 级之后再来参与");
    App::action->bloody.start(thenShowStep());
}

void BloodyView::onOffer(const Ref<BloodyEnhanceVO>& offer) {
    // The terms can be read directly because BloodyEnhanceItemView lists no offer without them or
    // without an attribute.
    const BloodySelectVO& terms = *offer->select;
    // Checked before the question, so the player isn't asked to confirm what the stars can't pay
    // for. With 6 stars left an offer of 6 still passes.
    if (terms.starcost > orZero(run->starleft))
        return App::dialog->alert("您剩余的星数不能购买此属性");
    App::dialog->confirm("花费" + toText(terms.starcost) + "星，加强" + percentText(terms.enhance) + u'%' +
                             offer->attrhero->name + "吗?",
                         {shown, [this, offer] { App::action->bloody.enhance(offer->id, thenShowStep()); }});
}

void BloodyView::onDifficulty(const Ref<BloodyDifficultyVO>& difficulty) {
    const auto play = [](const Value& answer) { Contests::playFight(answer, Screen::of<BloodyView>()); };
    Utils::forgetObtainedItems();
    App::action->bloody.battle(difficulty->id, {shown, play});
}
