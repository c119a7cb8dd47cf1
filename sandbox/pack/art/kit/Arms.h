#pragma once

#include "kit/Canvas.h"

namespace art {

enum class Weapon { None, Spear, Serpent, Glaive, Halberd, Axe, Mace, Staff, Sword, Sabre, Bow, Fan, Scroll };

/// Pole arms reach from the ground to above the head.
bool isPoleArm(Weapon weapon);
/// Draws the weapon upright, gripped at the origin, at the scale of a figure. `butt` is a pole's length below the grip.
void drawWeapon(Canvas& canvas, Weapon weapon, QColor accent, double butt = 190);

} // namespace art
