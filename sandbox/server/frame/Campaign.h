#pragma once

#include "server/frame/Turn.h"

// The arena seats, the tournament and the world boss. They run from the server's opening, whatever the hour, until
// the developer console says otherwise.
namespace sandbox {

/// The console's "准备" stops a campaign, "开" runs it and "刷" moves it on by a beat.
enum class CampaignOrder { Prepare, Start, Refresh };

/// Defining one has `follow` called after each order for that campaign, once its state has been set.
struct CampaignFollower {
    CampaignFollower(const QString& campaignId, void (*follow)(Turn&, CampaignOrder));
};

bool campaignRuns(const Turn& turn, const QString& campaignId);
/// The record of a campaign that runs and whose level the player has; otherwise a refusal.
Ref<CampaignVO> enterCampaign(const Turn& turn, const QString& campaignId);
/// Carries out "campaign_prepare", "campaign_start" or "campaign_refresh", and ignores any other name.
void orderCampaign(Turn& turn, const QString& name, const QString& campaignId);

} // namespace sandbox
