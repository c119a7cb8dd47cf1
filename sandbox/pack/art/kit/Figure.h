#pragma once

#include "kit/Arms.h"

namespace art {

enum class Garb { Armour, HalfRobe, Tunic, Bare, Robe, Gown };
enum class Hat { Helmet, Winged, Horned, Pheasant, Hood, Turban, Scholar, Crown, Topknot, Cap, Feathers, Buns, Loops };
enum class Beard { None, Moustache, Goatee, Long, Bushy };
enum class Temper { Stern, Fierce, Calm };

inline constexpr QColor fairSkin{0xf6, 0xd8, 0xbc}, tanSkin{0xe6, 0xb4, 0x88}, darkSkin{0xa8, 0x72, 0x4e},
    blackHair{0x26, 0x1e, 0x24}, greyHair{0xd4, 0xd2, 0xcc};

/// How a character looks.
struct Figure {
    Garb garb = Garb::Armour;
    QColor cloth = lacquer;
    QColor plates = steel;
    /// Also the colour of plumes and sashes. Invalid for no cape.
    QColor cape;
    Hat hat = Hat::Helmet;
    Beard beard = Beard::None;
    Weapon weapon = Weapon::Spear;
    Temper temper = Temper::Stern;
    /// The width of the body, from 0.8 to 1.2.
    double build = 1;
    QColor skin = tanSkin;
    QColor hair = blackHair;
    /// A pole arm is held across the body, a blade lowered.
    bool onGuard = false;
    bool backFlags = false;
    bool shield = false;
    bool eyePatch = false;
    bool demon = false;

    QColor accent() const { return cape.isValid() ? cape : lacquer; }
};

/// 400 × 500, facing right, with the feet at (200, 480).
QImage fullFigure(const Figure& figure);
/// Head and shoulders on a transparent square.
QImage bust(const Figure& figure, int size = 180);

} // namespace art
