#pragma once

#include <functional>

/// What the client runs in.
struct Host {
    /// Ends the application with an exit code.
    std::function<void(int)> exit;
    /// The embedding page's "closeGame". An installed application has no page.
    std::function<void()> closeGame;

    bool isApp() const { return !closeGame; }
};
