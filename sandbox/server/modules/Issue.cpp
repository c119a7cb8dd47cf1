/*
 * Stores the two contact texts a player sends, replacing any earlier ones.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

void saveContact(Call& call) {
    call.player().issueqq = call.text(0);
    call.player().issuephone = call.text(1);
}

const Module issue("issue", {.calls = {{"contract", saveContact}}});

} // namespace
} // namespace sandbox
