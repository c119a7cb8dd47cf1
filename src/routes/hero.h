#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

struct HeroListArgs {
    int tabId = 0;
    WayBack back;

    static HeroListArgs from(const Value& params) { return {params["tabId"].toInt()}; }
};

struct HeroShipInfoArgs {
    /// Whose line-up; without one, the player's. The detail needs this or `heroId`.
    Ref<PassportVO> passport;
    /// An owned hero's key, or an entry of `stagefighter`; without one, the first of the line-up.
    Value heroId;
    /// Runs when the detail is closed by its own close.
    Callback<> callback;

    static HeroShipInfoArgs from(const Value& params) {
        // Parameters that name no hero still open the detail, which no parameters at all do not.
        return {.heroId = params["heroId"].truthy() ? params["heroId"] : params.isObject() ? Value("") : Value()};
    }
};

struct HeroShipChangeArgs {
    /// "上阵", "支援" or "传功": the mode, and the label of every row's button.
    QString btnName;
    /// The line-up position, from 0.
    int pos = 0;
    /// An owned hero to leave out.
    QString heroId;
    /// Lists the line-up and its partners too.
    bool selectNoStage = false;
    /// Lists only heroes with experience.
    bool exp = false;
    /// Gets the chosen hero's key: at once for "传功", else when the server has confirmed.
    Callback<const QString&> callback;
};

struct HeroInfoArgs {
    /// A static record's id.
    QString heroId;
    /// 0 information, 1 bonds, 2 sources.
    int tabId = 0;
    bool soul = false;

    static HeroInfoArgs from(const Value& params) {
        return {params["heroId"].text(), params["tabId"].toInt(), params["soul"].truthy()};
    }
};

/// Opens a popup that changes one owned hero.
struct OwnedHeroArgs {
    QString heroId;
    /// The opener's redraw.
    Callback<> callback;

    static OwnedHeroArgs from(const Value& params) { return {params["heroId"].text()}; }
};

struct HeroUpgradeResultArgs {
    QString heroId;
    Ref<TrainingVO> training;
    /// Runs when the result has been kept or dropped.
    Callback<> callback;
};

ROUTE(HeroListView, "hero.HeroListView", HeroListArgs);
ROUTE(HeroShipInfoView, "hero.HeroShipInfoView", HeroShipInfoArgs);
ROUTE(HeroShipChangeView, "hero.HeroShipChangeView", HeroShipChangeArgs);
ROUTE(HeroInfoView, "hero.HeroInfoView", HeroInfoArgs);
ROUTE(HeroUpgradeView, "hero.HeroUpgradeView", OwnedHeroArgs);
ROUTE(HeroUpgradeResultView, "hero.HeroUpgradeResultView", HeroUpgradeResultArgs);
ROUTE(HeroTransferView, "hero.HeroTransferView", OwnedHeroArgs);
ROUTE(HeroSoulBreakUpView, "hero.HeroSoulBreakUpView", OwnedHeroArgs);
ROUTE(HeroStageUpView, "hero.HeroStageUpView", OwnedHeroArgs);
