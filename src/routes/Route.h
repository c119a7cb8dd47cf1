#pragma once

#include "base/Lifetime.h"
#include "base/Value.h"

#include <any>

// A route is a screen's address: its class path and the struct that opens it. Screens open each other through
// routes and never include each other. A struct that data records can fill has `static Args from(const Value&)`,
// which only the panel table calls.

template <class View>
struct Route;

template <class View>
using ArgsOf = typename Route<View>::Args;

#define ROUTE(View, classPath, ArgsType)                                                                               \
    class View;                                                                                                        \
    template <>                                                                                                        \
    struct Route<View> {                                                                                               \
        static constexpr const char* path = classPath;                                                                 \
        using Args = ArgsType;                                                                                         \
    }

struct NoArgs {};

/// A screen together with what it is to be opened with.
struct Screen {
    QString path;
    /// The route's struct, a data record's `params` (a Value), or nothing.
    std::any args;

    template <class View>
    static Screen of(ArgsOf<View> args = {}) {
        return {Route<View>::path, std::move(args)};
    }
    template <class View>
    bool is() const {
        return path == QLatin1String(Route<View>::path);
    }
    explicit operator bool() const { return !path.isEmpty(); }
};

/// Where a screen's close button leads instead of the main screen. Argument structs hold it as `back`.
struct WayBack {
    Screen screen;
    Callback<> then;
};
