/*
 * Keeps the client's settings text on the player without looking inside it.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

void save(Call& call) {
    call.player().userconfig = call.text(0);
}

const Module setting("setting", {.calls = {{"save", save}}});

} // namespace
} // namespace sandbox
