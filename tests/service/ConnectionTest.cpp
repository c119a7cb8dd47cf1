/*
 * Drives a real client link over a loopback socket while the test plays the gateway, taking calls
 * with nextCall() and answering them by transaction. The link's signals and the callers' handlers
 * append words to one list, and story() returns these in order, so an expected text such as "cover
 * lift merge success" states both what happened and in which sequence. Everything runs on one
 * thread, so nothing arrives unless runUntil() turns the event loop.
 */
#include "core/global/MyLogManager.h"
#include "core/global/Services.h"
#include "rtmp/Peer.h"
#include "service/action/Actions.h"
#include "service/rtmfp/RtmfpConnection.h"
#include "support/RecordedAudio.h"
#include "support/TestStore.h"
#include "utils/ParamUtil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>

namespace {

/// A connection to a gateway on loopback that the test answers by hand.
class Gateway : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        App::log->debugOutput = [this](const QString& line) { logged << line; };
        link.showdisabled.connect(test, [this](bool shown) { heard << (shown ? "cover" : "lift"); });
        link.updatecache.connect(test, note("merge"));
        link.error.connect(test, note("global"));
        link.lost.connect(test, note("lost"));
        link.connect("rtmp://127.0.0.1:" + toText(server.serverPort()) + "/game");
        // This waits for the server's end only. A test in which the gateway speaks first must also
        // wait for link.isConnected().
        runUntil([this] { return server.hasPendingConnections(); });
        peer = std::make_unique<rtmp::Peer>(server.nextPendingConnection(), DataBase::aliases());
        peer->called.connect(test, [this](const rtmp::Command& call) { calls.push_back(call); });
    }

    // Returns void because ASSERT_ macros need that. A failed assertion leaves this function only,
    // so the caller carries on after the ten seconds are up.
    static void runUntil(const std::function<bool()>& done) {
        for (const QDeadlineTimer limit(10'000); !done();) {
            ASSERT_FALSE(limit.hasExpired());
            QCoreApplication::processEvents();
        }
    }
    std::function<void()> note(const char* what) {
        return [this, what] { heard << what; };
    }
    rtmp::Command nextCall() {
        runUntil([this] { return !calls.empty(); });
        const rtmp::Command call = calls.front();
        calls.removeAt(0);
        return call;
    }
    /// What the client did about everything that the gateway has sent so far.
    QString story() {
        // Ends the slot below with this call, as it refers to a local variable.
        Lifetime waiting;
        bool arrived = false;
        link.autocase.connect(waiting, [&] { arrived = true; });
        // Messages keep their order on the connection, so once this one arrives the client has
        // handled all that were sent before it.
        peer->invoke("execute", {});
        runUntil([&] { return arrived; });
        // Empties the list, so the next story starts from here.
        return std::exchange(heard, {}).join(u' ');
    }

    ManualClock clock;
    RecordedAudio audio;
    Services services{clock, "/nonexistent", Random(1), audio};
    QStringList logged;
    QTcpServer server;
    std::unique_ptr<rtmp::Peer> peer;
    CheckedList<rtmp::Command> calls;
    RtmfpConnection link;
    Actions action{link};
    QStringList heard;
    // Declared after the link and the list, and so destroyed before them: the slots tied to it
    // write to that list.
    Lifetime test;
    const OnAnswer success{test, note("success")};
    const OnError refused{test, note("refused")};
    const Value refusal = make<ErrorCodeVO>({{"id", "hero_buy.1"}});
};

TEST_F(Gateway, CallsGoOutAsModuleActionAndArguments) {
    action.equip.upgrade("e:1", {{.item = "p", .amount = 2, .max = 3}});
    const rtmp::Command upgrade = nextCall();
    EXPECT_EQ(upgrade.name + ParamUtil::toString(Value::list(upgrade.arguments)),
              "equip{0=upgrade,1=e:1,2={0={id=p,item=p,max=3,amount=2}}}");
    action.festivity.draw("f");
    // The argument left out still goes out, as null, so the count of arguments stays the same.
    EXPECT_TRUE(std::ranges::equal(nextCall().arguments, Values{"draw", "f", nullptr}));
    action.issue.contract({}, "1");
    // An empty text goes out as "", not as null.
    EXPECT_TRUE(std::ranges::equal(nextCall().arguments, Values{"contract", "", "1"}));
}

TEST_F(Gateway, AnswersAreRouted) {
    const Value carrying = Value::object({{"errorcode", refusal}, {"passport", make<PassportVO>()}});
    // An empty or null answer is a success, and the merge comes before the caller hears of it. A
    // refusal, bare or under "errorcode", goes to the caller's handler or, without one, to the
    // global error, and merges nothing even if a passport came along. An "errorcode" that is null
    // goes to the global error even though the caller has a handler.
    const std::tuple<Value, OnError, const char*> cases[] = {
        {Value::object(), refused, "cover lift merge success"},
        {nullptr, refused, "cover lift merge success"},
        {refusal, refused, "cover lift refused"},
        {carrying, refused, "cover lift refused"},
        {refusal, {}, "cover lift global"},
        {Value::object({{"errorcode", nullptr}}), refused, "cover lift global"},
    };
    for (const auto& [answer, error, expected] : cases) {
        action.hero.buy("hero_1", success, error);
        peer->answer(nextCall().transaction, answer);
        EXPECT_EQ(story(), expected);
    }

    action.player.ping(success);
    peer->answer(nextCall().transaction, nullptr);
    // A ping raises no cover, so none is lifted.
    EXPECT_EQ(story(), "merge success");

    action.player.ping(success, refused);
    peer->fail(nextCall().transaction, "broken");
    // A failed transaction passes by the caller's own handler, and it lifts the cover even where
    // none was raised.
    EXPECT_EQ(story(), "lift global");

    Lifetime screen;
    action.hero.buy("hero_1", {}, {screen, note("refused")});
    // A handler whose lifetime has ended counts as none, so the refusal goes to the global error.
    screen.end();
    peer->answer(nextCall().transaction, refusal);
    EXPECT_EQ(story(), "cover lift global");
}

TEST_F(Gateway, TheLogHasTheAnswerButNotTheToken) {
    action.passport.login("secret");
    peer->answer(nextCall().transaction, Value::object({{"a", 1}}));
    // Called only to wait until the answer has been handled.
    story();
    EXPECT_EQ(logged.join(u'|'), "[info] [RPC]{a=1}");
}

TEST_F(Gateway, ADeferredCallCompletesOnceByItsNumberOrFails) {
    action.celebration.agentgift("first", {test, note("first")}, refused);
    action.celebration.agentgift("second", {test, note("second")});
    const rtmp::Command first = nextCall(), second = nextCall();
    // The client numbers its deferred calls itself, and the number travels as the second argument.
    EXPECT_EQ(second.arguments[1].toNumber(), first.arguments[1].toNumber() + 1);
    EXPECT_EQ(second.arguments[2], Value("second"));

    peer->answer(second.transaction, nullptr);
    // The plain answer completes nothing: both covers stay until "rpcback" brings the number.
    EXPECT_EQ(story(), "cover cover");
    // The same number comes back twice, as text and as a number, and the caller hears of it once.
    peer->invoke("rpcback", {second.arguments[1].toString(), nullptr});
    peer->invoke("rpcback", {second.arguments[1], nullptr});
    EXPECT_EQ(story(), "lift merge second");

    peer->fail(first.transaction, "broken");
    // The failure has already settled this call, so its late number changes nothing.
    peer->invoke("rpcback", {first.arguments[1], nullptr});
    EXPECT_EQ(story(), "lift global");
}

TEST_F(Gateway, TheGatewayCallsTheClient) {
    runUntil([this] { return link.isConnected(); });
    link.debug.connect(test, [this](const QString& text) { heard << text; });
    link.disconnected.connect(test, [this](const QString& text) { heard << text; });
    link.action.connect(test, [this](const Values& push) { heard << push[0].text(); });
    peer->invoke("debug", {"x", 1, 2});
    peer->invoke("callback", {"updatecache", nullptr});
    peer->invoke("disconnect", {});
    peer->invoke("close", {"bye"});
    // The push named "updatecache" reaches the action signal but causes no "merge". "disconnect"
    // adds no word, and the link must still be listening after "close", or story() would never
    // return.
    EXPECT_EQ(story(), "x:1,2 updatecache {0=bye}");
}

TEST_F(Gateway, RecordsThatArriveInACycleAreFreedOnceNothingElseHoldsThem) {
    runUntil([this] { return link.isConnected(); });
    Values got;
    link.action.connect(test, [&](const Values& arguments) { got.push_back(arguments[0]); });
    const auto player = make<PassportVO>({{"name", "甲"}, {"friends", make<ObjectVO>()}});
    const Value loop = Value::list();
    // Builds cycles through a list that holds itself, an object, a record's list and a record's
    // field.
    loop.sharedList()->push_back(loop);
    player->friends->set("me", player);
    player->stagefighter = {player, loop};
    player->invitefriends = player;
    peer->invoke("callback", {player});
    peer->invoke("callback", {player});
    // Breaks the cycles on the sending side, where shared pointers would otherwise keep each other
    // alive. The two copies that arrived are unaffected.
    player->clear();
    *loop.sharedList() = {};
    story();

    const std::weak_ptr dropped = got[0].sharedObject();
    const std::weak_ptr droppedLoop = got[0]["stagefighter"].items()[1].sharedList();
    // Holds the second copy by an inner node only; the whole cycle can still be reached from it.
    Value kept = got[1]["friends"];
    got = {};
    const auto freedByLaterTraffic = [this](const auto& node) {
        for (int messages = 0; messages < 20 && !node.expired(); ++messages) {
            // Each message carries 524,288 characters. The release may wait for later traffic, so
            // up to twenty are sent before giving up.
            peer->invoke("execute", {QString(1 << 19, u'x')});
            story();
        }
        return node.expired();
    };
    EXPECT_TRUE(freedByLaterTraffic(dropped));
    EXPECT_TRUE(droppedLoop.expired());
    // The copy still held must come through the release of the other one whole, down to the list
    // that holds itself.
    EXPECT_EQ(kept["me"]["name"], "甲");
    EXPECT_EQ(kept["me"]["stagefighter"].items()[1].items().size(), 1);

    const std::weak_ptr letGo = kept.sharedObject();
    kept = Value();
    EXPECT_TRUE(freedByLaterTraffic(letGo));
}

TEST_F(Gateway, ALostLinkLiftsTheCoverAndEveryLaterCallRecallsIt) {
    action.hero.enroll10(success);
    nextCall();
    peer.reset();
    // With the peer gone, story() has nobody to send its closing message, so the list is watched
    // directly.
    runUntil([this] { return heard.contains("lost"); });
    action.hero.enroll10(success);
    runUntil([this] { return heard.count("lost") == 2; });
    EXPECT_EQ(heard.join(u' '), "cover lift lost lost");
}

TEST_F(Gateway, ALogoutDuringTheMergeKeepsTheAnswerFromItsCaller) {
    // Connected after the fixture's own slot, so "merge" is noted before the link is cut.
    // "success" must then not follow.
    link.updatecache.connect(test, [this] { link.disconnect(); });
    action.hero.enroll10(success);
    peer->answer(nextCall().transaction, nullptr);
    runUntil([this] { return heard.contains("merge"); });
    EXPECT_EQ(heard.join(u' '), "cover lift merge");
}

} // namespace
