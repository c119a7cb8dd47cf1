/*
 * Delivers mail between players by filing a copy with both of them. The copies have ids of their
 * own and differ in direction, so deleting on one side leaves the other's mail alone.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

// `friendid` is the other party from the owner's point of view, whoever wrote the text.
void file(Call& call, PassportVO& owner, const PassportVO& other, const char* direction) {
    const auto mail = Ref<MessageVO>::make();
    mail->id = "message:" + call.realm.newId();
    mail->friendid = other.id;
    mail->friendname = other.name;
    mail->direction = direction;
    mail->content = call.text(1);
    mail->createtime = call.now();
    put(owner.messages, mail->id, mail);
}

void send(Call& call) {
    const auto other = call.realm.playerOf(call.text(0));
    call.require(other && !call.text(1).isEmpty());
    file(call, call.player(), *other, "out");
    // A rival's record is public, and so no place for mail.
    if (!call.realm.rivals.contains(other))
        file(call, *other, call.player(), "in");
}

// Clears the whole exchange with one player, sent and received alike.
void del(Call& call) {
    for (const auto& mail : call.player().messagesList())
        if (mail->friendid == call.text(0))
            put(call.player().messages, mail->id, nullptr);
}

const Module message("message", {.calls = {{"send", send}, {"del", del}}});

} // namespace
} // namespace sandbox
