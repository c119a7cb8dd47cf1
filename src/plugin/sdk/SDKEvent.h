/*
 * Names the strings by which the portal code, the login views and the start-up signal each other
 * over the event bus.
 */
#pragma once

/// The bus events of the adapter and the start-up.
struct SDKEvent {
    static constexpr const char* SDK_INIT_COMPLETE = "sdk_init_complete";
    static constexpr const char* EXIT_GAME = "exit_game";
    // Carries the portal's answer content, which is always an object when Portal raises it.
    static constexpr const char* SERVER_ENTER_COMPLETE = "server_enter_complete";
    static constexpr const char* USER_LOGIN_COMPLETE = "user_login_complete";
    // Besides a logout proper, a failed server list raises this. It also drops a portal request
    // still under way, as does the reselect event below.
    static constexpr const char* USER_LOGOUT_COMPLETE = "user_logout_complete";
    static constexpr const char* USER_RESELECT_SERVER = "user_reselect_server";
    static constexpr const char* NOTIFICATION_RECEIVED = "notification_received";
    static constexpr const char* USERCONFIG_CHANGE = "userconfig_change";

    // Not events: the occasions of setExtRoleData().
    static constexpr const char* USER_ENTERSERVER = "enterServer";
    static constexpr const char* USER_CREATEROLE = "createRole";
    static constexpr const char* USER_LEVELUP = "levelUp";
};

struct CreateEvent {
    static constexpr const char* PLAYER_INIT_COMPLETE = "player_init_complete";
};
