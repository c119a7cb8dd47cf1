#pragma once

#include <QRgb>

/// The game's text colours and sizes, and the skins that many layouts name.
namespace theme {

inline constexpr QRgb parchment = 0xf3e6c8;
inline constexpr QRgb gold = 0xffd66b;
inline constexpr QRgb jade = 0x7fe08a;
inline constexpr QRgb red = 0xff6a55;
inline constexpr QRgb sky = 0x8fd0ff;
inline constexpr QRgb white = 0xffffff;
inline constexpr QRgb faint = 0xb3a486;
inline constexpr QRgb ink = 0x1a0f0a;

// Text sizes, smallest first.
inline constexpr int console = 15; // the developer console
inline constexpr int tiny = 16;
inline constexpr int small = 19;
inline constexpr int caption = 20; // a name on a small cell, the version line
inline constexpr int body = 22;
inline constexpr int text = 24; // descriptions and the labels beside them
inline constexpr int large = 26;
inline constexpr int name = 28;    // a name in a row
inline constexpr int heading = 30; // headings and names on plates
inline constexpr int title = 32;
inline constexpr int big = 34;
inline constexpr int banner = 36;
inline constexpr int headline = 38;
inline constexpr int huge = 40;    // figures that stand out, the ticker
inline constexpr int display = 42; // a recruit's name
inline constexpr int poster = 50;  // the campaign's upright brush lettering

inline constexpr const char* verticalBar = "png.comp.vscroll";
inline constexpr const char* horizontalBar = "png.comp.hscroll";
/// A plate for labels.
inline constexpr const char* nameStrip = "png.dialog.名称底板";

/// Makes these the defaults of every control.
void apply();

} // namespace theme
