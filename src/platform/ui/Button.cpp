/*
 * Draws a button from a face, a caption picture and a label, and keeps its over, down and selected
 * state. Pointer events change that state, and showState then picks the face's frame from it.
 * Skins with fewer than three frames have no pictures for over and down, so tint() gives that
 * feedback instead. The check box reuses all of this with its own layout.
 */
#include "ui/Button.h"

Button::Button(const Props& props)
    : face(add<Clip>({}, {.skin = props.skin, .rows = props.states, .grid = props.grid, .fit = props.fit})),
      words(add<Image>({}, {.skin = props.caption, .fit = Fit::Contain})), text(add<Label>({}, {.text = props.label,
                                                                                                .size = props.size,
                                                                                                .colour = props.colour,
                                                                                                .align = Align::Center,
                                                                                                .bold = true,
                                                                                                .brush = true})),
      toggles(props.toggle) {
    // During construction a virtual call would not reach a subclass, so a subclass's own layout
    // has to come from a later resize.
    Button::resized();
}

void Button::setSelected(bool selected) {
    if (!change(isSelected, selected))
        return;
    showState();
    onChange(selected);
}

QSizeF Button::contentSize() const {
    // The size of a single frame, not of the whole stack in the skin.
    return Picture::cell(face.image(), 0, 1, face.frameCount()).source.size();
}

Tint Button::tint() const {
    // A press that has slid off the button shows no tint either, although isDown is still set.
    if (face.frameCount() == 3 || !isOver)
        return Tint::None;
    return isDown ? Tint::Dim : Tint::Bright;
}

void Button::resized() {
    face.setSize(givenSize.width(), givenSize.height());
    // 12% of the width up to 18: a width of 100 gives 12, a width of 200 gives 18 rather than 24.
    const double margin = std::min(width() * 0.12, 18.0);
    words.setPos(margin, height() * 0.2);
    words.setSize(width() - 2 * margin, height() * 0.6);
    text.setPos(margin, 0);
    text.setSize(width() - 2 * margin, height());
}

void Button::removedFromStage() {
    // Otherwise the button could return to the stage still looking hovered or pressed. The
    // selection is kept.
    isOver = isDown = false;
    showState();
}

void Button::pointer(PointerEvent& event) {
    switch (event.type) {
    case Pointer::RollOver:
    case Pointer::RollOut:
        change(isOver, event.type == Pointer::RollOver);
        break;
    case Pointer::Press:
    case Pointer::Release:
        change(isDown, event.type == Pointer::Press);
        break;
    case Pointer::Click:
        if (toggles)
            setSelected(!isSelected);
        break;
    default:
        break;
    }
    showState();
}

void Button::showState() {
    // With one frame, setIndex clamps a selected 1 back to 0. With three, selected or pressed
    // gives 2, hovered gives 1 and anything else 0.
    if (face.frameCount() < 3)
        face.setIndex(isSelected);
    else
        face.setIndex(isSelected || (isOver && isDown) ? 2 : isOver);
}

CheckBox::CheckBox(const Props& props)
    : Button({.skin = props.skin,
              .label = props.label,
              .states = 2,
              .toggle = true,
              .size = props.size,
              .colour = props.colour,
              .fit = Fit::Contain}) {
    text.setAlign(Align::Left);
    // Runs while the object is being built, so nobody can be listening to onChange yet.
    setSelected(props.selected);
}

void CheckBox::resized() {
    constexpr double gap = 8;
    // The mark is a square as high as the box, or takes the full width when there is no label.
    face.setSize(label().isEmpty() ? width() : height(), height());
    text.setPos(height() + gap, 0);
    text.setSize(std::max(0.0, width() - text.x()), height());
}
