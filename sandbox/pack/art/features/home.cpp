#include "skins/Skins.h"

namespace art {
namespace {

QImage onlineBox(bool ready) {
    Canvas canvas(156, 156);
    if (ready)
        canvas.place(radiance(156), canvas.area());
    canvas.place(emblem(ready ? "open chest" : "chest"), inset(canvas.area(), 20));
    return canvas.done();
}

QImage toggle(bool on) {
    Canvas canvas(plate({150, 66}, {.colour = on ? jade : ink, .rimWidth = 3, .radius = 30, .sunken = true}));
    canvas.place(medallion({}, on ? gold : iron), {on ? 85.0 : 1.0, 1, 64, 64});
    canvas.place(word(on ? "开" : "关", {on ? ivory : steel}), {on ? 30.0 : 82.0, 14, 38, 38});
    return canvas.done();
}

void menu(Skins& skins) {
    const auto add = [&](const QString& name, const QString& motif, QColor ground) {
        skins.add("png.index.btn." + name, DRAW(menuButton(emblem(motif), name, ground)));
    };
    add("七日礼", "chest", teal);
    add("充值", "ingot", lacquer);
    add("充值返话费", "ingots", violet);
    add("开服天天送", "🏮", wine);
    add("首充获大礼", "open chest", lacquer);
    skins.add("png.dialog.clip_box", DRAW(strip({onlineBox(false), onlineBox(true)})), {2});
}

void playerCard(Skins& skins) {
    const QString msg = "png.dialog.msg.";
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
    skins.words(msg, "令牌全部恢复 令牌恢复时间 体力全部恢复 体力恢复时间", {parchment, 44});
    skins.add(msg + "个人信1", DRAW(word("个人信息")));
    skins.add(msg + "人物角色框", DRAW(cellBorder(gold)));
}

const Feature feature([](Skins& skins) {
    menu(skins);
    playerCard(skins);
    skins.add("png.dialog.icon.vip", DRAW(word("VIP")));
    skins.add("png.dialog.icon.vip_1", DRAW(glowing(word("VIP"), 4, flame)));
    skins.words("png.dialog.icon.", "特权");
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
