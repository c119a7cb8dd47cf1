/*
 * Turns a character's name into the values that describe its look. A constant table, built once at
 * start-up, holds the known characters; `figureOf` copies a row from it, or throws dice made from
 * the name when there is none. The rows fill Figure by position, so their order is that of its
 * fields, and a row may stop early and leave the rest to the defaults. To set a late flag, the
 * flags before it have to be written out: the row with the eye patch spells out three times false
 * before its true.
 */
#include "kit/Cast.h"

#include "kit/Noise.h"

#include <map>

namespace art {
namespace {

using enum Garb;
using enum Hat;
using enum Temper;
using enum Weapon;

// The enums above are opened with `using enum`, but Beard is not; these aliases are what the table
// and the made-up looks call its values.
constexpr Beard shaven = Beard::None, moustache = Beard::Moustache, goatee = Beard::Goatee, flowing = Beard::Long,
                bushy = Beard::Bushy;
// `none` is a default-made QColor and therefore invalid, which `isValid()` tells apart from any
// real colour, even a black one. It fills the cape column of those who go without. Colours written
// in the table as one number are read as 0xRRGGBB and come out opaque: 0xc8503c is red 200, green
// 80, blue 60.
constexpr QColor black{0x30, 0x2c, 0x36}, white{0xe8, 0xe6, 0xdc}, yellow{0xe0, 0xb0, 0x24}, navy{0x26, 0x3c, 0x7c},
    silver{0xd0, 0xd8, 0xe2}, redHair{0x8c, 0x34, 0x1c}, none;

// Fills the same positions as a row of the table, with the scarf in the place of the cape and the
// hairstyle in that of the hat. Garb, gold plates, bare chin, calm temper, a build of .8 and a
// slightly lightened skin are the same for each lady; what follows the skin keeps Figure's
// defaults. A new field in the middle of Figure would shift these values as well as the rows
// below.
Figure lady(QColor dress, QColor scarf, Hat hair, Weapon held) {
    return {Gown, dress, gold, scarf, hair, shaven, held, Calm, .8, lit(fairSkin, .05)};
}

// clang-format off
const std::map<QString, Figure> cast{
    // garb, cloth, plates, cape, hat, beard, weapon, temper, build, skin, hair, on guard, flags, shield, patch, demon
    {"关羽", {HalfRobe, jade, gold, dim(jade, .3), Hood, flowing, Glaive, Stern, 1.1, 0xc8503c}},
    {"张飞", {Armour, black, iron, lacquer, Turban, bushy, Serpent, Fierce, 1.18, darkSkin, blackHair, true}},
    {"刘备", {HalfRobe, yellow, gold, jade, Topknot, goatee, Sword, Calm, 1, fairSkin}},
    {"赵云", {Armour, white, silver, azure, Winged, shaven, Spear, Stern, .95, fairSkin, blackHair, true}},
    {"马超", {Armour, teal, silver, white, Horned, shaven, Spear, Stern, 1, fairSkin, blackHair, false, true}},
    {"黄忠", {Armour, amber, gold, lacquer, Helmet, flowing, Bow, Stern, 1, tanSkin, greyHair}},
    {"诸葛亮", {Robe, white, gold, teal, Scholar, goatee, Fan, Calm, .95, fairSkin}},
    {"庞统", {Robe, wood, gold, dim(jade, .3), Hood, moustache, Staff, Calm, 1.05, darkSkin}},
    {"姜维", {Armour, jade, silver, lit(teal, .2), Topknot, shaven, Spear, Stern, .92, fairSkin}},
    {"魏延", {Armour, wine, bronze, jade, Horned, moustache, Glaive, Fierce, 1.08, 0xcc7854, blackHair, true}},
    {"关平", {HalfRobe, jade, steel, white, Turban, shaven, Sabre, Stern, .92}},
    {"马岱", {Armour, teal, steel, wood, Cap, moustache, Sabre, Stern, .96, tanSkin, blackHair, true}},
    {"廖化", {Tunic, jade, bronze, amber, Helmet, goatee, Spear, Stern, .98, tanSkin, greyHair}},
    {"周仓", {Bare, jade, iron, none, Cap, bushy, Glaive, Fierce, 1.1, darkSkin}},
    {"曹操", {HalfRobe, navy, gold, lacquer, Crown, goatee, Sword, Stern, 1.04, fairSkin}},
    {"司马懿", {Robe, black, gold, violet, Scholar, goatee, Fan, Stern, .95, fairSkin, 0x6a6670}},
    {"郭嘉", {Robe, azure, gold, white, Topknot, shaven, Scroll, Calm, .88, fairSkin}},
    {"张辽", {Armour, navy, steel, azure, Winged, moustache, Halberd, Stern, 1.02, tanSkin, blackHair, true, true}},
    {"夏侯惇", {Armour, navy, iron, violet, Helmet, goatee, Sabre, Stern, 1.06, tanSkin, blackHair, false, false, false, true}},
    {"许褚", {Bare, navy, bronze, none, Topknot, moustache, Mace, Fierce, 1.2}},
    {"典韦", {Armour, amber, iron, navy, Horned, bushy, Halberd, Fierce, 1.2, 0xc89058, redHair}},
    {"徐晃", {Armour, azure, steel, white, Hood, moustache, Axe, Stern, 1.06}},
    {"张郃", {Armour, violet, silver, navy, Winged, goatee, Spear, Calm, .94, fairSkin}},
    {"曹仁", {Armour, navy, bronze, azure, Helmet, bushy, Sword, Stern, 1.14, tanSkin, blackHair, true, false, true}},
    {"于禁", {Armour, black, steel, navy, Helmet, goatee, Sword, Stern, .98}},
    {"李典", {Tunic, azure, steel, navy, Topknot, moustache, Spear, Calm, .94}},
    {"孙权", {HalfRobe, lacquer, gold, yellow, Crown, bushy, Sword, Stern, 1, fairSkin, 0x54305c, true}},
    {"孙策", {Armour, lacquer, gold, flame, Turban, shaven, Spear, Fierce, 1, tanSkin, 0x4a2a1c, true}},
    {"周瑜", {HalfRobe, white, silver, lacquer, Topknot, shaven, Sword, Calm, .92, fairSkin, blackHair, true}},
    {"陆逊", {Robe, lacquer, gold, amber, Topknot, shaven, Sword, Stern, .9, fairSkin, 0x4a2a1c}},
    {"甘宁", {Bare, lacquer, gold, teal, Feathers, shaven, Sabre, Fierce, 1.02, tanSkin, redHair}},
    {"太史慈", {Armour, lacquer, steel, amber, Winged, goatee, Bow, Stern, 1.02}},
    {"吕蒙", {HalfRobe, white, bronze, wine, Hood, moustache, Sabre, Stern, 1}},
    {"黄盖", {Bare, wine, bronze, lacquer, Helmet, bushy, Mace, Stern, 1.1, tanSkin, greyHair, true}},
    {"周泰", {Armour, wine, iron, black, Horned, moustache, Sabre, Stern, 1.08, darkSkin, blackHair, true}},
    {"程普", {Armour, lacquer, bronze, wood, Helmet, flowing, Serpent, Calm, 1, tanSkin, greyHair}},
    {"韩当", {Tunic, lacquer, iron, amber, Cap, bushy, Bow, Stern, 1.02}},
    {"吕布", {Armour, black, gold, lacquer, Pheasant, shaven, Halberd, Stern, 1.12, tanSkin, blackHair, true}},
    {"董卓", {HalfRobe, violet, gold, wine, Crown, bushy, Sabre, Fierce, 1.22}},
    {"袁绍", {Armour, yellow, gold, violet, Winged, goatee, Sword, Calm, 1.02, fairSkin, blackHair, false, true}},
    {"张角", {Robe, yellow, gold, amber, Turban, flowing, Staff, Fierce, 1, tanSkin, greyHair}},
    {"华雄", {Armour, wine, iron, amber, Horned, bushy, Glaive, Fierce, 1.14}},
    {"颜良", {Armour, amber, bronze, lacquer, Winged, moustache, Glaive, Fierce, 1.1, tanSkin, blackHair, true}},
    {"文丑", {Armour, teal, iron, violet, Helmet, bushy, Serpent, Fierce, 1.12, darkSkin}},
    {"孟获", {Bare, amber, wood, jade, Feathers, bushy, Axe, Fierce, 1.2, darkSkin, redHair}},
    {"纪灵", {Armour, wood, steel, yellow, Helmet, moustache, Halberd, Stern, 1.04}},
    {"潘凤", {Armour, jade, bronze, rose, Winged, moustache, Axe, Calm, 1.12, tanSkin, blackHair, true}},
    {"貂蝉", lady(rose, violet, Loops, Fan)},
    {"甄姬", lady(azure, lit(violet, .4), Loops, Staff)},
    {"大乔", lady(lacquer, gold, Loops, Scroll)},
    {"小乔", lady(lit(teal, .45), rose, Buns, Fan)},
    {"孙尚香", lady(flame, jade, Buns, Bow)},
    {"主公", {Armour, lacquer, black, lacquer, Winged, shaven, Sword, Stern, 1, fairSkin, blackHair, true}},
    {"黄巾力士", {Bare, wood, wood, yellow, Turban, moustache, Mace, Fierce, 1.05}},
    {"黄巾术士", {Robe, dim(parchment, .35), gold, yellow, Scholar, goatee, Staff, Stern, .88}},
    {"黄巾渠帅", {HalfRobe, amber, iron, yellow, Turban, bushy, Sabre, Fierce, 1.1}},
    {"西凉铁骑", {Armour, wood, iron, black, Horned, moustache, Spear, Stern, 1.02, darkSkin, blackHair, true}},
    {"长枪兵", {Tunic, lacquer, iron, none, Cap, shaven, Spear, Stern, .9}},
    {"弓弩手", {Tunic, dim(jade, .2), wood, none, Hood, shaven, Bow, Stern, .88}},
    {"刀盾兵", {Tunic, navy, iron, none, Helmet, moustache, Sabre, Stern, 1, tanSkin, blackHair, true, false, true}},
    {"水军都尉", {Tunic, teal, steel, azure, Turban, goatee, Halberd, Stern, .98}},
    {"守关老卒", {Tunic, wood, black, wine, Cap, flowing, Spear, Calm, .9, tanSkin, greyHair}},
    {"蚩尤", {Armour, wine, black, flame, Horned, bushy, Axe, Fierce, 1.2, 0x687c94, lacquer, false, true, false, false, true}},
};
// clang-format on

} // namespace

// Tells whether `figureOf` would read the table for this name or make a look up. The match is
// exact, so a stray space is enough to miss.
bool isInCast(const QString& name) {
    return cast.contains(name);
}

Figure figureOf(const QString& name) {
    // The row is returned by value: a caller may change its copy without touching the table, which
    // is constant and shared by all calls.
    if (const auto known = cast.find(name); known != cast.end())
        return known->second;
    // The name is all that the dice are given, so nothing else about the character can sway the
    // look.
    Dice dice(name);
    // The values in braces are worked out from left to right, so each field gets its own throw in
    // turn. Moving a field, or adding a throw before others, gives the later fields different
    // throws and changes the look of characters who are not in the table. Armour stands twice
    // among the four garbs to make it twice as likely as either of the others. Skin, hair, flags,
    // shield, patch and demon are not thrown for and keep their defaults, and the cape is always a
    // real colour, never `none`.
    return {.garb = dice.oneOf({Armour, Armour, HalfRobe, Tunic}),
            .cloth = dice.oneOf({lacquer, jade, navy, teal, violet, amber, black}),
            .plates = dice.oneOf({steel, iron, bronze, gold}),
            .cape = dice.oneOf({lacquer, azure, white, wine, yellow}),
            .hat = dice.oneOf({Helmet, Winged, Horned, Hood, Topknot}),
            .beard = dice.oneOf({shaven, moustache, goatee, flowing, bushy}),
            .weapon = dice.oneOf({Spear, Glaive, Halberd, Axe, Sword, Sabre, Bow}),
            .temper = dice.oneOf({Stern, Fierce}),
            .build = dice.between(.92, 1.14),
            .onGuard = dice.below(2) == 0};
}

} // namespace art
