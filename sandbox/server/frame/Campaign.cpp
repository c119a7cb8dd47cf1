/*
 * Switches campaigns on and off in the realm's shared state and tells the code that registered for
 * them. A campaign runs while its number in `campaign` is 1, which orderCampaign() writes and
 * campaignRuns() reads.
 */
#include "server/frame/Campaign.h"

namespace sandbox {
namespace {

auto& followers() {
    // A static inside the function exists by its first use, so followers defined as globals can
    // register in any order of initialisation.
    static std::map<QString, void (*)(Turn&, CampaignOrder)> all;
    return all;
}

} // namespace

CampaignFollower::CampaignFollower(const QString& campaignId, void (*follow)(Turn&, CampaignOrder)) {
    // emplace() keeps the first follower of an id and ignores later ones.
    followers().emplace(campaignId, follow);
}

bool campaignRuns(const Turn& turn, const QString& campaignId) {
    return numberIn(turn.server().campaign, campaignId) == 1;
}

Ref<CampaignVO> enterCampaign(const Turn& turn, const QString& campaignId) {
    const auto campaign = turn.find<CampaignVO>(campaignId);
    turn.require(campaignRuns(turn, campaignId), "活动尚未开始");
    turn.require(turn.player().level >= campaign->precon, "等级不足");
    return campaign;
}

void orderCampaign(Turn& turn, const QString& name, const QString& campaignId) {
    static const std::map<QString, CampaignOrder> orders{{"campaign_prepare", CampaignOrder::Prepare},
                                                         {"campaign_start", CampaignOrder::Start},
                                                         {"campaign_refresh", CampaignOrder::Refresh}};
    if (!orders.contains(name))
        return;
    const CampaignOrder order = orders.at(name);
    const auto campaign = turn.find<CampaignVO>(campaignId);
    // A refresh leaves the running state alone. The number is written before the follower is
    // called, so that it sees the new state.
    if (order != CampaignOrder::Refresh)
        put(turn.server().campaign, campaign->id, order == CampaignOrder::Start ? 1 : 0);
    if (const auto follower = followers().find(campaign->id); follower != followers().end())
        follower->second(turn, order);
}

} // namespace sandbox
