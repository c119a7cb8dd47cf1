#pragma once

#include <QPointF>
#include <QString>

class Node;

/// Move and Release go to whatever took the Press. RollOver and RollOut do not bubble.
enum class Pointer { Press, Move, Release, Click, Wheel, RollOver, RollOut };

struct PointerEvent {
    Pointer type;
    Node* target;
    /// On the stage.
    QPointF position;
    /// Notches; positive is away from the player.
    double wheel = 0;
    /// Ends the bubbling. The stage's own listeners hear every event.
    bool stopped = false;
};

struct KeyEvent {
    /// A Qt::Key.
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
