/*
 * Enters the adventure screens into the panel table, called once from registerScreens. The headers
 * are included here and not in Screens.h, so a change to one of these views does not rebuild the
 * other features. A new view needs both its header above and its name in one of the lists below.
 */
#include "game/gamefront/adventure/AdventureGameView.h"
#include "game/gamefront/adventure/AdventureView.h"
#include "game/gamefront/adventure/CallbackGiftView.h"
#include "game/gamefront/adventure/ChallengeView.h"
#include "game/gamefront/adventure/LuckyRewardView.h"
#include "game/gamefront/adventure/LuckySelectView.h"
#include "game/gamefront/adventure/LuckyView.h"
#include "game/gamefront/adventure/NewLuckyView.h"
#include "game/gamefront/adventure/PlayerInfoView.h"
#include "game/gamefront/adventure/QualifierResultView.h"
#include "game/gamefront/adventure/QualifierRuleView.h"
#include "game/gamefront/adventure/QualifierShopView.h"
#include "game/gamefront/adventure/QualifierTopView.h"
#include "game/gamefront/adventure/QualifierView.h"
#include "game/gamefront/adventure/TaoBaoView.h"
#include "game/gamefront/adventure/TreeView.h"
#include "game/gamefront/adventure/VoteRewardView.h"
#include "game/gamefront/adventure/WorldBossView.h"
#include "game/gamefront/adventure/WorshipInfoView.h"
#include "game/gamefront/adventure/WorshipView.h"
#include "game/gamefront/adventure/bloody/BloodyView.h"
#include "utils/test/Screens.h"

void screens::addAdventure(PanelTable& table) {
    // ActivityView has no header of its own above; its declaration comes in with one of the
    // others.
    table.add<AdventureView, ActivityView, QualifierRuleView>();
    table.add<BloodyView, WorldBossView, WorshipView, WorshipInfoView, TreeView, CallbackGiftView, TaoBaoView>();
    // The qualifier screens are spread over three of these calls, so look through all of them
    // before adding one.
    table.add<QualifierShopView>();
    table.add<ChallengeView, PlayerInfoView, QualifierView, QualifierResultView, QualifierTopView>();
    table.add<AdventureGameView, LuckyView, VoteRewardView, NewLuckyView, LuckySelectView, LuckyRewardView>();
}
