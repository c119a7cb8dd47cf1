#pragma once

#include "db/RecordTypes.h"

class Panel;

// A screen's way to the tutorial arrow and the empty-list hint. Before the first login neither exists, and these do
// nothing.
namespace Guidance {

/// Call it after open(), and again after rebuilding the content. True if the tutorial's current step is on this screen.
bool initTask(Panel& panel);
/// During a guided task, shows the main screen, where the tutorial goes on.
void resumeOnMainScreen();
/// Call it after each refill of the list, with whether it is empty.
void showTip(const Ref<TipVO>& tip, bool show, Panel& panel);

} // namespace Guidance
