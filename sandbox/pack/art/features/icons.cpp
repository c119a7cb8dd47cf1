/*
 * Draws the icons shared by many screens: emblems, arrows, plates, stamps and the animated glow
 * around an item. Most are one expression in a list; the few that need several steps have
 * functions of their own. emblems, arrows and plates each register a group, and feature runs them
 * and adds the stamps and the animation. The prefix icon is shared by much of the list.
 */
#include "skins/Skins.h"

namespace art {
namespace {

// Objects in one file are constructed in the order of their definitions, so this prefix must stay
// above feature, whose function reads it.
const QString icon = "png.dialog.icon.";

QImage itemGlow() {
    std::vector<QImage> frames;
    for (int frame = 0; frame < 4; ++frame) {
        Canvas canvas(selection({180, 180}));
        const Path edge = box(inset(canvas.area(), 12), 6);
        for (int spark = 0; spark < 4; ++spark)
            canvas.sparkle(edge.pointAtPercent((spark * 4 + frame) / 16.0), 13);
        frames.push_back(canvas.done());
    }
    return strip(frames);
}

QImage emptySlot() {
    Canvas canvas(cellGround(umber));
    canvas.place(glowing(emblem("plus"), 14), inset(canvas.area(), 44));
    // The border is placed last so that the glow around the plus cannot spill over it.
    canvas.place(cellBorder(bronze), canvas.area());
    return canvas.done();
}

QImage strikeThrough() {
    Canvas canvas(180, 30);
    canvas.fill(tapered(path("M3 24 Q90 12 177 6"), 2, 6, 1), QColor(0xf02c1c));
    return canvas.done();
}

QImage sortArrows() {
    // The two frames differ in the arrow's angle alone, 90 first and then -90.
    return strip({medallion(arrow(90), jade, 108), medallion(arrow(-90), jade, 108)});
}

void emblems(Skins& skins) {
    skins.add(icon + "元宝", DRAW(emblem("ingot")));
    skins.add("png.index.铜钱", DRAW(emblem("coin")));
    skins.add("png.index.令牌", DRAW(emblem("token")));
    skins.add(icon + "扫荡令", DRAW(emblem("token", azure)));
    skins.add(icon + "攻击", DRAW(emblem("swords")));
    skins.add(icon + "兵力", DRAW(emblem("helmet")));
    skins.add(icon + "挑战4", DRAW(emblem("drum")));
    skins.add(icon + "喇叭", DRAW(emblem("horn")));
    skins.add(icon + "锁定", DRAW(medallion(emblem("lock"), iron, 150)));
    skins.add(icon + "时限", DRAW(medallion(word("限", {.colour = ivory}), teal, 72)));
    skins.add(icon + "熔炼标记", DRAW(medallion(word("熔", {.colour = ivory}), flame, 72)));
    skins.add(icon + "觉醒标记", DRAW(medallion(word("觉", {.colour = ivory}), violet, 72)));
    skins.add(icon + "神器底", DRAW(medallion(toned(emblem("taiji"), violet), dim(violet, .5), 195)));
    skins.add("png.dialog.甲", DRAW(word("甲", {lit(gradeColour(0), .15), 84})));
}

void arrows(Skins& skins) {
    skins.add(icon + "增益", DRAW(arrow(-90, vivid(jade))));
    skins.add(icon + "减益", DRAW(arrow(90, flame)));
    skins.add(icon + "绿箭头", DRAW(arrow(0, vivid(jade))));
    skins.add(icon + "深绿箭头", DRAW(arrow(0, lit(jade, .2))));
    skins.add("png.dialog.btn.左箭头", DRAW(arrow(180)));
    skins.add("png.dialog.btn.clip_排序", sortArrows, {2});
}

void plates(Skins& skins) {
    // Keeps the button and the friend list on the same plate, so that a change to its size or
    // corners reaches both.
    const auto row = [](QColor colour, QColor rim) {
        return plate({128, 128}, {.colour = colour, .rim = rim, .corners = 19});
    };
    skins.add("png.dialog.btn.按钮", DRAW(row(umber, bronze)), {.grid = "24"});
    skins.add("png.dialog.btn.按钮2", DRAW(selection({96, 96})), {.grid = "24"});
    skins.add("png.dialog.好友列表底", DRAW(row(umber, bronze)), {.grid = "24"});
    skins.add("png.dialog.btn.前往底", DRAW(button(amber)), {.grid = "24"});
    // The text is five full-width spaces, so the tags show no words and differ just in their
    // ground.
    skins.add("png.dialog.卷标", DRAW(strip({tag("　　　　　"), tag("　　　　　", teal)})), {2});
    skins.add("png.dialog.羁绊项", DRAW(band({480, 66}, wine)));
    skins.add("png.dialog.对话框人名", DRAW(plate({120, 56}, {.colour = lacquer, .rimWidth = 2.5, .corners = 16})),
              {.grid = "20"});
    skins.add("png.dialog.聊天框", DRAW(window(umber, .94)), {.grid = "64"});
    skins.add("png.comp.广播底纹", DRAW(band({1200, 66})));
    skins.add("png.dialog.十字底", emptySlot);
    skins.add("png.dialog.红线", strikeThrough);
}

const Feature feature([](Skins& skins) {
    emblems(skins);
    arrows(skins);
    plates(skins);
    skins.add(icon + "已购买", DRAW(stamp("已购买")));
    skins.add(icon + "已领取", DRAW(stamp("已领取")));
    skins.add(icon + "未达成", DRAW(stamp("未达成", dim(steel, .15))));
    skins.add("png.dialog.btn.筛选", DRAW(wordButton("筛选", azure)));
    skins.add("png.comp.btn_bonus", DRAW(glowing(emblem("pouch"), 12)));
    // The 4 must equal the number of frames that itemGlow joins.
    skins.add("png.dialog.clip_道具发光", itemGlow, {4});
});

} // namespace
} // namespace art
