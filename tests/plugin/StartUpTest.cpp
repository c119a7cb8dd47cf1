/*
 * Plays the game's start from the outside: a client is launched against a local sandbox server,
 * tapped and typed at through the names of its views, and then judged by what it shows, plays,
 * logs and calls. The fixture's helpers chain the usual path, which runs from the splash screen
 * through login and server choice to a loaded player, and the tests break that path at chosen
 * points with lost links, held pings, refused logins and changed answers. Two further helpers
 * stand in for a resource server and for a damaged set of files. Steps depend on their order,
 * since every tap needs the view that the step before it opened. The last test checks plain
 * functions without a client.
 */
#include "ane/jpush/JPushLib.h"
#include "core/global/ChatManager.h"
#include "core/global/MyLogManager.h"
#include "core/utils/FPS.h"
#include "core/utils/TimeUtils.h"
#include "game/ui/plugin/debug/DebugPanelUI.h"
#include "plugin/gateway/Gateway.h"
#include "plugin/gateway/Names.h"
#include "plugin/gateway/Notifications.h"
#include "plugin/gateway/ServerView.h"
#include "plugin/sdk/Portal.h"
#include "plugin/sdk/SDKEvent.h"
#include "routes/index.h"
#include "routes/shop.h"
#include "support/GameTest.h"
#include "utils/ComponentUtils.h"

#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// The first text marks the splash screen ready for its tap, so its presence also tells a test that
// the client is back at the very start.
const QString tapToLogIn = "请点击屏幕登录", linkLost = "服务器连接已断开，请重新登录游戏";

/// A resource server that serves its files only at their signed addresses, and refuses the rest.
struct SignedServer {
    // The listener takes whatever port is free, so address() is meaningful only after
    // construction. Both handlers capture this, so the object has to stay where it was built while
    // connections may come in.
    explicit SignedServer(std::map<QString, QByteArray> served) : served(std::move(served)) {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, [this, socket] { answer(*socket); });
        });
    }
    QString address() const { return QString("http://127.0.0.1:%1").arg(listener.serverPort()); }
    // Looks up the whole request target, query included. A file asked for without its signature,
    // or with another one, is therefore not found and gets the 403.
    void answer(QTcpSocket& socket) {
        // The first bytes may arrive without the end of the request line. Returning here leaves
        // them buffered until the next readyRead.
        if (!socket.canReadLine())
            return;
        // The target is the second word of the request line: "GET /cdn/ui/version?sig=s3cret
        // HTTP/1.1" gives "/cdn/ui/version?sig=s3cret".
        const QString target = QString::fromUtf8(socket.readLine()).section(u' ', 1, 1);
        asked << target;
        const auto file = served.find(target);
        const QByteArray body = file == served.end() ? "refused" : file->second;
        socket.write(QByteArray(file == served.end() ? "HTTP/1.1 403 Forbidden" : "HTTP/1.1 200 OK") +
                     "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // Closes only once the bytes written above have gone out, so the body is not cut short.
        socket.disconnectFromHost();
    }

    std::map<QString, QByteArray> served;
    QTcpServer listener;
    // Targets in order of arrival, refused ones and repeats included, so that a test can count
    // retries.
    QStringList asked;
};

struct StartUp : ClientTest {
    // Needs the client at the splash screen and leaves it at the choice of server. No name or
    // password is typed, so whatever the login view already holds is used.
    void logIn() {
        ui.untilShown(tapToLogIn);
        ui.tap("SplashScreen");
        ui.tap("LoginView._btnStart");
    }
    void enterServer(int sid) {
        ui.tap("ServerView._btnSelect");
        // The list shows the highest server first, so the row is counted back from 3: server 2 is
        // row 1, and row 0 is server 3.
        ui.tap("SelectServerView._mcList." + QString::number(3 - sid));
        ui.tap("ServerView._btnGame");
        ui.rest();
    }
    void playGrownRole() {
        launch();
        logIn();
        enterServer(sandbox::grownServer);
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(App::db->passport);
    }
    // Coming back to the foreground makes the client send player.ping, which the timeout tests
    // rely on when they hold that call. The music has to stop as soon as the stage is deactivated,
    // before any time passes.
    void pauseAndResume() {
        services.stage->onDeactivate();
        EXPECT_FALSE(audio.music);
        services.stage->onActivate();
        ui.settle();
    }
};

TEST_F(StartUp, ANewPlayerHearsTheStoryPicksAHeroAndNamesTheLord) {
    launch();
    logIn();
    ui.tap("ServerView._btnGame");
    ui.until([&] { return playsMusic("drama"); });
    // The number of taps the story needs is left open. The limit of 200 taps at 300 ms each, 60
    // seconds of play, makes a story that never ends fail at the next step instead of looping
    // forever.
    for (int taps = 0; taps < 200 && !isOpen<ArmySelectView>(); ++taps) {
        ui.tapAt({640, 600});
        ui.advance(300);
    }
    ui.tap("ArmySelectView._mcHeroes.1");
    ui.tap("ArmySelectView._btnGet");
    // The second name shows that surrounding spaces and hexadecimal notation do not disguise a
    // number: " 0x1F " is refused as purely numeric.
    for (const auto& [name, refusal] : {std::pair("", "姓名不能为空"), {" 0x1F ", "姓名不能为纯数字"}}) {
        ui.type("CreateUserView._tfName", name);
        ui.tap("CreateUserView._btnGet");
        EXPECT_TRUE(ui.shows(refusal));
    }
    // The dice leaves the keyboard in the name, so that the player may amend the name it gives.
    ui.tap("CreateUserView._tfName");
    ui.tap("CreateUserView._btnRandom");
    const QString given = ui.text("CreateUserView._tfName");
    // The key is sent without tapping the field again, so it reaches the name only if the dice
    // left the focus there.
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(ui.text("CreateUserView._tfName"), given.chopped(1));
    ui.type("CreateUserView._tfName", "玄德");
    // Only the next call is refused. The first tap must show an error and keep the view open, and
    // the second, with nothing retyped, must succeed.
    server.refuseNext("player.create");
    ui.tap("CreateUserView._btnGet");
    EXPECT_FALSE(ui.text("CreateUserView._tfError").isEmpty());
    ui.tap("CreateUserView._btnGet");
    ui.rest();
    EXPECT_EQ(lastCall(), "player.create(hero_18,玄德)");
    EXPECT_EQ(player().name, "玄德");
    EXPECT_FALSE(isOpen<CreateUserView>());
}

TEST_F(StartUp, AReturningPlayerChangesServerWithoutLoggingInAgain) {
    playGrownRole();
    EXPECT_EQ(player().level, 60);
    EXPECT_TRUE(playsMusic("intro"));
    // The checks that follow come before any rest, so the player and the calls bound to the old
    // link must be gone by the time dispatch returns.
    App::events->dispatch(SDKEvent::USER_RESELECT_SERVER);
    EXPECT_FALSE(App::db->passport || App::action);
    ui.rest();
    EXPECT_TRUE(ui.visible("ServerView._mcNew")) << "newer servers exist than the one last entered";
    ui.tap("ServerView._btnSelect");
    ui.tap("SelectServerView._mcList.0");
    ui.rest();
    EXPECT_FALSE(ui.canTap("ServerView._btnGame")) << "that server is not open yet";
    enterServer(2);
    // Server 2 plays the music that a new player hears, not the "intro" of the grown role, so
    // nothing of the first server's player was carried over.
    EXPECT_TRUE(playsMusic("drama"));
}

TEST_F(StartUp, AWrongPasswordCanBeCorrectedAndNoSecretIsLogged) {
    server.portal().dev = 1;
    launch({{"dev", "1"}});
    ui.tap("SplashScreen");
    // The password contains & and =, which separate fields in a query. Entering the server
    // afterwards works only if they were escaped on the way to the portal.
    ui.type("LoginView._tfPass", "s3cret&=");
    ui.tap("LoginView._btnStart");
    enterServer(sandbox::grownServer);
    // Copied while the session lasts, so that the final check looks for the token that was really
    // in use.
    const QString token = Config::token;
    App::sdk->logout();
    ui.tap("SplashScreen");
    ui.type("LoginView._tfPass", "wrong");
    ui.tap("LoginView._btnStart");
    EXPECT_FALSE(ui.text("LoginView._tfError").isEmpty());
    // Nothing is expected to answer on port 1, so the correct password now meets a failed
    // connection. The message must blame the network and not the password.
    Config::portal = "http://127.0.0.1:1/portal";
    ui.type("LoginView._tfPass", "s3cret&=");
    ui.tap("LoginView._btnStart");
    EXPECT_EQ(ui.text("LoginView._tfError"), "服务器连接失败，请检查网络");
    // Without this the next check would pass on an empty log and prove nothing.
    EXPECT_FALSE(logged.isEmpty());
    EXPECT_FALSE(logged.join(' ').contains("s3cret") || logged.join(' ').contains(token));
}

TEST_F(StartUp, APortalAddressWithAQueryOfItsOwnGetsOursJoinedOn) {
    launch();
    QStringList asked;
    Fetcher& fetcher = services.runtime.fetcher;
    // Wraps the resolver in place: the capture keeps the previous one, so each address is recorded
    // and then resolved as before.
    fetcher.resolve = [&asked, resolve = fetcher.resolve](const QString& address) {
        asked << address;
        return resolve(address);
    };
    const QString portal = server.portal().address();
    // Each pair gives the portal's own ending and the text expected before "=list". "?k=1&" must
    // not gain a second ampersand, and for "?k=1#top" the parameters go in front of the fragment,
    // which moves to the very end.
    for (const auto& [own, joined] : {std::pair("", "?action"),
                                      {"?k=1", "?k=1&action"},
                                      {"?", "?action"},
                                      {"?k=1&", "?k=1&action"},
                                      {"?k=1#top", "?k=1&action"}}) {
        Config::portal = portal + own;
        Portal asking;
        // Starts empty so that a callback that never ran counts as a failure too, through
        // value_or(false).
        std::optional<bool> listed;
        asking.request("list", {{"username", "A"}}, [&](const PortalAnswer& answer) { listed = answer.succeeded; });
        ui.settle();
        EXPECT_TRUE(listed.value_or(false)) << own;
        // The comparison stops at "r=", because the value that follows is not fixed by the test.
        EXPECT_TRUE(asked.last().startsWith(portal + joined + "=list&gid=zendrik&username=A&r="))
            << asked.last().toStdString();
        EXPECT_EQ(asked.last().endsWith("#top"), QString(own).endsWith("#top")) << asked.last().toStdString();
    }
}

TEST_F(StartUp, ASignedResourceServerIsAskedBelowItsPathAndNamedWithoutItsToken) {
    SignedServer cdn({{"/cdn/ui/version?sig=s3cret", "2"}});
    // The resource path has to go between the server's path and its query: "/cdn?sig=s3cret" and
    // "ui/version" make "/cdn/ui/version?sig=s3cret".
    launch({{"dev", "1"}, {"cacheURL", cdn.address() + "/cdn?sig=s3cret"}});
    ui.untilShown(tapToLogIn);
    // A newer version sends the client for the index, which this server refuses, as it does after the retry.
    EXPECT_EQ(cdn.asked, QStringList({"/cdn/ui/version?sig=s3cret", "/cdn/ui/db/caches.db?sig=s3cret",
                                      "/cdn/ui/db/caches.db?sig=s3cret"}));
    EXPECT_TRUE(logged.contains("[warn] Load error: ui/db/caches.db from the resource server"))
        << logged.join('\n').toStdString();
    EXPECT_FALSE(logged.join(' ').contains("s3cret") || logged.join(' ').contains(cdn.address().section(':', 2)));
}

TEST_F(StartUp, TheLogNamesTheGatewayWithoutItsQuery) {
    const QString gateway = server.gatewayAddress();
    launch({{"dev", "1"}, {"gateway", gateway + "?key=s3cret"}, {"token", server.issueToken("player")}});
    ui.rest();
    ASSERT_TRUE(App::db->passport);
    // The whole entry is compared, so a query left on the address would already fail here.
    EXPECT_TRUE(logged.contains("[info] 连接成功: " + gateway)) << logged.join('\n').toStdString();
    EXPECT_FALSE(logged.join(' ').contains("s3cret"));
}

TEST_F(StartUp, MaintenanceBarsEntryAndShowsItsNotice) {
    // The notice is expected as one run of text although it is set with a line break. A broadcast
    // is set as well, so this also shows that the maintenance notice comes up when both exist.
    server.portal().maintenance = "停机\n维护";
    server.portal().broadcast = "广播";
    launch();
    logIn();
    ui.untilShown("停机维护");
    ui.tap("NoticeView.ok");
    ui.rest();
    // Confirming the notice does not lift the bar: neither entering nor choosing another server is
    // possible afterwards.
    EXPECT_FALSE(ui.canTap("ServerView._btnGame") || ui.canTap("ServerView._btnSelect"));
}

TEST_F(StartUp, TheExitDialogTakesTheKeyboardFromTheLoginAndGivesItBack) {
    launch();
    ui.untilShown(tapToLogIn);
    ui.tap("SplashScreen");
    const QString name = ui.text("LoginView._tfUser");
    ui.tap("LoginView._tfUser");
    ui.key(Qt::Key_Escape);
    ui.rest();
    ASSERT_TRUE(ui.canTap("ExitView.cancel"));
    // With no focus on the stage, the three characters typed next have nowhere to go, and the name
    // must come back unchanged.
    EXPECT_FALSE(services.stage->focus());
    for (const QChar typed : QString("abc"))
        services.stage->key({Qt::Key_unknown, {}, typed});
    ui.tap("ExitView.cancel");
    ui.rest();
    EXPECT_EQ(ui.text("LoginView._tfUser"), name);
    // Sent without a tap on the field, so it arrives only if closing the dialog gave the focus
    // back.
    services.stage->key({Qt::Key_unknown, {}, "d"});
    EXPECT_EQ(ui.text("LoginView._tfUser"), name + "d");
}

// Here the player logged in by hand, so the lost link leads to the splash screen and the whole
// path is walked again. Compare the next test, where a token was handed over.
TEST_F(StartUp, ALostLinkLeadsBackToTheTap) {
    playGrownRole();
    server.dropLinks();
    ui.untilShown(linkLost);
    ui.tap("AlertView.ok");
    logIn();
    enterServer(sandbox::grownServer);
    EXPECT_TRUE(App::db->passport);
}

TEST_F(StartUp, WithATokenALostLinkOrATimeoutConnectsAgainWithItUntilTheServerRefusesIt) {
    // Counts over the whole test, so the expected numbers add up: one login at the launch, a
    // second after the lost link and a third after the timeout.
    const auto logins = [&] {
        return std::ranges::count(server.calls, QString("passport.login"), &sandbox::Request::name);
    };
    launchOn(sandbox::grownServer);
    ui.rest();
    open<BuyHeroView>();
    server.dropLinks();
    // Changed on the server while the client is cut off, so level 61 can only come from a player
    // loaded by the new login.
    edit([](sandbox::Turn& turn) { turn.player().level = 61; });
    ui.untilShown(linkLost);
    ui.tap("AlertView.ok");
    ui.rest();
    // The page that handed the token over owns the login.
    EXPECT_FALSE(ui.shows(tapToLogIn));
    EXPECT_EQ(logins(), 2);
    EXPECT_FALSE(isOpen<BuyHeroView>());
    ASSERT_TRUE(App::db->passport);
    EXPECT_EQ(player().level, 61);

    // The ping sent on resuming now stays unanswered, which brings up the timeout message. The
    // wait of 10.1 seconds leaves little room beyond ten.
    server.hold("player.ping");
    pauseAndResume();
    ui.untilShown("服务器连接超时，请重新登录游戏", 10'100);
    // Lifted before the tap so that the next login does not run with its pings still held.
    server.release();
    ui.tap("AlertView.ok");
    ui.rest();
    EXPECT_EQ(logins(), 3);
    EXPECT_TRUE(App::db->passport);

    server.dropLinks();
    ui.untilShown(linkLost);
    // Refuses the login with code 3, which the client turns into the message looked up as
    // "passport_login.3". Reconnecting stops here, and confirming the message ends the game.
    server.refuseNext("passport.login", 3);
    ui.tap("AlertView.ok");
    ui.rest();
    EXPECT_FALSE(App::db->passport);
    EXPECT_TRUE(ui.shows(ComponentUtils::getErrorMessage("passport_login.3")));
    EXPECT_FALSE(exitCode);
    ui.tap("AlertView.ok");
    EXPECT_EQ(exitCode, 0);
}

// The exit dialog leads straight to the choice of server, without the splash screen or the login
// view, so enterServer() can follow at once.
TEST_F(StartUp, WithATokenTheExitDialogChangesServer) {
    launchOn(sandbox::grownServer);
    ui.rest();
    ui.key(Qt::Key_Escape);
    ui.tap("ExitView._btnServer");
    ui.rest();
    enterServer(sandbox::grownServer);
    ASSERT_TRUE(App::db->passport);
    EXPECT_EQ(player().level, 60);
}

TEST_F(StartUp, ACallOnALostLinkTellsThePlayerAgainThoughNothingIsOnItsWay) {
    launchOn(sandbox::grownServer);
    ui.rest();
    server.dropLinks();
    ui.untilShown(linkLost);
    // Closes the alert without its button. Tapping it would start a reconnection, and the test
    // needs the link to stay lost.
    App::dialog->close(*App::dialog->topPopup());
    ui.rest();
    ASSERT_FALSE(ui.shows(linkLost));
    App::action->player.ping();
    ui.advance(40);
    EXPECT_TRUE(ui.shows(linkLost));
}

TEST_F(StartUp, ALoginAnsweredWithoutItsServerKeepsNoHalfAPlayer) {
    // Strips the "server" entry from each answer that is an object and passes other answers
    // through. The login thus succeeds on the wire but lacks a part the client needs, and is
    // treated as a lost link.
    server.tamper = [](const Value& answer) {
        if (ValueMap* entries = answer.sharedObject() ? answer.sharedObject()->entries() : nullptr)
            entries->remove("server");
        return answer;
    };
    launchOn(sandbox::grownServer);
    ui.untilShown(linkLost);
    EXPECT_FALSE(App::db->passport);
    // A push after the refused login would build the player again, still without its server.
    server.edit([this](sandbox::Turn& turn) {
        server.push("updatecache", Value::object({{"passport", turn.role.player}}));
    });
    ui.rest();
    EXPECT_FALSE(App::db->passport);
    // Has to be cleared before the alert is confirmed, as the reconnection would otherwise get
    // another incomplete answer.
    server.tamper = nullptr;
    ui.tap("AlertView.ok");
    ui.rest();
    ui.key(Qt::Key_Escape);
    ui.tap("ExitView._btnServer");
    ui.rest();
    enterServer(sandbox::grownServer);
    EXPECT_TRUE(App::db->passport && App::db->server);
}

TEST_F(StartUp, AChangeOfServerEndsEveryScreenBeforeItsPlayerGoes) {
    playGrownRole();
    // Sets the time an hour ahead so that the recruitment countdown is running when the screen
    // opens.
    edit([](sandbox::Turn& turn) { turn.player().wanli = turn.now() + 3600; });
    open<BuyHeroView>();
    ui.key(Qt::Key_Escape);
    ui.tap("ExitView._btnServer");
    // Checked without a rest in between: the screen must already be closed when the tap returns.
    EXPECT_FALSE(isOpen<BuyHeroView>());
    // The recruitment countdown would tick on without a player, which the guard would catch.
    ui.advance(3000);
    enterServer(sandbox::grownServer);
    open<BuyHeroView>();
    EXPECT_TRUE(ui.canTap("BuyHeroView._mcList.0._btnBuy"));
}

TEST_F(StartUp, OnlyAnUnansweredPingOfThisLoginTimesOut) {
    const QString timedOut = "服务器连接超时，请重新登录游戏";
    playGrownRole();
    pauseAndResume();
    EXPECT_TRUE(playsMusic("intro"));
    // Eleven seconds is longer than the ping's time limit, so an answered ping that had left its
    // timer running would show here.
    ui.advance(11'000);
    EXPECT_FALSE(ui.shows(timedOut));

    server.hold("player.ping");
    pauseAndResume();
    ui.untilShown(timedOut, 10'100);
    // Pauses again with the alert open and the ping still held, then confirms the alert while the
    // game is in the background. Neither the old pings nor the resume may raise a timeout once
    // that login has ended.
    pauseAndResume();
    services.stage->onDeactivate();
    ui.tap("AlertView.ok");
    services.stage->onActivate();
    ui.advance(11'000);
    EXPECT_TRUE(ui.shows(tapToLogIn));
    EXPECT_FALSE(ui.shows(timedOut));
}

TEST_F(StartUp, AGatewayThatRefusesCountsAsAClosedLink) {
    launch({{"gateway", "rtmfp://127.0.0.1/zendrik"}, {"token", "t"}});
    ui.untilShown(linkLost, 20'000);
}

TEST_F(StartUp, ARefusedTokenEndsTheGame) {
    launch({{"gateway", server.gatewayAddress()}, {"token", "forged"}});
    ui.tap("AlertView.ok");
    EXPECT_EQ(exitCode, 0);
}

TEST_F(StartUp, APortalAnswerAfterALogoutOpensNoConnection) {
    launch();
    logIn();
    ui.rest();
    // The logout follows before the portal can have answered. The late answer must then be
    // dropped, which the empty list of server calls shows.
    App::sdk->enterServer({.sid = sandbox::grownServer});
    App::sdk->logout();
    ui.rest();
    EXPECT_TRUE(server.calls.empty());
    App::events->dispatch(SDKEvent::USER_RESELECT_SERVER);
    ui.rest();
    EXPECT_TRUE(ui.shows(tapToLogIn)) << "there is no account to list servers for";
}

TEST_F(StartUp, TheEditionLogsInThroughTheChannelAndGetsItsReminders) {
    const auto extensions = NativeExtensions::desktop();
    JPushLib bridge(extensions.push);
    std::vector<JPushNotify> due;
    bridge.events.connect(life, [&](const JPushEvent& event) {
        // The bridge reports several kinds of event; only notifications that fell due are
        // collected.
        if (const auto* notification = std::get_if<JPushNotify>(&event.data))
            due.push_back(*notification);
    });
    launchEdition(extensions);
    // No login view is tapped after the splash screen, because the channel supplies the account.
    ui.tap("SplashScreen");
    enterServer(sandbox::grownServer);
    ASSERT_TRUE(App::db->passport);
    EXPECT_EQ(Config::deviceType, "android");

    // One day on, each row of the two tables has come due exactly once, hence the sum of their
    // sizes below.
    clock.advance(TimeUtils::DAY);
    ui.advance(40);
    EXPECT_EQ(int(due.size()), App::db->stickcallback.size() + App::db->campaign.size());
    EXPECT_TRUE(due.at(0).alert.endsWith(" [可设置关闭提醒]"));
    EXPECT_TRUE(due.at(0).extra["hero"].isText());
    // The tag must appear as typed: a pushed message is shown as plain text and not read as
    // markup.
    extensions.push->status("receive_message", "<b>你好");
    EXPECT_TRUE(ui.shows("极光推送 通知\n<b>你好"));
    App::sdk->exit();
    EXPECT_EQ(exitCode, 0);
}

TEST_F(StartUp, WithoutTheChannelSdkItsAlertStays) {
    launchEdition({});
    ui.rest();
    // Both calls reach for the channel although it is absent. They must pass without effect and
    // leave the failure alert standing.
    App::sdk->addNotify({});
    App::sdk->setExtRoleData(SDKEvent::USER_LEVELUP);
    EXPECT_TRUE(ui.shows("初始化 SDK 失败，请重新打开游戏"));
    ui.tap("AlertView.ok");
    EXPECT_EQ(exitCode, 0);
}

TEST(BrokenRoot, NamesTheFileAndExitsWithAFailure) {
    // The last is a signed link to resources that cannot be reached: its token is named nowhere.
    for (const auto& [config, culprit] :
         {std::pair("[1]", "config.json"),
          {"{\"dev\":0}", "brelt.db"},
          {R"({"dev":1,"brelt":"http://127.0.0.1:1/res?token=s3cret"})", "文件缺失或已损坏：ui/db/brelt.db"}}) {
        QTemporaryDir root;
        QFile file(root.filePath("config.json"));
        // The file object stays open during the test, so the flush is what makes the text readable
        // to the client.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(config) && file.flush());
        Client game(root.path());
        // Capturing starts before the launch, since the failure is printed while the client
        // starts. It ends again in each round, because captures cannot be nested.
        testing::internal::CaptureStderr();
        game.launch();
        game.ui.rest();
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_TRUE(game.ui.text("FatalView").contains(culprit)) << game.ui.text("FatalView").toStdString();
        EXPECT_FALSE(game.ui.shows(tapToLogIn));
        // Searches all three places where the address could surface: standard error, the log and
        // the message on screen.
        EXPECT_FALSE((printed + game.logged.join(' ') + game.ui.text("FatalView")).contains("s3cret"))
            << printed.toStdString();
        game.ui.tap("FatalView.ok");
        // A broken root ends with 1, unlike the alerts in the tests above, which end the game with
        // 0.
        EXPECT_EQ(game.exitCode, 1);
    }
}

/// The sample root in a folder of its own, as links to its files, so that a test can spoil or leave out a few.
struct PackCopy {
    PackCopy() {
        QDirIterator files(PACK_DIR, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = QDir(PACK_DIR).relativeFilePath(files.next());
            // The folder must exist before a link can be made in it, and the iterator returns
            // files only.
            QDir(root.path()).mkpath(QFileInfo(path).path());
            QFile::link(files.filePath(), root.filePath(path));
        }
    }
    // Deletes the link alone; the sample file behind it stays as it was.
    void remove(const QString& path) { ASSERT_TRUE(QFile::remove(root.filePath(path))) << qPrintable(path); }
    // Inverts count bytes from position at, which must lie within the file, and keeps its length
    // unchanged.
    void flip(const QString& path, qint64 at, int count) {
        QFile original(PACK_DIR "/" + path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        for (qint64 i = at; i < at + count; ++i)
            bytes[i] = char(~bytes[i]);
        // The link goes first, because opening it for writing would follow it and spoil the shared
        // sample.
        remove(path);
        QFile spoilt(root.filePath(path));
        ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly) && spoilt.write(bytes) == bytes.size());
    }

    QTemporaryDir root;
};

TEST(BrokenPack, NamesEachDamagedOrMissingFileOnceAndDrawsTheRest) {
    PackCopy pack;
    // Damages 64 bytes in the middle, so the file still exists at its full size and begins as it
    // should.
    pack.flip("ui/assets/index.swf", QFileInfo(PACK_DIR "/ui/assets/index.swf").size() / 2, 64);
    pack.remove("ui/game/scene_common_login.jpg");
    const QStringList files{"ui/assets/index.swf", "ui/game/scene_common_login.jpg"};
    Client game(pack.root.path());
    std::map<QString, int> tips;
    std::set<QString> showing;
    // Plays on in small steps, counting each time that a tip comes up.
    const auto play = [&](double milliseconds) {
        for (double played = 0; played < milliseconds; played += 100) {
            game.ui.advance(100);
            for (const QString& file : files) {
                // Samples the tip every 100 ms and counts only the change from hidden to shown. A
                // tip that stays up for 20 steps counts once, and one that vanishes and returns
                // counts twice.
                const bool shown = game.ui.text("TipConfirmView").contains("文件缺失或已损坏：" + file);
                if (shown && !showing.contains(file))
                    ++tips[file];
                shown ? void(showing.insert(file)) : void(showing.erase(file));
            }
        }
    };
    testing::internal::CaptureStderr();
    game.launch();
    play(4000);
    game.ui.tap("SplashScreen");
    game.ui.tap("LoginView._btnStart");
    play(2000);
    game.ui.tap("ServerView._btnSelect");
    game.ui.tap("SelectServerView._mcList." + QString::number(3 - sandbox::grownServer));
    game.ui.tap("ServerView._btnGame");
    play(4000);
    ASSERT_TRUE(App::db->passport);
    // The same files fail again, and are not named again.
    App::loader->loadBytes("game/scene_common_login.jpg", {}, {.cache = false});
    App::dialog->showPanel<GameFrontView>();
    play(4000);
    EXPECT_TRUE(game.ui.shows("玄甲将军")) << "what loads is drawn as before";
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());

    EXPECT_TRUE(game.logged.isEmpty()) << "the log is silent, as it is unless in development";
    for (const QString& file : files) {
        // Once in standard error and once on screen for each file, even though both were asked for
        // again above.
        EXPECT_EQ(printed.count(file + " is missing or malformed\n"), 1) << printed.toStdString();
        EXPECT_EQ(tips[file], 1) << qPrintable(file);
    }
}

using Listener = GameTest;

TEST_F(Listener, AFightHoldsChangeEventsBackButLosesNoChatLine) {
    int redraws = 0;
    App::events->add(ChatMessageEvent::CHATMESSAGE_ALLUPDATE, life, [&] { ++redraws; });
    App::events->isDelay = true;
    for (const char* content : {"一", "二"}) {
        const auto line = Ref<ChatMessageVO>::make();
        // Both lines carry the same id on purpose: the list must append them and not let the
        // second replace the first.
        line->id = "same";
        line->content = content;
        server.push("updatecache", Value::object({{"chatmessage", line}}));
    }
    ui.settle();
    // The event is held back while the delay is on, yet the lines are already in the list, in the
    // order they came.
    EXPECT_EQ(redraws, 0);
    ASSERT_EQ(App::chatMessage->getList().size(), 2);
    EXPECT_EQ(App::chatMessage->getList()[0]->content, "一");
}

TEST_F(Listener, RemindersSkipWhatHasPassedToday) {
    const double midnight = TimeUtils::getClientTime() - TimeUtils::localNow().time().msecsSinceStartOfDay();
    const int rows = App::db->stickcallback.size() + App::db->campaign.size();
    clock.setNow(midnight);
    // At midnight today's reminder is still ahead, which makes four for each row. At one second
    // before the next midnight it has passed and three remain, so five rows would give 20 and then
    // 15.
    EXPECT_EQ(int(plannedNotifications().size()), rows * 4);
    clock.setNow(midnight + TimeUtils::DAY - 1000);
    EXPECT_EQ(int(plannedNotifications().size()), rows * 3);
}

TEST_F(StartUp, TheConsoleComesUpFoldedClearOfTheMainScreenAndUnfoldsToSendLines) {
    server.portal().dev = 1;
    playGrownRole();
    App::dialog->closeAll();
    open<GameFrontView>();
    // Measured anew at each call, since the button moves with the window size and with a drag.
    const auto handle = [&] { return ui.get("DebugPanelView._btnFold").boundsIn(*services.stage); };
    // Folded, it is its handle alone, and that lies over no control of the main screen, in a small window or a large.
    EXPECT_FALSE(ui.visible("DebugPanelView._tfArgs"));
    EXPECT_FALSE(ui.canTap("DebugPanelView._btnAttr1"));
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
        services.stage->setSize(size.width(), size.height());
        ui.rest();
        EXPECT_TRUE(ui.canTap("DebugPanelView._btnFold")) << size.width();
        EXPECT_EQ(controlsWithin(handle()), QStringList()) << size.width();
    }

    ui.tap("DebugPanelView._btnFold");
    // The first two parts name the class and the method, and the rest are arguments, so Return
    // sends player.ping(kept).
    ui.type("DebugPanelView._tfArgs", "player,ping,kept");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(lastCall(), "player.ping(kept)");
    // The list is also the console's handle, but a trembling tap still opens it.
    ui.drag("DebugPanelView._cbClass", {2, 1});
    ui.tap("DebugPanelView._cbClass.1");
    // Choosing a class rewrites the first two parts of the line but leaves the typed argument in
    // place.
    EXPECT_EQ(ui.text("DebugPanelView._tfArgs"),
              ui.text("DebugPanelView._cbClass") + "," + ui.text("DebugPanelView._cbMethod") + ",kept");
    // A drag takes the fold's handle along.
    EXPECT_EQ(handle().topLeft() - ui.get("DebugPanelView._cbClass").boundsIn(*services.stage).topLeft(),
              QPointF(-DebugPanelUI::handleWidth - 6, -5));

    // It could lie over a popup's close button.
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(ui.visible("DebugPanelView"));
    ui.tap("ExitView.cancel");
    ui.rest();
    ui.tap("DebugPanelView._btnAttr1");
    EXPECT_EQ(lastCall(), "command.add(" + App::db->attruse[0]->id + ",100)");
    // The log window shares the meter's corner.
    ui.key(Qt::Key_L, Qt::ControlModifier);
    // The last child is drawn on top, so the log window must lie above the meter.
    EXPECT_EQ(services.stage->children().back().get(), static_cast<Node*>(App::log.get()));
    ui.key(Qt::Key_L, Qt::ControlModifier);
    // The notice of what came in is a popup too.
    ui.tap("ItemAlertView._btnOk");
    ui.rest();
    ui.tap("DebugPanelView._btnFold");
    EXPECT_FALSE(ui.canTap("DebugPanelView._btnAttr1"));
    ui.tap("DebugPanelView._btnFold");

    // Unfolded when the player left, it comes back folded with the next.
    App::sdk->logout();
    ui.rest();
    EXPECT_FALSE(ui.visible("DebugPanelView"));
    logIn();
    enterServer(sandbox::grownServer);
    App::dialog->closeAll();
    open<GameFrontView>();
    EXPECT_TRUE(ui.canTap("DebugPanelView._btnFold"));
    EXPECT_FALSE(ui.visible("DebugPanelView._btnAttr1"));
    ui.tap("DebugPanelView._btnFold");
    EXPECT_TRUE(ui.canTap("DebugPanelView._btnAttr1"));

    // Open, it goes along to other screens; folded, its handle stays on the main screen, the one with room for it.
    open<BuyHeroView>();
    EXPECT_TRUE(ui.canTap("DebugPanelView._btnAttr1"));
    ui.tap("DebugPanelView._btnFold");
    EXPECT_FALSE(ui.visible("DebugPanelView"));
    open<GameFrontView>();
    EXPECT_TRUE(ui.canTap("DebugPanelView._btnFold"));

    // A login whose portal answers dev 0 has neither the console nor the frame meter.
    server.portal().dev = 0;
    App::sdk->logout();
    ui.rest();
    logIn();
    enterServer(sandbox::grownServer);
    open<GameFrontView>();
    EXPECT_FALSE(ui.visible("DebugPanelView"));
    EXPECT_FALSE(ui.visible("FPS"));
}

TEST(StartUpRules, VersionsScalingServersAndNames) {
    // The index is fetched only when the second version is greater than the first; equal or older
    // ones keep the local copy.
    EXPECT_FALSE(indexIsRemote(0, 0) || indexIsRemote(3, 0) || indexIsRemote(3, 3));
    EXPECT_TRUE(indexIsRemote(3, 4) && indexIsRemote(0, 5));
    // The surface keeps 16:9 and is centred: 1280 wide gives 720 high, and (960 - 720) / 2 leaves
    // 120 above.
    EXPECT_EQ(surfaceOn({1280, 960}, true), QRectF(0, 120, 1280, 720));
    // Here 1000 wide gives 562.5 high. The margin would be 78.75, but the top edge lands on the
    // whole number 78.
    EXPECT_EQ(surfaceOn({1000, 720}, false), QRectF(0, 78, 1000, 562.5));

    const ServerList servers =
        serversOf(*Value::fromJson(R"({"servers":[{"sid":9},{"sid":"100"},{"sid":0},{"sid":10}]})"));
    // Sorted by number, highest first, whether the id came as text or as a number: 100, 10, 9, 0.
    // Sorted as text, 9 would come first.
    EXPECT_EQ(servers[0].sid.text() + "," + servers[1].sid.text(), "100,10");
    // An id of 0 is a server like any other and is found in the last place.
    EXPECT_EQ(preselectedServer(servers, 0), 3);
    EXPECT_EQ(preselectedServer(servers, "9"), 2);
    EXPECT_EQ(preselectedServer(servers, ""), 0);

    EXPECT_EQ(surnames().size(), 449);
    EXPECT_EQ(givenNames().size(), 1911);
    // Sizes from a kilobyte up keep three significant digits, so the decimals shrink as the number
    // grows: 1.00, 10.0, 100.
    EXPECT_EQ(bytesToString(512) + bytesToString(1024) + bytesToString(10240) + bytesToString(102400),
              "512b1.00kb10.0kb100kb");
}

} // namespace
