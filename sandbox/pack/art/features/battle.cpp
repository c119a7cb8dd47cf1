/*
 * Draws the pictures of the battle screens, such as stars, verdicts, life bars and result frames,
 * and registers them, most under the `battle` prefix. Small helpers take the outcome or a colour,
 * so that the won and lost forms share one layout. Where both forms go into one strip, the order
 * of the frames is what tells them apart.
 */
#include "skins/Skins.h"

namespace art {
namespace {

const QString battle = "png.battle.";

QImage starOf(bool won) {
    return won ? emblem("star") : cast("star", dim(iron, .2));
}

QImage starRow(int won) {
    Canvas canvas(132, 45);
    // Stars 45 wide stand 43 apart, so neighbours overlap by 2 and the last ends at 131 of 132.
    // The won ones come first: for 2, two bright and one dull.
    for (int i = 0; i < 3; ++i)
        canvas.place(starOf(i < won), {i * 43.0, 0, 45, 45});
    return canvas.done();
}

QImage verdict(bool won) {
    Canvas canvas(600, 270);
    if (won)
        canvas.place(radiance(270), canvas.area());
    // 300 is the middle of the canvas. The flags go in before the ribbon, which then covers their
    // lower part, and the word comes last.
    canvas.bothSides(300, [&] { canvas.place(turned(emblem("flag", won ? lacquer : iron), 24), {340, 6, 220, 220}); });
    canvas.place(ribbon({}, won ? lacquer : iron, {600, 132}), {0, 116, 600, 132});
    canvas.place(shadowed(word(won ? "胜利" : "失败", {won ? gold : steel, 150}), 8), {130, 56, 340, 176});
    // Defeat is greyed as a whole at the end, so that every layer takes the same tone.
    return won ? canvas.done() : toned(canvas.done(), steel, .6);
}

QImage resultFrame(QColor colour) {
    return plate({900, 510}, {.colour = colour, .rimWidth = 5, .corners = 70, .opacity = .94});
}

QImage fighterGlow() {
    Canvas canvas(360, 120);
    canvas->translate(180, 60);
    // Flattens circles to a third of their height: radius 180 becomes 360 by 120, just the canvas.
    // The origin must be moved first, or the shift down would shrink from 60 to 20.
    canvas->scale(1, 1 / 3.0);
    canvas.glow({}, 180, fade(amber, .85));
    for (double radius : {150, 118})
        canvas.stroke(circle({}, radius), fade(lit(gold, .4), .6), 4);
    return canvas.done();
}

const Feature feature([](Skins& skins) {
    skins.words(battle, "下一关 培养 重打 战场信息 战星奖励");
    skins.add(battle + "btn_back", DRAW(medallion(padded(emblem("back"), 8))));
    skins.add(battle + "btn_战星", DRAW(menuButton(emblem("star"), "战星")));
    skins.add(battle + "btn_排行", DRAW(menuButton(emblem("flag"), "排行", teal)));
    skins.add("png.dialog.icon.地图按钮", DRAW(medallion(arrow(180), teal)));
    skins.add(battle + "进行中", DRAW(tag("进行中")));
    // There is no row without stars, so frame 0 shows one star and frame 2 all three.
    skins.add(battle + "战斗星数小", DRAW(strip({starRow(1), starRow(2), starRow(3)})), {3});
    skins.add(battle + "战星说明", DRAW(word("累计本章战役的星数，即可领取对应奖励", {parchment, 42})));
    skins.add("png.dialog.txt.急袭规则", DRAW(word("率先攻克本章战役的主公，将在此留名", {parchment, 42})));

    skins.bar(battle + "progress_life1", {96, 14}, lit(jade, .3), "6");
    skins.bar(battle + "progress_life2", {96, 14}, flame, "6");
    skins.add(battle + "叉", DRAW(emblem("cross", flame)));
    skins.add(battle + "回合标题", DRAW(ribbon({}, wine, {420, 96})));
    skins.add(battle + "玄甲烽歌战斗人物背景", fighterGlow);
    skins.add("png.index.名字背景", DRAW(band({270, 36})));

    skins.add(battle + "胜利", DRAW(verdict(true)));
    skins.add(battle + "失败", DRAW(verdict(false)));
    // Frame 0 is the star won, frame 1 the star missed.
    skins.add(battle + "星数", DRAW(strip({starOf(true), starOf(false)})), {2});
    skins.add(battle + "战场信息底板", DRAW(plate({300, 78}, {.colour = wine, .rimWidth = 3, .corners = 22})));
    skins.add(battle + "战场信息框", DRAW(strip({resultFrame(wine), resultFrame(mix(night, azure, .15))})), {2});
});

} // namespace
} // namespace art
