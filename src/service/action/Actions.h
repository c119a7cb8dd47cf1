/*
 * Gives each server module its own façade and gathers them in one object, all over the same
 * connection. A call goes from the chosen façade through `Facade::request` to that connection, so
 * this class adds no logic of its own.
 */
#pragma once

#include "service/action/BonusActions.h"
#include "service/action/HoldingActions.h"
#include "service/action/ModeActions.h"
#include "service/action/PlayerActions.h"

/// Every server call, by module: `App::action->hero.buy(id, {shown, [this] { redraw(); }})`.
class Actions {
    // Has to stay above the façades: members are initialised in declaration order, and every
    // initialiser below reads this reference.
    RtmfpConnection& connection;

public:
    explicit Actions(RtmfpConnection& connection) : connection(connection) {}

    AdventureAction adventure{connection};
    BattleAction battle{connection};
    BloodyAction bloody{connection};
    CelebrationAction celebration{connection};
    ChallengeAction challenge{connection};
    CommandAction command{connection};
    EquipAction equip{connection};
    FestivityAction festivity{connection};
    // `friend` is a keyword, hence the underscore; the module on the wire is still "friend".
    FriendAction friend_{connection};
    HeroAction hero{connection};
    InviteAction invite{connection};
    IssueAction issue{connection};
    ItemAction item{connection};
    LadderAction ladder{connection};
    MessageAction message{connection};
    PartnerAction partner{connection};
    PassportAction passport{connection};
    PieceAction piece{connection};
    PlayerAction player{connection};
    QualifierAction qualifier{connection};
    ReportAction report{connection};
    SettingAction setting{connection};
    SkillAction skill{connection};
    StickAction stick{connection};
    TaobaoAction taobao{connection};
    TechAction tech{connection};
    WorldbossAction worldboss{connection};
    WorshipAction worship{connection};
};
