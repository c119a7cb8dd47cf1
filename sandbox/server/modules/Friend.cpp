#include "server/frame/Module.h"
#include "server/world/Holdings.h"

#include <cmath>

namespace sandbox {
namespace {

/// Friendship is one-sided: the other player sees a stranger until they add in turn.
void add(Call& call) {
    const auto other = call.realm.playerOf(call.text(0));
    call.require(other && other != call.role.player, "没有这位玩家");
    call.require(!call.player().getFriends(other->id), "已经是您的好友");
    put(call.player().friends, other->id, publicRecordOf(*other));
}

void remove(Call& call) {
    call.require(call.player().getFriends(call.text(0)));
    put(call.player().friends, call.text(0), nullptr);
}

/// Those whose name holds the text or, for a number, those nearest to that level.
void query(Call& call) {
    constexpr int most = 10;
    const QString text = call.text(0);
    const double level = toNumber(text);
    Records<PassportVO> found;
    for (const auto& other : call.realm.everyone())
        if (other != call.role.player && !call.player().getFriends(other->id) &&
            (level > 0 || other->name.contains(text)))
            found.push_back(other);
    std::ranges::stable_sort(found, {}, [&](const auto& other) { return std::abs(other->level - orZero(level)); });
    call.bareList.emplace();
    for (int index = 0; index < std::min(most, found.size()); ++index)
        call.bareList->push_back(publicRecordOf(*found[index]));
}

const Module friends("friend", {.calls = {{"add", add}, {"remove", remove}, {"query", query}}});

} // namespace
} // namespace sandbox
