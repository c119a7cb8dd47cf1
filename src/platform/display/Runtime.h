#pragma once

#include "anim/Timers.h"
#include "anim/Tweens.h"
#include "assets/AssetRegistry.h"
#include "assets/BulkLoader.h"
#include "assets/Loader.h"
#include "base/Clock.h"

/// Calls that run once before the next frame is drawn.
class RenderQueue {
public:
    /// The same code for the same owner is queued once, however often it is asked for.
    void callLater(Callback<> call);
    void flush();
    bool empty() const { return calls.empty(); }

private:
    std::vector<Callback<>> calls;
};

/// Every label's text passes through it; a text without an entry shows unchanged.
class TextTable {
public:
    QHash<QString, QString> entries;

    QString translate(const QString& text) const { return entries.value(text, text); }
};

/// The services that controls stand on, and the frame that drives them. One exists at a time.
class Runtime {
public:
    /// Relative addresses are files below `root`.
    Runtime(Clock& clock, const QString& root);
    ~Runtime();

    static Runtime& current();

    Clock& clock;
    Timers timers{clock};
    Tweens tweens{clock};
    RenderQueue render;
    TextTable lang;
    AssetRegistry assets;
    Fetcher fetcher;
    Loader loader{fetcher, assets};
    BulkLoader pictures{fetcher};

    double frameInterval = 1000.0 / 30;
    /// Defaults of the controls.
    int clipInterval = 100;
    bool scrollByDrag = true, scrollByWheel = true;

    /// Raised every frame; while it has listeners the frames never rest.
    Signal<> onFrame;

    /// Runs one frame's timers, tweens and layout.
    void frame();
    /// Milliseconds until a frame has work to do; nothing while all is at rest.
    std::optional<double> nextWork() const;
    void keepUntilFrameEnd(std::shared_ptr<void> object) { dying.push_back(std::move(object)); }
    /// Lets go of what was kept until the frame's end.
    void sweep();

private:
    std::vector<std::shared_ptr<void>> dying;
};
