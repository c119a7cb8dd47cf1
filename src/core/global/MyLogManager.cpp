/*
 * Turns each log call into a line of markup in `store` and shows the lines that pass the filter in
 * a window that Ctrl+L toggles. While the window is visible, write() appends to `shownLines`;
 * rebuild() makes that text anew from `store` when the window opens or the filter changes. Both
 * leave the display to redraw(). The controls are built at the first opening, so `_tfText` is null
 * until then.
 */
#include "core/global/MyLogManager.h"

#include "display/Runtime.h"
#include "display/Shape.h"
#include "ui/Button.h"
#include "ui/TextInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

namespace {
constexpr int mostLines = 500;
}

MyLogManager::MyLogManager()
    : View(400, 300), debugOutput([](const QString& line) { std::fprintf(stderr, "%s\n", qUtf8Printable(line)); }) {
    name = "MyLogManager";
    setVisible(false);
}

void MyLogManager::addedToStage() {
    stage()->onKey.connect(shown, [this](const KeyEvent& event) {
        if (event.key == Qt::Key_L && event.modifiers & Qt::ControlModifier)
            toggle();
    });
}

void MyLogManager::write(const QString& level, QRgb colour, const QStringList& values) {
    const QString label = "[" + level + "]", text = values.join(u' ');
    debugOutput(label + " " + text);
    // The store is emptied whole, not trimmed: it grows to 501 lines, and the next one starts it
    // afresh.
    if (store.size() > mostLines)
        store.clear();
    store << "<p>" + coloured("<b>" + label + "</b>", colour) + " " + coloured(escapeMarkup(text), 0xEEEEEE) + "</p>";
    if (visible() && passes(store.last())) {
        shownLines += store.last();
        redraw();
    }
}

void MyLogManager::toggle() {
    if (!_tfText)
        build();
    setVisible(!visible());
    // Over the frame meter and the console, which share its corner.
    if (visible()) {
        raise();
        // Lines written while the window was hidden are in `store` but not yet in `shownLines`.
        rebuild();
    }
}

void MyLogManager::clear() {
    store.clear();
    rebuild();
}

void MyLogManager::build() {
    const auto button = [this](const char* label, double x) -> Button& {
        return control<Button>(label, at(x, 2, 66, 24), {.label = label, .size = 15});
    };
    add<Rectangle>(at(0, 0, 400, 300).faded(0.92).solid(), {.colour = 0x222222});
    add<Rectangle>(at(4, 4, 190, 20), {.colour = 0x444444});
    auto& filter = control<TextInput>("_tfFilter", at(4, 4, 190, 20), {.size = 13, .padding = 3});
    _tfText = &control<TextArea>("_tfText", at(0, 26, 400, 274),
                                 {.size = 12, .readOnly = true, .markup = true, .leading = 1, .padding = 4});

    // Giving up the focus is what applies the filter, through onFocus below.
    filter.onEnter = [this] { stage()->setFocus(nullptr); };
    filter.onFocus = [this, &filter](bool focused) {
        if (focused)
            return;
        // An empty field gives no words, and passes() then lets all lines through.
        filters = filter.text().split(u',', Qt::SkipEmptyParts);
        rebuild();
    };
    button("Clear", 198).onClick = [this] { clear(); };
    button("Copy", 330).onClick = [this] { QGuiApplication::clipboard()->setText(_tfText->shownText()); };
    Button& pause = button("Pause", 264);
    // Pausing stops the scrolling, not the logging; the rebuild on resuming scrolls to the end
    // again.
    pause.onClick = [this, &pause] {
        paused = !paused;
        pause.setLabel(paused ? "Start" : "Pause");
        if (!paused)
            rebuild();
    };
}

// One matching word is enough, and the level is part of the line: `error,warn` keeps the lines of
// both levels.
bool MyLogManager::passes(const QString& line) const {
    return filters.isEmpty() || std::ranges::any_of(filters, [&](const QString& word) { return line.contains(word); });
}

void MyLogManager::rebuild() {
    shownLines.clear();
    for (const QString& line : std::as_const(store))
        if (passes(line))
            shownLines += line;
    // clear() may come before the window was ever built.
    if (_tfText)
        redraw();
}

void MyLogManager::redraw() {
    // The text is read when the call runs, so lines added in between are shown too.
    Runtime::current().render.callLater({life, [this] {
                                             _tfText->setText(shownLines);
                                             if (!paused)
                                                 _tfText->scrollToEnd();
                                         }});
}
