#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

/// What the bag hands to the screen that a dialog record names, whichever screen that is.
struct Jump {
    Value params;
    Ref<ZitemVO> zitem;
    WayBack back;
};

/// A route's struct, made from whatever a Screen holds. Each struct takes those parts of a Jump that it has.
template <class Args>
Args argsFrom(const std::any& given) {
    if (const auto* args = std::any_cast<Args>(&given))
        return *args;
    const auto* params = std::any_cast<Value>(&given);
    const auto* jump = std::any_cast<Jump>(&given);
    if (jump)
        params = &jump->params;

    Args args{};
    if constexpr (requires { Args::from(*params); })
        if (params)
            args = Args::from(*params);
    // Only an object of parameters can carry more.
    if (!jump || !(params->isObject() || params->isNothing()))
        return args;
    if constexpr (requires { args.zitem; })
        args.zitem = jump->zitem;
    if constexpr (requires { args.back; })
        args.back = jump->back;
    return args;
}
