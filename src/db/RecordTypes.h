/*
 * Keeps two lists that pair a record type with its alias, and expands both at the end into forward
 * declarations. DataBase::aliases() expands the same lists to build the table that load() hands to
 * amf::Reader, and StaticRecords.cpp expands the first one to define its types. A new row
 * therefore reaches the declaration, the alias table and, in the static list, the DEFINE_RECORD
 * line without an edit at those places; the body of the struct still has to be written. Some
 * record types stand outside both lists and are declared by hand after the expansions.
 */
#pragma once

// Every record type with its alias on the wire. Including this header declares them all, and the checked pointers
// and lists that hold them.

#include "base/Checked.h"

// X is the name of a macro that takes a type and an alias, and it is applied once per row. The
// list puts nothing between rows, so X brings its own separator: ENTRY in DataBase::aliases() ends
// in a comma, DECLARE_RECORD in a semicolon. With ENTRY the first row becomes
// &ActionBuyVO::staticType() and a comma. Every row but the last must end in a backslash, or the
// list stops there and the remaining rows become stray code. A line comment among the rows would
// swallow those after it, because lines are joined before comments are removed.
#define STATIC_RECORDS(X)                                                                                              \
    X(ActionBuyVO, "vo.actionbuy")                                                                                     \
    X(ActionErrorVO, "vo.actionerror")                                                                                 \
    X(ActionParamVO, "vo.actionparam")                                                                                 \
    X(ActionVO, "vo.action")                                                                                           \
    X(ActivityVO, "vo.activity")                                                                                       \
    X(AdventureBonusVO, "vo.adventurebonus")                                                                           \
    X(AdventureMissionVO, "vo.adventuremission")                                                                       \
    X(AdventureRandomVO, "vo.adventurerandom")                                                                         \
    X(AttrHeroVO, "vo.attrhero")                                                                                       \
    X(AttrUseVO, "vo.attruse")                                                                                         \
    X(BagTypeVO, "vo.bagtype")                                                                                         \
    X(BloodyBonusVO, "vo.bloodybonus")                                                                                 \
    X(BloodyDifficultyVO, "vo.bloodydifficulty")                                                                       \
    X(BloodyElementVO, "vo.bloodyelement")                                                                             \
    X(BloodyEnhanceVO, "vo.bloodyenhance")                                                                             \
    X(BloodyGroupVO, "vo.bloodygroup")                                                                                 \
    X(BloodyLadderVO, "vo.bloodyladder")                                                                               \
    X(BloodyRewardVO, "vo.bloodyreward")                                                                               \
    X(BloodySelectVO, "vo.bloodyselect")                                                                               \
    X(BloodyStageGroupVO, "vo.bloodystagegroup")                                                                       \
    X(BloodyStageVO, "vo.bloodystage")                                                                                 \
    X(CampaignElementVO, "vo.campaignelement")                                                                         \
    X(CampaignRankVO, "vo.campaignrank")                                                                               \
    X(CampaignRewardVO, "vo.campaignreward")                                                                           \
    X(CampaignVO, "vo.campaign")                                                                                       \
    X(CeleTypeVO, "vo.celetype")                                                                                       \
    X(DialogVO, "vo.dialog")                                                                                           \
    X(DramaDialogVO, "vo.dramadialog")                                                                                 \
    X(DramaVO, "vo.drama")                                                                                             \
    X(EnhanceCostVO, "vo.enhancecost")                                                                                 \
    X(EnrollRuleVO, "vo.enrollrule")                                                                                   \
    X(EquipMaterialVO, "vo.equipmaterial")                                                                             \
    X(EquipQualityVO, "vo.equipquality")                                                                               \
    X(EquipSpecialVO, "vo.equipspecial")                                                                               \
    X(EquipStageVO, "vo.equipstage")                                                                                   \
    X(EquipTypeVO, "vo.equiptype")                                                                                     \
    X(EquipVO, "vo.equip")                                                                                             \
    X(ExpConfigVO, "vo.expconfig")                                                                                     \
    X(FestivityArchiveItemVO, "vo.festivityarchiveitem")                                                               \
    X(FestivityArchiveVO, "vo.festivityarchive")                                                                       \
    X(FestivityBonusVO, "vo.festivitybonus")                                                                           \
    X(FestivityCondVO, "vo.festivitycond")                                                                             \
    X(FestivityItemVO, "vo.festivityitem")                                                                             \
    X(FestivityTagVO, "vo.festivitytag")                                                                               \
    X(FestivityVO, "vo.festivity")                                                                                     \
    X(GoodsVO, "vo.goods")                                                                                             \
    X(HelpItemVO, "vo.helpitem")                                                                                       \
    X(HelpVO, "vo.help")                                                                                               \
    X(HeroCatVO, "vo.herocat")                                                                                         \
    X(HeroEnrollVO, "vo.heroenroll")                                                                                   \
    X(HeroForceVO, "vo.heroforce")                                                                                     \
    X(HeroGrowupVO, "vo.herogrowup")                                                                                   \
    X(HeroQualityVO, "vo.heroquality")                                                                                 \
    X(HeroTrainingVO, "vo.herotraining")                                                                               \
    X(HeroTypeVO, "vo.herotype")                                                                                       \
    X(HeroVO, "vo.hero")                                                                                               \
    X(HomeworkVO, "vo.homework")                                                                                       \
    X(InviteBonusVO, "vo.invitebonus")                                                                                 \
    X(InviteVO, "vo.invite")                                                                                           \
    X(ItemCdkeyVO, "vo.itemcdkey")                                                                                     \
    X(ItemChargeMonthlyVO, "vo.itemchargemonthly")                                                                     \
    X(ItemChargeParamVO, "vo.itemchargeparam")                                                                         \
    X(ItemChargeTemplateVO, "vo.itemchargetemplate")                                                                   \
    X(ItemChargeVO, "vo.itemcharge")                                                                                   \
    X(ItemDispatchParamVO, "vo.itemdispatchparam")                                                                     \
    X(ItemDispatchVO, "vo.itemdispatch")                                                                               \
    X(ItemFinanceParamVO, "vo.itemfinanceparam")                                                                       \
    X(ItemFinanceSettingVO, "vo.itemfinancesetting")                                                                   \
    X(ItemFinanceVO, "vo.itemfinance")                                                                                 \
    X(ItemHeroBoxVO, "vo.itemherobox")                                                                                 \
    X(ItemOpenBoxParamVO, "vo.itemopenboxparam")                                                                       \
    X(ItemOpenBoxVO, "vo.itemopenbox")                                                                                 \
    X(ItemPandoraParamVO, "vo.itempandoraparam")                                                                       \
    X(ItemPandoraVO, "vo.itempandora")                                                                                 \
    X(ItemPieceVO, "vo.itempiece")                                                                                     \
    X(ItemSoulVO, "vo.itemsoul")                                                                                       \
    X(ItemTransferVO, "vo.itemtransfer")                                                                               \
    X(ItemUpgradeVO, "vo.itemupgrade")                                                                                 \
    X(ItemUseVO, "vo.itemuse")                                                                                         \
    X(LadderBonusVO, "vo.ladderbonus")                                                                                 \
    X(LadderRewardVO, "vo.ladderreward")                                                                               \
    X(LadderScoreVO, "vo.ladderscore")                                                                                 \
    X(LadderShopVO, "vo.laddershop")                                                                                   \
    X(LadderVO, "vo.ladder")                                                                                           \
    X(LevelRewardVO, "vo.levelreward")                                                                                 \
    X(LotteryBonusVO, "vo.lotterybonus")                                                                               \
    X(LotteryVO, "vo.lottery")                                                                                         \
    X(MissionBonusVO, "vo.missionbonus")                                                                               \
    X(MissionVO, "vo.mission")                                                                                         \
    X(NpcVO, "vo.npc")                                                                                                 \
    X(OpenBoxScoreVO, "vo.openboxscore")                                                                               \
    X(OpenBoxTmpVO, "vo.openboxtmp")                                                                                   \
    X(PieceIconVO, "vo.pieceicon")                                                                                     \
    X(PieceSkillVO, "vo.pieceskill")                                                                                   \
    X(PieceVO, "vo.piece")                                                                                             \
    X(PieceWarVO, "vo.piecewar")                                                                                       \
    X(PropTypeVO, "vo.proptype")                                                                                       \
    X(PushVO, "vo.push")                                                                                               \
    X(QualifierEhanceVO, "vo.qualifierenhance")                                                                        \
    X(QualifierShopVO, "vo.qualifiershop")                                                                             \
    X(QualifierWinVO, "vo.qualifierwin")                                                                               \
    X(RelationVO, "vo.relation")                                                                                       \
    X(ReportTypeVO, "vo.reporttype")                                                                                   \
    X(SceneVO, "vo.scene")                                                                                             \
    X(ShopVO, "vo.shop")                                                                                               \
    X(SkillExpVO, "vo.skillexp")                                                                                       \
    X(SkillGradeVO, "vo.skillgrade")                                                                                   \
    X(SkillQualityVO, "vo.skillquality")                                                                               \
    X(SkillTargetVO, "vo.skilltarget")                                                                                 \
    X(SkillVO, "vo.skill")                                                                                             \
    X(StagePosVO, "vo.stagepos")                                                                                       \
    X(StarDispatchVO, "vo.stardispatch")                                                                               \
    X(StarRewardVO, "vo.starreward")                                                                                   \
    X(StarVO, "vo.star")                                                                                               \
    X(StickBonusVO, "vo.stickbonus")                                                                                   \
    X(StickCallbackVO, "vo.stickcallback")                                                                             \
    X(StickSettingVO, "vo.sticksetting")                                                                               \
    X(StickVO, "vo.stick")                                                                                             \
    X(StoreTypeVO, "vo.storetype")                                                                                     \
    X(TaobaoVO, "vo.taobao")                                                                                           \
    X(TaskRewardVO, "vo.taskreward")                                                                                   \
    X(TaskTipVO, "vo.tasktip")                                                                                         \
    X(TaskVO, "vo.task")                                                                                               \
    X(TechTypeVO, "vo.techtype")                                                                                       \
    X(TechVO, "vo.tech")                                                                                               \
    X(TipButtonVO, "vo.tipbutton")                                                                                     \
    X(TipVO, "vo.tip")                                                                                                 \
    X(UpgradeExpVO, "vo.upgradeexp")                                                                                   \
    X(UpgradeVO, "vo.upgrade")                                                                                         \
    X(VipActionVO, "vo.vipaction")                                                                                     \
    X(VipVO, "vo.vip")                                                                                                 \
    X(VoteBonusVO, "vo.votebonus")                                                                                     \
    X(VoteRewardVO, "vo.votereward")                                                                                   \
    X(WarBattleVO, "vo.warbattle")                                                                                     \
    X(WarElementVO, "vo.warelement")                                                                                   \
    X(WarFallVO, "vo.warfall")                                                                                         \
    X(WarRewardVO, "vo.warreward")                                                                                     \
    X(WarScenePointVO, "vo.warscenepoint")                                                                             \
    X(WarSceneVO, "vo.warscene")                                                                                       \
    X(WarTypeVO, "vo.wartype")                                                                                         \
    X(WarVO, "vo.war")                                                                                                 \
    X(WorldBossBonusVO, "vo.worldbossbonus")                                                                           \
    X(WorldBossElementVO, "vo.worldbosselement")                                                                       \
    X(WorldBossHurtVO, "vo.worldbosshurt")                                                                             \
    X(WorldBossRewardVO, "vo.worldbossreward")                                                                         \
    X(WorldBossVO, "vo.worldboss")                                                                                     \
    X(WorshipBonusVO, "vo.worshipbonus")                                                                               \
    X(WorshipSettingVO, "vo.worshipsetting")                                                                           \
    X(WorshipVO, "vo.worship")                                                                                         \
    X(XrangeVO, "vo.xrange")

// StaticRecords.cpp expands only the list above, so a type added here is declared and enters the
// alias table but gets no definition there; moving a row from one list to the other changes that
// too. In aliases() both expansions stand side by side in one initializer list, joined by the
// comma that ENTRY leaves after the last static row. Aliases must differ across both lists, since
// they end up in the same table. An alias cannot be derived from the type name: PKHeroVO goes with
// vo.pkhero, but ObjectVO with vo.mass.
#define CACHE_RECORDS(X)                                                                                               \
    X(AgentInfoVO, "vo.agentinfo")                                                                                     \
    X(AgentVO, "vo.agent")                                                                                             \
    X(AnnouncementVO, "vo.announcement")                                                                               \
    X(CampaignBloodVO, "vo.campaignblood")                                                                             \
    X(CelebrationVO, "vo.celebration")                                                                                 \
    X(ChatMessageVO, "vo.chatmessage")                                                                                 \
    X(ErrorCodeVO, "vo.errorcode")                                                                                     \
    X(MessageVO, "vo.message")                                                                                         \
    X(ObjectVO, "vo.mass")                                                                                             \
    X(PKAttackVO, "vo.pkattack")                                                                                       \
    X(PKHeroVO, "vo.pkhero")                                                                                           \
    X(PKHurtVO, "vo.pkhurt")                                                                                           \
    X(PKResultVO, "vo.pkresult")                                                                                       \
    X(PKRoundVO, "vo.pkround")                                                                                         \
    X(PKThreadVO, "vo.pkthread")                                                                                       \
    X(PassportVO, "vo.passport")                                                                                       \
    X(PlayerHeroVO, "vo.playerhero")                                                                                   \
    X(ReportVO, "vo.report")                                                                                           \
    X(RoomMemberVO, "vo.roommember")                                                                                   \
    X(ServerInfoVO, "vo.serverinfo")                                                                                   \
    X(ServerVO, "vo.server")                                                                                           \
    X(TrainingVO, "vo.training")                                                                                       \
    X(ZitemVO, "vo.zitem")

// Turns a row into a forward declaration and drops the alias, so the row of VipVO becomes struct
// VipVO and a semicolon. That is enough to name the type in pointers and references, which lets
// records refer to each other in cycles; code that reads a field or calls staticType() needs the
// full struct. This macro has to exist before the two expansions that follow, while the lists can
// come earlier, because a macro's body is expanded only where it is used. It is undefined right
// after them, which frees the name for whoever includes this header.
#define DECLARE_RECORD(Record, alias) struct Record;
// Gives one declaration per static row, from ActionBuyVO to XrangeVO, all in the global namespace.
// The whole expansion counts as this one source line, so a compiler message about a bad row may
// point here as well as at the row. The order of the rows does not matter to the declarations,
// since none of them depends on another.
STATIC_RECORDS(DECLARE_RECORD)
CACHE_RECORDS(DECLARE_RECORD)
#undef DECLARE_RECORD

struct AdventureGameVO;
// Like its neighbours here, this type is in neither list, so the expansions do not declare it and
// aliases() does not enter it in the alias table. StaticRecords.cpp gives each of them a
// DEFINE_RECORD line of its own. Moving one into STATIC_RECORDS means removing that line, or the
// type would be defined twice; the declaration here could stay, as repeating a forward declaration
// is allowed.
struct CharVO;
struct RewardRow;
// The type through which DataBase handles a record when its exact type is left open.
// DataBase::add() takes a Ref to it, files the record under its id, and picks the table by
// recordType(), which has to report the record's actual type for the row to land in the right one.
// getDataById() also returns this type, so a caller that needs the fields of one particular record
// type should ask get() for that type and allow for an empty result.
struct VOBase;
