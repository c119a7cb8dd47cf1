#pragma once

#include "base/Value.h"

/// The player's own settings, kept on the server.
struct UserConfig {
    bool muteMusic = false;
    bool muteEffect = false;
    bool stopNotify = false;
};

/// The settings: defaults, then config.json, then the page's parameters, then the portal's answer.
struct Config {
    static constexpr int GAME_FPS = 30;
    static constexpr int MOVIE_INTERVAL = 100;
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 720;
    static constexpr const char* DEVICE_ANDROID = "android";
    static constexpr const char* DEVICE_IOS = "ios";
    static constexpr const char* DEVICE_WEB = "web";
    static constexpr const char* DEVICE_PC = "pc";

    static inline QString resPath;
    static inline QString uiPath;
    static inline int tipDelay;
    static inline bool tipFollowMove;
    static inline bool touchScrollEnable;
    static inline bool mouseWheelEnable;
    static inline QString gateway;
    static inline QString portal;
    static inline QString gameId;
    static inline int dev;
    static inline QString brelt;
    static inline QString cacheURL;
    static inline QString token;
    static inline QString agent;
    static inline QString deviceType;
    /// The contact shown when the server names none.
    static inline QString customService;

    static inline UserConfig userConfig;
    /// Activity id to whether it shows a red dot.
    static inline QHash<QString, bool> activityTip;
    static inline QHash<QString, bool> adventureTip;

    /// Back to the defaults.
    static void reset();
    /// Converts the value to the setting's type. A name that is no setting is ignored.
    static void set(const QString& name, const Value& value);
};
