#include "amf/Amf.h"
#include "base/Guard.h"
#include "routes/stock.h"
#include "support/GameTest.h"
#include "support/ToleratedErrors.h"

#include <set>

// A seeded player does whatever can be done. For a long run:
//     RANDOM_SEED=7 RANDOM_STEPS=100000 PROFILE=sanitize ./run test --gtest_filter='RandomPlayer*'

namespace {

int setting(const char* name, int byDefault) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : byDefault;
}

QString pathOf(const Node* node) {
    QStringList names;
    for (; node; node = node->parent())
        if (!node->name.isEmpty())
            names.prepend(node->name);
    return names.join(u'.');
}

/// A copy of the answer that lacks some of its fields, entries and rows.
Value withGaps(const Value& answer, Random& random) {
    amf::Writer writer;
    writer.writeAmf3(answer);
    amf::Reader reader(writer.bytes(), DataBase::aliases());
    const Value copy = reader.readAmf3();
    const int oneIn = random.between(3, 40);
    for (const Value& node : reader.nodes()) {
        const auto& object = node.sharedObject();
        if (!object)
            continue;
        if (const RecordType* type = object->recordType()) {
            for (const Field& field : type->fields) {
                const Value held = field.get(*object);
                if (random.below(oneIn) > 0)
                    continue;
                if (!held.items().empty() && random.below(2))
                    (*held.sharedList())[random.below(held.items().size())] = nullptr;
                field.set(*object, held.isList() && random.below(2) ? held : Value());
            }
        }
        if (ValueMap* entries = object->entries())
            for (const QString& key : entries->keys())
                if (random.below(oneIn) == 0)
                    entries->remove(key);
    }
    return copy;
}

class RandomPlayer : public ClientTest {
protected:
    void play(const std::function<void()>& meddle) {
        launch();
        for (int step = 0; step < setting("RANDOM_STEPS", 600) && !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << " after " << qUtf8Printable(trail.join(" > ")));
            meddle();
            act();
            ui.advance(random.pick(std::array{0, 40, 120, 400, 400, 900}));
            if (random.below(8) == 0)
                ui.picture();
            checkBusyCover();
            for (const Dialog* top : {App::dialog->topPanel(), App::dialog->topPopup()})
                if (top)
                    seen.insert(top->name);
        }
        std::printf("%zu screens seen, %zu calls made\n", seen.size(), server.calls.size());
    }

    /// One point for each control within reach.
    std::vector<QPointF> targets() {
        constexpr int spacing = 36;
        Stage& stage = *services.stage;
        std::set<const Node*> found;
        std::vector<QPointF> points;
        const QPoint start(random.below(spacing), random.below(spacing));
        for (int y = start.y(); y < stage.height(); y += spacing)
            for (int x = start.x(); x < stage.width(); x += spacing)
                if (const Node* hit = stage.hitTest(QPointF(x, y));
                    hit && isWorthTapping(*hit) && found.insert(hit).second)
                    points.emplace_back(x, y);
        return points;
    }

    Random random{std::uint64_t(setting("RANDOM_SEED", 1))};

private:
    /// Leaving a screen or the game is easier than getting there, so the player does it less often.
    bool isWorthTapping(const Node& node) const {
        return !node.disabled() && pathOf(&node) != "mask" &&
               (impatient || !QStringList{"close", "cancel"}.contains(node.name));
    }

    void act() {
        Stage& stage = *services.stage;
        const int roll = random.below(1000);
        if (roll < 4) {
            ui.key(Qt::Key_Escape);
        } else if (roll < 8) {
            guarded([&] { stage.onDeactivate(); });
            guarded([&] { stage.onActivate(); });
        } else if (roll < 12) {
            stage.setSize(random.between(640, 1920), random.between(480, 1080));
        } else if (roll < 16) {
            clock.advance(random.below(6 * 3'600'000));
        } else if (stage.focus() && roll < 500 && !ui.find("LoginView")) {
            guarded([&] { stage.focus()->compose(random.pick(std::array{"7", "关羽", "<b>{ext}&", " ", "60"}), {}); });
            ui.key(random.pick(std::array{Qt::Key_Return, Qt::Key_Left, Qt::Key_Backspace}));
        } else {
            touch(roll < 80);
        }
    }

    void touch(bool drags) {
        Stage& stage = *services.stage;
        impatient = random.below(4) == 0;
        auto points = targets();
        if (points.empty()) {
            impatient = true;
            waitForAWayOn([&] { return !(points = targets()).empty(); });
            if (points.empty())
                return;
        }
        const QPointF point = random.pick(points);
        trail = trail.mid(trail.size() >= 8) << pathOf(stage.hitTest(point));
        SCOPED_TRACE(trail.last().toStdString());
        // The grown role reaches far more screens than a new one.
        if (trail.last().endsWith("_btnGame") && !ui.shows("一区") && random.below(4) > 0)
            return;
        if (!drags)
            return ui.tapAt(point);
        const QPointF end = point + QPointF(random.between(-300, 300), random.between(-300, 300));
        guarded([&] { stage.press(point); });
        ui.advance(40);
        guarded([&] { stage.move(end); });
        guarded([&] { stage.release(end); });
    }

    void waitForAWayOn(const std::function<bool()>& found) {
        constexpr int longestWait = 180;
        server.release();
        for (int seconds = 0; seconds < longestWait; ++seconds) {
            if (found())
                return;
            // A story goes on at a tap anywhere.
            ui.tapAt(services.stage->rect().center());
            ui.advance(1000);
        }
        // A server that breaks its contract can strand the player, but the back key still leads out.
        EXPECT_TRUE(ToleratedErrors::active) << "stuck on: " << qUtf8Printable(ui.text({}).left(300));
        ui.key(Qt::Key_Escape);
        ui.rest();
        EXPECT_TRUE(found());
    }

    void checkBusyCover() {
        if (!isOpen<DisableView>() || server.isHolding() || random.below(4) > 0)
            return;
        // A tutorial step or a success may send the next call at once, so the cover gets a few chances to lift.
        for (int tries = 0; tries < 6 && isOpen<DisableView>() && !server.isHolding(); ++tries)
            ui.advance(400);
        EXPECT_TRUE(!isOpen<DisableView>() || server.isHolding()) << "a busy cover without a pending call";
    }

    QStringList trail;
    std::set<QString> seen;
    bool impatient = false;
};

TEST_F(RandomPlayer, MeetsNoErrorOnASoundServer) {
    play([this] {
        if (random.below(300) == 0 && App::db->passport && App::action)
            edit([](sandbox::Turn& turn) {
                for (const char* supply : {"attruse_m1", "attruse_m2", "attruse_action", "attruse_token"})
                    turn.grant(supply, std::max(0.0, 5000 - turn.count(supply)));
            });
    });
}

TEST_F(RandomPlayer, SurvivesAServerThatRefusesDelaysDropsAndOmits) {
    const ToleratedErrors tolerated;
    server.tamper = [this](const Value& answer) { return random.below(5) ? answer : withGaps(answer, random); };
    play([this] {
        const int roll = random.below(1000);
        const QString call = server.calls.empty() ? "passport.login" : random.pick(server.calls).name;
        if (roll < 30)
            server.refuseNext(call, random.below(3));
        else if (roll < 60)
            server.hold(call);
        else if (roll < 160)
            server.release();
        else if (roll < 162)
            server.dropLinks();
        else if (roll < 172 && App::db->passport)
            server.push(
                "updatecache",
                withGaps(Value::object({{"server", App::db->server}, {"pkresult", App::db->pkresult}}), random));
        else if (roll < 176 && App::db->passport)
            server.push("updatecache", withGaps(Value::object({{"passport", App::db->passport}}), random));
    });
}

} // namespace
