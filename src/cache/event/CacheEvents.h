/*
 * Spells the change events once, for the code that raises them and the code that listens. Each
 * namespace covers one cache root, and a field's text is built from that root's prefix, the
 * field's name in lower case and `_update`, so `m3stat` of the passport becomes
 * "passport_m3stat_update". Some constants, such as CDKEYS_UPDATE and CONTENT_UPDATE, have the
 * same name in two namespaces but different texts, so the qualifier decides which root is meant.
 * They are plain character pointers, while ChangeEvent::name is a QString, and comparing with it
 * compares the text.
 */
#pragma once

// The names of the change events that applyDelta() lists. A field's event carries what the delta carried for it,
// …_ID_UPDATE the record that replaced the root, …_ALLUPDATE the root as it now is.

namespace PassportEvent {
inline constexpr auto PASSPORT_ALLUPDATE = "passport_allupdate";
// The root object itself is another one now, so a reference kept from before this event still
// points at the former record.
inline constexpr auto PASSPORT_ID_UPDATE = "passport_id_update";
// The merge stores a number as given and adds nothing: a delta of 7 over a held 10 leaves 7. The
// carried value is the new amount, not the gain or loss.
inline constexpr auto ACTION_UPDATE = "passport_action_update";
// For a map the carried value may hold just the entries that changed. With {a: 1, b: 2} held, a
// delta of {b: 3} carries {b: 3} and leaves {a: 1, b: 3}; read the root for the rest.
inline constexpr auto ACTIONBUY_UPDATE = "passport_actionbuy_update";
inline constexpr auto ADVENTURE_UPDATE = "passport_adventure_update";
inline constexpr auto ADVENTUREMISSION_UPDATE = "passport_adventuremission_update";
inline constexpr auto ADVISER_UPDATE = "passport_adviser_update";
inline constexpr auto BAGUSE_UPDATE = "passport_baguse_update";
inline constexpr auto BAILI_UPDATE = "passport_baili_update";
inline constexpr auto BLOCK_UPDATE = "passport_block_update";
// A nested record can arrive with some of its fields, and the ones left out keep their held
// values. A record whose id is "0" clears a held archive instead of updating it.
inline constexpr auto BLOODYARCHIVE1_UPDATE = "passport_bloodyarchive1_update";
inline constexpr auto BLOODYARCHIVE2_UPDATE = "passport_bloodyarchive2_update";
inline constexpr auto BLOODYARCHIVE3_UPDATE = "passport_bloodyarchive3_update";
inline constexpr auto BLOODYDRAWSTARS_UPDATE = "passport_bloodydrawstars_update";
inline constexpr auto BLOODYDRAWSTARS3_UPDATE = "passport_bloodydrawstars3_update";
inline constexpr auto BLOODYSTARAMOUNT_UPDATE = "passport_bloodystaramount_update";
// Lists are replaced whole and never merged, so a carried list is the complete new one.
inline constexpr auto BUYITEMS_UPDATE = "passport_buyitems_update";
inline constexpr auto CDKEYS_UPDATE = "passport_cdkeys_update";
// A mark may have a detail after ":", so looking for the bare id in the list misses such a mark;
// compare the part before the colon.
inline constexpr auto CELEBRATIONS_UPDATE = "passport_celebrations_update";
inline constexpr auto CELESTAT_UPDATE = "passport_celestat_update";
inline constexpr auto CHALLENGECDTIME_UPDATE = "passport_challengecdtime_update";
inline constexpr auto CHALLENGETIMES_UPDATE = "passport_challengetimes_update";
inline constexpr auto CID_UPDATE = "passport_cid_update";
inline constexpr auto CREATETIME_UPDATE = "passport_createtime_update";
inline constexpr auto CURRENTWAR_UPDATE = "passport_currentwar_update";
inline constexpr auto ENDTIME_UPDATE = "passport_endtime_update";
inline constexpr auto ENROLLTIMES_UPDATE = "passport_enrolltimes_update";
// An entry's `amount` is stage × 1000 + level for equipment, so 2015 means stage 2, level 15. A
// change there is an upgrade, not a new count.
inline constexpr auto EQUIP_UPDATE = "passport_equip_update";
inline constexpr auto EQUIPTIMEOUT_UPDATE = "passport_equiptimeout_update";
inline constexpr auto EXP_UPDATE = "passport_exp_update";
inline constexpr auto FESTIVITYITEMS_UPDATE = "passport_festivityitems_update";
inline constexpr auto FESTIVITYSTAT_UPDATE = "passport_festivitystat_update";
inline constexpr auto FINANCE_UPDATE = "passport_finance_update";
inline constexpr auto FREELADDER_UPDATE = "passport_freeladder_update";
// The entries are PassportVOs themselves, and a held friend is merged field by field. An entry
// given as 0 removes that friend from the map.
inline constexpr auto FRIENDS_UPDATE = "passport_friends_update";
inline constexpr auto HANDBOOKEQUIP_UPDATE = "passport_handbookequip_update";
inline constexpr auto HANDBOOKEQUIPMEET_UPDATE = "passport_handbookequipmeet_update";
inline constexpr auto HANDBOOKHERO_UPDATE = "passport_handbookhero_update";
inline constexpr auto HANDBOOKHEROMEET_UPDATE = "passport_handbookheromeet_update";
inline constexpr auto HANDBOOKSKILL_UPDATE = "passport_handbookskill_update";
inline constexpr auto HANDBOOKSKILLMEET_UPDATE = "passport_handbookskillmeet_update";
inline constexpr auto HOMEWORK_UPDATE = "passport_homework_update";
inline constexpr auto HOURLYTIME_UPDATE = "passport_hourlytime_update";
inline constexpr auto INITSOUL_UPDATE = "passport_initsoul_update";
inline constexpr auto INVITED_UPDATE = "passport_invited_update";
inline constexpr auto INVITEFRIENDS_UPDATE = "passport_invitefriends_update";
inline constexpr auto INVITEKEY_UPDATE = "passport_invitekey_update";
inline constexpr auto INVITEREWARDS_UPDATE = "passport_inviterewards_update";
inline constexpr auto ISSUEAMOUNT_UPDATE = "passport_issueamount_update";
inline constexpr auto ISSUEPHONE_UPDATE = "passport_issuephone_update";
inline constexpr auto ISSUEQQ_UPDATE = "passport_issueqq_update";
inline constexpr auto LADDERCDTIME_UPDATE = "passport_laddercdtime_update";
inline constexpr auto LADDERRANK_UPDATE = "passport_ladderrank_update";
inline constexpr auto LADDERRANKBEFORE_UPDATE = "passport_ladderrankbefore_update";
inline constexpr auto LADDERREWARD_UPDATE = "passport_ladderreward_update";
inline constexpr auto LASTLOTTERY_UPDATE = "passport_lastlottery_update";
inline constexpr auto LASTVOTE_UPDATE = "passport_lastvote_update";
inline constexpr auto LEVEL_UPDATE = "passport_level_update";
inline constexpr auto LOTTERY_UPDATE = "passport_lottery_update";
inline constexpr auto LOTTERYTIME_UPDATE = "passport_lotterytime_update";
// Copper; M2_UPDATE is for ingots and M3_UPDATE for the total charged.
inline constexpr auto M1_UPDATE = "passport_m1_update";
inline constexpr auto M2_UPDATE = "passport_m2_update";
// Keyed by day, as in "03/07/15", with the amount spent; M3STAT_UPDATE has the same shape for
// charges and STAT_UPDATE for logins.
inline constexpr auto M2STAT_UPDATE = "passport_m2stat_update";
inline constexpr auto M3_UPDATE = "passport_m3_update";
inline constexpr auto M3HISTORY_UPDATE = "passport_m3history_update";
inline constexpr auto M3ITEMS_UPDATE = "passport_m3items_update";
inline constexpr auto M3STAT_UPDATE = "passport_m3stat_update";
inline constexpr auto MESSAGES_UPDATE = "passport_messages_update";
inline constexpr auto MONTHLYCHARGE_UPDATE = "passport_monthlycharge_update";
inline constexpr auto MONTHLYDRAW_UPDATE = "passport_monthlydraw_update";
inline constexpr auto NAME_UPDATE = "passport_name_update";
inline constexpr auto OBTAINTIP_UPDATE = "passport_obtaintip_update";
inline constexpr auto PIECESKILL_UPDATE = "passport_pieceskill_update";
// Equipment slots are text fields of the hero that hold keys into `equip`, so moving a piece
// between heroes changes this map while the stack in `equip` can stay as it is.
inline constexpr auto PLAYERHERO_UPDATE = "passport_playerhero_update";
inline constexpr auto QUALIFIER_UPDATE = "passport_qualifier_update";
inline constexpr auto QUALIFIERENHANCE_UPDATE = "passport_qualifierenhance_update";
inline constexpr auto QUALIFIERENHANCE0_UPDATE = "passport_qualifierenhance0_update";
inline constexpr auto QUALIFIERENHANCE1_UPDATE = "passport_qualifierenhance1_update";
inline constexpr auto QUALIFIEROPP_UPDATE = "passport_qualifieropp_update";
inline constexpr auto QUALIFIERSCORE_UPDATE = "passport_qualifierscore_update";
inline constexpr auto QUALIFIERSHOP_UPDATE = "passport_qualifiershop_update";
inline constexpr auto QUALIFIERWIN_UPDATE = "passport_qualifierwin_update";
inline constexpr auto REPORTS_UPDATE = "passport_reports_update";
inline constexpr auto REWARDAMOUNT_UPDATE = "passport_rewardamount_update";
// A value of 0 or an empty list here means that no notices are left, since both count as a clear
// in the merge.
inline constexpr auto REWARDTIPS_UPDATE = "passport_rewardtips_update";
inline constexpr auto SCORE_UPDATE = "passport_score_update";
inline constexpr auto SHOPTIMES_UPDATE = "passport_shoptimes_update";
// A skill's `amount` is its experience + 1, so 1 stands for no experience and 251 for 250.
inline constexpr auto SKILL_UPDATE = "passport_skill_update";
inline constexpr auto SOUL_UPDATE = "passport_soul_update";
// The player's own line-up lists keys to be looked up in `playerhero`; a list of PlayerHeroVOs
// belongs to another player's record.
inline constexpr auto STAGEFIGHTER_UPDATE = "passport_stagefighter_update";
// Times in the passport are epoch seconds, while applyDelta() takes its `now` in milliseconds, so
// one of them has to be scaled by 1000 before they can be compared.
inline constexpr auto STARTTIME_UPDATE = "passport_starttime_update";
inline constexpr auto STAT_UPDATE = "passport_stat_update";
inline constexpr auto STICKBUY_UPDATE = "passport_stickbuy_update";
inline constexpr auto STICKCALLBACK_UPDATE = "passport_stickcallback_update";
inline constexpr auto STICKCONSUME_UPDATE = "passport_stickconsume_update";
inline constexpr auto STICKDAILY_UPDATE = "passport_stickdaily_update";
inline constexpr auto STICKDAILYTIME_UPDATE = "passport_stickdailytime_update";
inline constexpr auto STICKHOMEWORK_UPDATE = "passport_stickhomework_update";
inline constexpr auto STICKLEVEL_UPDATE = "passport_sticklevel_update";
inline constexpr auto STICKLOGINSIGN_UPDATE = "passport_stickloginsign_update";
inline constexpr auto STICKONLINE_UPDATE = "passport_stickonline_update";
inline constexpr auto STICKONLINETIME_UPDATE = "passport_stickonlinetime_update";
inline constexpr auto STICKSHAKETIME_UPDATE = "passport_stickshaketime_update";
inline constexpr auto STICKSIGNUP_UPDATE = "passport_sticksignup_update";
inline constexpr auto STICKSIGNUPHAO_UPDATE = "passport_sticksignuphao_update";
inline constexpr auto STICKSIGNUPHAOTIME_UPDATE = "passport_sticksignuphaotime_update";
inline constexpr auto STICKSIGNUPTIME_UPDATE = "passport_sticksignuptime_update";
inline constexpr auto STICKSIGNUPVIP_UPDATE = "passport_sticksignupvip_update";
inline constexpr auto STICKSIGNUPVIPTIME_UPDATE = "passport_sticksignupviptime_update";
inline constexpr auto STICKSUPPLY_UPDATE = "passport_sticksupply_update";
inline constexpr auto SYSTEMTIP_UPDATE = "passport_systemtip_update";
inline constexpr auto TAOBAO_UPDATE = "passport_taobao_update";
inline constexpr auto TAOBAOREFRESHTIME_UPDATE = "passport_taobaorefreshtime_update";
inline constexpr auto TASK_UPDATE = "passport_task_update";
inline constexpr auto TECH0_UPDATE = "passport_tech0_update";
inline constexpr auto TECH1_UPDATE = "passport_tech1_update";
inline constexpr auto TECHSTARS_UPDATE = "passport_techstars_update";
inline constexpr auto TOKEN_UPDATE = "passport_token_update";
inline constexpr auto USERCONFIG_UPDATE = "passport_userconfig_update";
inline constexpr auto VIP_UPDATE = "passport_vip_update";
inline constexpr auto VOICE_UPDATE = "passport_voice_update";
inline constexpr auto VOTE_UPDATE = "passport_vote_update";
inline constexpr auto VOTETIME_UPDATE = "passport_votetime_update";
inline constexpr auto WANLI_UPDATE = "passport_wanli_update";
inline constexpr auto WARCHALLENGE_UPDATE = "passport_warchallenge_update";
inline constexpr auto WARPIECE_UPDATE = "passport_warpiece_update";
inline constexpr auto WARSTAR_UPDATE = "passport_warstar_update";
// An entry such as "w,2" is the second reward of war w, because the number counts from 1; subtract
// 1 before using it as an index into a list of rewards.
inline constexpr auto WARSTARDRAW_UPDATE = "passport_warstardraw_update";
inline constexpr auto WORSHIP_UPDATE = "passport_worship_update";
inline constexpr auto WORSHIPBOSS_UPDATE = "passport_worshipboss_update";
inline constexpr auto WORSHIPBOSSTIME_UPDATE = "passport_worshipbosstime_update";
inline constexpr auto WORSHIPMEMBER_UPDATE = "passport_worshipmember_update";
inline constexpr auto WORSHIPMEMBERTIME_UPDATE = "passport_worshipmembertime_update";
} // namespace PassportEvent

namespace ServerEvent {
inline constexpr auto SERVER_ALLUPDATE = "server_allupdate";
inline constexpr auto SERVER_ID_UPDATE = "server_id_update";
inline constexpr auto BLOODY0_UPDATE = "server_bloody0_update";
inline constexpr auto BLOODY1_UPDATE = "server_bloody1_update";
inline constexpr auto BLOODY2_UPDATE = "server_bloody2_update";
inline constexpr auto CAMPAIGN_UPDATE = "server_campaign_update";
inline constexpr auto CDKEYS_UPDATE = "server_cdkeys_update";
inline constexpr auto CELEBRATIONS_UPDATE = "server_celebrations_update";
inline constexpr auto CHALLENGEBOARD_UPDATE = "server_challengeboard_update";
inline constexpr auto CLIENTTIME_UPDATE = "server_clienttime_update";
inline constexpr auto LASTLOTTERY_UPDATE = "server_lastlottery_update";
inline constexpr auto LASTVOTE_UPDATE = "server_lastvote_update";
inline constexpr auto QUALIFIERBOARD_UPDATE = "server_qualifierboard_update";
inline constexpr auto QUALIFIERRESULT_UPDATE = "server_qualifierresult_update";
inline constexpr auto QUALIFIERWEEKLY_UPDATE = "server_qualifierweekly_update";
inline constexpr auto SERVERINFO_UPDATE = "server_serverinfo_update";
// A new server time is pinned to the device's clock when the delta is applied, so the carried
// value is one moment and does not run on by itself.
inline constexpr auto SERVERTIME_UPDATE = "server_servertime_update";
inline constexpr auto WORLDBOSSBOARD_UPDATE = "server_worldbossboard_update";
inline constexpr auto WORLDBOSSRESULT_UPDATE = "server_worldbossresult_update";
inline constexpr auto WORLDBOSSSTAGE_UPDATE = "server_worldbossstage_update";
inline constexpr auto WORLDBOSSTROOP_UPDATE = "server_worldbosstroop_update";
inline constexpr auto WORSHIPBOSS_UPDATE = "server_worshipboss_update";
inline constexpr auto WORSHIPSCORE_UPDATE = "server_worshipscore_update";
} // namespace ServerEvent

namespace PKResultEvent {
inline constexpr auto PKRESULT_ALLUPDATE = "pkresult_allupdate";
inline constexpr auto PKRESULT_ID_UPDATE = "pkresult_id_update";
inline constexpr auto BUF1_UPDATE = "pkresult_buf1_update";
inline constexpr auto BUF2_UPDATE = "pkresult_buf2_update";
inline constexpr auto DEBUF1_UPDATE = "pkresult_debuf1_update";
inline constexpr auto DEBUF2_UPDATE = "pkresult_debuf2_update";
// This list holds the fighters of the whole fight. A PKRoundVO has its own `fighter1` and
// `fighter2`, and changes to those come inside the value of ROUNDS_UPDATE.
inline constexpr auto FIGHTER1_UPDATE = "pkresult_fighter1_update";
inline constexpr auto FIGHTER2_UPDATE = "pkresult_fighter2_update";
// Rounds nest threads, attacks and hurts. Being a list, they are replaced together, so rounds of
// an earlier fight cannot mix with the new ones.
inline constexpr auto ROUNDS_UPDATE = "pkresult_rounds_update";
inline constexpr auto STAR_UPDATE = "pkresult_star_update";
inline constexpr auto WARID_UPDATE = "pkresult_warid_update";
inline constexpr auto WINNER_UPDATE = "pkresult_winner_update";
} // namespace PKResultEvent

namespace ChatMessageEvent {
inline constexpr auto CHATMESSAGE_ALLUPDATE = "chatmessage_allupdate";
inline constexpr auto CHATMESSAGE_ID_UPDATE = "chatmessage_id_update";
inline constexpr auto CHANNEL_UPDATE = "chatmessage_channel_update";
inline constexpr auto CONTENT_UPDATE = "chatmessage_content_update";
inline constexpr auto FROM_UPDATE = "chatmessage_from_update";
// This is the `vip` stored in the message itself, so a later change of the player's own `vip` does
// not alter it.
inline constexpr auto VIP_UPDATE = "chatmessage_vip_update";
} // namespace ChatMessageEvent

namespace AnnouncementEvent {
inline constexpr auto ANNOUNCEMENT_ALLUPDATE = "announcement_allupdate";
inline constexpr auto ANNOUNCEMENT_ID_UPDATE = "announcement_id_update";
inline constexpr auto CONTENT_UPDATE = "announcement_content_update";
// If a delta gives a new `content` and no `from`, there is nothing for this event to carry, and a
// merged record keeps its earlier `from`.
inline constexpr auto FROM_UPDATE = "announcement_from_update";
} // namespace AnnouncementEvent
