/*
 * Turns a player's friend records and mail into contact lists and a readable conversation. Friends
 * come straight from their records, strangers are gathered from the mail by leaving out the ids
 * already known, and a conversation joins the mails that carry one such id.
 */
#include "game/gamefront/friend/Mail.h"

#include "core/utils/TimeUtils.h"

CheckedList<Contact> friendsOf(const PassportVO& player) {
    CheckedList<Contact> contacts;
    for (const auto& record : player.friendsList())
        contacts.push_back({record->id, record->name, record});
    return contacts;
}

CheckedList<Contact> strangersOf(const PassportVO& player) {
    Texts known;
    for (const auto& record : player.friendsList())
        known.push_back(record->id);
    CheckedList<Contact> contacts;
    for (const auto& mail : player.messagesList()) {
        if (known.contains(mail->friendid))
            continue;
        // Noting the id here keeps a second mail from the same stranger from adding a second
        // contact.
        known.push_back(mail->friendid);
        contacts.push_back({mail->friendid, mail->friendname, {}});
    }
    return contacts;
}

QString conversationText(const PassportVO& player, const QString& otherId) {
    auto mails = player.messagesList();
    std::ranges::stable_sort(mails, {}, [](const auto& mail) { return toText(mail->createtime); });
    QString text;
    for (const auto& mail : mails)
        if (mail->friendid == otherId)
            text += (mail->direction == u"in" ? mail->friendname : player.name) + "    " +
                    TimeUtils::toTimeFromLong(mail->createtime * 1000) + u'\r' + mail->content + "\r\n";
    return text;
}
