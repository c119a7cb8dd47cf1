/*
 * Draws the home screen: the bars and plates it is laid out on, its menu buttons, and the labels
 * of the player's card. Helpers such as toggle and vipBadge start from a finished plate and place
 * further pieces on it. furniture, menu and playerCard each register one group, and feature calls
 * them before adding the remaining labels and buttons. Within menu and playerCard a small local
 * function keeps the entries of a group alike, so a change of style is made in one place.
 */
#include "skins/Skins.h"

namespace art {
namespace {

// Both states use the same canvas and the same inset for the chest, so it does not jump when the
// radiance appears behind it.
QImage onlineBox(bool ready) {
    Canvas canvas(156, 156);
    if (ready)
        canvas.place(radiance(156), canvas.area());
    canvas.place(emblem(ready ? "open chest" : "chest"), inset(canvas.area(), 20));
    return canvas.done();
}

QImage toggle(bool on) {
    Canvas canvas(plate({150, 66}, {.colour = on ? jade : ink, .rimWidth = 3, .radius = 30, .sunken = true}));
    // The knob and the word trade sides: when on, the knob covers 85 to 149 and the word 30 to 68;
    // when off, they cover 1 to 65 and 82 to 120. The numbers are written as 85.0 and 1.0 because
    // an int chosen at run time would be a narrowing conversion inside the braces and would not
    // compile.
    canvas.place(medallion({}, on ? gold : iron), {on ? 85.0 : 1.0, 1, 64, 64});
    canvas.place(word(on ? "开" : "关", {on ? ivory : steel}), {on ? 30.0 : 82.0, 14, 38, 38});
    return canvas.done();
}

/// The lacquered ledge on which the menu stands.
QImage ledge() {
    Canvas canvas(1920, 150);
    canvas.fill(box({0, 12, 1920, 138}, 0), vertical(12, 150, {fade(wine, .94), fade(ink, .97)}));
    // The metal edge spans y 8 to 15 and so covers the line where the body begins at 12. The strip
    // above it, from 0 to 8, fades in from clear as a soft shadow on the scene.
    canvas.fill(box({0, 8, 1920, 7}, 0), metal(8, 15));
    canvas.fill(box({0, 20, 1920, 2}, 0), fade(gold, .45));
    canvas.fill(box({0, 0, 1920, 8}, 0), vertical(0, 8, {clear, fade(ink, .5)}));
    return canvas.done();
}

/// Keeps the top bar readable against any sky.
QImage shade() {
    Canvas canvas(64, 160);
    // The colour changes from top to bottom alone, so stretching the picture sideways does not
    // alter its look. It ends fully transparent and leaves no visible lower edge.
    canvas.fill(vertical(0, 160, {fade(ink, .75), fade(ink, .3), fade(ink, 0)}));
    return canvas.done();
}

/// Leaves room at the right for the level.
QImage vipBadge() {
    Canvas canvas(plate({150, 60}, {.colour = lacquer, .rimWidth = 3, .radius = 14}));
    // The word ends at x 86 of 150, which leaves 64 units free.
    canvas.place(word("VIP"), {10, 9, 76, 42});
    return canvas.done();
}

void furniture(Skins& skins) {
    skins.add("png.index.菜单底", DRAW(ledge()));
    skins.add("png.index.顶栏底", DRAW(shade()));
    skins.add("png.index.主公底",
              DRAW(plate({128, 96}, {.colour = wine, .rimWidth = 3, .radius = 14, .corners = 20, .opacity = .94})),
              {.grid = "28"});
    skins.add("png.index.资源底", DRAW(plate({96, 40}, {.colour = ink, .radius = 18, .sunken = true, .opacity = .85})),
              {.grid = "19"});
    skins.add("png.index.帅印", DRAW(medallion(emblem("seal"), lacquer)));
    skins.add("png.index.体力", DRAW(emblem("bun")));
    skins.add("png.dialog.icon.提醒", DRAW(emblem("🏮")));
    skins.add("png.dialog.icon.音效", DRAW(emblem("drum")));
    skins.add("png.dialog.icon.礼盒", DRAW(glowing(emblem("open chest"), 14, gold)));
    skins.add("png.index.提示底", DRAW(plate({48, 48}, {.colour = flame, .rimWidth = 3, .radius = 22})));
    skins.add("png.index.vip徽章", DRAW(vipBadge()));
    skins.add("png.index.btn.加号", DRAW(medallion(cast("plus"), jade, 72)));
    skins.add("png.index.更多箭头", DRAW(arrow(-90)));
    skins.add("png.index.任务标签", DRAW(word("每日任务")));
    skins.add("png.dialog.txt.退出提示", DRAW(word("主公留步，今日尚有这些事可做", {parchment, 44})));
}

void menu(Skins& skins) {
    // The name serves as both the end of the key and the caption on the button, so 武将 makes
    // png.index.btn.武将 and shows 武将. Renaming a caption therefore renames the skin too.
    const auto add = [&](const QString& name, const QString& motif, QColor ground) {
        skins.add("png.index.btn." + name, DRAW(menuButton(emblem(motif), name, ground)));
    };
    add("武将", "helmet", lacquer);
    add("背包", "pouch", teal);
    add("招募", "drum", amber);
    add("商城", "ingots", violet);
    add("好友", "jar", jade);
    add("奇遇", "fan", azure);
    add("征伐", "halberd", iron);
    add("战役", "swords", lacquer);
    add("活动", "🧧", amber);
    add("聊天", "horn", teal);
    add("装备", "armour", iron);
    add("道具", "gourd", jade);
    add("技能", "scroll", violet);
    add("设置", "taiji", iron);
    add("图鉴", "book", azure);
    add("攻略", "slips", teal);
    add("邀请", "pendant", lacquer);
    add("礼包码", "key", azure);
    add("膜拜", "furnace", violet);
    // Written out in full because this button has no motif: it passes an empty image where add
    // would look up an emblem.
    skins.add("png.index.btn.更多", DRAW(menuButton({}, "更多", teal)));
    add("七日礼", "chest", teal);
    add("充值", "ingot", lacquer);
    add("充值返话费", "ingots", violet);
    add("开服天天送", "🏮", wine);
    add("首充获大礼", "open chest", lacquer);
    // The closed chest is the first frame and the open one the second.
    skins.add("png.dialog.clip_box", DRAW(strip({onlineBox(false), onlineBox(true)})), {2});
}

void playerCard(Skins& skins) {
    const QString msg = "png.dialog.msg.";
    // Unlike the menu, this keeps key and caption apart, since they can differ: level shows 等级 and
    // 令牌2 shows 令牌. The wording can change here without touching the key.
    const auto row = [&](const QString& name, const QString& motif, const QString& text) {
        skins.add(msg + name, DRAW(labelled(emblem(motif), text)));
    };
    row("level", "seal", "等级");
    row("msgvip等级", "star", "VIP等级");
    row("元宝", "ingot", "元宝");
    row("铜钱", "coin", "铜钱");
    row("令牌2", "token", "令牌");
    row("争霸令", "swords", "争霸令");
    row("争霸积分", "pendant", "争霸积分");
    row("烽歌积分", "flag", "烽歌积分");
    // The four captions travel in one string, parted by spaces, and share one colour and size.
    skins.words(msg, "令牌全部恢复 令牌恢复时间 体力全部恢复 体力恢复时间", {parchment, 44});
    skins.add(msg + "个人信1", DRAW(word("个人信息")));
    skins.add(msg + "人物角色框", DRAW(cellBorder(gold)));
}

const Feature feature([](Skins& skins) {
    furniture(skins);
    menu(skins);
    playerCard(skins);
    skins.add("png.dialog.icon.vip", DRAW(word("VIP")));
    skins.add("png.dialog.icon.vip_1", DRAW(glowing(word("VIP"), 4, flame)));
    skins.words("png.dialog.icon.", "特权");
    skins.words("png.dialog.txt.", "贵宾特权 图鉴");
    skins.add("png.dialog.btn.btn_充值", DRAW(wordButton("充值", lacquer)));
    skins.add("png.index.btn.首充加倍返", DRAW(tag("首充加倍")));
    skins.add("png.dialog.btn.添加好友", DRAW(wordButton("添加好友", jade)));
    skins.add("png.dialog.btn.删除好友", DRAW(wordButton("删除好友", lacquer)));
    skins.add("png.dialog.btn.搜索", DRAW(wordButton("搜索", azure)));
    skins.add("png.dialog.btn.清屏", DRAW(wordButton("清屏")));
    skins.add("png.dialog.btn.checkbox_设置选择", DRAW(strip({toggle(false), toggle(true)})), {2});
    skins.add("png.dialog.icon.hero_108_pic", DRAW(fullFigure(figureOf("貂蝉"))));
});

} // namespace
} // namespace art
