/*
 * Shows one chart of stars at a time out of two lists of technologies, one list per tab. Each list
 * is kept with its chosen record, and kind() picks the pair of the selected tab, so the tab and
 * arrow handlers end in showTechStar, which redraws backdrops, arrows, stars and totals and leaves
 * the lines to a timer. An update of the player's stars refreshes only the totals and the
 * description, because a star view renews its own light after activation.
 */
#include "game/gamefront/tech/TechListView.h"

#include "core/utils/UIPoolUtil.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/Stars.h"
#include "game/gamefront/tech/TechListStarView.h"

namespace {

/// The table is sorted by kind, and starts with this many of kind 0.
constexpr int constellations = 4;

// May be null when the player has no current technology of that kind; the callers test for it.
Ref<TechVO> currentOf(int kind) {
    return kind == 0 ? App::db->passport->tech0Dict() : App::db->passport->tech1Dict();
}

// placeStars names the views with this and starAt finds them by it, so the numbering must stay the
// same for both.
QString starName(int index) {
    return "star" + QString::number(index);
}

} // namespace

TechListView::TechListView() {
    // Splits by position alone: indexes 0 to 3 go to kinds[0], and index 4 is the first to go to
    // kinds[1].
    for (int index = 0; const auto& tech : App::db->tech)
        kinds[index++ >= constellations].list.push_back(tech);
    for (Kind& each : kinds)
        std::ranges::stable_sort(each.list, {}, [](const auto& tech) { return tech->uuid; });

    _mcTab.onSelect = [this](int index) { onTabSelect(index); };
    _btnPrev.onClick = [this] { onTechNext(-1); };
    _btnNext.onClick = [this] { onTechNext(1); };
    _mcAttruse.onRender([this](TechTotalUI& cell, const Ref<AttrHeroVO>& attribute) {
        // An attribute without a bonus has no entry and reads as 0, which also hides its icon
        // below.
        const double total = totals.value(attribute->uuid);
        cell._mcType.setSkin(attribute->getIcon());
        cell._tfName.setText(attribute->name + "总加成");
        cell._tfNum.setNumber(total);
        cell._mcIcon.setVisible(total != 0);
    });
}

void TechListView::init() {
    open();
    // Without a current technology the first of the list is chosen; an empty list leaves null, on
    // which showTechStar returns early. The choices come before the tab is selected, since the
    // tab's handler reads them.
    for (const int index : {0, 1})
        kinds[index].chosen = currentOf(index) ? currentOf(index) : kinds[index].list.value(0);
    _mcTab.reselect(0);
    listen(PassportEvent::TECHSTARS_UPDATE, [this] { showTechStarInfo(); });
    Guidance::initTask(*this);
}

// Sends a change only where the choice differs from the current technology. If there was no
// current one, the first entry that init chose counts as different and is sent too.
void TechListView::onBack() {
    for (const int index : {0, 1})
        if (const auto& chosen = kinds[index].chosen; chosen && chosen != currentOf(index))
            App::action->tech.changetype(chosen->id);
    UIPanel::onBack();
}

void TechListView::onTabSelect(int index) {
    // The backdrop of the other tab is dimmed, not hidden: to 0.2 for the first and 0.5 for the
    // second.
    tween(_mcTech0, transition, {.alpha = index == 0 ? 1 : 0.2});
    tween(_mcTech1, transition, {.alpha = index == 0 ? 0.5 : 1});
    showTechStar();
}

void TechListView::onTechNext(int step) {
    auto& [list, chosen] = kind();
    // A step past either end finds null and changes nothing: from index 0, a step of -1 asks for
    // -1.
    if (const auto next = list.value(list.indexOf(chosen) + step)) {
        chosen = next;
        showTechStar();
    }
}

void TechListView::showTechStar() {
    const auto& list = kind().list;
    const auto tech = kind().chosen;
    if (!tech)
        return;
    showBackdrops();
    _btnPrev.setDisabled(tech == list.value(0));
    _btnNext.setDisabled(tech == list.value(list.size() - 1));
    _tfName.setText(tech->name);
    _mcEmblem.setSkin(tech->getIcon());
    placeStars(*tech);
    showTechStarInfo();

    // The lines wait for the stars to arrive. Arming the timer again drops those of an earlier chart.
    _mcLines.clear();
    // The transition is in seconds and the timer in milliseconds. The lambda holds its own
    // reference to the record, so it draws the chart that armed it.
    after("lines", transition * 1000, [this, tech] { drawLines(*tech); });
}

void TechListView::showBackdrops() {
    _mcTech0.setSkin(kinds[0].chosen ? kinds[0].chosen->getPic() : QString());
    _mcTech1.setSkin(kinds[1].chosen ? kinds[1].chosen->getPic1() : QString());
}

void TechListView::placeStars(const TechVO& tech) {
    // Retires surplus views. Going from nine stars to seven, indexes 7 and 8 receive no star and
    // fade out; the loop ends at the first index without a view, so the names must run without
    // gaps.
    for (int index = tech.stars.size(); starAt(index); ++index)
        starAt(index)->setDataSource({});

    for (int index = 0; index < tech.stars.size(); ++index) {
        // A view already there is reused, so its star glides from its place in the previous chart
        // to the new one.
        if (!starAt(index)) {
            const auto spare = UIPoolUtil::getObject<TechListStarView>();
            spare->name = starName(index);
            mcStars.addChild(*spare);
        }
        const auto& star = tech.stars[index];
        TechListStarView& view = *starAt(index);
        view._mcStar.setSkin(tech.getStar());
        view.setDataSource(star);
        tween(view, transition, {.x = orZero(star->px), .y = orZero(star->py), .autoAlpha = 1});
    }
}

void TechListView::drawLines(const TechVO& tech) {
    // The colour is hexadecimal text; text that does not parse gives 0.
    const QRgb colour = tech.linecolor.toUInt(nullptr, 16);
    // The entries of lines are indexes into the same chart's stars, and one that finds no star is
    // skipped.
    for (const auto& star : tech.stars)
        for (const double index : star->lines)
            if (const auto other = tech.stars.value(toInt(index)))
                _mcLines.addLine({star->px, star->py}, {other->px, other->py}, colour, 4);
}

void TechListView::showTechStarInfo() {
    const PassportVO& player = *App::db->passport;
    // Renewed before the rows are set, because the row renderer reads totals.
    totals = Stars::bonuses(player);
    _mcAttruse.setRows(App::db->attrhero);
    if (const auto& tech = kind().chosen)
        _tfDesc.setText(tech->desc + u' ' + percentText(tech->rate * Stars::countActive(player, *tech)) + u'%');
}

// Null when no child has that name, which placeStars relies on. The cast is unchecked, so a child
// named this way must be a TechListStarView.
TechListStarView* TechListView::starAt(int index) const {
    return static_cast<TechListStarView*>(mcStars.child(starName(index)));
}
