#pragma once

// All that a layout needs: the base types, the controls, the theme and the game's furniture.

#include "core/ui/core/UIPanel.h"
#include "core/ui/core/UIPanelPop.h"
#include "display/Shape.h"
#include "game/common/component/BitmapText.h"
#include "game/ui/Theme.h"
#include "ui/Group.h"
#include "ui/List.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollPanel.h"
#include "ui/TextInput.h"

/// The whole design surface.
inline const Place fullScreen = at(0, 0, 1280, 720);

/// A popup's window of that size in the middle of the surface.
inline Place centredWindow(double width, double height) {
    return centredAt(640, 370, width, height);
}

struct IconProps {
    QString skin;
    Align align = Align::Center;
};

/// A picture that keeps its shape within the room given.
class Icon : public Image {
public:
    using Props = IconProps;
    explicit Icon(const Props& props)
        : Image({.skin = props.skin, .fit = Fit::Contain, .align = props.align}) {}
};

/// A word picture.
using Words = Icon;

struct PlateProps {
    enum Kind {
        /// A sunken area that holds a list or a text.
        Well,
        /// A raised row of a list.
        Card,
        /// A narrow strip behind a name or a number.
        Strip,
        /// A small framed box.
        Frame,
        /// The glowing border of what is selected.
        Highlight
    } kind = Well;
};

class Plate : public Image, public PlateProps {
public:
    using Props = PlateProps;
    explicit Plate(const Props& props);
};

struct FrameProps {
    /// A word picture.
    QString title;
    /// The title as text, where it is not fixed.
    QString label;
    /// Has a button named "close".
    bool closable = true;
};

/// A title ribbon over a framed window, with its close button.
class Frame : public Node {
public:
    using Props = FrameProps;

    void setTitle(const QString& skin) { words.setSkin(skin); }
    void setLabel(const QString& text) { label.setText(text); }

protected:
    Frame(const Props& props, const char* windowSkin, const char* closeSkin);
    void placeTitle(double centreX, double centreY);

    Image &window, &ribbon;
    Words& words;
    Label& label;
    Button& closeButton;
};

/// The furniture of a full-screen panel, placed at `fullScreen`. Contents go within x 50 to 1230 and y 96 to 686.
class ScreenFrame : public Frame {
public:
    explicit ScreenFrame(const Props& props);
};

/// The furniture of a popup. The title and the close button straddle its top edge; contents keep 56 points from
/// the top and 36 from the other edges.
class PopupFrame : public Frame {
public:
    explicit PopupFrame(const Props& props);

protected:
    void resized() override;
};

enum class Tone { Green,
                  Orange,
                  Red,
                  Blue };

struct PlateButtonProps {
    /// A word picture.
    QString caption;
    /// A text in place of a caption.
    QString label;
    Tone tone = Tone::Green;
    int size = theme::large;
};

/// The game's usual button, 180 × 64 unless the layout says otherwise.
class PlateButton : public Button {
public:
    using Props = PlateButtonProps;
    explicit PlateButton(const Props& props);

    void setTone(Tone tone);
};

struct TabBarProps {
    QStringList labels;
    bool vertical = false;
    double itemWidth = 170, itemHeight = 54;
};

class TabBar : public Tab {
public:
    using Props = TabBarProps;
    explicit TabBar(const Props& props);
};

struct TickProps {
    QString label;
    bool selected = false;
};

class Tick : public CheckBox {
public:
    using Props = TickProps;
    explicit Tick(const Props& props);
};

/// A text input on its plate.
class InputBox : public TextInput {
public:
    explicit InputBox(Props props);
};

/// A section's title: gold brush lettering.
class Heading : public Label {
public:
    explicit Heading(Props props);
};

/// A thin gold rule, 8 high.
class Divider : public Image {
public:
    Divider(const Props& = {})
        : Image({"png.dialog.分隔线"}) { setHeight(8); }
};

/// The mark of something new or claimable, 26 × 26.
class RedDot : public Image {
public:
    RedDot(const Props& = {})
        : Image({"png.index.新提示"}) { setSize(26, 26); }
};

/// The halo behind a button that wants attention; hidden until it pulses.
class Glow : public Image {
public:
    Glow(const Props& = {});

    void setPulsing(bool pulsing);
};

struct MeterProps {
    double value = 0;
};

/// The game's usual progress bar.
class Meter : public ProgressBar {
public:
    using Props = MeterProps;
    explicit Meter(const Props& props)
        : ProgressBar({"png.comp.progress", 9, props.value}) {}
};
