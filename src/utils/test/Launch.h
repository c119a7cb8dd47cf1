#pragma once

#include "utils/test/Entry.h"

/// Runs an entry class in a desktop window until it exits. The command line is `[--root DIR] [key=value…]`.
int launch(int argc, char** argv, const std::function<std::shared_ptr<Test>(Host)>& makeEntry);
