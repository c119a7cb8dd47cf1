/*
 * Adds one check mark, a six-point polygon in vivid jade, to the skins.
 */
#include "skins/Skins.h"

namespace art {
namespace {

Path tick() {
    Path shape;
    shape.addPolygon(QPolygonF({{6, 54}, {22, 40}, {40, 60}, {80, 12}, {96, 26}, {40, 92}}));
    // addPolygon leaves the outline open; this joins the last point to the first.
    shape.closeSubpath();
    return shape;
}

const Feature feature([](Skins& skins) { skins.add("png.dialog.icon.对勾", DRAW(symbol(tick(), vivid(jade)))); });

} // namespace
} // namespace art
