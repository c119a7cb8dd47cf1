/*
 * Drives the sandbox server as a client does, over its gateway and its web portal, and compares
 * what the client has cached with what the server holds. Most tests log a Visitor in, make calls
 * and read the refusal id that comes back, which is empty on success. A test that needs its own
 * server code passes a handler to run, which sends it through the "trial.run" call. Time comes
 * from a manual clock, so it moves only when a test advances it.
 */
#include "server/Sandbox.h"
#include "rtmp/Protocol.h"
#include "server/frame/Module.h"
#include "support/Printing.h"
#include "support/RunUntil.h"
#include "support/SampleData.h"
#include "support/Visitor.h"

#include <QTcpSocket>

namespace {

using namespace sandbox;

/// Lets a test be the handler of "trial.run".
std::function<void(Call&)> trial;
// The inner lambda looks up trial at the moment of the call, so run can put in a new handler
// without registering the module again.
const Module trialModule("trial", {.calls = {{"run", [](Call& call) { trial(call); }}}});

/// One line for each value that is not as good as cleared.
void flatten(const Value& value, const QString& path, QStringList& lines) {
    // List items add their index to the path and entries add their key, which gives lines such as
    // ".passport.level=61".
    for (int index = 0; const Value& item : value.items())
        flatten(item, path + u'.' + QString::number(index++), lines);
    for (const auto& [key, entry] : value.entries())
        flatten(entry, path + u'.' + key, lines);
    // A typed record is read through its declared fields. The four named here are left out, so
    // they can't make two states differ.
    if (const RecordType* type = value.isObject() ? value.sharedObject()->recordType() : nullptr)
        for (const Field& field : type->fields)
            if (!QStringList{"obtaintip", "rewardtips", "servertime", "clienttime"}.contains(field.name))
                flatten(value[field.name], path + u'.' + field.name, lines);
    // Plain values alone give a line. A 0 leaves none, so a field that is 0 on one side and
    // missing on the other counts as equal.
    if (value.kind() < Value::Kind::List && value.truthy() && value.toNumber() != 0)
        lines << path + u'=' + value.text();
}

/// The lines that only one of the two has.
QString differences(const Value& a, const Value& b) {
    // A value that differs gives two lines, one from each side, and equal states give an empty
    // text. The order of the lines isn't fixed, since they pass through sets.
    QStringList first, second;
    flatten(a, "", first);
    flatten(b, "", second);
    const QSet<QString> one(first.begin(), first.end()), other(second.begin(), second.end());
    return ((one | other) - (one & other)).values().join(u'\n');
}

/// Walks one AMF 0 value as a reader that knows no AMF 3 would, and notes the class of each typed object.
void walkAmf0(ByteReader& in, QStringList& types) {
    // Each case must consume exactly the bytes of its value, because the next marker is read from
    // wherever this one stops.
    switch (const quint8 marker = in.byte()) {
    case 0x00:
        in.bytes(8);
        return;
    case 0x01:
        in.byte();
        return;
    case 0x02:
        in.bytes(in.big<quint16>());
        return;
    // The long form of a text has a length of 32 bits where the usual one has 16.
    case 0x0c:
        in.bytes(in.big<quint32>());
        return;
    case 0x05:
    case 0x06:
        return;
    // A reference to an earlier object is just its index, so nothing is walked twice.
    case 0x07:
        in.big<quint16>();
        return;
    case 0x0a:
        for (auto left = in.big<quint32>(); left > 0; --left)
            walkAmf0(in, types);
        return;
    case 0x10:
        // A typed object is a class name followed by the same body as a plain one, hence the fall
        // through.
        types << QString::fromUtf8(in.bytes(in.big<quint16>()));
        [[fallthrough]];
    case 0x03:
        // An empty key ends the members, and the end marker has to follow it.
        while (const auto length = in.big<quint16>()) {
            in.bytes(length);
            walkAmf0(in, types);
        }
        if (in.byte() != 0x09)
            throw DecodeError("an object without its end");
        return;
    default:
        // The marker that switches to AMF 3, 0x11, has no case above, so a value sent in that
        // format ends up here.
        throw DecodeError("AMF 0 has no marker " + std::to_string(marker));
    }
}

// Gives each test its own clock, server and first visitor, with helpers to log in, run code on the
// server and compare the two sides.
class SandboxTest : public testing::Test {
protected:
    // Takes a token straight from the server, so tests needn't go through the portal. The result
    // is the refusal id, or an empty text.
    QString logIn(Visitor& who, const QString& account, int sid = grownServer) {
        return who.call("passport", {"login", server.issueToken(account, sid)});
    }
    void startAfresh() {
        // On the fresh server the account has no role yet. The login is answered with this id, and
        // the link can then create one.
        ASSERT_EQ(logIn(me, "me", freshServer), "passport_login.1");
        ASSERT_EQ(me.call("player", {"create", "hero_7", "刘备"}), "");
    }
    QString run(std::function<void(Call&)> handler) {
        // The handler stays in trial until the next run, and the call below reaches it over the
        // link like any other.
        trial = std::move(handler);
        return me.call("trial", {"run"});
    }
    void expectInStep() {
        // edit gives access to the server's own state; the turn reads it and changes nothing.
        server.edit([&](Turn& turn) {
            EXPECT_EQ(differences(me.cache.passport, turn.role.player), "");
            EXPECT_EQ(differences(me.cache.server, turn.realm.server), "");
        });
    }
    // Sends one hand-written GET request and returns the JSON of the answer. The query begins with
    // the action's name and must already be percent-encoded. An answer that isn't JSON gives an
    // empty Value.
    Value portal(const QByteArray& query) {
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        const QUrl url(server.portal().address());
        socket.connectToHost(url.host(), url.port());
        // Written before the connection stands; the socket keeps the bytes until it does.
        socket.write("GET " + url.path().toUtf8() + "?gid=zendrik&action=" + query + " HTTP/1.1\r\nHost: x\r\n\r\n");
        // The server closing the connection marks the end of the answer, so no length has to be
        // read.
        runUntil([&] { return socket.state() == QTcpSocket::UnconnectedState; });
        return Value::fromJson(QString::fromUtf8(socket.readAll()).section("\r\n\r\n", 1)).value_or(Value());
    }
    PassportVO& player() const { return *me.cache.passport; }

    // The order of these three matters: the server is built on the clock and the visitor on the
    // server, and they are destroyed the other way round.
    ManualClock clock;
    Sandbox server{sampleData(), clock};
    Visitor me{server};
};

TEST_F(SandboxTest, ThePortalKeepsTheFirstPasswordAndItsTokenOpensTheGateway) {
    // The first login with an unknown name sets its password. The name holds an encoded "&" and
    // the password an encoded "=", so both must be decoded after the query is split.
    EXPECT_EQ(portal("login&username=a%26b&password=p%3D")["code"], Value(0));
    // In turn: a wrong password, an empty one, an empty name, a server that can't be entered, a
    // missing token and an unknown action.
    for (const char* refused :
         {"login&username=a%26b&password=p", "gateway&username=a%26b&password=&sid=1", "login&username=&password=p",
          "gateway&username=a%26b&password=p%3D&sid=3", "ljgateway&userId=7&sid=1", "other"})
        EXPECT_EQ(portal(refused)["code"], Value(1)) << refused;
    EXPECT_TRUE(portal("ljgateway&userId=7&token=t&sid=1")["content"]["token"].truthy());

    const Value entry = portal("gateway&username=a%26b&password=p%3D&sid=1")["content"];
    EXPECT_EQ(entry["gateway"].text(), server.gatewayAddress());
    const Value list = portal("list&username=a%26b")["content"];
    EXPECT_EQ(list["lastserver"], Value(grownServer));
    EXPECT_EQ(list["servers"].items()[2]["status"].text(), "prepared");

    // Before the login any other call is refused, and a made-up token doesn't open the gateway
    // either.
    EXPECT_EQ(me.call("setting", {"save", "{}"}), "请先登录");
    EXPECT_EQ(me.call("passport", {"login", "guess"}), "passport_login.3");
    EXPECT_EQ(me.call("passport", {"login", entry["token"]}), "");
    EXPECT_EQ(player().level, 60);
    // The server time is in seconds and the clock in milliseconds.
    EXPECT_EQ(me.cache.server->servertime * 1000, clock.now());
    EXPECT_TRUE(me.cache.agent);
    EXPECT_NE(me.call("hero", {"fly"}), "");
}

TEST_F(SandboxTest, AClientThatConnectsInAmf0IsAnsweredInAmf0Throughout) {
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    const QUrl url(server.gatewayAddress());
    socket.connectToHost(url.host(), url.port());
    rtmp::Protocol client(rtmp::Side::Client, {});
    // The client asks for encoding 0 and numbers its calls 1 to 4; the answers are matched by
    // these numbers below.
    client.send({"connect", 1, Value::object({{"app", "zendrik"}, {"objectEncoding", 0}}), {}}, rtmp::Encoding::Amf0);
    client.send({"passport", 2, nullptr, {"login", server.issueToken("me")}}, rtmp::Encoding::Amf0);
    client.send({"hero", 3, nullptr, {"fly"}}, rtmp::Encoding::Amf0);
    // As a relay that pulls a stream asks first.
    client.send({"createStream", 4, nullptr, {}}, rtmp::Encoding::Amf0);

    // The server's greeting and its echo of ours come first; then its messages, read here as they came.
    qsizetype greeting = 1 + 2 * 1536;
    // Collects the raw messages beside the client's own protocol object, since the test needs
    // their bytes and not their decoded form.
    rtmp::ChunkReader chunks;
    std::vector<rtmp::Message> commands;
    const auto hear = [&](size_t count) {
        runUntil([&] {
            // The client object keeps the exchange going: it takes in what arrives, and whatever
            // it has to send goes out on the next round.
            socket.write(client.takeOutput());
            QByteArray bytes = socket.readAll();
            client.receive(bytes);
            // The decoded commands are dropped, as the same bytes are read again through chunks.
            while (client.next()) {
            }
            // The greeting of 3073 bytes may come in pieces. If 3000 arrive first, greeting falls
            // to 73 and the next read skips just those.
            const qsizetype skipped = std::min(greeting, bytes.size());
            greeting -= skipped;
            chunks.feed(QByteArrayView(bytes).sliced(skipped));
            // Control messages have lower types and are passed over. AMF 3 commands are kept as
            // well, so that the type check below would notice one.
            while (const auto message = chunks.next())
                if (message->type >= rtmp::Message::Type::Amf3Command)
                    commands.push_back(*message);
            return commands.size() >= count;
        });
    };
    // Four answers first, then a change made on the server, which must arrive unasked as the fifth
    // message. The check on types.back() relies on this order.
    hear(4);
    server.edit([](Turn& turn) { turn.player().wanli = turn.now() + 3600; });
    hear(5);

    std::vector<QStringList> types;
    for (const rtmp::Message& command : commands) {
        EXPECT_EQ(command.type, rtmp::Message::Type::Amf0Command);
        ByteReader in(command.body);
        types.emplace_back();
        // The body is a row of values with no count, so it is walked to its end.
        while (!in.atEnd())
            ASSERT_NO_THROW(walkAmf0(in, types.back())) << command.body.toHex().left(200).toStdString();
    }
    EXPECT_TRUE(types.back().contains("vo.passport")) << "the pushed change";
    EXPECT_TRUE(std::ranges::any_of(types, [](const QStringList& each) { return each.contains("vo.errorcode"); }));
    // Finds the answer by its transaction number, or gives an empty command when there is none.
    const auto answerTo = [&](double transaction) {
        const auto found = std::ranges::find_if(commands, [&](const rtmp::Message& command) {
            return rtmp::decode(command, DataBase::aliases()).transaction == transaction;
        });
        return found == commands.end() ? rtmp::Command() : rtmp::decode(*found, DataBase::aliases());
    };
    const auto player = answerTo(2).arguments.value(0)["passport"].as<PassportVO>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->level, 60);
    const rtmp::Command stream = answerTo(4);
    EXPECT_EQ(stream.name, "_result");
    EXPECT_TRUE(stream.arguments.value(0).isNumber());
}

TEST_F(SandboxTest, CreatingARoleChecksItsNameAndAnswersWithTheWholeState) {
    ASSERT_EQ(logIn(me, "me", freshServer), "passport_login.1");
    // The account is logged in but has no role, so an ordinary call must still be refused.
    EXPECT_NE(me.call("player", {"ping"}), "");
    // The refusals checked here are a hero that can't be chosen, a blank name, a second role for
    // the same account and, from another account, a name already taken.
    EXPECT_EQ(me.call("player", {"create", "hero_1", "刘备"}), "player_create.0");
    EXPECT_EQ(me.call("player", {"create", "hero_7", " "}), "player_create.3");
    EXPECT_EQ(me.call("player", {"create", "hero_7", "刘备"}), "");
    EXPECT_EQ(player().stagefighter[0].text(), "playerhero:hero_7");
    EXPECT_GT(player().getPlayerhero("playerhero:hero_7")->attack, 0);
    expectInStep();
    EXPECT_EQ(me.call("player", {"create", "hero_7", "关羽"}), "player_create.4");

    Visitor other(server);
    logIn(other, "other", freshServer);
    EXPECT_EQ(other.call("player", {"create", "hero_18", "刘备"}), "player_create.2");
}

TEST_F(SandboxTest, AnyChangeReachesTheClientAndNothingElseIsSent) {
    logIn(me, "me");
    // Each handler changes state in another way: values cleared, list items removed, map entries
    // set to 0, whole records made, altered or dropped. They run in order on one role and build on
    // each other, as with bloodyarchive1, which is made, then changed, then cleared.
    const std::function<void(Call&)> changes[] = {
        [](Call& call) { call.player().m1 = 0, call.player().name = QString(), call.player().level = 61; },
        [](Call& call) { call.player().techstars = {}, call.player().stagefighter.removeAt(1); },
        [](Call& call) { put(call.player().baguse, call.player().baguseList()[0]->id, 0); },
        [](Call& call) { call.hero("playerhero:hero_95").equip1 = QString(); },
        [](Call& call) { call.player().soul = nullptr, call.player().warstar = Ref<ObjectVO>::make(); },
        [](Call& call) { addTo(call.player().soul, "k", 2), put(call.player().qualifierenhance, "k", true); },
        [](Call& call) { call.player().bloodyarchive1 = Ref<CampaignBloodVO>::make(); },
        [](Call& call) { call.player().bloodyarchive1->step = "s", call.server().worshipboss = call.realm.rivals[5]; },
        [](Call& call) { call.player().bloodyarchive1 = nullptr, call.server().celebrations[0]->name = "n"; },
    };
    for (const auto& change : changes) {
        EXPECT_EQ(run(change), "");
        // An answer with content shows that the change itself was sent, and the comparison shows
        // that it was complete.
        EXPECT_FALSE(me.answer.entries().empty());
        expectInStep();
    }
    me.call("setting", {"save", "{}"});
    QStringList sent;
    flatten(me.answer, "", sent);
    // One changed field brings just itself and the id of its record.
    EXPECT_EQ(sent.join(u' '), ".passport.id=" + player().id + " .passport.userconfig={}");

    // The level has been 61 since the first change, so without resend it would not be part of this
    // answer.
    run([](Call& call) { call.resend("level"); });
    EXPECT_EQ(me.answer["passport"]["level"], Value(61));
    EXPECT_TRUE(me.invocations.empty());
}

TEST_F(SandboxTest, ARefusalUndoesEverything) {
    logIn(me, "me");
    // The price is one more than the role has, so the refusal comes after three effects. None may
    // remain: no hero, no changed score, and no announcement on its way to the client.
    EXPECT_EQ(run([](Call& call) {
                  call.give("hero_1");
                  call.server().worshipscore = -1;
                  call.announce("never");
                  call.pay("attruse_m2", call.player().m2 + 1);
              }),
              "trial_run.1");
    EXPECT_TRUE(me.invocations.empty());
    expectInStep();
    // A negative price would add to the purse, so it is refused under an id of its own.
    EXPECT_EQ(run([](Call& call) { call.pay("attruse_m2", -5); }), "trial_run.0");
}

TEST_F(SandboxTest, ThingsGoWhereTheClientLooksForThem) {
    startAfresh();
    run([](Call& call) {
        // hero_1 is given twice on purpose: the first becomes a hero with a skill, the second
        // turns into soul.
        for (const char* id : {"hero_1", "hero_1", "itemsoul_18", "equip_6", "pieceskill_3:2", "proptype_sweep"})
            call.give(id);
        call.give("attruse_initsoul", 3);
        call.pay("proptype_sweep");
        call.pay("attruse_m2", 10);
        call.grant("attruse_heroexp", 1000);
        call.grant("attruse_m3", 300);
    });
    EXPECT_TRUE(player().getSkill(player().getPlayerhero("playerhero:hero_1")->skill1));
    EXPECT_GT(player().getSoul("hero_1")->amount, 0);
    EXPECT_EQ(player().getSoul("hero_18")->item, "hero_18");
    // The role was created with hero_7, and the three initsoul go to that hero.
    EXPECT_EQ(player().getSoul("hero_7")->amount, 3);
    EXPECT_TRUE(player().equipList().back()->id.startsWith("equip_6:"));
    EXPECT_EQ(player().getPieceskill("pieceskill_3:2")->item, "pieceskill_3");
    // One was given and one paid, and an entry that reaches 0 is removed.
    EXPECT_FALSE(player().getBaguse("proptype_sweep"));
    EXPECT_EQ(numberIn(player().m2stat, "06/10/26"), 10);
    EXPECT_GT(player().getPlayerhero("playerhero:hero_7")->level, 1);
    EXPECT_EQ(player().vip, 2);
    // The tip counts what was handed out, so both gifts of hero_1 are in it even though one became
    // soul.
    EXPECT_EQ(player().getObtaintip("hero_1")->amount, 2);

    me.call("command", {"add", "attruse_m1", 5});
    EXPECT_EQ(player().obtaintipList().size(), 1) << "a new map replaces the last";
}

TEST_F(SandboxTest, ATaskEndsWithItsCallAndAnUnlockedChainWaitsItsTurn) {
    startAfresh();
    EXPECT_EQ(me.call("player", {"endtask"}), "");
    EXPECT_EQ(player().task, "task_2");
    // The new task isn't fulfilled yet, so it can't be ended at once.
    EXPECT_EQ(me.call("player", {"endtask"}), "player_endtask.0");

    run([](Call& call) {
        call.player().task = "task_45";
        // These are the costs of three levels, 180 in all, and take the role from level 1 to 4 in
        // one gift. Each level passed leaves its own reward tip.
        call.give("attruse_exp", 50 + 60 + 70);
    });
    EXPECT_EQ(player().level, 4);
    EXPECT_EQ(Value::listOf(player().rewardtips).text(), "levelreward_2,levelreward_3,levelreward_4");
    // task_45 was still current during the level-up, so it has to end before task_15 can take its
    // place.
    me.call("player", {"endtask"});
    EXPECT_EQ(player().task, "task_15");
    // Tips belong to a single answer and are gone in the next.
    EXPECT_TRUE(me.answer["passport"]["rewardtips"].isNothing());
    me.call("player", {"endtask"});
    EXPECT_TRUE(player().task.isNull());
}

TEST_F(SandboxTest, ChatAndServerChangesReachEveryoneOnTheServer) {
    Visitor other(server);
    logIn(other, "other");
    logIn(me, "me");
    me.call("player", {"chat", "world", "一"});
    // The id is copied, as the second message replaces the cached one.
    const QString firstId = other.cache.chatmessage->id;
    me.call("player", {"chat", "world", "二"});
    EXPECT_EQ(me.cache.chatmessage->content, "二");
    // The other visitor made no call of its own, so a new id means that the message was pushed to
    // it.
    EXPECT_NE(other.cache.chatmessage->id, firstId);

    me.call("command", {"push", "campaign_prepare", "campaign_worldboss"});
    EXPECT_FALSE(hasKey(other.cache.server->campaign, "campaign_worldboss"));
    me.call("command", {"pvp", other.cache.passport->id});
    EXPECT_TRUE(me.answer["result"].as<PKResultVO>());

    // Logging in with the other visitor's account takes the role over and closes the older link.
    logIn(me, "other");
    EXPECT_FALSE(other.link.connected()) << "a role is played from one place";
}

TEST_F(SandboxTest, TimeRefillsActionPointsAndStartsNewDays) {
    logIn(me, "me");
    // Spends all action points, so that the counts below start from 0.
    run([](Call& call) { call.pay("attruse_action", call.player().action); });
    const AttrUseVO& action = *sampleData().get<AttrUseVO>("attruse_action");
    // Moves the clock, lets the server act on the new time, then runs the event loop until what it
    // sent has arrived.
    const auto wait = [&](double seconds) {
        clock.advance(seconds * 1000);
        server.tick();
        runUntil(Sandbox::settled);
    };
    // One and a half intervals give one point. The half must be carried over, since another half
    // then makes the second point; if it were lost, the count would stay at 1.
    wait(action.recover * 1.5);
    wait(action.recover * 0.5);
    EXPECT_EQ(player().action, 2);
    wait(86'400);
    // A whole day refills the points up to the initial value and not beyond it.
    EXPECT_EQ(player().action, action.initvalue);
    EXPECT_TRUE(hasKey(player().stat, "06/11/26"));
    me.call("player", {"ping"});
    EXPECT_EQ(me.cache.server->servertime * 1000, clock.now());
}

TEST_F(SandboxTest, TestsCanHoldRefuseEditAndDrop) {
    logIn(me, "me");
    // A held call reaches the server and is recorded, but its answer waits for release.
    server.hold("setting.save");
    me.call("setting", {"save", "held"});
    EXPECT_TRUE(me.answer.isAbsent());
    EXPECT_EQ(server.calls.back().arguments[0].text(), "held");
    server.release();
    // An edit made between release and settling must not get lost beside the released answer, so
    // both changes are checked.
    server.edit([](Turn& turn) { turn.player().m2 = 7; });
    runUntil(Sandbox::settled);
    EXPECT_EQ(player().userconfig, "held");
    EXPECT_EQ(player().m2, 7);

    server.refuseNext("celebration.agentgift");
    me.call("celebration", {"agentgift", 12, "code"});
    // The leading 12 isn't recorded as an argument: it marks the call, and the "rpcback" below
    // returns it along with the refusal.
    EXPECT_EQ(server.calls.back().arguments[0].text(), "code");
    EXPECT_EQ(me.invocations.back()["method"].text(), "rpcback");
    EXPECT_EQ(me.invocations.back()["0"], Value(12));
    EXPECT_EQ(me.invocations.back()["1"]["id"].text(), "celebration_agentgift.0");

    // The visitor learns of the lost link only once the event loop has run.
    server.dropLinks();
    runUntil(Sandbox::settled);
    EXPECT_FALSE(me.link.connected());
}

} // namespace
