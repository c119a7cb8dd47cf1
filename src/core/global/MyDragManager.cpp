/*
 * Moves a node with two stage listeners, for move and release, that last as long as `dragging`;
 * ending that lifetime also takes a separate image off the stage. Targets are held weakly beside
 * their callbacks. The first move raises dragStart, and the release looks for a target before it
 * raises dragComplete.
 */
#include "core/global/MyDragManager.h"

#include "App.h"
#include "display/Stage.h"
#include "ui/Image.h"

void MyDragManager::onDragDrop(Node& target, Callback<const DragEvent&> dropped) {
    std::erase_if(targets, [](const auto& held) { return !held.second.alive(); });
    targets.emplace_back(target.weak_from_this(), std::move(dropped));
    target.setSolid(true);
}

void MyDragManager::starDrag(Node& dragInitiator, const QString& skin, const Value& data, QPointF offset) {
    doDrag(dragInitiator, &App::stage->add<Image>({}, {skin}), data, offset);
}

void MyDragManager::doDrag(Node& dragInitiator, Node* dragImage, const Value& data, QPointF offset) {
    Stage& stage = *App::stage;
    const auto initiator = dragInitiator.shared_from_this();
    const auto image = dragImage ? dragImage->shared_from_this() : initiator;
    // A drag still under way ends here without a drop or dragComplete.
    dragging.end();
    moved = false;
    if (image == initiator) {
        // The node keeps the point it was gripped at: with its origin at 100 and the pointer at
        // 130, the offset is 30, and a move to 150 puts it at 120.
        offset = stage.pointerPosition() - image->toStage().map(QPointF());
    } else {
        stage.addChild(*image);
        image->setVisible(false);
        dragging.onEnd([image] { image->removeFromParent(); });
    }

    const QPointF start = stage.pointerPosition();
    stage.on(Pointer::Move, dragging, [=, this, &stage](const PointerEvent& event) {
        constexpr double tremor = 6;
        if ((event.position - start).manhattanLength() > tremor)
            stage.cancelTap();
        if (!std::exchange(moved, true)) {
            image->setVisible(true);
            dragStart({*initiator, data});
        }
        if (!image->parent() || !stage.rect().adjusted(1, 1, -1, -1).contains(event.position))
            return;
        const QPointF position = image->parent()->fromStage(event.position - offset);
        image->setPos(position.x(), position.y());
    });
    stage.on(Pointer::Release, dragging, [=, this](const PointerEvent& event) {
        dragging.end();
        // A node that is itself dragged lies under the pointer and would be hit instead of the
        // target beneath.
        image->setInput(false);
        drop({*initiator, data}, event.position);
        image->setInput(true);
        dragComplete({*initiator, data});
    });
}

void MyDragManager::drop(const DragEvent& event, QPointF position) {
    // The walk goes from the hit node upwards, so the innermost target takes the drop alone.
    for (const Node* node = App::stage->hitTest(position); node; node = node->parent())
        for (const auto& [target, dropped] : targets)
            if (target.lock().get() == node && dropped.alive())
                return dropped(event);
}
