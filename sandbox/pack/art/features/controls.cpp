/*
 * Draws the common controls, such as windows, buttons, tabs, check boxes, bars and number strips,
 * and adds them to the skins. Small functions paint one state of a control, and strip joins the
 * states into one picture. The registration is split into windows, buttons and digits, which
 * feature calls in turn before adding the bars and cell pictures itself. A picture made of several
 * states is registered with their number, which must match the images given to strip.
 */
#include "skins/Skins.h"

namespace art {
namespace {

constexpr QColor panel{0x33, 0x21, 0x1a};

QImage flat(QColor colour) {
    Canvas canvas(8, 8);
    canvas.fill(colour);
    return canvas.done();
}

// Both states share one canvas size and one outline, so a tab keeps its place when it is selected;
// the colours and the width of the rim are what change. The outline for the top has its notched
// corners above and a straight foot, the other has them on the left and a straight right edge.
QImage tabFrame(bool onTop, bool selected) {
    Canvas canvas(170, 56);
    const Path shape = path(onTop ? "M3 54 L3 16 Q14 15 15 4 L155 4 Q156 15 167 16 L167 54 Z"
                                  : "M167 3 L16 3 Q15 12 4 14 L4 42 Q15 44 16 53 L167 53 Z");
    const QColor colour = selected ? lacquer : umber;
    canvas.fill(shape, vertical(3, 54, {lit(colour, .3), colour, dim(colour, .45)}));
    canvas.wire(shape, selected ? 3 : 2, selected ? gold : bronze);
    return canvas.done();
}

QImage checkFrame(bool ticked) {
    Canvas canvas(64, 64);
    canvas.place(plate({54, 54}, {.colour = ink, .rimWidth = 3.5, .sunken = true}), {3, 7, 54, 54});
    // The tick reaches past the box, to x 63 and up to y 2 where the box ends at 57 and 7. That is
    // why the box stands off-centre, lower and to the left, on its canvas.
    if (ticked)
        canvas.place(emblem("tick", vivid(jade)), {9, 2, 54, 50});
    return canvas.done();
}

QImage divider() {
    Canvas canvas(900, 12);
    // The ends fade to transparent bronze rather than to another colour, so the line dissolves
    // into whatever lies behind it.
    canvas.fill(box({0, 5, 900, 2.5}), horizontal(0, 900, {fade(bronze, 0), bronze, gold, bronze, fade(bronze, 0)}));
    canvas.solid(path("M434 6 L450 1 L466 6 L450 11 Z"), gold, {.line = .6});
    return canvas.done();
}

// Meant for frames 0 and 1, which alternate. A gem is large and gold where i + frame is even, so
// gem 0 is large in frame 0 and small in frame 1. Twelve gems, an even number, let the pattern
// close around the circle. The emblem makes half a turn between the two frames.
QImage busyFrame(int frame) {
    Canvas canvas(180, 180);
    canvas.glow({90, 72}, 72, fade(amber, frame ? .8 : .45));
    for (int i = 0; i < 12; ++i)
        gem(canvas, QPointF(90, 72) + polar(58, i * 30), (i + frame) % 2 ? 3 : 5, (i + frame) % 2 ? bronze : gold);
    canvas.place(medallion(turned(emblem("taiji"), frame * 180)), {42, 25, 96, 96});
    canvas.place(word("加载中"), {30, 138, 120, 40});
    return canvas.done();
}

QImage redDot() {
    Canvas canvas(48, 48);
    // The gradient's centre lies up and to the left of the disc's, which makes the disc look like
    // a lit bead.
    canvas.fill(circle({24, 24}, 20), radial({20, 16}, 30, {QColor(0xff7a5c), QColor(0xe81e14), lacquer}));
    canvas.wire(circle({24, 24}, 20), 3);
    canvas.fill(path("M20.5 11 L27.5 11 L26 28 L22 28 Z") + circle({24, 34}, 3.2), ivory);
    return canvas.done();
}

/// A mark for the top left corner of a cell.
QImage cornerMark(const QImage& mark, QColor colour, QSize size) {
    Canvas canvas(size.width(), size.height());
    // The mark is sized by the cell's height alone: for 112 by 93 its side is about 63. The room
    // to its right and below stays clear.
    canvas.place(medallion(mark, colour), {2, 2, size.height() * .68, size.height() * .68});
    return canvas.done();
}

// Patterns that differ in colour, rim and opacity are told apart here and nowhere else, so a
// change to one entry leaves the others as they are. The grid goes with the picture as a string,
// and pictures such as the ribbons and the divider are added without one.
void windows(Skins& skins) {
    skins.add("png.dialog.对话框底图大", DRAW(window(panel)), {.grid = "64"});
    skins.add("png.dialog.全屏底板", DRAW(window(mix(panel, night, .4), .9)), {.grid = "64"});
    skins.add("png.dialog.对话框底图小", DRAW(plate({160, 160}, {.colour = panel, .rimWidth = 3.5, .corners = 29})),
              {.grid = "32"});
    skins.add(
        "png.dialog.通用底板",
        DRAW(plate({96, 96}, {.colour = ink, .rim = dim(bronze, .2), .rimWidth = 1.6, .sunken = true, .opacity = .8})),
        {.grid = "24"});
    skins.add("png.dialog.列表底板",
              DRAW(plate({128, 128}, {.colour = 0x4a2e1e, .rim = mix(bronze, gold, .4), .corners = 19})),
              {.grid = "24"});
    skins.add("png.dialog.名称底板",
              DRAW(plate({96, 32}, {.colour = ink, .rim = bronze, .rimWidth = 1.2, .opacity = .85})), {.grid = "12"});
    skins.add("png.index.人物名牌", DRAW(plate({96, 32}, {.colour = wine, .rimWidth = 1.8})), {.grid = "12"});
    skins.add("png.dialog.输入框",
              DRAW(plate({96, 48}, {.colour = ink, .rim = mix(bronze, gold, .4), .radius = 6, .sunken = true})),
              {.grid = "12"});
    skins.add("png.dialog.技能mouseover", DRAW(selection({96, 96})), {.grid = "24"});
    skins.add("png.comp.警告提示",
              DRAW(plate({200, 120}, {.colour = dim(wine, .45), .rimWidth = 2.5, .corners = 28, .opacity = .94})),
              {.grid = "50"});
    skins.add("png.components.bg.tipBg",
              DRAW(plate({40, 40}, {.colour = ink, .rimWidth = 1.2, .radius = 5, .opacity = .94})), {.grid = "10"});
    skins.add("png.dialog.标题背景", DRAW(ribbon()));
    skins.add("png.dialog.icon.标题", DRAW(ribbon({}, wine)));
    skins.add("png.dialog.分隔线", divider);
    skins.add("png.comp.blank", DRAW(flat(0x0a0706)));
    skins.add("png.comp.black", DRAW(flat(Qt::black)));
}

void buttons(Skins& skins) {
    // The first entry names std::pair and the others take their type from it. The name fills %1,
    // so 绿 gives png.dialog.btn.按钮绿中. The colour is copied into tone, so the lambda owns its value
    // and does not depend on a binding that ends with the loop pass.
    for (const auto& [name, colour] : {std::pair{"绿", jade}, {"橙", amber}, {"红", lacquer}, {"蓝", azure}})
        skins.add(QString("png.dialog.btn.按钮%1中").arg(name), [tone = colour] { return button(tone); },
                  {.grid = "24"});
    // The unselected state comes first and the selected one second, in both tab strips and in the
    // check box below.
    skins.add("png.dialog.btn.tab_顶部", DRAW(strip({tabFrame(true, false), tabFrame(true, true)})), {2, "20"});
    skins.add("png.dialog.btn.tab_侧边", DRAW(strip({tabFrame(false, false), tabFrame(false, true)})), {2, "20"});
    skins.add("png.dialog.btn.checkbox", DRAW(strip({checkFrame(false), checkFrame(true)})), {2});
    skins.add("png.dialog.btn.关闭面板", DRAW(medallion(padded(emblem("cross"), 26), lacquer, 108)));
    skins.add("png.battle.战场返回", DRAW(medallion(padded(emblem("back"), 8))));
    skins.add("png.index.btn.外发光", DRAW(radiance(220)));
    skins.add("png.index.新提示", redDot);
}

// The string fixes which characters a strip holds and their order, so inserting one shifts those
// after it. The sets differ: png.dialog.bmptxt_lucky starts at 1 and ends with 0, while the other
// strips start at 0.
void digits(Skins& skins) {
    skins.add("png.dialog.bmptxt_num", DRAW(digitStrip("0123456789/Lv.%", {16, 26}, ivory)));
    skins.add("png.dialog.bmptxt_green", DRAW(digitStrip("0123456789Lv.", {18, 26}, 0x62e050)));
    skins.add("png.dialog.bmptxt_money", DRAW(digitStrip("0123456789", {18, 26}, gold)));
    skins.add("png.dialog.bmptxt_level", DRAW(digitStrip("0123456789", {20, 26}, 0xffd23c)));
    skins.add("png.dialog.bmptxt_lucky", DRAW(digitStrip("1234567890", {40, 56}, gold)));
    skins.add("png.dialog.bmptxt_red", DRAW(digitStrip("0123456789-+", {36, 52}, 0xff3c24)));
    skins.add("png.dialog.bmptxt_48", DRAW(digitStrip("0123456789+-X:Lv.%", {32, 48}, gold)));
}

const Feature feature([](Skins& skins) {
    windows(skins);
    buttons(skins);
    digits(skins);
    // The two scroll bars share colour and grid and swap their width and height.
    skins.bar("png.comp.vscroll", {14, 48}, mix(bronze, gold, .5), "6");
    skins.bar("png.comp.hscroll", {48, 14}, mix(bronze, gold, .5), "6");
    skins.bar("png.comp.progress_loading", {320, 32}, amber, "100,10,100,10");
    skins.bar("png.comp.progress", {96, 20}, lit(jade, .2), "9");
    skins.add("png.comp.加载中", DRAW(strip({busyFrame(0), busyFrame(1)})), {2});
    skins.add("png.dialog.默认格子", DRAW(cellBorder(bronze)));
    skins.add("jpg.dialog.默认格子底", DRAW(cellGround(umber)));
    skins.add("png.dialog.英雄魂", DRAW(medallion(word("魂", {.colour = ivory}), violet, 72)));
    skins.add("png.dialog.碎片", DRAW(cornerMark(cast("🧩"), teal, {112, 93})));
});

} // namespace
} // namespace art
