/*
 * Draws the pictures for the shooting target, chests, cards, rankings and rule sheets, and
 * registers each under its skin name. The work hangs on the `feature` object, whose function
 * receives the Skins to fill. Functions without arguments are handed over as they are, while
 * expressions are wrapped in DRAW. Pictures with several states are strips of equal frames,
 * registered together with their frame count.
 */
#include "kit/Effects.h"
#include "skins/Skins.h"

namespace art {
namespace {

QImage target() {
    Canvas canvas(100, 100, 3);
    canvas.solid(circle({50, 50}, 47), mix(gold, wood, .4), {.depth = 4});
    const QColor rings[] = {parchment, teal, parchment, lacquer, gold};
    // Each disc covers the middle of the one before, so they must go from the largest to the
    // smallest: radii 41, 32.4, 23.8, 15.2 and 6.6.
    for (int i = 0; i < 5; ++i)
        canvas.solid(circle({50, 50}, 41 - i * 8.6), rings[i], {.depth = 1.5, .strength = .4, .line = .4});
    return mottled(canvas.done(), .2);
}

QImage release() {
    std::vector<QImage> frames;
    for (int frame = 1; frame <= 12; ++frame)
        frames.push_back(effectFrame("roar", amber, frame / 13.0));
    return strip(frames);
}

QImage faithChests() {
    std::vector<QImage> frames;
    for (int state = 0; state < 3; ++state) {
        Canvas canvas(156, 156);
        // Frame 0 is a dull closed chest, frame 1 a closed one before rays, frame 2 an open one.
        // The rays go in first so that the chest stands over them.
        if (state == 1)
            canvas.place(radiance(156), canvas.area());
        canvas.place(state == 0 ? cast("chest", dim(steel, .2)) : emblem(state == 1 ? "chest" : "open chest"),
                     inset(canvas.area(), 20));
        frames.push_back(canvas.done());
    }
    return strip(frames);
}

QImage cardBack() {
    Canvas canvas(plate({210, 210}, {.colour = lacquer, .rimWidth = 5, .corners = 46}));
    scales(canvas, {24, 22, 160, 160}, 18, fade(ink, .16));
    // Placed after the scales, so it hides them in the middle.
    canvas.place(medallion(word("福"), wine), inset(canvas.area(), 48));
    return canvas.done();
}

QImage cardShadow() {
    Canvas canvas(160, 160);
    // The box keeps 18 clear on each side, 124 of 160 across, which leaves the halo room to
    // spread.
    canvas.fill(box(inset(canvas.area(), 18), 8), ink);
    return halo(canvas.done(), ink, 12);
}

void rankings(Skins& skins) {
    for (int place = 1; place <= 10; ++place)
        skins.add("png.dialog.icon.rank." + QString::number(place), DRAW(medal(place)));
    // The first three medals are needed under a second name as well; the drawing is the same.
    for (int place = 1; place <= 3; ++place)
        skins.add("png.dialog.排名" + QString::number(place), DRAW(medal(place)));
    skins.add("png.dialog.排行底纹1",
              DRAW(plate({96, 40}, {.colour = wood, .rimWidth = 0, .radius = 4, .opacity = .45})), {.grid = "8"});
    skins.add("png.dialog.排行底纹2",
              DRAW(plate({96, 40}, {.colour = ink, .rimWidth = 0, .radius = 4, .opacity = .45})), {.grid = "8"});
    skins.add("png.dialog.btn.btn_排行", DRAW(menuButton(medal(1), "排行", teal)));
    skins.add("png.dialog.btn.btn_排行1", DRAW(ribbon("排行榜", lacquer, {390, 96})));
    skins.words("png.dialog.btn.", "姓名 积分 当前积分 剩余积分");
}

void rules(Skins& skins) {
    // The wording is part of the picture, so a changed rule has to be changed here too.
    skins.add(
        "png.dialog.txt.魔王规则",
        DRAW(ruleSheet({"每轮闯关之前，尚未上榜的主公可任选一项属性加成。",
                        "每关可自选难度，难度越高得星越多，战败则本轮结束。",
                        "获胜后可领取本关奖励，并按所得星数获得铜钱。", "途中可消耗星数，换取本轮有效的临时属性。",
                        "两轮都结束后取较好的成绩，重置后方可再闯。", "VIP主公可选择「旧的旅途」，重走昨日的征程。"})));
    skins.add("png.dialog.txt.膜拜规则",
              DRAW(ruleSheet({"每位主公每天可膜拜至尊一次，按累计天数领取奖励。", "至尊本人每天可领取一份专属奖励。",
                              "全服共同积累信仰值，达到要求后人人都可开启宝箱。"})));
}

const Feature feature([](Skins& skins) {
    rankings(skins);
    rules(skins);
    skins.add("png.dialog.规则水印", DRAW(cast("taiji")));
    skins.add("png.dialog.btn.规则", DRAW(menuButton(emblem("scroll"), "规则")));
    skins.add("png.dialog.奇遇卡影", cardShadow, {.grid = "48"});
    skins.add("png.dialog.奇遇提示", DRAW(tag("可参与")));
    skins.add("png.dialog.奇遇锁定", DRAW(emblem("lock")));
    skins.add("png.dialog.btn.btn_新的征程", DRAW(ribbon("新的征程", lacquer, {450, 120})));
    skins.add("png.dialog.btn.btn_旧的旅途", DRAW(ribbon("旧的旅途", teal, {450, 120})));
    skins.add("png.dialog.btn.积分商城", DRAW(menuButton(emblem("pouch"), "积分商城")));
    skins.add("png.dialog.btn.投注", DRAW(wordButton("投注")));
    skins.add("png.dialog.btn.已投注", DRAW(wordButton("已投注", iron)));
    // The number must follow the frames that faithChests makes, as the 12 below must follow the
    // loop in release.
    skins.add("png.dialog.clip_box3", faithChests, {3});
    skins.add("png.dialog.game.shoot.箭靶", target);
    skins.add("GAME_SHOOT_SPEED_UI", release, {12});
    skins.add("png.dialog.game.tree.铜钱", DRAW(emblem("coin")));
    skins.add("png.dialog.登入道具背景", cardBack);
});

} // namespace
} // namespace art
