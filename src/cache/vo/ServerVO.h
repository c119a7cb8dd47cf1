#pragma once

#include "cache/vo/PassportVO.h"

struct ServerInfoVO : CacheBase {
    RECORD(CacheBase);
    FIELD(double, open);
    /// The ticker's tips, as JSON.
    FIELD(QString, gametip);
    FIELD(QString, customservice);
    FIELD(double, itemcdkey);
    FIELD(double, tokenexchange);
    /// 0 open, 1 shown with a hint, 2 closed.
    FIELD(double, chargedisable);
    FIELD(double, sid);
    FIELD(QString, name);
    FIELD(QString, group);
    FIELD(QString, status);
    FIELD(QString, publicAddress);
    FIELD(double, dev);
    FIELD(double, update);
};

/// A timed event.
struct CelebrationVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, celetype);
    FIELD(QString, name);
    FIELD(QString, desc);
    /// Objects with `item` (an id), `value` and `weight`, the threshold of their tier.
    FIELD(Values, rewards);
    FIELD(double, starttime);
    FIELD(double, endtime);
    FIELD(double, createtime);

    Ref<CeleTypeVO> celetypeDict() const;
};

/// A row of the tournament's or the world boss's board.
struct RoomMemberVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, name);
    FIELD(double, score);
    FIELD(double, m2);
    FIELD(double, attackcdtime);
    FIELD(double, castamount);
    FIELD(double, castrate);
};

struct ServerVO : CacheBase {
    RECORD(CacheBase);
    /// Seconds.
    FIELD(double, servertime);
    /// The device's clock, in milliseconds, when `servertime` arrived.
    FIELD(double, clienttime);
    FIELD(Ref<ServerInfoVO>, serverinfo);
    /// Campaign id to its state, which is set while it runs.
    FIELD(Value, campaign);
    FIELD(Records<CelebrationVO>, celebrations);
    VALUE_MAP(cdkeys);
    RECORD_MAP(PassportVO, challengeboard, getChallengeboard);
    RECORD_MAP(RoomMemberVO, qualifierboard, getQualifierboard);
    FIELD(Values, qualifierresult);
    VALUE_MAP(qualifierweekly);
    RECORD_MAP(RoomMemberVO, worldbossboard, getWorldbossboard);
    FIELD(Values, worldbossresult);
    FIELD(QString, worldbossstage);
    FIELD(double, worldbosstroop);
    /// The trial tower's boards: objects with `passport`, `step` and `staramount`.
    FIELD(Values, bloody0);
    FIELD(Values, bloody1);
    FIELD(Values, bloody2);
    FIELD(Ref<PassportVO>, worshipboss);
    FIELD(double, worshipscore);
    FIELD(Texts, lastlottery);
    FIELD(QString, lastvote);
};

struct AgentInfoVO : CacheBase {
    RECORD(CacheBase);
    /// A price is shown divided by `tokenrate` and followed by `token`.
    FIELD(double, tokenrate);
    FIELD(QString, token);
    FIELD(QString, chargepage);
    FIELD(QString, gameportal);
    FIELD(QString, group);
    FIELD(QString, homepage);
    FIELD(QString, name);
};

struct AgentVO : CacheBase {
    RECORD(CacheBase);
    FIELD(Ref<AgentInfoVO>, agentinfo);
    RECORD_MAP(PassportVO, members, getMembers);
};
