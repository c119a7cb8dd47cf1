/*
 * Draws the login screen's logo and the border beside the stage, and adds them with the landscapes
 * and buttons of that screen.
 */
#include "skins/Skins.h"

namespace art {
namespace {

QImage logo() {
    Canvas canvas(900, 360);
    canvas.glow({450, 180}, 180, fade(flame, .75));
    // The box is centred on the axis at 450, so the tilted halberd and its mirror image cross in
    // the middle.
    canvas.bothSides(450, [&] { canvas.place(turned(emblem("halberd"), 20), {210, 0, 480, 360}); });
    canvas.fill(tapered(path("M30 232 C250 150 560 230 876 140"), 10, 170, 0), fade(dim(lacquer, .3), .92));
    canvas.fill(tapered(path("M90 284 C300 240 560 300 820 232"), 0, 16, 0), fade(lacquer, .9));
    canvas.bothSides(450, [&] { canvas.at({130, 272}, 0, 1.5, [&] { cloud(canvas); }); });
    canvas.place(shadowed(outlined(word("玄甲烽歌", {.size = 190}), 2, bronze), 10), {60, 62, 780, 236});
    canvas.place(plate({54, 92}, {.colour = lacquer, .radius = 6}), {826, 56, 54, 92});
    // Painted after the small plate, whose box it fits with a margin of 8 at the sides and 10
    // above and below.
    canvas.fill(glyphsIn(upright("三国"), {834, 66, 38, 72}), ivory);
    return canvas.done();
}

/// What shows beside the stage on a screen of another shape.
QImage border() {
    Canvas canvas(1280, 720);
    // The radius of 900 exceeds the distance to the corners, about 734, so the gradient is still
    // changing there. The fill covers the whole canvas, which a .jpg needs, as it has no
    // transparency.
    canvas.fill(radial({640, 360}, 900, {wine, dim(wine, .55), ink}));
    scales(canvas, canvas.area(), 64, fade(bronze, .14));
    // Both bands keep 14 units from their edge: 686 + 20 = 706 of 720.
    for (double y : {14, 686})
        fret(canvas, {6, y, 1274, 20}, fade(bronze, .55));
    return canvas.done();
}

const Feature feature([](Skins& skins) {
    skins.add("ui/game/scene_common_login.jpg", DRAW(landscape({Site::Wall, Sky::Dusk, "login"})));
    skins.add("ui/game/scene_border.jpg", border);
    skins.add("jpg.dialog.服务器列表", DRAW(landscape({Site::River, Sky::Dusk, "servers"})));
    skins.add("png.comp.logo", logo);
    skins.add("png.dialog.btn.进入游戏", DRAW(ribbon("进入游戏", lacquer, {480, 126})));
    skins.add("png.dialog.btn.随机", DRAW(medallion(emblem("🎲"), jade, 108)));
    skins.add("png.dialog.btn.更换服务器", DRAW(wordButton("更换服务器", azure)));
    skins.add("png.dialog.btn.更换账号", DRAW(wordButton("更换账号", azure)));
});

} // namespace
} // namespace art
