#pragma once

#include "display/Stage.h"
#include "ui/ScrollBar.h"

#include <QRegularExpression>

struct TextInputProps {
    QString text;
    /// Shown faintly while there is no text.
    QString hint;
    int size = textDefaults.size;
    QRgb colour = textDefaults.colour;
    Align align = Align::Left;
    /// Limits typing; 0 is no limit.
    int maxChars = 0;
    /// The characters that can be typed, as in a character class: "0-9".
    QString restrict;
    bool password = false;
    bool readOnly = false;
    bool multiline = false;
    /// Only for read-only text.
    bool markup = false;
    double leading = 6;
    QString plate;
    Grid grid = 12;
    double padding = 10;
    /// The scroll bar's skin.
    QString bar;
};

/// Editable text, with selection, the clipboard and input methods.
class TextInput : public Node, public Focusable {
public:
    using Props = TextInputProps;
    explicit TextInput(const Props& props);

    /// The player changed the text.
    std::function<void()> onChange;
    /// Enter was pressed in a one-line input.
    std::function<void()> onEnter;
    /// The player moved the keyboard to the field or away from it; a modal window that covers it for a while does not.
    std::function<void(bool focused)> onFocus;

    const QString& text() const { return props.text; }
    void setText(const QString& text);
    void setReadOnly(bool readOnly);
    /// Takes the keyboard, if it is on the stage.
    void focus();
    ScrollBar& scrollBar() { return bar; }
    void scrollToEnd() { bar.jumpTo(bar.max()); }
    QString shownText() const override { return content().text; }

    void focusChanged(bool focused, bool byCover) override;
    bool key(const KeyEvent& event) override;
    void compose(const QString& committed, const QString& pending, int caretInPending,
                 const QList<QTextLayout::FormatRange>& marks) override;
    QRectF caretRect() const override;
    Qt::InputMethodHints inputHints() const override;
    bool takesKeys() const override { return !props.readOnly; }

protected:
    QRectF paintedRect() const override { return rect(); }
    void paint(const Canvas& canvas) const override;
    void resized() override;
    void removedFromStage() override;
    bool wantsPointer() const override { return true; }
    void pointer(PointerEvent& event) override;
    Qt::CursorShape cursor() const override { return props.readOnly ? Qt::ArrowCursor : Qt::IBeamCursor; }

private:
    RichText content() const;
    QRectF textArea() const;
    QPointF origin() const;
    QRectF caretInText() const;
    int positionAt(QPointF inText) const;
    QString selection() const;
    bool shortcut(int key);
    void moveCaret(int position, bool selecting);
    void replaceSelection(QString typed);
    void reshape();

    Props props;
    Skin plate{[this] { invalidate(); }};
    ScrollBar& bar;
    QRegularExpression forbidden;
    std::unique_ptr<TextBlock> block;
    QString composing;
    /// Within the composition; negative while the input method hides it.
    int composingCaret = 0;
    /// The input method's own marks on the composition, by positions within it.
    QList<QTextLayout::FormatRange> composingMarks;
    int caret = 0, anchor = 0;
    bool focused = false, caretLit = false, selectingByPointer = false;
    Lifetime editing;
};

/// Several lines that wrap and scroll.
class TextArea : public TextInput {
public:
    explicit TextArea(Props props) : TextInput((props.multiline = true, props)) {}
};
