/*
 * Shows the server's idol with his heroes, the player's progress on the two daily ladders and the
 * chests that the common score unlocks. showIdol and showFaith each redraw one half from the
 * records, once at the start and again on the events that touch their data. Taps open
 * WorshipInfoView with an id, and the claim itself happens there.
 */
#include "game/gamefront/adventure/WorshipView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/gamefront/adventure/WorshipRules.h"
#include "routes/hero.h"

namespace {

// Serves filled and empty cells alike: a null hero clears the name and hides the button, so
// nothing of an earlier hero stays in the cell. A hero without a template record also gets no name
// or button. The click looks up the idol anew instead of keeping the one from the time of drawing.
void showHero(WorshipHeroUI& cell, const Ref<PlayerHeroVO>& hero) {
    const auto record = hero ? hero->templateDict() : nullptr;
    cell._mcHero.setDataSource(hero);
    cell._tfName.setVisible(bool(record));
    cell._tfName.setText(record ? record->name : QString());
    cell._btnInfo.setVisible(bool(record));
    cell._btnInfo.onClick = [hero] { App::dialog->showPanel<HeroShipInfoView>({Worship::idol(), hero}, false); };
}

void showChest(WorshipChestUI& cell, const Ref<WorshipSettingVO>& chest) {
    cell._tfName.setText("信仰:" + toText(orZero(chest->require)));
    cell._mcBox.setIndex(int(Worship::stateOf(*chest)));
}

} // namespace

WorshipView::WorshipView() {
    _btnMember.onClick = [] { App::dialog->showPanel<WorshipInfoView>({"worship_member"}); };
    _btnBoss.onClick = [] { App::dialog->showPanel<WorshipInfoView>({"worship_boss"}); };
    _btnRule.onClick = [] { App::dialog->showPanel<QualifierRuleView>({"png.dialog.txt.膜拜规则"}, false); };
    _mcHeroList.onRender(showHero);
    _mcHeroList.onRenderEmpty = [](WorshipHeroUI& cell, int) { showHero(cell, nullptr); };
    _mcActivityList.onRender(showChest);
    _mcActivityList.onTap(
        [](const Ref<WorshipSettingVO>& chest) { App::dialog->showPanel<WorshipInfoView>({chest->id}); });
}

void WorshipView::init() {
    using namespace PassportEvent;
    showFaith();
    showIdol();
    // A chest's frame depends on both the score and the player's opened chests, so either change
    // redraws them all.
    listen({ServerEvent::WORSHIPSCORE_UPDATE, WORSHIP_UPDATE}, [this] { showFaith(); });
    listen({ServerEvent::WORSHIPBOSS_UPDATE, WORSHIPBOSSTIME_UPDATE, WORSHIPMEMBERTIME_UPDATE}, [this] { showIdol(); });
    open();
}

void WorshipView::showIdol() {
    const PassportVO& player = *App::db->passport;
    _tfMemberTimes.setText(toText(orZero(player.worshipmember)) + "/7");
    _tfBossTimes.setText(toText(orZero(player.worshipboss)) + "/7");

    const auto idol = Worship::idol();
    Records<PlayerHeroVO> heroes;
    for (const Value& hero : idol ? idol->stagefighter : Values())
        heroes.push_back(hero.as<PlayerHeroVO>());
    // Judged by the line-up, not by the idol, so an idol without heroes is shown as absent.
    // Because heroes can come only from an idol, this also makes it valid to read his name below.
    const bool present = !heroes.empty();
    _mcHeroList.setRows(heroes);
    _tfName.setVisible(present);
    _tfName.setText(present ? idol->name : QString());
    // The tips mark rewards still to be claimed today: the member's for each player while an idol
    // is shown, the other one for the idol himself.
    _mcMemberTip.setVisible(present && !TimeUtils::isToday(player.worshipmembertime));
    _mcBossTip.setVisible(present && Worship::playerIsIdol() && !TimeUtils::isToday(player.worshipbosstime));
}

void WorshipView::showFaith() {
    const auto& chests = WorshipEnum::ACTIVITY()->rewards;
    const double score = App::db->server->worshipscore;
    _tfScore.setNumber(score);
    // The bar is full at the fourth chest's requirement, or at 500 when there are fewer than four
    // chests. If that requirement is 500, a score of 250 fills half.
    _mcLife.setValue(score / (chests.has(3) ? chests[3]->require : 500));
    _mcActivityList.setRows(chests);
}
