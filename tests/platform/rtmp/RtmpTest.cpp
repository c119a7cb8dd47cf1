/*
 * Checks RTMP from the bytes upward: first a chunk reader and a protocol engine fed with hex and
 * no sockets, then a peer and a client over real connections on the local host. The engine takes
 * input by receive(), works it off in next() and hands over what is to be sent by takeOutput(). In
 * the socket tests runUntil keeps things moving until a condition holds, and callbacks gather what
 * arrives in lists that are compared at the end.
 */
#include "rtmp/Client.h"
#include "rtmp/Peer.h"
#include "support/Printing.h"
#include "support/RunUntil.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

using namespace rtmp;

QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

// A server's side of the handshake, 3073 bytes: the version, its own 1536 bytes, and 1536 more
// where the echo of the client's belongs. Different letters show which part is sent back.
const QByteArray greeting = '\3' + QByteArray(1536, 'a') + QByteArray(1536, 'b');

// Discards the client's opening and its echo, so later output holds messages alone.
Protocol shakenClient() {
    Protocol protocol(Side::Client, {});
    protocol.receive(greeting);
    protocol.takeOutput();
    return protocol;
}

TEST(RtmpChunks, EveryHeaderFormInterleavedAndInAnyPortions) {
    // Ids above 63 take one or two more bytes: 05 is 64 + 5 = 69, and 0001 is 64 + 0 + 256 x 1 =
    // 320. Thus 0500 is 69 again, and its chunk repeats the extended time before the last letter,
    // c. The abort carries 00000140, which is 320, so the 45 begun there must not leak into the
    // message that follows.
    const QByteArray wire = hex("02 000000 000004 01 00000000 00000002"         // chunks of two bytes
                                "00 05 ffffff 000003 14 00000000 01000000 6162" // long id, extended time
                                "01 0001 000000 000003 11 00000000 7879"        // longer id
                                "c1 0500 01000000 63"                           // the first again, spelt the longer way
                                "c1 0001 7a"
                                "81 0001 000005 3132 c1 0001 33"   // same length and type
                                "c1 0001 3435"                     // same everything
                                "42 000000 000004 02 0000 c2 0140" // which is aborted
                                "41 0001 000000 000001 14 21"
                                "41 0001 000000 000000 14");
    for (const qsizetype portion : {qsizetype(1), qsizetype(7), wire.size()}) {
        ChunkReader reader;
        QByteArrayList bodies;
        for (qsizetype at = 0; at < wire.size(); at += portion) {
            reader.feed(wire.mid(at, portion));
            while (const auto message = reader.next())
                if (message->type >= Message::Type::Amf3Command)
                    bodies << message->body;
        }
        EXPECT_EQ(bodies.join('|').toStdString(), "abc|xyz|123|!|");
    }
}

TEST(RtmpProtocol, EchoesTheHandshakeBeforeItSendsACall) {
    Protocol protocol(Side::Client, {});
    protocol.send({"hero", 2, nullptr, {"buy", nullptr}}, Encoding::Amf3);
    const QByteArray opening = protocol.takeOutput();
    EXPECT_EQ(opening.size(), 1537);
    EXPECT_TRUE(opening.startsWith(hex("03 00000000 00000000")));

    // 2000 bytes hold the version and the first 1536 in full but only 463 of the rest. That is
    // enough for the echo, while the call sent earlier stays queued until the remaining 1073
    // arrive.
    protocol.receive(greeting.left(2000));
    EXPECT_EQ(protocol.takeOutput(), QByteArray(1536, 'a'));
    protocol.receive(greeting.mid(2000));
    // The length 1a counts 26 bytes of body: 1 leading zero, 7 for the name, 9 for the number 2, 1
    // for null, 6 for the AMF 3 string with its marker and 2 for the AMF 3 null.
    EXPECT_EQ(protocol.takeOutput(),
              hex("03 000000 00001a 11 00000000  00 02 0004 6865726f 00 4000000000000000 05 11 06 07 627579 11 01"));
}

TEST(RtmpProtocol, AnswersBandwidthPingAndAFullWindow) {
    Protocol protocol = shakenClient();
    protocol.receive(hex("02 000000 000005 06 00000000 00001000 02"
                         "02 000000 000006 04 00000000 0006 01020304"
                         "02 000000 000004 05 00000000 00000c00"));
    EXPECT_FALSE(protocol.next());
    // The bandwidth 1000 comes back as the window, and the ping's four bytes return under event 7.
    // The count c34 is 3124: 3073 of handshake plus messages of 17, 18 and 16 bytes. It has passed
    // the window of c00, 3072, so it is reported at once, and just once.
    EXPECT_EQ(protocol.takeOutput(), hex("02 000000 000004 05 00000000 00001000"
                                         "02 000000 000006 04 00000000 0007 01020304"
                                         "02 000000 000004 03 00000000 00000c34"));
    EXPECT_FALSE(protocol.next());
    EXPECT_TRUE(protocol.takeOutput().isEmpty());
}

TEST(RtmpProtocol, BadBytesThrow) {
    EXPECT_THROW(Protocol(Side::Client, {}).receive("HTTP/1.1"), DecodeError);

    // With chunks of c00000 bytes, three streams each announce ffffff bytes and send one chunk. No
    // message is too long or broken by itself; it is the 37'748'736 bytes held unfinished together
    // that must be refused.
    QByteArray unfinished = hex("02 000000 000004 01 00000000 00c00000");
    for (const char stream : {3, 4, 5})
        unfinished += stream + hex("000000 ffffff 14 00000000") + QByteArray(0xc00000, 0);
    // In order: a continuation with no header before it, chunk sizes of zero and with the top bit
    // set, a control message too short for its event, a command whose name is no string, an empty
    // command, and a new header where the 129th byte of a message was due.
    const QByteArray cases[] = {
        hex("c3"),
        hex("02 000000 000004 01 00000000 00000000"),
        hex("02 000000 000004 01 00000000 80000001"),
        hex("02 000000 000001 04 00000000 00"),
        hex("03 000000 000001 14 00000000 05"),
        hex("03 000000 000000 11 00000000"),
        hex("03 000000 000081 14 00000000") + QByteArray(128, 0) + hex("43 000000 000001 14 00"),
        unfinished,
    };
    for (const QByteArray& bytes : cases) {
        Protocol protocol = shakenClient();
        protocol.receive(bytes);
        EXPECT_THROW(protocol.next(), DecodeError) << bytes.left(20).toHex().toStdString();
    }
}

/// A raw client on one end of a socket, a peer on the other.
struct PeerLink {
    PeerLink() {
        EXPECT_TRUE(listener.listen(QHostAddress::LocalHost));
        socket.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        runUntil([&] { return listener.hasPendingConnections(); });
        peer = std::make_unique<Peer>(listener.nextPendingConnection(), AliasTable());
        peer->called.connect(test, [&](const Command& call) {
            called << call.name;
            peer->answer(call.transaction, call.arguments.value(0));
        });
    }
    // The count is a total since the link was made: after hear(3), hear(4) waits for one more.
    void hear(size_t count) {
        runUntil([&] {
            socket.write(client.takeOutput());
            client.receive(socket.readAll());
            while (const auto command = client.next())
                heard.push_back(*command);
            return heard.size() >= count;
        });
    }

    QTcpServer listener;
    QTcpSocket socket;
    std::unique_ptr<Peer> peer;
    Protocol client{Side::Client, {}};
    std::vector<Command> heard;
    QStringList called;
    // Declared last and so destroyed first, which ends the handlers tied to it while the peer and
    // the lists they use still exist.
    Lifetime test;
};

TEST(RtmpPeer, AnswersEachCallInItsOwnEncodingAndEchoesTheObjectEncoding) {
    for (const Value& asked : {Value(), Value(0), Value(3)}) {
        PeerLink link;
        const Value properties = Value::object({{"app", "zendrik"}});
        if (!asked.isNothing())
            properties.set("objectEncoding", asked);
        link.client.send({"connect", 1, properties, {}}, Encoding::Amf0);
        link.client.send({"echo", 2, nullptr, {"zero"}}, Encoding::Amf0);
        link.client.send({"echo", 3, nullptr, {"three"}}, Encoding::Amf3);
        link.hear(3);
        link.peer->invoke("callback", {"push"});
        link.hear(4);

        // The peer's own call has no request whose encoding it could follow, so it goes by what
        // connect asked for: AMF 3 for 3, AMF 0 for 0 or nothing.
        const Encoding objects = asked == Value(3) ? Encoding::Amf3 : Encoding::Amf0;
        const std::tuple<QString, Encoding, Value> expected[] = {{"_result", Encoding::Amf0, asked.toInt()},
                                                                 {"_result", Encoding::Amf0, "zero"},
                                                                 {"_result", Encoding::Amf3, "three"},
                                                                 {"callback", objects, "push"}};
        for (int i = 0; const auto& [name, encoding, value] : expected) {
            const Command& command = link.heard.at(i++);
            SCOPED_TRACE(asked.toString().toStdString() + " " + name.toStdString());
            EXPECT_EQ(command.name, name);
            EXPECT_EQ(command.encoding == Encoding::Amf3, encoding == Encoding::Amf3);
            // The index has already moved on, so 1 means the first answer, the one to connect,
            // whose value sits inside an object.
            const Value got = i == 1 ? command.arguments.value(0)["objectEncoding"] : command.arguments.value(0);
            EXPECT_EQ(got.toString(), value.toString());
        }
    }
}

TEST(RtmpPeer, TellsAMediaPlayerThatThereIsNoStreamInTheFormsItReadsAndThenHangsUp) {
    PeerLink link;
    bool ended = false;
    link.peer->ended.connect(link.test, [&] { ended = true; });
    // As a player pulling stream "s" asks, all in AMF 0.
    link.client.send({"connect", 1, Value::object({{"app", "zendrik"}}), {}}, Encoding::Amf0);
    link.client.send({"createStream", 2, nullptr, {}}, Encoding::Amf0);
    link.client.send({"FCSubscribe", 3, nullptr, {"s"}}, Encoding::Amf0);
    link.client.send({"getStreamLength", 4, nullptr, {"s"}}, Encoding::Amf0);
    link.client.send({"play", 0, nullptr, {"s", -2000}}, Encoding::Amf0);
    link.hear(5);

    QStringList answers;
    for (const Command& command : link.heard) {
        EXPECT_EQ(command.encoding, Encoding::Amf0);
        const Value report = command.arguments.value(0);
        answers << QString("%1 %2 %3")
                       .arg(command.name, toText(command.transaction),
                            report.isObject() ? report["code"].text() : report.toString());
        if (command.transaction > 2) {
            EXPECT_EQ(report["level"].text(), "error");
            EXPECT_EQ(report["description"].text(), "No such stream: s");
        }
    }
    EXPECT_EQ(answers.join('\n'), "_result 1 NetConnection.Connect.Success\n_result 2 1\n"
                                  "_error 3 NetStream.Play.StreamNotFound\n_error 4 NetStream.Play.StreamNotFound\n"
                                  "onStatus 0 NetStream.Play.StreamNotFound");
    // The peer dealt with these requests itself; one passed on would have been logged by the
    // handler in PeerLink.
    EXPECT_TRUE(link.called.isEmpty()) << link.called.join(' ').toStdString();
    // Its status came whole before the end, which a relay hears and tries again on.
    runUntil([&] { return ended && link.socket.state() == QAbstractSocket::UnconnectedState; });
}

class RtmpClient : public testing::Test {
protected:
    RtmpClient() {
        listener.listen(QHostAddress::LocalHost);
        client->statusChanged.connect(test, [this](const QString& code) { heard << code.section('.', -1); });
    }

    QString address() const { return QString("rtmp://127.0.0.1:%1/game").arg(listener.serverPort()); }
    QTcpSocket* connect() {
        client->connect(address());
        runUntil([&] { return listener.hasPendingConnections(); });
        return listener.nextPendingConnection();
    }
    // Clears the list as it compares, so a surplus entry that comes later shows up in the next
    // check.
    void expectHeard(const QStringList& expected) {
        runUntil([&] { return heard.size() >= expected.size(); });
        EXPECT_EQ(std::exchange(heard, {}).join(' '), expected.join(' '));
    }
    rtmp::Client::Answer note(const QString& key = {}) {
        return [=, this](const Value& value) { heard << (key.isEmpty() ? value : value[key]).toString(); };
    }
    static QByteArray amf0(const Command& command) { return chunked(encode(command, Encoding::Amf0), 128); }

    QTcpServer listener;
    std::unique_ptr<rtmp::Client> client = std::make_unique<rtmp::Client>(AliasTable());
    QStringList heard;
    Lifetime test;
};

TEST_F(RtmpClient, CallsAnswersFaultsAndServerCallsUntilTheLinkDrops) {
    // Each character takes three bytes in UTF-8, 900'000 in all, far more than a 16-bit string
    // length can state and spread over many chunks. The call is made before connect() and has to
    // wait for the link.
    const QString large(300'000, u'汉');
    client->call("echo", {large}, note());
    auto peer = std::make_unique<Peer>(connect(), AliasTable());
    peer->called.connect(test, [&](const Command& call) {
        call.name == "echo" ? peer->answer(call.transaction, call.arguments[0]) : peer->fail(call.transaction, "no");
    });
    client->invoked.connect(test, [&](const QString& name, const Values& values) { heard << name + values[1].text(); });
    client->call("other", {}, note(), note("description"));
    runUntil(Link::allSettled);
    EXPECT_TRUE(std::exchange(heard, {}) == QStringList({"Success", large, "no"}));
    EXPECT_TRUE(client->connected());

    // The peer is destroyed right after its call, yet the call must still arrive, and ahead of the
    // closing status.
    peer->invoke("callback", {1, 2});
    peer.reset();
    EXPECT_FALSE(Link::allSettled());
    expectHeard({"callback2", "Closed"});
    EXPECT_FALSE(client->connected());
}

TEST_F(RtmpClient, TalksToAForeignServerAndClosesOnBadBytes) {
    QTcpSocket* server = connect();
    client->call("m", {}, note());
    // Written without reading a byte from the client. The client's connect is transaction 1, so
    // the answer to m bears 2; its AMF 3 integer 2a is 42.
    server->write(greeting + hex("03 000000 00003e 14 00000000 02 0007") + "_result" +
                  hex("00 3ff0000000000000 05 03 0004") + "code" + hex("02 001d") + "NetConnection.Connect.Success" +
                  hex("000009"));
    server->write(hex("43 000000 000018 11 00 02 0007") + "_result" + hex("00 4000000000000000 05 11 04 2a"));
    expectHeard({"Success", "42"});

    Protocol listening(Side::Server, {});
    std::optional<Command> request;
    // The client's bytes have waited in the socket since it connected; a server-side engine now
    // decodes its handshake and first request.
    runUntil([&] { return listening.receive(server->readAll()), bool(request = listening.next()); });
    EXPECT_EQ(request->name, "connect");
    EXPECT_EQ(request->properties["app"].text(), "game");
    EXPECT_EQ(request->properties["objectEncoding"], Value(3));

    // The byte asks to continue chunk stream 63, on which nothing was ever begun.
    server->write(hex("ff"));
    expectHeard({"Closed"});
}

TEST_F(RtmpClient, AFailedAttemptReportsOnceAndNeverAtOnce) {
    QTcpSocket* server = connect();
    server->write(greeting + amf0({"_error", 1, nullptr, {Value::object({{"code", status::rejected}})}}));
    server->disconnectFromHost();
    expectHeard({"Rejected"});

    // Taken before the listener closes, as the port is no longer known afterwards.
    const QString vacant = address();
    listener.close();
    for (const QString& bad : {vacant, QString("rtmfp://127.0.0.1/game"), QString()}) {
        client->connect(bad);
        // The status has to come from a later turn of the event loop, not from within connect().
        // This also catches a second report from the attempt before.
        EXPECT_TRUE(heard.isEmpty());
        expectHeard({"Failed"});
    }
}

TEST_F(RtmpClient, MayBeDestroyedByItsOwnAnswer) {
    QTcpSocket* server = connect();
    // The client is deleted while it is working off the answers, with a third already sent. The
    // second handler must not run, so Success from connect stays the sole entry.
    client->call("m", {}, [&](const Value&) { client.reset(); });
    client->call("m", {}, note());
    server->write(greeting + amf0({"_result", 1}) + amf0({"_result", 2}) + amf0({"_result", 3}));
    runUntil([&] { return server->state() == QTcpSocket::UnconnectedState; });
    expectHeard({"Success"});
}

} // namespace
