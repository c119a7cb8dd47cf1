/*
 * Runs the main screen's menu: buttons open dialogs, dots point to news, and lock pictures cover
 * features not yet reached. The constructor wires the buttons and subscribes; an event then runs
 * the handler for its dots, while update sets the state afresh for the present player. objLen
 * keeps the last counts of the player's goods, against which onBagUpdate finds growth. The
 * recruitment and online box methods also restart themselves by timer, so they check for a player
 * on their own.
 */
#include "game/gamefront/index/BottomMenuView.h"

#include "anim/Timers.h"
#include "core/global/ChatManager.h"
#include "core/utils/EventRules.h"
#include "core/utils/Progress.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/PlayerFigures.h"
#include "game/gamefront/index/ActivityFlags.h"
#include "game/gamefront/index/FeatureLocks.h"
#include "routes/adventure.h"
#include "routes/battle.h"
#include "routes/bonus.h"
#include "routes/chat.h"
#include "routes/config.h"
#include "routes/equip.h"
#include "routes/event.h"
#include "routes/friend.h"
#include "routes/hero.h"
#include "routes/item.h"
#include "routes/shop.h"
#include "routes/skill.h"
#include "utils/ComponentUtils.h"

using ActivityFlags::Hub;

namespace {

// Adds up amounts, not stacks: stacks of 3 and 4 in one list and of 2 in the other give 9. A
// bigger stack thus counts as growth in onBagUpdate.
double getBagListCount(const PassportVO& player) {
    double count = 0;
    for (const auto& stacks : {player.baguseList(), player.pieceskillList()})
        for (const auto& stack : stacks)
            count += orZero(stack->amount);
    return count;
}

} // namespace

BottomMenuView::BottomMenuView() {
    _mcItemTip.setVisible(objLen.item > 0);
    _mcBagTip.setVisible(objLen.item > 0);
    wireButtons();
    subscribe();
    // The loop goes on while the menu is off the stage, but changes the tip only when it is on it.
    App::timer->doLoop(life, "levelTip", 12'000, [this] {
        if (stage())
            onLevelTip();
    });
}

template <class Target>
void BottomMenuView::opens(Node& button, Node* dot) {
    // The dot goes out at the press, before the panel opens. Buttons wired without a dot skip that
    // step.
    button.onClick = [this, dot] {
        if (dot)
            clearDot(*dot);
        App::dialog->showPanel<Target>();
    };
}

void BottomMenuView::wireButtons() {
    opens<HeroListView>(_btnHero, &_mcHeroTip);
    opens<EquipBagListView>(_btnEquip, &_mcEquipTip);
    opens<ItemListView>(_btnItem, &_mcItemTip);
    opens<SkillListUpgradeView>(_btnSkill, &_mcSkillTip);
    opens<BattleListView>(_btnBattle);
    opens<AdventureView>(_btnLucky, &_mcAdvTip);
    opens<ActivityView>(_btnFight, &_mcActTip);
    opens<BuyVipItemView>(_btnShop);
    opens<FriendInfoView>(_btnFriend, &_mcFriendTip);
    opens<BuyHeroView>(_btnHeroEnroll, &_mcEnrollTip);
    opens<EventListView>(_btnEvent);
    opens<ChatInfoView>(_btnChat, &_mcChatNew);
    opens<DailyView>(_btnGiftBag);
    opens<HomeworkView>(_btnHomework);
    opens<UserConfigView>(_btnSetup);
    opens<WikiView>(_btnWiki);
    opens<HelpView>(_btnHelp);
    opens<InviteListView>(_btnInvite, &_mcInviteTip);
    // Picture 1 is the one onStickTime sets when the wait is over. It is read at the tap, so the
    // dialog learns the state of that moment.
    _mcStick.onClick = [this] { App::dialog->showPanel<OnlineInfoView>({.ready = _mcStick.index() == 1}); };
    // Each lock answers for itself: a listener on the group would take every tap between the locks, on features
    // that are already open.
    for (const auto& lock : _mcUnlock.children())
        lock->onClick = [this, &picture = *lock] { onUnlockClick(picture); };
}

/// Listens for the whole run, but only while somebody is logged in.
template <class F>
void BottomMenuView::follow(std::initializer_list<const char*> events, F handler) {
    // adaptHandler lets handlers with and without a parameter share this path. The check for a
    // player is made at each event, which is why handlers such as onHomework and onStickDaily can
    // use the record directly.
    for (const char* event : events)
        App::events->add(event, life, [run = adaptHandler<const Value&>(handler)](const Value& data) {
            if (App::db->passport)
                run(data);
        });
}

void BottomMenuView::subscribe() {
    using namespace PassportEvent;
    follow({TASK_UPDATE}, [this] { onTaskUnlock(); });
    // All four events lead to one recount, since the handler compares totals and does not look
    // into the data.
    follow({PLAYERHERO_UPDATE, EQUIP_UPDATE, SKILL_UPDATE, BAGUSE_UPDATE},
           [this](const Value& data) { onBagUpdate(data); });
    follow({WANLI_UPDATE, BAILI_UPDATE, ADVISER_UPDATE}, [this] { onEnrollUpdate(); });
    follow({HOMEWORK_UPDATE}, [this] { onHomework(); });
    follow({WARSTAR_UPDATE, WARSTARDRAW_UPDATE}, [this] { onWarStars(); });
    follow({STICKONLINETIME_UPDATE}, [this] { onStickTime(); });
    follow({STICKDAILY_UPDATE}, [this] { onStickDaily(); });
    follow({LEVEL_UPDATE}, [this] { onLevelTip(); });
    follow({CELEBRATIONS_UPDATE, ServerEvent::CELEBRATIONS_UPDATE, STICKSIGNUPVIP_UPDATE, STICKSIGNUP_UPDATE,
            STICKLOGINSIGN_UPDATE, CELESTAT_UPDATE, STICKCONSUME_UPDATE, STICKSUPPLY_UPDATE},
           [this] { setEventStatus(); });
    follow({ChatMessageEvent::CHATMESSAGE_ALLUPDATE},
           [this](const Value& line) { _mcChatNew.setVisible(line.truthy() && App::chatMessage->messageType); });
    follow({REPORTS_UPDATE}, [this](const Value& reports) { _mcFriendTip.setVisible(!reports.isNothing()); });
    // An invitation lights two dots, and clearDot puts out both.
    follow({INVITEFRIENDS_UPDATE}, [this] {
        _mcInviteTip.setVisible(true);
        _mcMoreTip.setVisible(true);
    });
    // One listener for each event of a hub. The flags must be decided before anyRaised reads them,
    // and the hub's dot stays lit while another of its flags is up.
    for (const Hub hub : {Hub::Fights, Hub::Adventures})
        for (const char* event : ActivityFlags::eventsOf(hub))
            follow({event}, [this, hub, event](const Value& data) {
                ActivityFlags::update(event, data);
                (hub == Hub::Fights ? _mcActTip : _mcAdvTip).setVisible(ActivityFlags::anyRaised(hub));
            });
}

// Needs a loaded player, because several of these methods use the record unchecked.
void BottomMenuView::update() {
    onStickTime();
    onStickDaily();
    onTaskUnlock();
    ActivityFlags::updateAll();
    _mcAdvTip.setVisible(ActivityFlags::anyRaised(Hub::Adventures));
    _mcActTip.setVisible(ActivityFlags::anyRaised(Hub::Fights));
    onEnrollUpdate();
    // These two dots are raised only by events, so here they just start dark.
    _mcChatNew.setVisible(false);
    _mcFriendTip.setVisible(false);
    onLevelTip();
    setEventStatus();
    onHomework();
    onWarStars();
}

void BottomMenuView::setEventStatus() {
    _mcEventTip.setVisible(Utils::isEventUnAccept());
}

void BottomMenuView::clearDot(Node& dot) {
    // Must come first, as the bag's dot is worked out from the dots still visible: with equipment
    // and items lit, clearing equipment leaves the bag lit for the items.
    dot.setVisible(false);
    if (&dot == &_mcInviteTip)
        _mcMoreTip.setVisible(false);
    else
        _mcBagTip.setVisible(_mcEquipTip.visible() || _mcSkillTip.visible() || _mcItemTip.visible());
}

void BottomMenuView::onTaskUnlock() {
    std::vector<std::pair<QRectF, bool>> locks;
    for (const auto& picture : _mcUnlock.children()) {
        const bool locked = !isTaskReached(picture->name, *App::db->passport);
        picture->setVisible(locked);
        // Opened locks are listed too, so that hideUnder can bring back what it had hidden under
        // them. The areas are in this view's coordinates, the same as the centres they are tested
        // against.
        locks.emplace_back(picture->boundsIn(*this), locked);
    }
    hideUnder(*this, locks);
}

// Walks the tree and sets the alpha of nodes that lie under a lock area; nodes outside every area
// keep theirs. It works by alpha because the dots' handlers use setVisible for their own state.
void BottomMenuView::hideUnder(Node& node, const std::vector<std::pair<QRectF, bool>>& locks) {
    for (const auto& child : node.children()) {
        // A fold-out's members wait on their opener's row, under its neighbours' locks, but rise clear of them.
        if (child.get() == &_mcUnlock || bagGroup.holds(*child) || moreGroup.holds(*child))
            continue;
        // A box's parts are judged one by one, for some lie beside the lock; a button or a picture by its centre.
        if (!child->children().empty() && !dynamic_cast<Button*>(child.get())) {
            hideUnder(*child, locks);
            continue;
        }
        const QPointF centre = child->boundsIn(*this).center();
        for (const auto& [area, locked] : locks)
            if (area.contains(centre))
                child->setAlpha(locked ? 0 : 1);
    }
}

// The picture's name is the key of the task that opens the feature. A task without a level gets
// the general message.
void BottomMenuView::onUnlockClick(const Node& picture) {
    const QString level = levelOfTask(picture.name);
    App::dialog->alert(level.isEmpty() ? "本功能需要玩家达到指定等级后开启。"
                                       : "本功能需要玩家等级 " + level + " 级后开启。");
}

BottomMenuView::Counts BottomMenuView::countHoldings() {
    const PassportVO& player = *App::db->passport;
    // The values must stand in the order of the fields of Counts. Only the first adds up amounts;
    // the others count entries.
    return {getBagListCount(player), entriesOf(player.playerhero).size(), entriesOf(player.equip).size(),
            entriesOf(player.skill).size()};
}

void BottomMenuView::onBagUpdate(const Value& data) {
    if (data.isNothing())
        return;
    // Stores the new counts and keeps the old ones for the comparison. Items going from 5 to 7
    // light the dot; from 7 to 6 they light nothing, but 6 is the next base, so a return to 7
    // does.
    const Counts before = std::exchange(objLen, countHoldings());
    if (objLen.hero > before.hero)
        _mcHeroTip.setVisible(true);
    // Items, equipment and skills also light the bag's dot, unlike heroes, and clearDot works it
    // out from the same three.
    const auto lightInBag = [this](RedDot& dot, bool grown) {
        if (!grown)
            return;
        dot.setVisible(true);
        _mcBagTip.setVisible(true);
    };
    lightInBag(_mcItemTip, objLen.item > before.item);
    lightInBag(_mcEquipTip, objLen.equip > before.equip);
    lightInBag(_mcSkillTip, objLen.skill > before.skill);
}

void BottomMenuView::onEnrollUpdate() {
    // Removes the pending check first, so repeated events leave one timer at most. The timer calls
    // this method directly, past the check in follow, hence the test for a player below.
    App::timer->clearTimer(life, "enroll");
    if (!App::db->passport)
        return;
    const double wait = freeRecruitmentIn(*App::db->passport);
    _mcEnrollTip.setVisible(wait <= 0);
    // Looks again when the wait has run out, which lights the dot without any event.
    if (wait > 0)
        App::timer->doOnce(life, "enroll", wait, [this] { onEnrollUpdate(); });
}

void BottomMenuView::onHomework() {
    const auto& claimed = App::db->passport->stickhomework;
    const auto isOpen = [&](const auto& step) { return !valueIn(claimed, step->id).truthy(); };
    // Lit while at least one step is open: 3 claimed out of 4 light it, 4 out of 4 do not. With no
    // record of claims at all it is lit as well.
    _mcTaskTip.setVisible(!claimed || std::ranges::any_of(StickEnum::HOMEWORK()->settings, isOpen));
}

void BottomMenuView::onWarStars() {
    _mcBattleTip.setVisible(std::ranges::any_of(App::db->war, Utils::getWarStarStatus));
}

void BottomMenuView::onStickTime() {
    // The method sets itself again each second, and clearing first keeps an event from starting a
    // second chain. The chain ends without a player or a next box, and update or the event starts
    // it again.
    App::timer->clearTimer(life, "onlineBox");
    const auto player = App::db->passport;
    if (!player)
        return;
    // stickonline is used as the index of the next box; past the last one there is none, and both
    // the box and its time are hidden.
    const auto next = StickEnum::ONLINE()->settings.value(toInt(player->stickonline));
    _mcStick.setVisible(bool(next));
    if (!next)
        return _tfStickTime.setVisible(false);
    const double since = std::max(orZero(player->starttime), orZero(player->stickonlinetime));
    // Counts in seconds from the later of the two start times: require is in minutes, the client's
    // clock in milliseconds. With require 5, since 1000 and a clock of 1,120,000 the result is 300
    // - 1120 + 1000 = 180.
    const double left = next->require * 60 - TimeUtils::getClientTime() / 1000 + since;
    _tfStickTime.setVisible(left > 0);
    _tfStickTime.setText(TimeUtils::toTimeString(left));
    _mcStick.setIndex(left < 0 ? 1 : 0);
    App::timer->doOnce(life, "onlineBox", 1000, [this] { onStickTime(); });
}

void BottomMenuView::onStickDaily() {
    const PassportVO& player = *App::db->passport;
    // The button goes once stickdaily has reached the number of settings, and the dot needs both
    // the button and a last time that is not today.
    _btnGiftBag.setVisible(orZero(player.stickdaily) < StickEnum::DAILY()->settings.size());
    _mcDailyTip.setVisible(_btnGiftBag.visible() && !TimeUtils::isToday(player.stickdailytime));
}

void BottomMenuView::onLevelTip() {
    const auto player = App::db->passport;
    if (!player)
        return;
    _mcTaskHero.setSkin(ComponentUtils::getGuideHero()->getIcon());
    const auto fadeOut = [this] { tween(_tfTipText, 0.3, {.autoAlpha = 0}); };
    const auto reward = App::db->get<LevelRewardVO>("levelreward_" + toText(player->level));
    // A current task, a level without a reward record or one without texts leaves no tip to show,
    // so an old one fades.
    if (player->taskDict() || !reward || reward->desc.empty())
        return fadeOut();
    _tfTipText.setText(App::random->pick(reward->desc));
    tween(_tfTipText, 0.3, {.autoAlpha = 1});
    // 300 ms of fading in and 10 s to read. With 300 ms of fading out the tip is gone after 10.6
    // s, ahead of the loop's next turn at 12 s.
    after("hideTip", 10'300, fadeOut);
}
