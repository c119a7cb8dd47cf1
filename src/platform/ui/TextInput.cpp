/*
 * Edits or shows a text laid out in a TextBlock and scrolled by a bar. Keys, paste and input
 * method commits all pass through replaceSelection(), which filters the text, lays it out by
 * reshape() and then calls moveCaret() to keep the caret in view. A pending composition is kept
 * apart from props.text and is merged in only by content(), at the caret. The layout must be
 * rebuilt before anything measures the caret, since caretInText() and positionAt() read the block.
 */
#include "ui/TextInput.h"

#include "display/Runtime.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

// The pattern matches what replaceSelection() strips: everything outside `restrict` or, without
// one, control characters. A multiline field keeps \x0a, its line break.
TextInput::TextInput(const Props& props)
    : props(props), bar(add<ScrollBar>({}, {props.bar, !props.multiline})),
      forbidden(!props.restrict.isEmpty() ? "[^" + props.restrict + "]"
                : props.multiline         ? R"([\x00-\x09\x0b-\x1f\x7f])"
                                          : R"([\x00-\x1f\x7f\x{2028}\x{2029}])") {
    plate.set(props.plate);
    bar.onChange = [this] { invalidate(); };
    setText(props.text);
}

void TextInput::setText(const QString& text) {
    // The composition belonged to the text being replaced.
    if (focused && stage())
        stage()->onEndComposition(Composition::Drop);
    // Read-only text stays raw because content() parses its markup on each layout.
    props.text = props.readOnly ? text : plainText(text).text;
    composing.clear();
    composingCaret = 0;
    composingMarks.clear();
    caret = anchor = props.readOnly ? 0 : int(props.text.size());
    reshape();
}

void TextInput::setReadOnly(bool readOnly) {
    if (props.readOnly == readOnly)
        return;
    // Also from beneath a popup, which would hand the keyboard back; while it still takes its composition.
    if (readOnly && stage())
        stage()->releaseFocus(*this);
    props.readOnly = readOnly;
    reshape();
}

void TextInput::focus() {
    if (stage())
        stage()->setFocus(this);
}

RichText TextInput::content() const {
    // One bullet for each UTF-16 unit, so positions in the layout match those in the text.
    if (props.password)
        return {QString(props.text.size(), u'•')};
    if (props.readOnly)
        return props.markup ? parseMarkup(props.text) : plainText(props.text);
    // An input method that marks nothing still has its composition told from the text.
    return {QString(props.text).insert(caret, composing),
            {{caret, composingMarks.isEmpty() ? int(composing.size()) : 0, {.underline = true}}}};
}

QRectF TextInput::textArea() const {
    // A single line needs no padding above, as origin() centres it vertically.
    const double above = props.multiline ? props.padding : 0;
    return rect().adjusted(props.padding, above, -props.padding - (props.bar.isEmpty() ? 0 : ScrollBar::thickness),
                           -above);
}

void TextInput::reshape() {
    const QRectF area = textArea();
    const RichText text = content();
    // The hint depends on the focus as well as the text, so a focus change needs a new layout too.
    const bool hinting = text.text.isEmpty() && !focused;
    block = std::make_unique<TextBlock>(hinting ? RichText{props.hint} : text,
                                        TextFormat{.size = double(props.size),
                                                   .align = props.align,
                                                   .wrapWidth = props.multiline ? area.width() : 0,
                                                   .leading = props.leading,
                                                   .typed = !props.readOnly && !hinting});
    // A single line scrolls along its width; the extra 2 are room for the caret after the last
    // character.
    if (props.multiline)
        bar.setRange(block->size().height(), area.height());
    else
        bar.setRange(block->size().width() + 2, area.width());
    invalidate();
}

void TextInput::resized() {
    bar.dock(size());
    reshape();
}

QPointF TextInput::origin() const {
    const QSizeF spare = textArea().size() - block->size();
    // In an area 200 wide, a block of 80 is indented by 60 when centred and by 120 at the right. A
    // block wider than the area gets 0, and the bar's offset does the rest.
    const double indent = std::max(0.0, spare.width()) * int(props.align) / 2;
    return textArea().topLeft() +
           (props.multiline ? QPointF(indent, -bar.value()) : QPointF(indent - bar.value(), spare.height() / 2));
}

QRectF TextInput::caretInText() const {
    const int position = caret + std::clamp(composingCaret, 0, int(composing.size()));
    const QTextLine line = block->layout().lineForTextPosition(position);
    return line.isValid() ? QRectF(line.cursorToX(position), line.y(), 2, line.height()) : QRectF();
}

QRectF TextInput::caretRect() const {
    return toStage().mapRect(caretInText().translated(origin()));
}

int TextInput::positionAt(QPointF inText) const {
    const QTextLayout& layout = block->layout();
    int line = 0;
    // Takes the last line that starts at or above the point, so a point above the text falls in
    // the first line and one below it in the last.
    while (line + 1 < layout.lineCount() && layout.lineAt(line + 1).y() <= inText.y())
        ++line;
    return layout.lineAt(line).xToCursor(inText.x());
}

void TextInput::paint(const Canvas& canvas) const {
    canvas.drawPicture({plate.image()}, rect(), props.grid);
    canvas.draw([&](QPainter& painter) {
        painter.setClipRect(textArea(), Qt::IntersectClip);
        painter.setPen(QColor(props.colour));
        if (props.text.isEmpty() && !focused)
            painter.setOpacity(canvas.alpha * 0.45);
        QList<QTextLayout::FormatRange> marks;
        // The marks count from the start of the composition, while the layout counts from the
        // start of the text.
        for (QTextLayout::FormatRange mark : composingMarks)
            marks.push_back((mark.start += caret, mark));
        // Without focus the selection is kept but drawn with no length.
        QTextLayout::FormatRange selected{std::min(caret, anchor), focused ? std::abs(caret - anchor) : 0, {}};
        selected.format.setBackground(QColor(0x3a6ea5));
        marks.push_back(selected);
        block->layout().draw(&painter, origin(), marks, textArea());
        // A negative composingCaret hides the caret; caretInText() still clamps it, so the
        // position stays valid.
        if (caretLit && composingCaret >= 0)
            painter.fillRect(caretInText().translated(origin()), QColor(props.colour));
    });
}

void TextInput::focusChanged(bool hasFocus, bool byCover) {
    // Leaving the stage reports the loss of focus again, which must not call onFocus twice.
    if (std::exchange(focused, hasFocus) == hasFocus)
        return;
    composing.clear();
    composingCaret = 0;
    composingMarks.clear();
    editing.end();
    caretLit = false;
    reshape();
    if (focused)
        moveCaret(caret, false);
    if (onFocus && !byCover)
        onFocus(focused);
}

void TextInput::removedFromStage() {
    focusChanged(false, false);
}

void TextInput::moveCaret(int position, bool selecting) {
    constexpr double blink = 530;
    caret = std::clamp(position, 0, int(props.text.size()));
    if (!selecting)
        anchor = caret;
    const QRectF mark = caretInText();
    const double end = props.multiline ? mark.bottom() - textArea().height() : mark.right() - textArea().width();
    // Scrolls no further than needed. In an area 100 wide at offset 0, a caret from 148 to 150
    // moves the bar to 50; going back to one at 20 moves it to 20. A caret already in view leaves
    // it alone.
    bar.jumpTo(std::min(std::max(bar.value(), end), props.multiline ? mark.top() : mark.left()));
    caretLit = true;
    invalidate();
    Runtime::current().timers.doLoop(editing, "blink", blink, [this] { change(caretLit, !caretLit); });
}

QString TextInput::selection() const {
    return props.text.mid(std::min(caret, anchor), std::abs(caret - anchor));
}

// With "el" selected in "hello" and maxChars of 5, typing "abc" leaves "hlo" with room for 2,
// giving "hablo" and the caret at 3. An empty `typed` just deletes.
void TextInput::replaceSelection(QString typed) {
    const QString before = props.text;
    const int start = std::min(caret, anchor);
    props.text.remove(start, std::abs(caret - anchor));
    // Filtered before the cut, so that forbidden characters use up no room.
    typed.remove(forbidden);
    if (props.maxChars > 0)
        typed.truncate(std::max<qsizetype>(0, props.maxChars - props.text.size()));
    // The cut may fall inside a surrogate pair; half a character must not stay.
    if (!typed.isEmpty() && typed.back().isHighSurrogate())
        typed.chop(1);
    props.text.insert(start, typed);
    // Set before reshape(), because content() inserts the composition at the caret.
    caret = start + int(typed.size());
    reshape();
    moveCaret(caret, false);
    if (onChange && props.text != before)
        onChange();
}

void TextInput::compose(const QString& committed, const QString& pending, int caretInPending,
                        const QList<QTextLayout::FormatRange>& marks) {
    if (props.readOnly)
        return;
    // A password's composition is not shown, since content() draws bullets for the committed text
    // only.
    composing = props.password ? QString() : pending;
    composingCaret = composing.isEmpty() ? 0 : std::min(caretInPending, int(composing.size()));
    composingMarks.clear();
    // Marks are cut to the composition: one from 2 with length 5 over 4 characters becomes length
    // 2, and empty ones are dropped.
    for (const QTextLayout::FormatRange& mark : marks)
        if (const int end = std::min(mark.start + mark.length, int(composing.size()));
            mark.start >= 0 && end > mark.start)
            composingMarks.push_back({mark.start, end - mark.start, mark.format});
    // Called even when nothing is committed, as it also removes the selection and lays out the new
    // composition.
    replaceSelection(committed);
}

Qt::InputMethodHints TextInput::inputHints() const {
    if (props.password)
        return Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    Qt::InputMethodHints hints = props.multiline ? Qt::ImhMultiLine : Qt::ImhNone;
    // What the field's characters allow, as the input method understands it.
    const auto takes = [this](const char16_t* character) { return !forbidden.match(character).hasMatch(); };
    // Sample characters probe the pattern: "0-9" takes 0 but no letter and asks for digits,
    // "a-z0-9" asks for Latin.
    if (!props.restrict.isEmpty() && !takes(u"中"))
        hints |= takes(u"0") && !takes(u"a") && !takes(u"A") ? Qt::ImhDigitsOnly : Qt::ImhLatinOnly;
    return hints;
}

bool TextInput::shortcut(int key) {
    if (key == Qt::Key_A) {
        anchor = 0;
        moveCaret(int(props.text.size()), true);
    } else if (key == Qt::Key_V) {
        replaceSelection(QGuiApplication::clipboard()->text());
    } else if ((key == Qt::Key_C || key == Qt::Key_X) && !props.password && caret != anchor) {
        QGuiApplication::clipboard()->setText(selection());
        if (key == Qt::Key_X)
            replaceSelection({});
    } else {
        return false;
    }
    return true;
}

bool TextInput::key(const KeyEvent& event) {
    if (props.readOnly)
        return false;
    if (event.modifiers & Qt::ControlModifier)
        return shortcut(event.key);
    const bool selecting = event.modifiers & Qt::ShiftModifier;
    const QTextLayout& layout = block->layout();
    const QRectF mark = caretInText();
    switch (event.key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        moveCaret(event.key == Qt::Key_Left ? layout.previousCursorPosition(caret) : layout.nextCursorPosition(caret),
                  selecting);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Aims one line away from the caret's middle: with a height of 26 and leading of 4, Down
        // goes from 13 to 43, inside the line that starts at 30.
        moveCaret(
            positionAt(mark.center() + QPointF(0, mark.height() + props.leading) * (event.key == Qt::Key_Up ? -1 : 1)),
            selecting);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        moveCaret(positionAt({event.key == Qt::Key_Home ? -1e5 : 1e5, mark.center().y()}), selecting);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // With nothing selected, the anchor steps over one cursor position to make a selection to
        // delete. At the end of the text in that direction it stays put, and nothing goes.
        if (caret == anchor)
            anchor =
                event.key == Qt::Key_Delete ? layout.nextCursorPosition(caret) : layout.previousCursorPosition(caret);
        replaceSelection({});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (props.multiline)
            replaceSelection("\n");
        else if (onEnter)
            onEnter();
        return true;
    default:
        // Control characters such as Escape are left unhandled for the caller.
        if (event.text.isEmpty() || event.text[0].unicode() < u' ')
            return false;
        replaceSelection(event.text);
        return true;
    }
}

void TextInput::pointer(PointerEvent& event) {
    if (props.readOnly || event.type == Pointer::Wheel)
        return bar.follow(event, *this);
    // Focus is asked for first, because selecting starts only in a focused field.
    if (event.type == Pointer::Press && !disabled())
        focus();
    if (event.type == Pointer::Press || event.type == Pointer::Release)
        selectingByPointer = focused && event.type == Pointer::Press;
    // While composing, the layout holds characters that props.text lacks, so its positions would
    // not fit. A press sets the anchor and later moves extend from it.
    if (selectingByPointer && composing.isEmpty())
        moveCaret(positionAt(fromStage(event.position) - origin()), event.type != Pointer::Press);
}
