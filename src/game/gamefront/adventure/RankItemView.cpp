/*
 * Draws the world boss ranking and the player's own score and reward. setDataSource() chooses
 * between the live board and the last result, brings both to the same record type and sorts them,
 * so showRow() need not know the source.
 */
#include "game/gamefront/adventure/RankItemView.h"

#include "game/Game.h"
#include "game/common/Contests.h"

#include <cmath>

namespace {

constexpr double wan = 10'000;
constexpr int medals = 3;

void showScore(BitmapText& digits, Node& unit, double score) {
    unit.setVisible(score >= wan);
    digits.setNumber(score >= wan ? score / wan : score);
}

// Rewards from 10,000 to below 1,000,000 are cut to one decimal: 25,600 gives floor(25.6) / 10 =
// 2.5, with the unit shown beside it. Others keep what showScore() wrote.
void showReward(BitmapText& digits, Node& unit, double reward) {
    showScore(digits, unit, reward);
    if (reward >= wan && reward < 100 * wan)
        digits.setText(toText(std::floor(reward / 1000) / 10));
}

void showRow(RankRowUI& row, const Ref<RoomMemberVO>& member, int index) {
    row._tfName.setPlate(index % 2 == 0 ? "png.dialog.排行底纹1" : "png.dialog.排行底纹2");
    // An empty row among the first three says "无排名" and shows a score of 0; from the fourth on it
    // stays blank.
    row._tfName.setText(member ? member->name : index < medals ? "无排名" : "");
    row._tfScore.setVisible(member || index < medals);
    showScore(row._tfScore, row._mcWan, member ? member->score : 0);
}

Records<RoomMemberVO> lastResult() {
    Records<RoomMemberVO> members;
    for (const Value& entry : App::db->server->worldbossresult) {
        // The rows may be plain objects.
        members.push_back(Ref<RoomMemberVO>::make());
        // Name and score are all that showRow() needs of a member.
        members.back()->name = entry["name"].text();
        members.back()->score = entry["score"].toNumber();
    }
    return members;
}

} // namespace

RankItemView::RankItemView() {
    _mcList.onRender(showRow);
    _mcList.onRenderEmpty = [](RankRowUI& row, int index) { showRow(row, nullptr, index); };
}

void RankItemView::setDataSource(const Ref<CampaignVO>& campaign) {
    const ServerVO& server = *App::db->server;
    const bool live = Contests::isRunning(campaign) && server.worldbossboard;
    Records<RoomMemberVO> rows = live ? server.worldbossboardList() : lastResult();
    // The sort is stable, so members with equal scores keep the order they came in.
    std::ranges::stable_sort(rows, std::greater(), [](const auto& member) { return orZero(member->score); });
    _mcList.setRows(rows);

    // The player's own figures come from the live board alone; once the last result is shown, both
    // are 0.
    const auto own = live ? server.getWorldbossboard(App::db->passport->id) : nullptr;
    showScore(_tfScore, _mcWan, own ? own->score : 0);
    showReward(_tfCoin, _mcWan1, own ? own->m2 : 0);
}
