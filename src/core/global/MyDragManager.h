#pragma once

#include "base/Value.h"
#include "display/Node.h"

struct DragEvent {
    Node& dragInitiator;
    Value data;
};

/// Has a node follow the pointer until it is released.
class MyDragManager {
public:
    Signal<const DragEvent&> dragStart, dragComplete;

    /// Makes the node, and all below it, a place to drop on.
    void onDragDrop(Node& target, Callback<const DragEvent&> dropped);

    /// A separate `dragImage` is put on the stage, `offset` up and left of the pointer, and removed at the end.
    void doDrag(Node& dragInitiator, Node* dragImage = nullptr, const Value& data = {}, QPointF offset = {});
    /// As doDrag(), with a picture as the image.
    void starDrag(Node& dragInitiator, const QString& skin, const Value& data = {}, QPointF offset = {});

private:
    void drop(const DragEvent& event, QPointF position);

    std::vector<std::pair<std::weak_ptr<Node>, Callback<const DragEvent&>>> targets;
    Lifetime dragging;
    bool moved = false;
};
