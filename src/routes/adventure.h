#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

struct AdventureHubArgs {
    double scroll = 0;
    /// The position of a card to highlight.
    std::optional<int> id;
    WayBack back;

    /// A number, a text that reads as one (as dialog records carry it), or an object with `scroll` and `id`.
    static AdventureHubArgs from(const Value& params) {
        if (params.isText())
            return {orZero(toNumber(params.text()))};
        return {orZero((params.isNumber() ? params : params["scroll"]).toNumber()),
                params["id"].isNumber() ? std::optional(params["id"].toInt()) : std::nullopt};
    }
};

struct QualifierRuleArgs {
    /// The rule picture: an asset's name or a path.
    QString skin;
};

struct PlayerInfoArgs {
    QString seatId;
};

struct WorshipInfoArgs {
    /// "worship_member", "worship_boss" or a chest's step.
    QString id;
};

struct AdventureGameArgs {
    Ref<AdventureGameVO> game;
};

struct LuckySelectArgs {
    /// The slot's present digit.
    int value = 0;
    /// Gets the index of the chosen cell.
    Callback<int> callback;
};

ROUTE(AdventureView, "adventure.AdventureView", AdventureHubArgs);
ROUTE(ActivityView, "adventure.ActivityView", AdventureHubArgs);
ROUTE(QualifierRuleView, "adventure.QualifierRuleView", QualifierRuleArgs);
ROUTE(BloodyView, "adventure.BloodyView", NoArgs);
ROUTE(WorldBossView, "adventure.WorldBossView", NoArgs);
ROUTE(QualifierView, "adventure.QualifierView", NoArgs);
ROUTE(QualifierResultView, "adventure.QualifierResultView", NoArgs);
ROUTE(QualifierTopView, "adventure.QualifierTopView", NoArgs);
ROUTE(QualifierShopView, "adventure.QualifierShopView", NoArgs);
ROUTE(ChallengeView, "adventure.ChallengeView", NoArgs);
ROUTE(PlayerInfoView, "adventure.PlayerInfoView", PlayerInfoArgs);
ROUTE(WorshipView, "adventure.WorshipView", NoArgs);
ROUTE(WorshipInfoView, "adventure.WorshipInfoView", WorshipInfoArgs);
ROUTE(AdventureGameView, "adventure.AdventureGameView", AdventureGameArgs);
ROUTE(LuckyView, "adventure.LuckyView", NoArgs);
ROUTE(VoteRewardView, "adventure.VoteRewardView", NoArgs);
ROUTE(NewLuckyView, "adventure.NewLuckyView", NoArgs);
ROUTE(LuckySelectView, "adventure.LuckySelectView", LuckySelectArgs);
ROUTE(LuckyRewardView, "adventure.LuckyRewardView", NoArgs);
ROUTE(TreeView, "adventure.TreeView", NoArgs);
ROUTE(CallbackGiftView, "adventure.CallbackGiftView", NoArgs);
ROUTE(TaoBaoView, "adventure.TaoBaoView", NoArgs);
