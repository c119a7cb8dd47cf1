#pragma once

#include "cache/vo/CacheBase.h"

struct AnnouncementVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, content);
    FIELD(QString, from);
};

struct ChatMessageVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, from);
    FIELD(double, vip);
    FIELD(QString, content);
    FIELD(QString, channel);
};

/// The changes that a training proposes, until it is confirmed.
struct TrainingVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, heroid);
    FIELD(double, attack1);
    FIELD(double, defense1);
    FIELD(double, troop1);
    FIELD(double, momentum1);
    FIELD(double, x);
};

/// Its id is module_action.number, as in "passport_login.3".
struct ErrorCodeVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, name);
};
