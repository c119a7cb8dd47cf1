#include "server/frame/Turn.h"

#include "server/frame/Module.h"
#include "server/world/GrownRole.h"

namespace sandbox {

PlayerHeroVO& Turn::hero(const QString& key) const {
    const auto owned = player().getPlayerhero(key);
    require(owned);
    return *owned;
}

void Turn::pushRoot(const QString& name, const Ref<CacheBase>& record) {
    record->id = realm.newId();
    push("updatecache", Value::object({{name, record}}));
}

void Turn::broadcastRoot(const QString& name, const Ref<CacheBase>& record) {
    pushRoot(name, record);
    realm.outbox.back().receiver = nullptr;
}

void Turn::announce(const QString& content, const QString& from) {
    const auto announcement = Ref<AnnouncementVO>::make();
    announcement->content = content;
    announcement->from = from;
    broadcastRoot("announcement", announcement);
}

void Turn::createRole(const QString& name, const QString& heroId) {
    role.player = newRole(db, role.id, name, heroId, realm.clock);
    runHooks(&Hooks::newRole, *this);
    catchUp();
}

void Turn::createGrownRole(const QString& name) {
    role.player = grownRole(db, role.id, name, realm.rivals, realm.clock, realm.random);
    runHooks(&Hooks::newRole, *this);
    // A grown role is made in the middle of its day, with counts that a new day would wipe.
    role.day = realm.today();
    runHooks(&Hooks::grownRole, *this);
    player().obtaintip = nullptr;
    player().rewardtips = {};
}

void Turn::catchUp() {
    if (const QString today = realm.today(); std::exchange(role.day, today) != today)
        runHooks(&Hooks::newDay, *this);
    runHooks(&Hooks::tick, *this);
}

void Turn::finishTask() {
    const auto task = db.get<TaskVO>(player().task);
    const QString next = task && !task->over ? "task_" + toText(toNumber(task->uuid) + 1) : QString();
    player().task = db.get<TaskVO>(next) ? next : QString();
    if (player().task.isEmpty() && !role.waitingTasks.empty()) {
        player().task = role.waitingTasks.front();
        role.waitingTasks.removeAt(0);
    }
}

} // namespace sandbox
