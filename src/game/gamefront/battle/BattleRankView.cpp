/*
 * Asks the server for the ranking of one war and opens with the answer. Short lists are filled up
 * with empty entries, and an entry without a player is drawn as a free place with a random hero in
 * grey.
 */
#include "game/gamefront/battle/BattleRankView.h"

#include "assets/AssetRegistry.h"
#include "game/Game.h"
#include "game/common/Rivals.h"

namespace {

constexpr int fewestRows = 10;

/// Only the first places have a picture.
void showPlace(BattleRankItemUI& row, const QString& place) {
    const QString picture = "png.dialog.icon.rank." + place;
    // A place shows either its picture or its number, never both.
    const bool pictured = App::asset->has(picture);
    row._mcRankIcon.setSkin(pictured ? picture : QString());
    row._tfPlace.setText(pictured ? QString() : place);
}

void showPlayer(BattleRankItemUI& row, const Ref<PassportVO>& player) {
    const auto leader = leaderOf(player);
    row._mcHero.setDataSource(leader ? leader->template_ : QString());
    if (leader)
        offerLineUp(row._mcHero, player);
    row._tfName.setText(player->name);
    row._tfLv.setText("Lv." + toText(isNonZero(player->level) ? player->level : 1));
    row._tfVip.setNumber(player->vip);
}

void showFreePlace(BattleRankItemUI& row) {
    row._mcHero.setDataSource(App::random->pick(App::db->hero)->id);
    row._tfName.setText("暂无人达成，虚位以待");
    row._tfLv.setText({});
    row._tfVip.setText({});
}

void onListRender(BattleRankItemUI& row, const Value& entry, int index) {
    const auto player = entry["passport"].as<PassportVO>();
    // A free place has no rank from the server and takes its position in the list: index 6 becomes
    // place 7.
    showPlace(row, player ? entry["ladderrank"].text() : toText(index + 1));
    row._mcLv.setVisible(bool(player));
    // A cell may have shown a player before, whose line-up must not open from a free place.
    row._mcHero.onClick = nullptr;
    row._mcHero.setGrey(!player);
    row._tfName.setColour(player ? theme::gold : theme::faint);
    player ? showPlayer(row, player) : showFreePlace(row);
}

} // namespace

BattleRankView::BattleRankView() {
    _mcRank.onRender(onListRender);
}

void BattleRankView::init(const WarArgs& args) {
    if (args.war)
        App::action->battle.rank(args.war->id, {life, [this](const Value& answer) { onGetBattleRank(answer); }});
}

void BattleRankView::onGetBattleRank(const Value& answer) {
    Values rows = answer["list"].items();
    // Three entries get seven empty ones; ten or more stay as they are.
    while (rows.size() < fewestRows)
        rows.push_back({});
    _mcRank.setRows(rows);
    _mcRank.scrollTo(0);
    open();
}
