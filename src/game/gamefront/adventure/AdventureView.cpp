/*
 * Builds a hub as a scrolling row of mode cards. The constructor picks and sorts the cards once,
 * showHub opens the scene and places the row and the glow, and redraw refreshes the cards and the
 * tutorial's step. The second hub reuses all this with the other half of the cards, and lets a
 * guided task decide where the row stands.
 */
#include "game/gamefront/adventure/AdventureView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"

AdventureView::AdventureView(bool level) {
    Records<ActivityVO> cards;
    // An activity belongs to exactly one of the two hubs: level 0 to this one, anything above to
    // the one built with `level`.
    for (const auto& activity : App::db->activity)
        if ((activity->level > 0) == level)
            cards.push_back(activity);
    // Cards of equal level keep the order of the database.
    std::ranges::stable_sort(cards, {}, [](const auto& card) { return orZero(card->level); });
    _mcAdventures.setRows(cards);
}

void AdventureView::init(const AdventureHubArgs& args) {
    using namespace PassportEvent;
    listen(
        {STICKONLINE_UPDATE, STICKDAILYTIME_UPDATE, VOTE_UPDATE, BLOODYARCHIVE2_UPDATE, ADVENTURE_UPDATE, LEVEL_UPDATE},
        [this] { redraw(); });
    showHub(SceneEnum::COMMON_ADVENTURES(), args);
}

void AdventureView::showHub(const Ref<SceneVO>& scene, const AdventureHubArgs& position) {
    open(scene);
    // Without an id, or with one that has no card in this row, `card` is null: the glow is hidden
    // and the given scroll is used unchanged.
    auto* card =
        position.id ? dynamic_cast<AdventureItemView*>(_mcAdventures.find(QString::number(*position.id))) : nullptr;
    double scroll = position.scroll;
    _mcEffect.setVisible(card);
    if (card) {
        // The glow stands on the card's button, and the row scrolls no further than shows the whole card.
        const QPointF button = card->_btnGo.boundsIn(_mcPanel.content).center();
        _mcEffect.setPos(button.x() - _mcEffect.width() / 2, button.y() - _mcEffect.height() / 2);
        const QRectF whole = card->boundsIn(_mcPanel.content);
        // With a panel 600 wide and a card from 900 to 1100, the scroll is held between 500 and
        // 900, so 0 becomes 500 and 700 stays. The card must not be wider than the panel, or the
        // bounds would cross.
        scroll = std::clamp(scroll, whole.right() - _mcPanel.width(), whole.left());
        _mcEffect.play();
    } else {
        _mcEffect.stop();
    }
    _mcPanel.scrollTo(scroll, 0);
    redraw();
}

std::optional<double> AdventureView::scrollForTask() {
    // A step of the current task on this hub frames a card's button where the data puts it: the row scrolls there.
    const auto task = App::db->passport ? App::db->passport->taskDict() : nullptr;
    if (!task)
        return std::nullopt;
    const QString cards = name + "._mcAdventures.";
    for (const auto& step : task->tips) {
        if (!step || !step->button.startsWith(cards))
            continue;
        // The path's first part names this view and is cut off, because the search starts here.
        const Node* button = findPath(step->button.section(u'.', 1));
        if (!button)
            return std::nullopt;
        // Solves for the scroll that puts the button at the step's x. A button at 900 in the
        // content, with the panel at 40 and a step at 300, gives 640, since 900 - 640 + 40 = 300.
        return button->boundsIn(_mcPanel.content).x() + _mcPanel.x() - orZero(step->x);
    }
    return std::nullopt;
}

void AdventureView::redraw() {
    _mcAdventures.refresh();
    Guidance::initTask(*this);
}

ActivityView::ActivityView() : AdventureView(true) {
    _mcName.setSkin("png.dialog.txt.征伐");
}

void ActivityView::init(const AdventureHubArgs& args) {
    back = args.back;
    // An offset for the task replaces the caller's position altogether, the card to be marked
    // included.
    const auto offset = scrollForTask();
    showHub(SceneEnum::DRAMA_BATTLEFIELD(), offset ? AdventureHubArgs{*offset} : args);
}
