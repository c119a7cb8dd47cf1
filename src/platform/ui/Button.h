#pragma once

#include "ui/Clip.h"
#include "ui/Label.h"

struct ButtonProps {
    /// Without one the button is an invisible hit area.
    QString skin;
    QString label;
    /// A picture shown in place of a label.
    QString caption;
    Grid grid;
    /// Frames stacked in the skin: 1, 2 (normal, selected) or 3 (normal, over, down or selected).
    int states = 1;
    /// A tap flips `selected`.
    bool toggle = false;
    int size = textDefaults.size;
    QRgb colour = textDefaults.colour;
    Fit fit = Fit::Stretch;
};

class Button : public Node {
public:
    using Props = ButtonProps;
    explicit Button(const Props& props);

    /// `selected` changed, by a tap or by code.
    Signal<bool> onChange;

    const QString& skin() const { return face.skin(); }
    void setSkin(const QString& skin) { face.setSkin(skin); }
    const QString& label() const { return text.text(); }
    void setLabel(const QString& label) { text.setText(label); }
    void setLabelColour(QRgb colour) { text.setColour(colour); }
    const QString& caption() const { return words.skin(); }
    void setCaption(const QString& skin) { words.setSkin(skin); }
    bool selected() const { return isSelected; }
    void setSelected(bool selected);

protected:
    QSizeF contentSize() const override;
    Tint tint() const override;
    void resized() override;
    void removedFromStage() override;
    bool wantsPointer() const override { return true; }
    bool keepsKeyboard() const override { return true; }
    void pointer(PointerEvent& event) override;
    Qt::CursorShape cursor() const override { return Qt::PointingHandCursor; }

    Clip& face;
    Image& words;
    Label& text;

private:
    void showState();

    bool toggles, isSelected = false, isOver = false, isDown = false;
};

struct CheckBoxProps {
    /// Two frames: clear, ticked.
    QString skin;
    QString label;
    bool selected = false;
    int size = textDefaults.size;
    QRgb colour = textDefaults.colour;
};

/// A square mark with its label to the right.
class CheckBox : public Button {
public:
    using Props = CheckBoxProps;
    explicit CheckBox(const Props& props);

protected:
    void resized() override;
};
