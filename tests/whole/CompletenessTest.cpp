/*
 * Holds the game's tables against each other: the route headers against the registered screens,
 * the dialog and tip records against the screens that they open, and the action records against
 * the sandbox's handlers. Most checks do not stop at a failure, so one run names all the gaps it
 * meets.
 */
#include "server/frame/Module.h"
#include "support/GameTest.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

using Completeness = GameTest;

TEST_F(Completeness, EveryRouteHasItsScreen) {
    // Captures the quoted path, the second argument of a ROUTE line.
    static const QRegularExpression route(R"re(ROUTE\(\w+, "([^"]+)")re");
    int routes = 0;
    for (QDirIterator headers(SOURCE_DIR "/src/routes", QDir::Files); headers.hasNext();) {
        QFile header(headers.next());
        ASSERT_TRUE(header.open(QIODevice::ReadOnly));
        for (const auto& match : route.globalMatch(header.readAll())) {
            EXPECT_TRUE(App::dialog->table.find(match.captured(1))) << qUtf8Printable(match.captured(1));
            ++routes;
        }
    }
    // The loop finds routes without a screen; the equal count also finds a screen registered
    // without a route in the headers.
    EXPECT_EQ(routes, App::dialog->table.all().size());
}

TEST_F(Completeness, EveryDialogRecordAndHintButtonOpensAScreen) {
    // Some dialogs need an item to show, so each is given a piece that the player holds. The
    // player must hold at least one, as the result is dereferenced unchecked.
    const auto piece =
        std::ranges::find_if(App::db->itempiece, [&](auto& row) { return bool(player().getBaguse(row->id)); });
    for (const auto& dialog : App::db->dialog) {
        // Closed before each record, so that a screen left open by the last one cannot pass for
        // this one.
        App::dialog->closeAll();
        App::dialog->gotoDialog(dialog, {.zitem = player().getBaguse((*piece)->id)});
        ui.rest();
        EXPECT_TRUE(App::dialog->isOpen(dialog->panel)) << qUtf8Printable(dialog->id);
    }
    for (const auto& tip : App::db->tip) {
        for (const auto& button : tip->tips) {
            App::dialog->closeAll();
            App::dialog->showPanel(Screen{button->panel});
            ui.rest();
            EXPECT_TRUE(App::dialog->isOpen(button->panel)) << qUtf8Printable(button->id);
        }
    }
}

TEST_F(Completeness, TheSandboxAnswersEveryCallThatAScreenSends) {
    QStringList unanswered;
    // An action's uuid turns into a call's name by its underscores: "hero_unship" becomes
    // "hero.unship".
    for (const auto& action : App::db->action)
        if (const QString call = QString(action->uuid).replace(u'_', u'.'); !sandbox::handlerOf(call))
            unanswered << call;
    // The sandbox's frame logs in by itself, and no screen sends the others.
    EXPECT_THAT(unanswered, testing::IsSubsetOf({"passport.login", "hero.unship", "issue.feedback"}));
}

} // namespace
