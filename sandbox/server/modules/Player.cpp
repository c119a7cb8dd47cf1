#include "server/frame/Module.h"

#include <cmath>

namespace sandbox {
namespace {

void create(Call& call) {
    constexpr int longestName = 14;
    const QString hero = call.text(0), name = call.text(1);
    call.require(!call.role.player, "已有角色");
    call.require(hero == u"hero_7" || hero == u"hero_18" || hero == u"hero_95");
    call.require(!name.trimmed().isEmpty() && name.size() <= longestName, "名字须为");
    for (const auto& other : call.realm.everyone())
        call.require(other->name != name, "已经有人用了");
    call.createRole(name, hero);
}

void ping(Call& call) {
    // The device may have slept, so its idea of the server's time is renewed.
    const auto server = Ref<ServerVO>::make();
    server->id = call.server().id;
    server->servertime = call.realm.clock.now() / 1000;
    call.answer.set("server", server);
}

/// The frame moves the task on, as it does after any call that a task stands for.
void endTask(Call& call) {
    const auto task = call.db.get<TaskVO>(call.player().task);
    call.require(task && task->action && task->action->id == u"action_player_endtask");
}

void chat(Call& call) {
    call.require(!call.text(1).trimmed().isEmpty());
    call.require(call.count("proptype_chuanyin") > 0, "传音号角不足");
    call.pay("proptype_chuanyin");
    const auto line = Ref<ChatMessageVO>::make();
    line->from = call.player().name;
    line->vip = orZero(call.player().vip);
    line->channel = call.text(0);
    line->content = call.text(1);
    call.broadcastRoot("chatmessage", line);
}

/// The bonus of a top-up announcement, once for each sender.
void chargeReward(Call& call) {
    const QString claimed = "claimed " + call.text(0);
    call.require(call.text(0).contains(u"itemchargetemplate_") && !call.role.notes[claimed].truthy());
    call.role.notes.set(claimed, true);
    call.give("attruse_m2", 10);
}

void markLoginDay(Turn& turn) {
    put(turn.player().stat, turn.realm.today(), 1);
}

/// Action points and tokens come back one at a time, up to their cap.
void recover(Turn& turn) {
    for (const auto& attribute : turn.db.attruse) {
        if (!(attribute->recover > 0))
            continue;
        const QString note = "recovered " + attribute->id;
        const double room = attribute->initvalue - turn.count(attribute->id);
        const double since = room > 0 && turn.role.notes[note].truthy() ? turn.role.notes[note].toNumber() : turn.now();
        const double steps = std::floor((turn.now() - since) / attribute->recover);
        if (steps > 0)
            turn.grant(attribute->id, std::min(steps, room));
        turn.role.notes.set(note, since + steps * attribute->recover);
    }
}

const Module player("player", {.calls = {{"create", create},
                                         {"ping", ping},
                                         {"endtask", endTask},
                                         {"chat", chat},
                                         {"chargereward", chargeReward}},
                               .newDay = markLoginDay,
                               .tick = recover});

} // namespace
} // namespace sandbox
