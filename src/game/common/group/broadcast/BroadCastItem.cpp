/*
 * Scrolls notes across the screen, one after another. Announcements and game tips enter a queue
 * sorted by priority, and playNext takes the first one whenever nothing is scrolling. The end of
 * each crossing calls playNext again, which keeps the band going until the queue is empty. A note
 * with a sender also offers a bonus, until it is claimed or the note has crossed.
 */
#include "game/common/group/broadcast/BroadCastItem.h"

#include "core/global/ChatManager.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"

namespace {
constexpr double fade = 0.3, crossing = 10;
/// Three hours of scrolling.
constexpr std::size_t mostAtOnce = 1000;
} // namespace

BroadCastItem::BroadCastItem() {
    name = "BroadCastItem";
    setAutoAlpha(0);
    setClip(QRectF(0, 0, Config::STAGE_WIDTH, Config::STAGE_HEIGHT));
    offerBonus({});
    onClick = [this] { claimBonus(); };

    App::events->add(AnnouncementEvent::ANNOUNCEMENT_ALLUPDATE, life, [this] { onAnnouncement(); });
    App::events->add(ServerEvent::SERVERINFO_UPDATE, life, [this] {
        if (readGameTips())
            showGameTip();
    });
}

void BroadCastItem::start() {
    readGameTips();
    // Notes queued earlier play on; a crossing under way is left alone.
    playNext();
    showGameTip();
}

void BroadCastItem::onAnnouncement() {
    const auto& announcement = App::db->announcement;
    if (!announcement || !App::db->passport)
        return;
    const QString& from = announcement->from;
    if (from == "campaign_qualifier")
        App::chatMessage->addQual(announcement->content);

    const Priority priority = from == "push_server_announce"  ? Priority::Server
                              : from == App::db->passport->id ? Priority::Own
                                                              : Priority::Other;
    // Only a charge template's note keeps its sender, and with it the bonus button.
    enqueue(priority, {announcement->content, from.contains("itemchargetemplate_") ? from : QString()});
}

bool BroadCastItem::readGameTips() {
    const auto info = App::db->server ? App::db->server->serverinfo : nullptr;
    const auto settings = Value::fromJson(info ? info->gametip : QString());
    if (!settings)
        return false;
    // A missing "times" gives an interval of 0, which makes showGameTip queue everything at once.
    tipInterval = toInt(orZero((*settings)["times"].toNumber()) * TimeUtils::MINUTE);
    // The old tips are dropped first, so an update replaces them and does not add to them.
    gameTips = {};
    for (const Value entries = (*settings)["context"]; const Value& entry : entries.items())
        gameTips.push_back({entry["context"].text(), entry["times"].toNumber()});
    return true;
}

void BroadCastItem::showGameTip() {
    // Without an interval all showings are queued at once, so there an entry without a count shows only once.
    const bool atOnce = tipInterval < 1;
    // With an interval, each call queues one random tip and the timer asks for the next. Without
    // one, tips with counts 2 and 1 queue three notes in random order, as far as the limit allows.
    while (!gameTips.empty() && !(atOnce && queue.size() >= mostAtOnce)) {
        const int picked = App::random->below(gameTips.size());
        GameTip& tip = gameTips[picked];
        enqueue(Priority::GameTip, {tip.text});
        // An unset count stays NaN when decreased and never reaches 0. At once, such a tip would
        // fill the queue to its limit, and an empty text would never fill it, so both go after one
        // turn.
        if (--tip.times <= 0 || (atOnce && (!std::isfinite(tip.times) || tip.text.isEmpty())))
            gameTips.removeAt(picked);
        if (!atOnce)
            return after("tip", tipInterval, [this] { showGameTip(); });
    }
}

void BroadCastItem::enqueue(Priority priority, Note note) {
    if (!note.content.isEmpty())
        queue.emplace(priority, std::move(note));
    playNext();
}

void BroadCastItem::playNext() {
    if (scrolling || queue.empty())
        return;
    // The first entry has the lowest priority value and, among equals, came first.
    const Note note = queue.extract(queue.begin()).mapped();
    scrolling = true;
    offerBonus(note.sender);
    _tfNote.setText(note.content);
    _tfNote.setX(Config::STAGE_WIDTH);

    const auto finish = [this] {
        // Cleared before playNext, which would otherwise return at once and leave the queue
        // standing.
        scrolling = false;
        offerBonus({});
        _tfNote.setText({});
        tween(*this, fade, {.autoAlpha = 0});
        playNext();
    };
    tween(*this, fade, {.autoAlpha = 1});
    // The text ends just past the left edge. Each crossing takes the same time, so longer notes
    // move faster.
    tween(_tfNote, crossing, {.x = -_tfNote.textWidth(), .ease = Ease::Linear, .onComplete = finish});
}

void BroadCastItem::offerBonus(const QString& sender) {
    offer.end();
    bonusSender = sender;
    setInput(!sender.isEmpty());
    _btnBonus.setVisible(!sender.isEmpty());
}

void BroadCastItem::claimBonus() {
    // The note goes on scrolling after a logout.
    if (App::action && App::db->passport)
        App::action->player.chargereward(bonusSender, {offer, [this] { offerBonus({}); }});
}
