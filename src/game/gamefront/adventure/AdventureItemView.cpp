/*
 * Draws a mode's card and turns a tap on it into that mode's screen. setDataSource locks or
 * unlocks the card by the player's level, pointer tells a tap from a drag of the row, and openMode
 * finds the screen by the record's id. Opening also clears the mode's notice flags, on which the
 * flashing mark depends.
 */
#include "game/gamefront/adventure/AdventureItemView.h"

#include "game/Game.h"
#include "routes/adventure.h"
#include "routes/battle.h"
#include "routes/equip.h"
#include "routes/skill.h"

namespace {

// Horizontal travel up to and including this distance still counts as a tap.
constexpr double tapSlack = 10;

/// Empty for a mode that this client does not know.
Screen screenOf(const QString& activityId) {
    const QHash<QString, Screen> screens{
        {"activity_bloody", Screen::of<BloodyView>()},
        {"activity_challenge", Screen::of<ChallengeView>()},
        {"activity_equipupgrade", Screen::of<EquipMergeView>()},
        {"activity_gameshoot", Screen::of<AdventureGameView>({AdventureRandomEnum::ARCHERY()})},
        {"activity_gamestar", Screen::of<AdventureGameView>({AdventureMissionEnum::STARGAZING()})},
        {"activity_ladder", Screen::of<PVPListView>()},
        {"activity_lucky", Screen::of<LuckyView>()},
        {"activity_newlucky", Screen::of<NewLuckyView>()},
        {"activity_qualifier", Screen::of<QualifierView>()},
        {"activity_skillpiece", Screen::of<SkillPieceListView>()},
        {"activity_stickcallback", Screen::of<CallbackGiftView>()},
        {"activity_taobao", Screen::of<TaoBaoView>()},
        {"activity_tree", Screen::of<TreeView>()},
        {"activity_worldboss", Screen::of<WorldBossView>()},
    };
    return screens.value(activityId);
}

} // namespace

AdventureItemView::AdventureItemView() {
    setChildInput(false);
    // Only the tutorial's arrow reaches the button itself.
    _btnGo.onClick = [this] { openMode(); };
}

// The mark is reset before the null check, so a card that loses its record does not keep flashing.
// The rest of the card then stays as it was.
void AdventureItemView::setDataSource(const Ref<ActivityVO>& record) {
    activity = record;
    App::effect->flash(_mcTip);
    if (!activity)
        return;
    // A player without a level counts as level 0. A card of level 10 is locked at level 9 and
    // opens at 10.
    const bool locked = orZero(App::db->passport->level) < activity->level;
    _mcLock.setVisible(locked);
    _btnGo.setVisible(!locked);
    _tfLevel.setNumber(activity->level);
    _mcIcon.setSkin(locked ? activity->getBlack() : activity->getIcon());
    if (!locked && (Config::activityTip.value(activity->id) || Config::adventureTip.value(activity->id)))
        App::effect->flash(_mcTip, 1, 0);
}

void AdventureItemView::pointer(PointerEvent& event) {
    // The card travels with a drag, so its own coordinates would not show one.
    const double x = App::dialog->fromStage(event.position).x();
    // A locked card never records a press, so its release does nothing. After a press at 100, a
    // move to 110 keeps the tap alive and one to 111 drops it for good, even if the pointer comes
    // back before the release.
    if (event.type == Pointer::Press && !_mcLock.visible())
        pressedX = x;
    else if (event.type == Pointer::Move && pressedX && std::abs(x - *pressedX) > tapSlack)
        pressedX.reset();
    else if (event.type == Pointer::Release && std::exchange(pressedX, std::nullopt))
        openMode();
}

Qt::CursorShape AdventureItemView::cursor() const {
    return _mcLock.visible() ? Qt::ArrowCursor : Qt::PointingHandCursor;
}

void AdventureItemView::gc() {
    // A press under way when the card is dropped must not end as a tap on the record it shows
    // next.
    pressedX.reset();
    App::effect->flash(_mcTip);
}

// Without a record the id is empty, which matches no entry of the table and so ends in the alert,
// like an unknown mode. The flags are removed in either case, so the next setDataSource does not
// flash the mark again.
void AdventureItemView::openMode() {
    const QString id = activity ? activity->id : QString();
    if (const Screen screen = screenOf(id))
        App::dialog->showPanel(screen);
    else
        App::dialog->alert("当前功能尚未开放");
    Config::adventureTip.remove(id);
    Config::activityTip.remove(id);
    App::effect->flash(_mcTip);
}
