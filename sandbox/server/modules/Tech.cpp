/*
 * Lights stars, each once and from its level on, and stores the player's chosen techs.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

void active(Call& call) {
    const auto star = call.record<StarVO>(0);
    call.require(star->level <= call.player().level, "等级不足");
    call.require(!call.player().techstars.contains(star->id), "已经点亮");
    call.pay("attruse_m1", star->m1);
    call.player().techstars.push_back(star->id);
}

void changetype(Call& call) {
    // A tech type with uuid "0" fills tech0 and others fill tech1, so a choice leaves the other
    // field alone.
    const auto chosen = call.record<TechVO>(0);
    (chosen->techtype->uuid == "0" ? call.player().tech0 : call.player().tech1) = chosen->id;
}

const Module tech("tech", {.calls = {{"active", active}, {"changetype", changetype}}});

} // namespace
} // namespace sandbox
