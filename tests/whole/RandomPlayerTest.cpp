#include "support/RandomPlayer.h"

#include "amf/Amf.h"
#include "base/Guard.h"
#include "game/common/dialog/DisableView.h"
#include "plugin/sdk/ISDK.h"
#include "routes/equip.h"
#include "routes/event.h"
#include "routes/hero.h"
#include "routes/index.h"
#include "server/frame/Module.h"
#include "support/GameTest.h"

// For a long run, which also lists the screens and calls that it never reached:
//     RANDOM_SEED=7 RANDOM_STEPS=10000 PROFILE=sanitize ./run test --gtest_filter='RandomPlay.*'
// RANDOM_PICTURE=stuck.png saves what the stage showed at the end.

namespace {

int setting(const char* name, int byDefault) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : byDefault;
}

/// The text with the static record that it names, if it names one, replaced by one that the client does not have:
/// "hero_7" becomes "hero_99999", "equip_3:2" "equip_99999:2".
std::optional<QString> withUnknownRecord(const Value& held) {
    const QString text = held.isText() ? held.text() : QString();
    const QString id = text.section(u':', 0, 0), unknown = id.section(u'_', 0, -2) + QStringLiteral("_99999");
    if (!App::db->getDataById(id) || App::db->getDataById(unknown))
        return std::nullopt;
    return unknown + text.mid(id.size());
}

/// A copy of the answer that lacks some of its fields, entries and rows, and that now and then names a static record
/// where the client has none, as a server with newer data would.
Value withGaps(const Value& answer, Random& random) {
    amf::Writer writer;
    writer.writeAmf3(answer);
    amf::Reader reader(writer.bytes(), DataBase::aliases());
    const Value copy = reader.readAmf3();
    const int oneIn = random.between(3, 40);
    // The client keeps such a name until the field comes again, so it comes more rarely than a gap.
    const auto renamed = [&](const Value& held) {
        return random.below(2 * oneIn) == 0 ? withUnknownRecord(held) : std::nullopt;
    };
    const auto renameIn = [&](Values& items) {
        for (Value& item : items)
            if (const auto unknown = renamed(item))
                item = *unknown;
    };
    // A text field, or a list of texts.
    const auto renameField = [&](Object& record, const Field& field) {
        const Value held = field.get(record);
        if (held.isList()) {
            Values items = held.items();
            renameIn(items);
            field.set(record, Value::list(std::move(items)));
        } else if (const auto unknown = renamed(held)) {
            field.set(record, *unknown);
        }
    };
    for (const Value& node : reader.nodes()) {
        if (const auto& list = node.sharedList())
            renameIn(*list);
        const auto& object = node.sharedObject();
        if (!object)
            continue;
        if (const RecordType* type = object->recordType()) {
            for (const Field& field : type->fields) {
                if (field.name != u"id")
                    renameField(*object, field);
                const Value held = field.get(*object);
                // A root without its id replaces all that the client knows, which leaves little to play with.
                if (random.below(field.name == u"id" ? 10 * oneIn : oneIn) > 0)
                    continue;
                if (!held.items().empty() && random.below(2))
                    (*held.sharedList())[random.below(held.items().size())] = nullptr;
                field.set(*object, held.isList() && random.below(2) ? held : Value());
            }
        }
        if (ValueMap* entries = object->entries())
            for (const QString& key : entries->keys()) {
                if (const auto unknown = renamed(entries->value(key)))
                    entries->set(key, *unknown);
                else if (random.below(oneIn) == 0)
                    entries->remove(key);
            }
    }
    return copy;
}

/// The player's records that a screen shows, by what it was opened with.
struct Shown {
    QStringList pieces, heroes;
    bool celebrations = false;

    bool empty() const { return pieces.empty() && heroes.empty() && !celebrations; }
};

template <class View>
void readArgs(const QString& path, const std::any& given, const auto& read) {
    if (path == QLatin1String(Route<View>::path))
        read(argsFrom<ArgsOf<View>>(given));
}

QStringList lineUp() {
    QStringList keys;
    for (const Value& entry : App::db->passport->stagefighter)
        keys << entry.text();
    return keys;
}

Shown shownBy(const QString& path, const std::any& given) {
    Shown shown;
    const Value player = App::db->passport;
    const auto keysOf = [&](const QString& map) {
        // Gaps may have left an entry that is no record.
        QStringList keys;
        for (const QString& key : player[map].entries().keys())
            if (player[map][key].isObject())
                keys << key;
        return keys;
    };
    const QStringList pieces = keysOf("equip"), heroes = keysOf("playerhero");
    const auto piece = [&](const QString& id) {
        if (pieces.contains(id))
            shown.pieces << id;
    };
    const auto hero = [&](const QString& id) {
        if (heroes.contains(id))
            shown.heroes << id;
    };
    const auto slot = [&](const EquipSlotArgs& args) {
        piece(args.equipId);
        hero(args.heroId);
    };
    const auto ownHero = [&](const auto& args) { hero(args.heroId); };
    readArgs<EquipShipInfoView>(path, given, slot);
    readArgs<EquipListAddView>(path, given, slot);
    readArgs<EquipUpgradeView>(path, given, slot);
    readArgs<EquipInfoView>(path, given, [&](const EquipInfoArgs& args) {
        if (!args.player || args.player == App::db->passport)
            piece(args.equipId);
    });
    readArgs<HeroUpgradeView>(path, given, ownHero);
    readArgs<HeroTransferView>(path, given, ownHero);
    readArgs<HeroSoulBreakUpView>(path, given, ownHero);
    readArgs<HeroStageUpView>(path, given, ownHero);
    readArgs<HeroUpgradeResultView>(path, given, ownHero);
    readArgs<HeroShipInfoView>(path, given, [&](const HeroShipInfoArgs& args) {
        if (!args.passport || args.passport == App::db->passport)
            for (const QString& key : lineUp())
                hero(key);
    });
    // Lists of them all, and the line-up on the main screen and the personal card.
    if (path == QLatin1String(Route<EquipBagListView>::path))
        shown.pieces << pieces;
    if (path == QLatin1String(Route<HeroListView>::path))
        shown.heroes << heroes;
    if (path == QLatin1String(Route<GameFrontView>::path) || path == QLatin1String(Route<PersonalInfoView>::path))
        for (const QString& key : lineUp())
            hero(key);
    if (path == QLatin1String(Route<EventListView>::path))
        shown.celebrations =
            App::db->server && std::ranges::any_of(App::db->server->celebrations, &Ref<CelebrationVO>::operator bool);
    return shown;
}

/// What the open screens show, the one on top first: that is where the player taps next.
std::vector<Shown> shownByOpenScreens(const std::map<QString, std::any>& openedWith) {
    std::vector<Shown> open;
    const Dialog* top = App::dialog->topPopup() ? App::dialog->topPopup() : App::dialog->topPanel();
    for (const auto& [path, given] : openedWith)
        if (App::dialog->isOpen(path))
            if (Shown shown = shownBy(path, given); !shown.empty())
                open.insert(top && path.section(u'.', -1) == top->name ? open.begin() : open.end(), std::move(shown));
    return open;
}

/// A delta that changes, under a screen that shows it, a piece, a hero or a celebration's rewards, as a server may
/// do at any time: a piece's item or a hero's template becomes one that the client lacks or none, a hero leaves, or
/// the rewards of a celebration are gone. Nothing when the open screens show none of them.
Value changeUnderOpenScreens(const std::map<QString, std::any>& openedWith, Random& random) {
    const std::vector<Shown> open = shownByOpenScreens(openedWith);
    if (open.empty())
        return {};
    const Shown& shown = random.below(4) ? open.front() : random.pick(open);
    const auto unknownOrNone = [&](const QString& held) {
        const auto unknown = withUnknownRecord(held);
        return unknown && random.below(2) ? Value(*unknown) : Value(0);
    };
    const auto passport = [&](const QString& map, const QString& key, const Value& change) {
        return Value::object(
            {{"passport", Value::object({{"id", App::db->passport->id}, {map, Value::object({{key, change}})}})}});
    };
    std::vector<int> kinds;
    for (const int kind : {0, 1, 2})
        if (kind == 0 ? !shown.pieces.empty() : kind == 1 ? !shown.heroes.empty() : shown.celebrations)
            kinds.push_back(kind);
    if (kinds.empty())
        return {};
    switch (random.pick(kinds)) {
    case 0: {
        const QString id = random.pick(shown.pieces);
        return passport("equip", id, Value::object({{"item", unknownOrNone(App::db->passport->getEquip(id)->item)}}));
    }
    case 1: {
        const QString id = random.pick(shown.heroes);
        // A hero in the line-up is never taken away, so its template goes instead.
        if (random.below(2) && !lineUp().contains(id))
            return passport("playerhero", id, 0);
        return passport("playerhero", id,
                        Value::object({{"template", unknownOrNone(App::db->passport->getPlayerhero(id)->template_)}}));
    }
    default: {
        // Lists travel whole: all of them again, one without its rewards.
        amf::Writer writer;
        writer.writeAmf3(Value::listOf(App::db->server->celebrations));
        const Value all = amf::Reader(writer.bytes(), DataBase::aliases()).readAmf3();
        // Gaps may have left holes in the list.
        std::vector<Value> held;
        std::ranges::copy_if(all.items(), std::back_inserter(held), &Value::isObject);
        random.pick(held).set("rewards", Value::list());
        return Value::object({{"server", Value::object({{"id", App::db->server->id}, {"celebrations", all}})}});
    }
    }
}

void printCoverage(const char* what, const std::set<QString>& all, const std::set<QString>& reached) {
    QStringList missed;
    std::ranges::set_difference(all, reached, std::back_inserter(missed));
    std::printf("%zu of %zu %s reached; never:\n", all.size() - std::size_t(missed.size()), all.size(), what);
    for (qsizetype first = 0; first < missed.size(); first += 6)
        std::printf("    %s\n", qUtf8Printable(missed.mid(first, 6).join(u' ')));
}

class RandomPlay : public ClientTest {
protected:
    /// `meddle` runs before each step.
    void play(
        int sid, const std::function<void()>& meddle = [] {}) {
        launchOn(sid);
        // So that it comes back to the same role after a logout.
        App::sdk->setUserId("player");
        int step = 0;
        for (; step < setting("RANDOM_STEPS", 400) && !HasFailure(); ++step) {
            try {
                if (step % 150 == 100)
                    resupply();
                meddle();
                player.step();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
        EXPECT_FALSE(HasFailure()) << "at step " << step << ", after " << qUtf8Printable(player.trail());
        for (const QString& call : callsMade())
            EXPECT_TRUE(call == u"passport.login" || sandbox::handlerOf(call)) << "unknown: " << qUtf8Printable(call);
        if (qEnvironmentVariableIsSet("RANDOM_STEPS"))
            report(step);
        if (qEnvironmentVariableIsSet("RANDOM_PICTURE"))
            ui.picture().save(qEnvironmentVariable("RANDOM_PICTURE"));
    }

    void failOnMissingPictures() {
        const auto fail = [](const QString& name) { ADD_FAILURE() << "missing: " << qUtf8Printable(name); };
        services.runtime.assets.onMissing.connect(life, fail);
        services.runtime.fetcher.onFailed.connect(life, fail);
    }

    void misbehave() {
        const int roll = random.below(1000);
        const QString call = random.pick(server.calls).name;
        if (roll < 30)
            server.refuseNext(call, random.below(3));
        else if (roll < 60)
            server.hold(call);
        else if (roll < 160)
            server.release();
        else if (roll < 162)
            server.dropLinks();
        else if (roll < 172 && App::db->passport)
            pushWithGaps(Value::object({{"server", App::db->server}, {"pkresult", App::db->pkresult}}));
        else if (roll < 176 && App::db->passport)
            pushWithGaps(Value::object({{"passport", App::db->passport}}));
        else if (roll < 184 && App::db->passport)
            tellTheTruth();
        // A popup stays for a few steps only, so while one shows something the changes come more often.
        else if (App::db->passport && (roll < 234 || (roll < 434 && topShowsSomething())))
            if (const Value change = changeUnderOpenScreens(openedWith, random); !change.isNothing()) {
                server.push("updatecache", change);
                ++changesUnderOpenScreens;
            }
    }

    Random random{std::uint64_t(setting("RANDOM_SEED", 1))};
    /// What each screen was last shown with, by its path.
    std::map<QString, std::any> openedWith;
    int changesUnderOpenScreens = 0;

private:
    bool topShowsSomething() const {
        const Dialog* popup = App::dialog->topPopup();
        for (const auto& [path, given] : openedWith)
            if (popup && path.section(u'.', -1) == popup->name)
                return !shownBy(path, given).empty();
        return false;
    }

    void pushWithGaps(const Value& delta) { server.push("updatecache", withGaps(delta, random)); }

    void tellTheTruth() {
        edit([this](sandbox::Turn& turn) {
            server.push("updatecache", Value::object({{"passport", turn.role.player}, {"server", turn.realm.server}}));
        });
    }

    /// Makes up for what it has spent, sold and fed to other things. Now and then it is left penniless instead.
    void resupply() {
        edit([this](sandbox::Turn& turn) {
            if (!turn.role.player)
                return;
            const double share = random.below(6) ? 1 : 0;
            for (const auto& [id, plenty] : {std::pair{"attruse_m1", 2'000'000},
                                             {"attruse_m2", 20'000},
                                             {"attruse_action", 100},
                                             {"attruse_token", 30}})
                turn.grant(id, plenty * share - turn.count(id));
            const auto grantOneOf = [&](int amount, const auto&... tables) {
                (turn.grant(random.pick(tables)->id, amount), ...);
            };
            const DataBase& db = turn.db;
            grantOneOf(1, db.equip, db.skill, db.itemherobox, db.itemopenbox, db.itempandora, db.itemtransfer,
                       db.itemuse);
            grantOneOf(40, db.itemsoul, db.itempiece, db.itemupgrade, db.pieceskill);
        });
    }

    std::set<QString> callsMade() const {
        std::set<QString> names;
        for (const sandbox::Request& call : server.calls)
            names.insert(call.name);
        return names;
    }

    void report(int steps) const {
        std::set<QString> screens, calls{"passport.login"};
        for (const auto& [path, entry] : App::dialog->table.all())
            screens.insert(path.section(u'.', -1));
        for (const auto& [module, hooks] : sandbox::modules())
            for (const auto& [action, handler] : hooks.calls)
                calls.insert(module + u'.' + action);
        std::printf("%d steps, %zu calls sent\n", steps, server.calls.size());
        printCoverage("screens", screens, player.screensSeen());
        printCoverage("calls", calls, callsMade());
    }

    RandomPlayer player{*this, random};
};

TEST_F(RandomPlay, GrownRoleMeetsNoError) {
    failOnMissingPictures();
    play(sandbox::grownServer);
}

TEST_F(RandomPlay, NewRoleMeetsNoError) {
    failOnMissingPictures();
    play(sandbox::freshServer);
}

/// The screen on top, for a report. The busy cover is passed over: the screen beneath made the call.
QString topScreen() {
    const Dialog* top = nullptr;
    if (const Dialog* popup = App::dialog->topPopup()) {
        const auto& layer = popup->parent()->children();
        for (auto it = layer.rbegin(); it != layer.rend() && !top; ++it)
            if (!dynamic_cast<DisableView*>(it->get()))
                top = dynamic_cast<Dialog*>(it->get());
    }
    top = top ? top : App::dialog->topPanel();
    return top ? top->name : QStringLiteral("(none)");
}

/// A server that breaks its contract must not trip the guard either: each catch fails the run and is told with the
/// screen on top, so that the screen that should have borne the absence is found.
struct FaultyPlay : RandomPlay {
    FaultyPlay() {
        server.tamper = [this](const Value& answer) { return random.below(5) ? answer : withGaps(answer, random); };
        App::dialog->opening.connect(life,
                                     [this](Panel&, const Screen& screen) { openedWith[screen.path] = screen.args; });
        uncaughtErrors().connect(life,
                                 [this](const QString& what) { caught << topScreen() + QStringLiteral(": ") + what; });
    }
    ~FaultyPlay() override {
        std::printf("%d changes pushed under open screens, %lld errors reached the guard\n", changesUnderOpenScreens,
                    static_cast<long long>(caught.size()));
        for (const QString& line : caught)
            std::printf("    %s\n", qUtf8Printable(line));
    }

    QStringList caught;
};

TEST_F(FaultyPlay, GrownRoleAlwaysHasAWayOn) {
    play(sandbox::grownServer, [this] { misbehave(); });
}

TEST_F(FaultyPlay, NewRoleAlwaysHasAWayOn) {
    play(sandbox::freshServer, [this] { misbehave(); });
}

} // namespace
