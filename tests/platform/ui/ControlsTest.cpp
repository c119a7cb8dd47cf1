/*
 * Drives the UI controls through a test stage: lists, text inputs, tabs, labels, text layout,
 * markup and emoji. Most tests add controls to the stage, act through ui or directly on the stage,
 * then compare texts, focus, scroll values or pixels. The input method tests put a real Window
 * over the stage and talk to it through InputMethod, which posts Qt events in one direction and
 * records in the other what the stage asks for. Order matters there: a field must hold the
 * keyboard and a pending composition before the action under test, and the record is emptied just
 * before it where setup may have added to it. The plain TEST cases need no stage and call the
 * layout, markup and emoji functions directly.
 */
#include "display/Window.h"
#include "support/StageTest.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Group.h"
#include "ui/List.h"
#include "ui/TextBlock.h"
#include "ui/TextInput.h"
#include "ui/View.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <numeric>

namespace {

using Controls = StageTest;

// A list cell that counts its constructions. The counter is static and outlives a test, so a test
// that reads it must first set it back to zero.
struct RowUI : View {
    static inline int built = 0;
    RowUI() : View(100, 40) { ++built; }
    CONTROL(Box, selectBox, at());
    CONTROL(Label, _tfText, at());

    // Writes the row's value as the cell's text. With rows from upTo the value equals the index,
    // so cell 4001 reads "4001".
    void setDataSource(int row) { _tfText.setText(QString::number(row)); }
};
using Rows = List<RowUI, int>;

// Rows whose value is their own index: upTo(3) gives 0, 1, 2, and upTo(0) gives an empty list.
std::vector<int> upTo(int count) {
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

TEST_F(Controls, AListBuildsOnlyTheCellsInViewAndADragIsNoTap) {
    RowUI::built = 0;
    Rows& list = stage.add<Rows>(at().named("list"), {.columns = 2, .rows = 3, .selectable = true});
    std::vector<int> selections;
    list.onSelect = [&](int index) { selections.push_back(index); };
    list.setRows(upTo(5000));
    // The drag starts on selectable cells, yet must scroll by its 50 pixels without selecting. The
    // later check of selections would show a stray entry if it counted as a tap.
    ui.drag("list", {0, -50});
    EXPECT_EQ(list.scrollBar().value(), 50);
    ui.tap("list.4001");
    ui.tap("list.4001");
    EXPECT_EQ(ui.text("list.4001"), "4001");
    EXPECT_TRUE(list.cell(4001)->selectBox.visible());
    EXPECT_FALSE(list.cell(4000)->selectBox.visible());
    list.setSelectedIndex(-1);
    EXPECT_EQ(selections, (std::vector{4001, -1}));
    EXPECT_LE(RowUI::built, 8);

    // A page holds 2 x 3 = 6 cells, so of 8 rows the second page, index 1, has just rows 6 and 7
    // and shows two texts.
    list.setRows(upTo(8));
    list.setPage(1);
    EXPECT_EQ(list.page(), 1);
    EXPECT_EQ(ui.texts("list").size(), 2);
}

TEST_F(Controls, ACentredListCentresItsShortLastLine) {
    Rows& list = stage.add<Rows>(at().named("list"), {.columns = 3, .rows = 2, .centred = true});
    for (const auto& [rows, xs] : std::vector<std::pair<int, std::vector<double>>>{
             {2, {50, 150}}, {3, {0, 100, 200}}, {4, {0, 100, 200, 100}}, {5, {0, 100, 200, 50, 150}}}) {
        // One list serves all the cases, so cells placed for an earlier row count must be placed
        // anew for the next.
        list.setRows(upTo(rows));
        std::vector<double> placed;
        for (int row = 0; row < rows; ++row)
            placed.push_back(list.cell(row)->x());
        EXPECT_EQ(placed, xs) << rows << " rows";
    }
}

TEST_F(Controls, ASidewaysListInsideAVerticalOneTakesOnlySidewaysDrags) {
    // Nine cells of 100 in a strip 300 wide leave the strip room to scroll sideways, while the
    // list around it scrolls down.
    struct StripUI : View {
        StripUI() : View(300, 40) { _mcList.setRows(upTo(9)); }
        CONTROL(Rows, _mcList, at(0, 0, 300, 40), {.horizontal = true});
    };
    auto& outer = stage.add<List<StripUI, int>>(at().named("outer"), {.rows = 3});
    outer.setRows(upTo(9));
    // Mostly sideways: the strip takes the 90 and the outer list drops the 14 altogether, rather
    // than both moving a little.
    ui.drag("outer", {-90, -14});
    EXPECT_EQ(outer.cell(1)->_mcList.scrollBar().value(), 90);
    EXPECT_EQ(outer.scrollBar().value(), 0);
    // Mostly vertical this time. The strip must stay at the 90 it reached before, so the 14
    // sideways is lost and the outer list moves by 30.
    ui.drag("outer", {-14, -30});
    EXPECT_EQ(outer.cell(1)->_mcList.scrollBar().value(), 90);
    EXPECT_EQ(outer.scrollBar().value(), 30);
}

TEST_F(Controls, AnInputLimitsTypingComposesAndKeepsPasswordsOffTheClipboard) {
    auto& digits = stage.add<TextInput>(at(0, 0, 200, 40).named("digits"), {.maxChars = 3, .restrict = "0-9"});
    // The letter is refused and takes up no room: 1, 2 and 3 fill the three places, then 4 and 5
    // are turned away.
    ui.type("digits", "1a2345");
    EXPECT_EQ(digits.text(), "123");

    auto& name = stage.add<TextInput>(at(0, 50, 200, 40).named("name"));
    ui.type("name", "刘");
    // Pending text is shown while it is composed but is no part of text() until it is committed,
    // as the next check demands.
    stage.focus()->compose("", "bei", 3);
    EXPECT_EQ(name.text(), "刘");
    // After the commit the field reads "刘备" with the caret at its end. Shift+Left selects "备",
    // Ctrl+X moves it to the clipboard, and Home followed by Ctrl+V puts it in front.
    stage.focus()->compose("备", "", 0);
    ui.key(Qt::Key_Left, Qt::ShiftModifier);
    ui.key(Qt::Key_X, Qt::ControlModifier);
    ui.key(Qt::Key_Home);
    ui.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "备刘");

    // The clipboard still holds "备" from the cut above, which is how the last check can tell that
    // Ctrl+C on a password copied nothing. This part therefore has to follow the cut.
    stage.add<TextInput>(at(0, 100, 200, 40).named("secret"), {.password = true});
    ui.type("secret", "pw");
    ui.key(Qt::Key_A, Qt::ControlModifier);
    ui.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.text("secret"), "••");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "备");
}

/// Speaks to the window as a platform input method does: a commit it is asked for arrives before the call returns.
struct InputMethod {
    Window& window;
    // What the input method would commit if it were asked to finish now. A test sets it after
    // sending the pending text.
    QString candidate;
    // The stage's requests in the order they came, as "commit" or "drop".
    QStringList asked;

    // Answers the stage from inside its own signal: a commit sends the candidate back at once, a
    // drop just forgets it. The exchange empties the candidate before the event goes out, so a
    // further request raised while it is handled has nothing left to commit twice.
    InputMethod(Window& window, Stage& stage, Lifetime& life) : window(window) {
        stage.onEndComposition.connect(life, [this](Composition end) {
            asked << (end == Composition::Commit ? "commit" : "drop");
            if (end == Composition::Commit)
                send({}, std::exchange(candidate, {}));
            candidate.clear();
        });
    }
    // Sends one composition event: pending is the text still being composed, committed the text
    // that becomes final. Without a caret no cursor attribute is sent, which leaves its place to
    // the field.
    void send(const QString& pending, const QString& committed = {}, std::optional<int> caret = {},
              QList<QInputMethodEvent::Attribute> attributes = {}) {
        // Qt reads the attribute's length as visibility. A caret of 3 becomes start 3, length 1; a
        // caret of -1 becomes start 0, length 0, which is a hidden cursor.
        if (caret)
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, std::max(0, *caret), *caret >= 0);
        QInputMethodEvent event(pending, attributes);
        event.setCommitString(committed);
        // sendEvent delivers before it returns, so the event can live on the stack and the caller
        // can check the field straight afterwards.
        QCoreApplication::sendEvent(&window, &event);
    }
    // Asks as the platform does: the receiver writes its answer into the event, which is read back
    // once sendEvent returns. A property left unanswered gives an invalid variant, which toBool
    // turns into false.
    QVariant query(Qt::InputMethodQuery what) {
        QInputMethodQueryEvent event(what);
        QCoreApplication::sendEvent(&window, &event);
        return event.value(what);
    }
};

TEST_F(Controls, ACompositionEndsInTheFieldItWasTypedInWhenTheKeyboardMovesOrTheTextIsSetByCode) {
    Window window(runtime, stage);
    InputMethod im(window, stage, life);
    // One way for a composition to end. It names the requests expected of the stage, the texts
    // both fields must hold afterwards, and whether the first field still has the keyboard.
    struct Case {
        const char* what;
        std::function<void(Box& form, TextInput& name)> act;
        QStringList asked;
        QString name, pass;
        bool nameKeepsKeys;
    };
    // Whatever takes the keyboard away finishes the composition in the field it was typed in, even
    // when that field is being hidden or removed. Text set by code is the exception: it replaces
    // the composition, so the candidate is dropped and the keyboard stays.
    const std::vector<Case> cases{
        {"tap on the password", [&](Box&, TextInput&) { ui.tap("pass"); }, {"commit"}, "关羽", "", false},
        {"tap beside the fields",
         [&](Box&, TextInput&) {
             // The form ends at y = 200, so this point lies on neither field.
             ui.tapAt({600, 400});
         },
         {"commit"},
         "关羽",
         "",
         false},
        {"form hidden", [](Box& form, TextInput&) { form.setVisible(false); }, {"commit"}, "关羽", "", false},
        {"form removed", [](Box& form, TextInput&) { form.removeFromParent(); }, {"commit"}, "关羽", "", false},
        {"text set by code", [](Box&, TextInput& name) { name.setText("阮婉轩"); }, {"drop"}, "阮婉轩", "", true},
    };
    for (const Case& c : cases) {
        auto& form = stage.add<Box>(at(0, 0, 640, 200).named("form"));
        auto& name = form.add<TextInput>(at(0, 0, 300, 40).named("name"));
        auto& pass = form.add<TextInput>(at(0, 60, 300, 40).named("pass"), {.password = true});
        // The tap comes first, since pending text goes to the field with the keyboard. The record
        // is emptied last, so that it holds the requests of the action alone.
        ui.tap("name");
        im.send("guanyu");
        im.candidate = "关羽";
        im.asked.clear();
        // The input method focuses its context anew only when the window names a new focus object.
        int announced = 0;
        // Counts just the announcements made during the action: the connection is made right
        // before it and cut right after, which also keeps the captured counter from being used
        // beyond this round.
        const auto spy = QObject::connect(&window, &QWindow::focusObjectChanged, [&] { ++announced; });
        c.act(form, name);
        QObject::disconnect(spy);
        EXPECT_EQ(announced > 0, !c.nameKeepsKeys) << c.what;
        EXPECT_EQ(im.asked, c.asked) << c.what;
        EXPECT_EQ(name.text(), c.name) << c.what;
        // Compares what is displayed as well, since pending letters left on show would not appear
        // in text().
        EXPECT_EQ(name.shownText(), c.name) << c.what;
        EXPECT_EQ(pass.text(), c.pass) << c.what;
        EXPECT_EQ(stage.focus() == &name, c.nameKeepsKeys) << c.what;
        EXPECT_EQ(im.query(Qt::ImEnabled).toBool(), c.nameKeepsKeys) << c.what;
        // Follows the checks of the name field on purpose: in the last case that field still has
        // the keyboard and the letter lands in it. The password field gets the letter just when
        // the tap moved the keyboard there.
        stage.key({Qt::Key_A, {}, "a"});
        EXPECT_EQ(pass.text(), stage.focus() == &pass ? "a" : "") << c.what;
        // The next round reuses the names, so the old form has to go. For the removed form this is
        // a second removal.
        form.removeFromParent();
        ui.advance(50);
    }
}

TEST_F(Controls, TheCaretShowsWhereTheInputMethodPutsItInTheCompositionAndInWindowCoordinates) {
    Window window(runtime, stage);
    InputMethod im(window, stage, life);
    auto& layer = stage.add<Box>(at(100, 50));
    // The scale makes a mix-up of coordinates visible: the field's 200 x 30 becomes 400 x 60 in
    // the window, and a caret given in the field's own units would miss its place and its height.
    layer.setScale(2);
    layer.add<TextInput>(at(10, 10, 200, 30).named("name"), {.size = 16});
    ui.tap("name");
    // Composes the same six letters each time, so results differ by the caret alone. An empty
    // caret leaves the cursor at the end of the letters; 3 puts it in their middle.
    const auto caretAt = [&](std::optional<int> caret) {
        im.send("guanyu", {}, caret);
        ui.advance(10);
        return im.query(Qt::ImCursorRectangle).toRectF();
    };
    const QRectF atEnd = caretAt({}), inside = caretAt(3);
    EXPECT_LT(inside.x(), atEnd.x());
    const QRectF field = layer.toStage().mapRect(QRectF(10, 10, 200, 30));
    for (const QRectF& caret : {atEnd, inside}) {
        EXPECT_TRUE(field.contains(caret)) << caret.x() << "," << caret.y();
        // Type of 16 drawn at twice its size gives 32, and nine tenths of that is 28.8. A caret
        // left unscaled would fall well short.
        EXPECT_GT(caret.height(), 16 * 2 * 0.9);
    }

    // Counts bright pixels down one column of the caret's rectangle, leaving out two rows at the
    // top and two at the bottom, where edges may be blurred. A full caret thus lights about its
    // height less 4, and the check below allows two rows fewer.
    const auto litInColumn = [&](double x) {
        const QImage& screen = ui.picture();
        int lit = 0;
        for (int y = int(inside.top()) + 2; y < int(inside.bottom()) - 2; ++y)
            lit += qGray(screen.pixel(int(x), y)) > 200;
        return lit;
    };
    caretAt(3);
    EXPECT_GE(litInColumn(inside.center().x()), int(inside.height()) - 6);
    // A hidden caret leaves at most parts of letters in the column, hence the limit of half the
    // height rather than zero.
    caretAt(-1);
    EXPECT_LT(litInColumn(inside.center().x()), int(inside.height()) / 2);
}

TEST_F(Controls, TheInputMethodsOwnMarksAreDrawnOnTheCompositionAndMoveWithIt) {
    Window window(runtime, stage);
    InputMethod im(window, stage, life);
    stage.add<TextInput>(at(10, 10, 300, 40).named("name"), {.size = 20, .colour = 0xffffff});
    ui.tap("name");
    // As an input method that shows its cursor by a highlight up to it, and holds the caret at the start.
    QTextCharFormat highlight;
    highlight.setBackground(QColor(0xff0000));
    // Walks one row through the middle of the field and counts pixels of exactly the highlight's
    // red. White letters and their blended edges hide some of it, so the checks ask for clear
    // growth from two to four letters, not for exact widths.
    const auto highlightedColumns = [&](int upTo) {
        im.send("guanyu", {}, 0, {{QInputMethodEvent::TextFormat, 0, upTo, highlight}});
        ui.advance(10);
        int columns = 0;
        for (int x = 10; x < 310; ++x)
            columns += ui.picture().pixel(x, 30) == 0xffff0000;
        return columns;
    };
    const int two = highlightedColumns(2), four = highlightedColumns(4), none = highlightedColumns(0);
    EXPECT_GT(two, 8);
    EXPECT_GT(four, two + 8);
    EXPECT_EQ(none, 0);

    // As one that underlines the whole composition and moves the caret.
    const auto drawn = [&](const QTextCharFormat& format) {
        // The letters and the caret are the same in both pictures, so any difference between them
        // comes from the format. Each call composes afresh, so it does not matter which is drawn
        // first.
        im.send("guanyu", {}, 3, {{QInputMethodEvent::TextFormat, 0, 6, format}});
        ui.advance(10);
        return ui.picture().copy(10, 10, 300, 40);
    };
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    EXPECT_NE(drawn(underline), drawn(QTextCharFormat()));
}

TEST_F(Controls, EachFieldTellsTheInputMethodWhatItTakes) {
    Window window(runtime, stage);
    InputMethod im(window, stage, life);
    constexpr auto secret = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    // Each row gives the field's name, its properties, the hints it must report and whether it
    // accepts composition. Fields limited to digits or Latin characters and password fields turn
    // the input method off; the free and multi-line ones leave it on.
    const std::vector<std::tuple<const char*, TextInput::Props, Qt::InputMethodHints, bool>> fields{
        {"name", {}, Qt::ImhNone, true},
        {"quantity", {.restrict = "0-9"}, Qt::ImhDigitsOnly, false},
        {"code", {.restrict = "a-zA-Z0-9"}, Qt::ImhLatinOnly, false},
        {"password", {.password = true}, secret, false},
        {"letter", {.multiline = true}, Qt::ImhMultiLine, true},
    };
    for (const auto& [name, props, hints, composes] : fields) {
        stage.add<TextInput>(at(0, 0, 200, 40).named(name), props);
        ui.tap(name);
        EXPECT_EQ(Qt::InputMethodHints(im.query(Qt::ImHints).toInt()), hints) << name;
        EXPECT_EQ(im.query(Qt::ImEnabled).toBool(), composes) << name;
        // All the fields share one place, so the old one must leave before the next is tapped.
        stage.findPath(name)->removeFromParent();
    }
}

TEST_F(Controls, AButtonInTheFieldsWindowLeavesItTheKeyboardOnceTheCompositionIsFinal) {
    // A plain dialog whose close does nothing, so the sheet stays on the stage throughout the
    // test.
    struct Sheet : Dialog {
        Sheet() : Dialog(400, 200) {}
        void close(const QString&) override {}
    };
    Window window(runtime, stage);
    InputMethod im(window, stage, life);
    auto& sheet = stage.add<Sheet>(at(0, 0).named("sheet"));
    auto& name = sheet.add<TextInput>(at(0, 0, 300, 40).named("name"));
    QString seen;
    // Reading the name inside the handler shows the order: the commit must already be in the field
    // when the click arrives. Setting the text then ends whatever composition is left, which is
    // the "drop" after the "commit".
    sheet.add<Button>(at(320, 0, 60, 40)).onClick = [&] {
        seen = name.text();
        name.setText("诸葛亮");
    };
    stage.add<Sheet>(at(0, 300)).add<Button>(at(0, 0, 60, 40));
    // The dice's new name replaces what the input method held.
    const std::vector<std::tuple<const char*, QPointF, QStringList, QString, bool>> taps{
        {"dice", {350, 20}, {"commit", "drop"}, "诸葛亮a", true},
        {"a button of another window", {30, 320}, {"commit"}, "关羽", false},
        {"the window beside the field", {200, 150}, {"commit"}, "关羽", false}};
    for (const auto& [where, point, asked, text, keeps] : taps) {
        ui.tap("sheet.name");
        // Clearing the text may itself make the stage ask for something, so it precedes the
        // composition and the emptying of the record.
        name.setText({});
        im.send("guanyu");
        im.candidate = "关羽";
        im.asked.clear();
        ui.tapAt(point);
        EXPECT_EQ(im.asked, asked) << where;
        EXPECT_EQ(stage.focus() == &name, keeps) << where;
        stage.key({Qt::Key_A, {}, "a"});
        EXPECT_EQ(name.text(), text) << where;
    }
    // The button was tapped in the first round alone, so this is still the text it saw then.
    EXPECT_EQ(seen, "关羽");
}

TEST_F(Controls, AModalWindowTakesTheKeyboardFromTheFieldsBeneathUntilNothingCoversThem) {
    Window window(runtime, stage);
    InputMethod im(window, stage, life);
    auto& name = stage.add<TextInput>(at(0, 0, 300, 40).named("name"));
    // Collects what the field's owner is told. Covering and uncovering must add nothing to it, as
    // the check near the end shows.
    QList<bool> heard;
    name.onFocus = [&](bool focused) { heard << focused; };
    auto& popup = stage.add<Box>(at(0, 100, 400, 200));
    auto& answer = popup.add<TextInput>(at(0, 0, 300, 40).named("answer"));
    // Above the popups, as the log window is.
    auto& filter = stage.add<TextInput>(at(0, 400, 300, 40).named("filter"));
    ui.tap("name");
    im.send("guanyu");
    im.candidate = "关羽";

    // Covering finishes the composition in the field beneath before the keyboard is taken away, so
    // the candidate is kept and later keys go nowhere.
    stage.cover(popup);
    EXPECT_EQ(im.asked, QStringList{"commit"});
    EXPECT_EQ(name.text(), "关羽");
    EXPECT_FALSE(stage.focus());
    EXPECT_FALSE(im.query(Qt::ImEnabled).toBool());
    stage.key({Qt::Key_A, {}, "a"});
    name.focus();
    EXPECT_FALSE(stage.focus()) << "a field beneath waits";
    EXPECT_EQ(name.text(), "关羽");

    ui.type("answer", "x");
    // Added last, it lies over the first popup too, so the answer field loses the keyboard in its
    // turn.
    auto& second = stage.add<Box>(at(0, 100, 400, 200));
    stage.cover(second);
    EXPECT_FALSE(stage.focus());
    // The first popup goes while the second is still up. Uncovering must look at all that remains,
    // not just at the popup that left.
    popup.removeFromParent();
    stage.uncover(popup);
    EXPECT_FALSE(stage.focus()) << "the second still covers the field";
    stage.uncover(second);
    EXPECT_EQ(stage.focus(), &name);
    EXPECT_TRUE(im.query(Qt::ImEnabled).toBool());
    stage.key({Qt::Key_B, {}, "b"});
    EXPECT_EQ(name.text(), "关羽b");
    EXPECT_EQ(answer.text(), "x");
    EXPECT_EQ(heard, QList{true}) << "the player did not move the keyboard";

    ui.tap("filter");
    // With the first popup gone the order was name, filter, second; index 1 puts the second
    // between the two fields. A cover takes the keyboard from what lies beneath it, and the filter
    // is now above.
    stage.addChildAt(second, 1); // beneath the filter
    stage.cover(second);
    EXPECT_EQ(stage.focus(), &filter);
}

TEST_F(Controls, AFieldThatMayNoLongerTakeKeysBeneathAModalWindowDoesNotGetTheKeyboardBack) {
    Window window(runtime, stage);
    InputMethod im(window, stage, life);
    // What may happen to the field while it is covered. The empty function in the first row means
    // that nothing does, and it is the one case in which the keyboard must come back.
    const std::vector<std::pair<const char*, std::function<void(Box & form, TextInput & name)>>> cases{
        {"left as it was", {}},
        {"made read-only", [](Box&, TextInput& name) { name.setReadOnly(true); }},
        {"disabled", [](Box&, TextInput& name) { name.setDisabled(true); }},
        {"its form disabled", [](Box& form, TextInput&) { form.setDisabled(true); }},
        {"unfocused by its screen", [&](Box&, TextInput&) { stage.setFocus(nullptr); }},
        {"removed", [](Box& form, TextInput&) { form.removeFromParent(); }},
        {"removed and put back",
         [&](Box& form, TextInput&) {
             form.removeFromParent();
             // Index 0 puts the form back beneath the popup. Being on the stage again is not
             // enough: leaving it gave up the claim to the keyboard.
             stage.addChildAt(form, 0);
         }},
        {"hidden and shown again",
         [](Box&, TextInput& name) {
             name.setVisible(false);
             name.setVisible(true);
         }},
    };
    for (const auto& [what, act] : cases) {
        auto& form = stage.add<Box>(at(0, 0, 640, 200).named("form"));
        auto& name = form.add<TextInput>(at(0, 0, 300, 40).named("name"));
        auto& popup = stage.add<Box>(at(0, 300, 400, 200));
        ui.tap("form.name");
        im.send("guanyu");
        im.candidate = "关羽";
        stage.cover(popup);
        if (act)
            act(form, name);
        popup.removeFromParent();
        stage.uncover(popup);
        // An empty std::function converts to false, so just the untouched field is expected to
        // regain the keyboard.
        const bool keeps = !act;
        EXPECT_EQ(stage.focus() == &name, keeps) << what;
        EXPECT_EQ(im.query(Qt::ImEnabled).toBool(), keeps) << what;
        stage.key({Qt::Key_A, {}, "a"});
        // Tries both ways in, a key and a committed text. "关羽" was committed when the popup
        // covered the field, so it stands in either result; the rest arrives just where the
        // keyboard returned.
        im.send("", "张");
        EXPECT_EQ(name.text(), QString(keeps ? "关羽a张" : "关羽")) << what;
        form.removeFromParent();
        ui.advance(50);
    }

    // Whatever hands it keys, read-only text keeps its own.
    auto& shown = stage.add<TextInput>(at(0, 0, 300, 40), {.text = "已接受邀请", .readOnly = true});
    // The false result says that the key was not used. The composition that follows must neither
    // commit its text nor show its pending letters.
    EXPECT_FALSE(shown.key({Qt::Key_A, {}, "a"}));
    shown.compose("张", "fei", 3, {});
    EXPECT_EQ(shown.shownText(), "已接受邀请");
}

TEST_F(Controls, AnInputThatLeavesTheStageGivesUpTheKeyboard) {
    auto& box = stage.add<Box>();
    auto& input = box.add<TextInput>(at(0, 0, 200, 40));
    QList<bool> changes;
    input.onFocus = [&](bool focused) { changes << focused; };
    input.focus();
    // Unlike a cover, leaving the stage is reported as a loss, and coming back restores nothing:
    // the third entry in changes comes from the second call to focus().
    box.removeFromParent();
    stage.addChild(box);
    EXPECT_FALSE(stage.focus());
    input.focus();
    EXPECT_EQ(changes, QList({true, false, true}));
}

TEST_F(Controls, AnEndlessTextIsNeitherShapedNorRenderedWhole) {
    // A million characters are cut to ten thousand before they are laid out.
    EXPECT_EQ(stage.add<Label>({}, {QString(1'000'000, u'x')}).shownText().size(), 10'000);

    QImage screen(64, 64, QImage::Format_RGB32);
    QPainter painter(&screen);
    PictureCache cache;
    // The areas are 200, 64 and 20 million pixels, all over the limit of 17 million, so each must
    // be rendered at a reduced scale. For the 8000 square that means a scale below about 0.52.
    for (const QSizeF size : {QSizeF(400, 500'000), QSizeF(8000, 8000), QSizeF(500'000, 40)}) {
        QSizeF rendered;
        Canvas{painter, cache}.drawCached("text", {QPointF(), size}, [&](double scale) {
            // Notes the size the cache asks for without making an image that large. If the
            // function were never called, rendered would keep its invalid default and the check
            // for an empty size would fail.
            rendered = size * scale;
            return QImage(1, 1, QImage::Format_RGB32);
        });
        EXPECT_FALSE(rendered.isEmpty());
        EXPECT_LT(rendered.width() * rendered.height(), 17e6);
    }
}

TEST_F(Controls, TabsAndComboBoxesReportOnlyChanges) {
    std::vector<int> chosen;
    Tab& tab = stage.add<Tab>(at().named("tab"), {.labels = {"甲", "乙"}});
    tab.onSelect = [&](int index) { chosen.push_back(index); };
    // Tab 1 is reported once for two taps, and replacing the labels reports nothing, so the next
    // entry is 2. The combo box then adds 0, for picking its first entry counts as a change.
    ui.tap("tab.1");
    ui.tap("tab.1");
    tab.setLabels({"甲", "乙", "丙"});
    ui.tap("tab.2");
    auto& combo = stage.add<ComboBox>(at(0, 100, 180, 30).named("combo"), {.labels = {"a", "b"}});
    combo.onSelect = tab.onSelect;
    ui.tap("combo");
    ui.tap("combo.0");
    EXPECT_EQ(chosen, (std::vector{1, 2, 0}));
    // Its list must have closed after the choice, since the other label is no longer on show.
    EXPECT_FALSE(ui.shows("b"));
}

TEST_F(Controls, ALabelIsMeasuredAtOnceAndNeverOverflowsItsBox) {
    Label& label = stage.add<Label>({}, {.text = "玄甲烽歌", .size = 20});
    // Four characters of 20 make 80, and the width is right before any frame is drawn. With the
    // box narrowed to 40, the text must fit that at once too.
    EXPECT_NEAR(label.textWidth(), 80, 2);
    label.setWidth(40);
    EXPECT_LE(label.textWidth(), 40);
}

TEST(TextLayout, CarriesACharacterDownRatherThanLeaveOneAloneWithItsStop) {
    // Joins the wrapped lines with slashes. The extra 5 pixels absorb rounding: nine characters
    // need 180 of the 185, a tenth would need 200.
    const auto linesOf = [](const QString& text, int across) {
        // A character of this face is as wide as its size.
        const TextBlock block({text}, {.size = 20, .wrapWidth = across * 20.0 + 5});
        QStringList lines;
        // Cuts the original text at the layout's positions, so a line that ends at a break keeps
        // its newline, as the expected strings show.
        for (int i = 0; i < block.layout().lineCount(); ++i)
            lines << text.mid(block.layout().lineAt(i).textStart(), block.layout().lineAt(i).textLength());
        return lines.join(u'/');
    };
    // Filling nine to a line would leave "备" and its stop alone in the first text, so "装" goes
    // down with it: 8 and 3 instead of 9 and 2. In the third text two characters already precede
    // the stop, so it stays at 9 and 3.
    const std::pair<QString, QString> cases[]{
        {"别忘了给武将穿上装备。", "别忘了给武将穿上/装备。"},
        {"别忘了给武将穿上装备", "别忘了给武将穿上/装备"},
        {"每天都有免费招募的机会。", "每天都有免费招募的/机会。"},
        {"别忘了给武将穿上装备。\n别忘了给武将穿上装备。", "别忘了给武将穿上/装备。\n/别忘了给武将穿上/装备。"},
        // A line of its own by the text's break stays as it is.
        {"别忘了给武将穿上装\n备。", "别忘了给武将穿上装\n/备。"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(text, 9), lines) << text.toStdString();
    // Where the last line has no room for one more, the text keeps its lines rather than take another.
    EXPECT_EQ(linesOf("甲乙丙丁。」", 3), "甲乙丙/丁。」");
    // Carrying "乙" down would need room for three where two fit.
    EXPECT_EQ(linesOf("甲乙丁。", 2), "甲乙/丁。");
}

TEST_F(Controls, TypedTextKeepsItsLinesAsTheyFill) {
    // Nine characters to a line, as in the layout above.
    auto& box = stage.add<TextArea>(at(0, 0, 9 * 20 + 25, 200).named("box"), {.size = 20});
    ui.tap("box");
    const QPointF start = box.caretRect().topLeft();
    const QString typed = "别忘了给武将穿上装备。再";
    // The tenth character starts the second line and puts the caret at 20. Had the ninth been
    // carried down with it, the caret would stand at 40.
    for (int count = 1; count <= typed.size(); ++count) {
        // The key code is unknown on purpose: the field must take the character from the event's
        // text.
        stage.key({Qt::Key_unknown, {}, typed.mid(count - 1, 1)});
        // The caret follows the last character typed, and so do the characters before it: none moves down.
        const QPointF caret = box.caretRect().topLeft();
        EXPECT_EQ(caret.y() > start.y(), count > 9) << count;
        EXPECT_NEAR(caret.x() - start.x(), ((count - 1) % 9 + 1) * 20, 3) << count;
    }
    EXPECT_EQ(box.text(), typed);
}

TEST(Markup, IsAClosedInertSet) {
    // Breaks and paragraph borders become newlines, a carriage return with its line feed becomes
    // one, and double spaces stay. Images vanish and links leave their text. Known entities are
    // decoded; an unknown one, a lone ampersand and a "<" that opens no tag stay as typed, while a
    // tag cut off at the end is dropped.
    for (const auto& [markup, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"a<br/>b\r\nc  d", "a\nb\nc  d"},
             {"<p>a</p><p>b</p>", "a\nb"},
             {"<img src='/etc/passwd'><a href='x'>go</a>", "go"},
             {"1 < 2 &lt;b&gt; &#x4e2d; &nothing; &", "1 < 2 <b> 中 &nothing; &"},
             {"</b></font>x<b", "x<b"}})
        EXPECT_EQ(parseMarkup(markup).text, text);

    // The text is "abcd". "a" and "d" are plain and get no span; "b" and "c" get one each, since
    // bold starts at index 2. The inner span keeps the outer colour and size, and 9999 is brought
    // down to 127.
    const RichText rich = parseMarkup("a<font color=\"#00ff00\" size='9999'>b<b>c</b></font>d");
    ASSERT_EQ(rich.spans.size(), 2u);
    EXPECT_EQ(rich.spans[1].start, 2);
    EXPECT_EQ(rich.spans[1].style, (RichText::Style{.colour = 0x00ff00, .size = 127, .bold = true}));
    EXPECT_EQ(parseMarkup(escapeMarkup("<b>&amp;")).text, "<b>&amp;");
}

} // namespace

namespace {

// A run is a start and a length in UTF-16 units, not characters. A face takes 2, a skin tone adds
// 2, a family of three with two joiners takes 8, and a keycap takes 3. Neighbouring pictures merge
// into one run, and a variation selector can turn a sign into a picture or back into text.
TEST(Emoji, PicturesAreFoundWithWhatJoinsOrModifiesThemAndSymbolsStayText) {
    using Runs = std::vector<std::pair<int, int>>;
    const std::vector<std::pair<QString, Runs>> cases{
        {"😀", {{0, 2}}},    {"a😀b", {{1, 2}}},      {"😀😀", {{0, 4}}},       {"❤️", {{0, 2}}},
        {"❤", {}},          {"😀︎", {}},        {"👍🏽", {{0, 4}}}, {"👨‍👩‍👧", {{0, 8}}},
        {"🇨🇳🇯🇵", {{0, 8}}}, {"1️⃣2", {{0, 3}}}, {"✅行", {{0, 1}}},      {"☺ © 玄甲", {}},
    };
    for (const auto& [text, runs] : cases)
        EXPECT_EQ(emojiRuns(text), runs) << text.toStdString();
}

TEST(Emoji, AreDrawnInColourWhereAColourFaceIsInstalled) {
    if (!QFontDatabase::hasFamily(textDefaults.emojiFamily))
        GTEST_SKIP() << "no colour emoji face";
    // Draws white on black and counts clearly saturated pixels. Grey edges of plain letters have
    // no saturation, so text counts as zero while a colour picture counts many.
    const auto colourful = [](const QString& text) {
        const TextBlock block({text}, {.size = 32});
        QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        block.layout().draw(&painter, {});
        // Painting has to be finished before the pixels are read.
        painter.end();
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                coloured += QColor(image.pixel(x, y)).hsvSaturation() > 60;
        return coloured;
    };
    for (const QString text : {"😀", "❤️", "👍🏽", "⭐"})
        EXPECT_GT(colourful(text), 50) << text.toStdString();
    EXPECT_EQ(colourful("玄甲"), 0);
}

} // namespace
