/*
 * Gives the game's controls their skins, sizes and colours on top of the general ones. Small
 * helpers turn the short props of a layout into those of the base control before its constructor
 * runs. The two window frames share Frame, which creates the parts, while each subclass places
 * them: the full-screen one once in its constructor, the popup again at each resize.
 */
#include "game/ui/Kit.h"

#include "core/global/EffectManager.h"

namespace {

// The rows follow the order of PlateProps::Kind, which is the index; a new kind needs its row at
// the same position.
ImageProps plateOf(PlateProps::Kind kind) {
    static const ImageProps plates[] = {{"png.dialog.通用底板", 24},
                                        {"png.dialog.列表底板", 24},
                                        {theme::nameStrip, 12},
                                        {"png.dialog.对话框底图小", 32},
                                        {"png.dialog.技能mouseover", 24}};
    return plates[kind];
}

// Indexed by Tone, so the skins must keep the order Green, Orange, Red, Blue.
const char* skinOf(Tone tone) {
    constexpr const char* skins[] = {"png.dialog.btn.按钮绿中", "png.dialog.btn.按钮橙中", "png.dialog.btn.按钮红中",
                                     "png.dialog.btn.按钮蓝中"};
    return skins[int(tone)];
}

// Replaces the plate and padding even if the layout gave its own.
TextInputProps onPlate(TextInputProps props) {
    props.plate = "png.dialog.输入框";
    props.padding = 14;
    return props;
}

// Body size and parchment count as not chosen, so a heading that asks for either still becomes
// large or gold. Other sizes and colours are kept.
LabelProps asHeading(LabelProps props) {
    props.bold = props.brush = true;
    if (props.size == theme::body)
        props.size = theme::large;
    if (props.colour == theme::parchment)
        props.colour = theme::gold;
    return props;
}

} // namespace

void theme::apply() {
    // asHeading compares against these same two values, body and parchment, so a new default must
    // be changed there as well.
    textDefaults = {.size = body, .colour = parchment, .outline = ink};
}

// Takes the kind from the argument, because the Image base is built before the PlateProps base
// holds it.
Plate::Plate(const Props& props)
    : Image(plateOf(props.kind)), PlateProps(props) {}

// Members initialise in the order the class declares them, so the window is added first and the
// ribbon, title and button follow it.
Frame::Frame(const Props& props, const char* windowSkin, const char* closeSkin)
    : window(add<Image>({}, {windowSkin, 64})), ribbon(add<Image>(at(0, 0, 400, 72), {"png.dialog.标题背景"})),
      words(add<Words>(at(0, 0, 250, 42), {props.title})),
      label(add<Heading>(at(0, 0, 250, 42), {.text = props.label, .size = theme::title, .align = Align::Center})),
      closeButton(add<Button>(at().named("close"), {closeSkin})) {
    // Read once from the props; setTitle and setLabel change only the title's parts.
    ribbon.setVisible(!props.title.isEmpty() || !props.label.isEmpty());
    closeButton.setVisible(props.closable);
}

// Centres each part by its own size: around (640, 50) the 400 × 72 ribbon lands at (440, 14) and
// the 250 × 42 title at (515, 29).
void Frame::placeTitle(double centreX, double centreY) {
    for (Node* part : std::initializer_list<Node*>{&ribbon, &words, &label})
        part->setPos(centreX - part->width() / 2, centreY - part->height() / 2);
}

ScreenFrame::ScreenFrame(const Props& props)
    : Frame(props, "png.dialog.全屏底板", "png.battle.战场返回") {
    window.setPos(16, 48);
    window.setSize(1248, 664);
    placeTitle(640, 50);
    closeButton.setPos(1186, 6);
    closeButton.setSize(86, 86);
}

PopupFrame::PopupFrame(const Props& props)
    : Frame(props, "png.dialog.对话框底图大", "png.dialog.btn.关闭面板") {
    closeButton.setSize(64, 64);
}

// Everything that depends on the popup's size is placed here, not in the constructor. At a width
// of 640 the 64-wide close button starts at 592 and so overhangs the right edge by 16 and the top
// by 14.
void PopupFrame::resized() {
    window.setSize(width(), height());
    placeTitle(width() / 2, 8);
    closeButton.setPos(width() - 48, -14);
}

PlateButton::PlateButton(const Props& props)
    : Button({.skin = skinOf(props.tone),
              .label = props.label,
              .caption = props.caption,
              .grid = 24,
              .size = props.size,
              .colour = 0xffefb8}) {
    setSize(180, 64);
}

void PlateButton::setTone(Tone tone) {
    setSkin(skinOf(tone));
}

TabBar::TabBar(const Props& props)
    : Tab({.labels = props.labels,
           .skin = props.vertical ? "png.dialog.btn.tab_侧边" : "png.dialog.btn.tab_顶部",
           .vertical = props.vertical,
           .itemWidth = props.itemWidth,
           .itemHeight = props.itemHeight,
           .grid = 20,
           .size = theme::large}) {}

Tick::Tick(const Props& props)
    : CheckBox({"png.dialog.btn.checkbox", props.label, props.selected}) {}

InputBox::InputBox(Props props)
    : TextInput(onPlate(std::move(props))) {}

Heading::Heading(Props props)
    : Label(asHeading(std::move(props))) {}

Glow::Glow(const Props&)
    : Image({"png.index.btn.外发光"}) {
    setAutoAlpha(0);
}

void Glow::setPulsing(bool pulsing) {
    App::effect->flash(*this, pulsing ? 1 : -1, pulsing ? 0.5 : 0);
}
