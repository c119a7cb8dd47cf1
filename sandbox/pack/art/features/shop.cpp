/*
 * Registers two monthly card captions, given as one space-separated string.
 */
#include "skins/Skins.h"

namespace art {
namespace {

const Feature feature([](Skins& skins) { skins.words("png.dialog.txt.", "超值月卡 至尊月卡"); });

} // namespace
} // namespace art
