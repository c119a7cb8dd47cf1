/*
 * Shows the charge and consumption rankings, each requested from the server when its tab is
 * selected. The table of rankings holds what differs between them, and the tab index is also the
 * index into it. showTab sends the request and fills the list, and drawRow takes its text from the
 * tab that is selected.
 */
#include "game/gamefront/rank/ChargeRankView.h"

#include "core/utils/EventRules.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/Rivals.h"

namespace {

struct Ranking {
    const char* label;
    const char* kind;
    const char* rowText;
    // A function rather than the tip itself, so the table can be constexpr and the tip is fetched
    // when needed.
    Ref<TipVO> (*emptyHint)();
};

constexpr Ranking rankings[] = {
    {"充值榜", "celetype_supplyrank", "该土豪已任性的充值", [] { return TipEnum::RANK_NO_SUPPLY(); }},
    {"消费榜", "celetype_consumerank", "该土豪已任性的消费", [] { return TipEnum::RANK_NO_CONSUME(); }}};

bool isRunning(const Ranking& ranking) {
    return std::ranges::any_of(Utils::getCelebrations(),
                               [&](const auto& celebration) { return celebration->celetype == ranking.kind; });
}

} // namespace

ChargeRankView::ChargeRankView() {
    _mcTab.onSelect = [this](int tab) { showTab(tab); };
    _mcList.onRender([this](ChargeRankRowUI& row, const Value& entry) { drawRow(row, entry); });
}

void ChargeRankView::init(const ChargeRankArgs& args) {
    // Labels keep the order of the table. The consumption tab is added last and only while its
    // celebration runs, so leaving it out shifts no index.
    QStringList labels{rankings[0].label};
    if (isRunning(rankings[1]))
        labels << rankings[1].label;
    _mcTab.setLabels(labels);
    open();
    // A requested tab that has no label falls back to the first, such as tab 1 while no
    // consumption ranking runs.
    _mcTab.reselect(_mcTab.item(args.tab) ? args.tab : 0);
}

void ChargeRankView::showTab(int tab) {
    // Emptied before the request, so the old ranking's rows do not stay under the new tab while
    // the answer is awaited.
    _mcList.setRows({});
    const auto fill = [this, tab](const Value& answer) {
        _mcList.setRows(answer.items());
        Guidance::showTip(rankings[tab].emptyHint(), answer.items().empty(), *this);
    };
    App::action->celebration.rank(rankings[tab].kind, {shown, fill});
}

void ChargeRankView::drawRow(ChargeRankRowUI& row, const Value& entry) const {
    const auto player = entry["passport"].as<PassportVO>();
    const auto leader = leaderOf(player);
    row._tfLevel.setNumber(entry["ladderrank"].toNumber());
    row._tfM3.setNumber(entry["score"].toNumber());
    row._tfName.setText(entry["passport"]["name"].text());
    row._tfDesc.setText(rankings[_mcTab.selectedIndex()].rowText);
    row._mcHero.setDataSource(leader ? leader->templateDict() : nullptr);
    offerLineUp(row._btnUse, player);
}
