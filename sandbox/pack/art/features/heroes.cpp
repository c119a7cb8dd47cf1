/*
 * Draws the hero pictures: portraits to choose from, recruiting cards, a folding screen,
 * silhouettes and several labelled buttons and backgrounds. starter and recruitCard look a hero up
 * by name through figureOf, so the same name decides who appears. feature registers the results
 * and pairs the two states of each starter into a strip.
 */
#include "skins/Skins.h"

namespace art {
namespace {

QImage starter(const QString& name, bool selected) {
    Canvas canvas(204, 204);
    // The margin of 9 leaves room around the cell for the selection frame, which spans the whole
    // canvas. The border comes last, so it stays visible over the portrait and that frame.
    const QRectF cell = inset(canvas.area(), 9);
    canvas.place(cellGround(selected ? gradeColour(1) : iron), inset(cell, 5));
    // The strength of the iron tone is 0 for a selected hero, which leaves the colours as they
    // are, and .45 for the others, which look dulled beside it.
    canvas.place(toned(bust(figureOf(name)), iron, selected ? 0 : .45), inset(cell, 5));
    if (selected)
        canvas.place(selection({204, 204}), canvas.area());
    canvas.place(cellBorder(selected ? gold : bronze), cell);
    return canvas.done();
}

QImage recruitCard(Site site, Sky sky, const QString& hero) {
    // The hero's name also goes into the scene's description. The figure's box is centred on the
    // card: 35 + 380 / 2 = 225, half of 450.
    return sceneCard({site, sky, hero}, {450, 690}, fullFigure(figureOf(hero)), {35, 80, 380, 475});
}

/// Two open leaves, behind which the icons of the technologies show.
QImage foldingScreen() {
    Canvas canvas(360, 195);
    // The coordinates describe the left leaf, and the axis at 180 gives the right one. The feet
    // come first so that the frame covers their tops.
    canvas.bothSides(180, [&] {
        for (double x : {20, 160})
            canvas.solid(box({x - 5, 168, 14, 24}, 3), wine);
        canvas.wire(box({10, 10, 164, 164}, 6), 12, mix(wood, lacquer, .5));
        canvas.wire(box({17, 17, 150, 150}, 3), 2.5);
        cornerPieces(canvas, {4, 4, 176, 176}, 34);
    });
    return canvas.done();
}

const Feature feature([](Skins& skins) {
    for (const auto& hero : {std::pair{"7", "陆逊"}, {"18", "典韦"}, {"95", "姜维"}})
        skins.add(QString("png.index.btn.radio_") + hero.first,
                  DRAW(strip({starter(hero.second, false), starter(hero.second, true)})), {2});
    const auto nobody = [] { return silhouette(fullFigure({.cape = lacquer, .hat = Hat::Winged}), fade(ink, .85)); };
    skins.add("png.index.image", nobody);
    skins.add("png.dialog.icon.shadow", DRAW(glowing(silhouette(bust({}), dim(umber, .4)), 4, bronze)));
    skins.add("png.index.level_bg", DRAW(pedestal(bronze)));
    skins.add("png.dialog.点将台", DRAW(sceneCard({Site::Camp, Sky::Dusk, "muster"}, {645, 861})));
    skins.add("png.index.pingfeng", foldingScreen);
    skins.add("png.dialog.btn.一键换装", DRAW(wordButton("一键换装")));
    skins.add("png.dialog.btn.图鉴", DRAW(wordButton("图鉴", jade)));
    skins.add("png.dialog.btn.技能合成", DRAW(wordButton("技能合成")));
    skins.add("jpg.dialog.合成", DRAW(landscape({Site::Peaks, Sky::Night, "merge"})));

    skins.add("png.dialog.招募背景_2", DRAW(recruitCard(Site::Wilds, Sky::Day, "太史慈")));
    skins.add("png.dialog.招募背景_3", DRAW(recruitCard(Site::Grove, Sky::Dawn, "诸葛亮")));
    skins.add("png.dialog.将星汇聚", DRAW(recruitCard(Site::Peaks, Sky::Spirit, "吕布")));
    skins.add("png.dialog.btn.btn_再抽一次", DRAW(wordButton("再抽一次")));
    skins.add("jpg.dialog.奇遇背景_1", DRAW(landscape({Site::Peaks, Sky::Spirit, "stars"})));
    skins.add("png.dialog.充值背景", DRAW(window(wine, .92)), {.grid = "64"});
    skins.add("png.dialog.登入底板",
              DRAW(plate({160, 160}, {.colour = wine, .rimWidth = 3, .corners = 29, .opacity = .85})), {.grid = "32"});
});

} // namespace
} // namespace art
