#pragma once

#include "game/ui/plugin/debug/DebugPanelUI.h"

class RtmfpConnection;

/// The developer's console: sends any call, typed as one line.
class DebugPanelView : public DebugPanelUI {
public:
    DebugPanelView();

    /// Nothing is sent while there is none.
    RtmfpConnection* connection = nullptr;

    /// Folded, only the handle shows, and the console covers nothing else.
    void fold(bool folded);
    bool folded() const { return !_mcBody.visible(); }
    /// After a tap on the handle.
    std::function<void()> onFold;

private:
    void onClassSelect(int index);
    void onMethodSelect(int index);
    void onCommandPress();
    void onPassWar();
    void send(const QString& line);

    QHash<QString, QStringList> objAction;
};
