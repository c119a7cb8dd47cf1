#include "game/gamefront/adventure/AdventureView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"

AdventureView::AdventureView(bool level) {
    Records<ActivityVO> cards;
    for (const auto& activity : App::db->activity)
        if ((activity->level > 0) == level)
            cards.push_back(activity);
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
    _mcEffect.setVisible(position.id.has_value());
    _mcEffect.setX(140 + 350 * position.id.value_or(0));
    position.id ? _mcEffect.play() : _mcEffect.stop();
    _mcPanel.scrollTo(position.scroll, 0);
    redraw();
}

void AdventureView::redraw() {
    _mcAdventures.refresh();
    Guidance::initTask(*this);
}

ActivityView::ActivityView() : AdventureView(true) {
    _mcName.setSkin("png.dialog.txt.征伐");
}

void ActivityView::init(const AdventureHubArgs& args) {
    // These tasks point at a card beyond the first screenful.
    static const QHash<QString, double> taskOffsets{
        {"task_60", 300}, {"task_70", 600}, {"task_80", 1000}, {"task_90", 1200}, {"task_100", 1550}};
    const auto offset = taskOffsets.find(App::db->passport->task);
    back = args.back;
    showHub(SceneEnum::DRAMA_BATTLEFIELD(), offset == taskOffsets.end() ? args : AdventureHubArgs{*offset});
}
