/*
 * Runs the tournament screen by tying three drawing methods to events: drawControls() to the
 * player's own state, drawBoard() to the campaign and the standings, and drawLog() to the
 * messages. drawBoard() ends with drawControls(), so a change of campaign reaches both. buyBoost()
 * asks before it buys, and `boostOffer` lasts no longer than that question may stay open.
 */
#include "game/gamefront/adventure/QualifierView.h"

#include "core/global/ChatManager.h"
#include "game/Game.h"
#include "game/common/Contests.h"
#include "game/common/Guidance.h"
#include "game/common/group/Looks.h"

namespace {

// Each id is used twice: as a key into the passport's boosts and as the id of the boost's record.
constexpr auto smallBoost = "qualifierenhance_0", largeBoost = "qualifierenhance_1";

bool isBought(const QString& boostId) {
    return valueIn(App::db->passport->qualifierenhance, boostId).truthy();
}

void drawRow(QualifierRowUI& cell, const Tournament::Standing& standing, int index) {
    cell._imgBack0.setVisible(index % 2 == 0);
    cell._imgBack1.setVisible(index % 2 == 1);
    cell._usedname.setText(standing.name);
    // Standings carry no player id, so the player's own row is found by name.
    cell._usedname.setColour(standing.name == App::db->passport->name ? theme::jade : theme::parchment);
    // Points can be absent, as in some filler rows, and then the number is hidden. That differs
    // from 0, which is shown.
    cell._tfIntegral.setVisible(standing.points.has_value());
    cell._tfIntegral.setNumber(standing.points.value_or(0));
}

} // namespace

QualifierView::QualifierView() {
    back = {Screen::of<ActivityView>()};
    _mcIcon1.setSkin(Looks::figureOf("hero_44"));
    _mcIcon2.setSkin(Looks::figureOf("hero_82"));
    _ranklist.onRender(drawRow);
    _btnAction.onClick = [this] { App::action->qualifier.enroll({shown, [] { App::dialog->alert("报名成功"); }}); };
    _btnEnhance0.onClick = [this] { buyBoost(smallBoost); };
    _btnEnhance1.onClick = [this] { buyBoost(largeBoost); };
    _btnShop.onClick = [] { App::dialog->showPanel<QualifierShopView>({}, false); };
    _btnRank.onClick = [] { App::dialog->showPanel<QualifierTopView>({}, false); };
    _btnRule.onClick = [] { App::dialog->showPanel<QualifierRuleView>({CampaignEnum::QUALIFIER()->getRule()}, false); };
}

void QualifierView::init() {
    listen(
        {PassportEvent::QUALIFIERSCORE_UPDATE, PassportEvent::QUALIFIER_UPDATE, PassportEvent::QUALIFIERENHANCE_UPDATE},
        [this] { drawControls(); });
    listen({ServerEvent::CAMPAIGN_UPDATE, ServerEvent::QUALIFIERBOARD_UPDATE}, [this] { drawBoard(); });
    listen(ChatMessageEvent::FROM_UPDATE, [this] { drawLog(); });
    // `boostOffer` is a lifetime of its own, so it has to be ended explicitly when the screen
    // goes.
    shown.onEnd([this] { boostOffer.end(); });
    drawLog();
    // Draws the controls as well, so they need no call of their own here.
    drawBoard();
    open(SceneEnum::BATTLE_ARENA());
    Guidance::initTask(*this);
}

void QualifierView::drawControls() {
    const PassportVO& player = *App::db->passport;
    const bool running = Contests::isRunning(CampaignEnum::QUALIFIER());
    const bool enrolled = player.qualifier > 0;
    _tfQualifierscore.setNumber(player.qualifierscore);
    // While the campaign runs, either the enrol button or the enrolled sign shows; otherwise
    // neither does.
    _btnAction.setVisible(running && !enrolled);
    _mcEnrolled.setVisible(running && enrolled);
    // A round's end takes the boosts away, and the question about one with them.
    if (!_mcEnrolled.visible())
        boostOffer.end();
    _mcEnhance0.setSkin(isBought(smallBoost) ? "png.dialog.txt.已强化" : "png.dialog.txt.20加强");
    _mcEnhance1.setSkin(isBought(largeBoost) ? "png.dialog.txt.已强化" : "png.dialog.txt.50加强");
}

void QualifierView::drawBoard() {
    const ServerVO& server = *App::db->server;
    const bool running = Contests::isRunning(CampaignEnum::QUALIFIER());
    const auto standings = running ? Tournament::liveStandings(server) : Tournament::lastStandings(server);
    const auto own = std::ranges::find(standings, App::db->passport->name, &Tournament::Standing::name);
    // The player may be missing from the standings, so the iterator is compared with end() before
    // it is read. Outside a running campaign his score shows as 0, even if the last result lists
    // him.
    _tfmineIntegral.setNumber(running && own != standings.end() ? own->points.value_or(0) : 0);
    // The board is cut to size only now, after the search above, so a player ranked below its last
    // row still sees his points.
    _ranklist.setRows(Tournament::boardOf(standings));
    drawControls();
}

void QualifierView::drawLog() {
    const Texts& lines = App::chatMessage->getQualList();
    _tfDesc.setVisible(!lines.empty());
    _tfNoLog.setVisible(lines.empty());
    _tfDesc.setText(QStringList(lines.begin(), lines.end()).join(u'\n'));
    // Must follow the new text, so that the scroll goes to the end of that text.
    _tfDesc.scrollToEnd();
}

void QualifierView::buyBoost(const QString& boostId) {
    // A boost already bought is refused before any price is looked up.
    if (isBought(boostId))
        return App::dialog->alert("每次战斗只能强化一次");
    const auto boost = App::db->get<QualifierEhanceVO>(boostId);
    // An unknown boost and a used-up price list both leave the cost null and end in the same
    // alert.
    const auto cost = boost ? Tournament::nextCost(*boost, *App::db->passport) : nullptr;
    if (!cost)
        return App::dialog->alert("强化次数已经用光");
    // `boostOffer` is passed twice, with the answer and for the dialog itself, so ending it drops
    // both. The lambda copies the id, because the answer comes after this call has returned.
    App::dialog->confirm(Tournament::boostQuestion(*boost, *cost),
                         {boostOffer, [=] { App::action->qualifier.enhance(boostId); }}, {}, false, &boostOffer);
}
