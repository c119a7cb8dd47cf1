#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

struct GameFrontArgs {
    /// The first showing after login, which goes on to the event screen.
    bool init = false;

    static GameFrontArgs from(const Value& params) { return {params == "init"}; }
};

struct UnlockDialogArgs {
    Ref<DialogVO> unlock;
    /// Runs when the animation has ended.
    Callback<> func;
};

ROUTE(GameFrontView, "GameFrontView", GameFrontArgs);
ROUTE(UnlockDialogView, "index.UnlockDialogView", UnlockDialogArgs);
ROUTE(PersonalInfoView, "index.PersonalInfoView", NoArgs);
