#pragma once

#include "cache/vo/ObjectVO.h"
#include "cache/vo/Owned.h"

/// The player, or the public part of another. Times are the server's epoch seconds; a day key reads "03/07/15".
struct PassportVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, name);
    FIELD(double, level);
    FIELD(double, exp);
    FIELD(double, vip);
    FIELD(QString, task);
    /// The id of the battle to fight next.
    FIELD(QString, currentwar);
    FIELD(QString, initsoul);
    FIELD(QString, userconfig);
    FIELD(double, starttime);
    FIELD(QString, issuephone);
    FIELD(QString, issueqq);
    FIELD(QString, cid);
    FIELD(QString, systemtip);
    FIELD(double, createtime);
    FIELD(double, endtime);
    FIELD(double, hourlytime);
    FIELD(double, block);
    FIELD(double, voice);
    FIELD(double, rewardamount);
    FIELD(double, issueamount);

    /// Copper, ingots, and the total charged.
    FIELD(double, m1);
    FIELD(double, m2);
    FIELD(double, m3);
    FIELD(double, m3history);
    FIELD(Texts, m3items);
    /// By day key: charged, spent, logged in.
    VALUE_MAP(m3stat);
    VALUE_MAP(m2stat);
    VALUE_MAP(stat);
    FIELD(double, action);
    VALUE_MAP(actionbuy);
    FIELD(double, token);
    FIELD(double, score);
    /// The ids of the records whose reward notices are still to be shown.
    FIELD(Texts, rewardtips);
    RECORD_MAP(ZitemVO, obtaintip, getObtaintip);

    RECORD_MAP(PlayerHeroVO, playerhero, getPlayerhero);
    RECORD_MAP(ZitemVO, soul, getSoul);
    RECORD_MAP(ZitemVO, equip, getEquip);
    VALUE_MAP(equiptimeout);
    RECORD_MAP(ZitemVO, skill, getSkill);
    RECORD_MAP(ZitemVO, pieceskill, getPieceskill);
    RECORD_MAP(ZitemVO, warpiece, getWarpiece);
    RECORD_MAP(ZitemVO, baguse, getBaguse);
    VALUE_MAP(finance);
    VALUE_MAP(cdkeys);
    /// The line-up: `playerhero` keys in the player's own record, PlayerHeroVOs in another's.
    FIELD(Values, stagefighter);
    FIELD(QString, tech0);
    FIELD(QString, tech1);
    FIELD(Texts, techstars);
    FIELD(Values, handbookhero);
    FIELD(Values, handbookheromeet);
    FIELD(Values, handbookequip);
    FIELD(Values, handbookequipmeet);
    FIELD(Values, handbookskill);
    FIELD(Values, handbookskillmeet);

    /// When the next free recruitment of each kind opens.
    FIELD(double, wanli);
    FIELD(double, adviser);
    FIELD(double, baili);
    VALUE_MAP(enrolltimes);

    RECORD_MAP(ZitemVO, warstar, getWarstar);
    /// Each a war's id, "," and the reward's number from 1.
    FIELD(Texts, warstardraw);
    VALUE_MAP(warchallenge);

    RECORD_MAP(PassportVO, friends, getFriends);
    RECORD_MAP(MessageVO, messages, getMessages);
    RECORD_MAP(ReportVO, reports, getReports);
    FIELD(QString, invitekey);
    FIELD(double, invited);
    FIELD(Value, invitefriends);
    FIELD(Texts, inviterewards);

    FIELD(double, challengecdtime);
    FIELD(double, challengetimes);
    /// Ladder fights used today.
    FIELD(double, freeladder);
    FIELD(double, laddercdtime);
    FIELD(double, ladderrank);
    FIELD(double, ladderrankbefore);
    FIELD(Texts, ladderreward);
    FIELD(double, qualifier);
    FIELD(double, qualifierscore);
    VALUE_MAP(qualifiershop);
    FIELD(Value, qualifierenhance);
    FIELD(double, qualifierenhance0);
    FIELD(double, qualifierenhance1);
    FIELD(QString, qualifieropp);
    FIELD(double, qualifierwin);

    VALUE_MAP(adventure);
    VALUE_MAP(adventuremission);
    FIELD(Ref<CampaignBloodVO>, bloodyarchive1);
    FIELD(Ref<CampaignBloodVO>, bloodyarchive2);
    FIELD(Ref<CampaignBloodVO>, bloodyarchive3);
    FIELD(Value, bloodydrawstars);
    FIELD(Value, bloodydrawstars3);
    FIELD(double, bloodystaramount);
    FIELD(Texts, worship);
    FIELD(double, worshipmember);
    FIELD(double, worshipboss);
    FIELD(double, worshipmembertime);
    FIELD(double, worshipbosstime);
    FIELD(QString, lottery);
    FIELD(QString, lastlottery);
    FIELD(double, lotterytime);
    FIELD(QString, vote);
    FIELD(QString, lastvote);
    FIELD(double, votetime);
    RECORD_MAP(ZitemVO, taobao, getTaobao);
    FIELD(double, taobaorefreshtime);

    /// Marks of what is done: an id, possibly followed by ":" and a threshold, day or offer.
    FIELD(Texts, celebrations);
    VALUE_MAP(celestat);
    FIELD(Texts, festivityitems);
    VALUE_MAP(festivitystat);
    RECORD_MAP(ZitemVO, homework, getHomework);
    VALUE_MAP(stickhomework);
    VALUE_MAP(monthlycharge);
    VALUE_MAP(monthlydraw);
    VALUE_MAP(shoptimes);
    VALUE_MAP(stickbuy);
    VALUE_MAP(sticklevel);
    VALUE_MAP(sticksupply);
    VALUE_MAP(stickconsume);
    VALUE_MAP(stickcallback);
    FIELD(double, stickdaily);
    FIELD(double, stickdailytime);
    FIELD(double, stickloginsign);
    FIELD(double, stickonline);
    FIELD(double, stickonlinetime);
    FIELD(double, stickshaketime);
    FIELD(double, sticksignup);
    FIELD(double, sticksignupvip);
    FIELD(double, sticksignuphao);
    FIELD(double, sticksignuptime);
    FIELD(double, sticksignupviptime);
    FIELD(double, sticksignuphaotime);
    FIELD(Values, buyitems);

    Ref<TaskVO> taskDict() const;
    Ref<TechVO> tech0Dict() const;
    Ref<TechVO> tech1Dict() const;
};
