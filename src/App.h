#pragma once

#include "base/Checked.h"

#include <QString>

class Actions;
class AssetRegistry;
class BulkLoader;
class ChatManager;
class Clock;
class DataBase;
class EffectManager;
class EventManager;
class GuideTipView;
class ICacheManager;
class ISDK;
class Loader;
class MyDragManager;
class MyLogManager;
class PanelManager;
class Random;
class RenderQueue;
class SoundManager;
class SplashScreen;
class Stage;
class TaskTipView;
class TextTable;
class Timers;
class TipManager;

/// The service registry. It owns nothing: Services (core/global) fills the first group and empties all when it goes.
struct App {
    static inline Checked<Clock> clock;
    static inline Checked<Random> random;
    static inline Checked<AssetRegistry> asset;
    static inline Checked<Loader> loader;
    static inline Checked<BulkLoader> mloader;
    static inline Checked<EffectManager> effect;
    static inline Checked<Timers> timer;
    static inline Checked<RenderQueue> render;
    static inline Checked<PanelManager> dialog;
    static inline Checked<MyLogManager> log;
    static inline Checked<TipManager> tip;
    static inline Checked<MyDragManager> drag;
    static inline Checked<TextTable> lang;
    static inline Checked<DataBase> db;
    static inline Checked<EventManager> events;
    static inline Checked<SoundManager> sound;
    static inline Checked<ChatManager> chatMessage;
    static inline Checked<SplashScreen> splash;

    // Filled later, and possibly empty.
    static inline Checked<Stage> stage;
    static inline Checked<ISDK> sdk;
    static inline Checked<ICacheManager> resCache;
    static inline Checked<Actions> action;
    static inline Checked<GuideTipView> guideTip;
    static inline Checked<TaskTipView> taskTip;

    /// Applies the page's parameters and puts the panel, tooltip and log layers on the stage.
    static void init(Stage& main);
    /// An address without a colon lies below Config::resPath.
    static QString getResPath(const QString& url);
};
