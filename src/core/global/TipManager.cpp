/*
 * Shows a tooltip after the pointer has rested on a control for the configured delay. Each hover
 * change goes through request(), which clears the old tip and the pending one before it arms a new
 * timer.
 */
#include "core/global/TipManager.h"

#include "Config.h"
#include "display/Stage.h"
#include "ui/Label.h"

void TipManager::addedToStage() {
    stage()->onHover.connect(shown, [this](const Node* hovered) { request(hovered); });
    stage()->on(Pointer::Move, shown, [this] {
        if (Config::tipFollowMove && childCount() > 0)
            follow();
    });
    stage()->on(Pointer::Press, shown, [this] {
        if (Config::tipFollowMove)
            hide();
    });
}

void TipManager::request(const Node* hovered) {
    hide();
    // Climbs to the nearest ancestor that has a tooltip, so a button's inner label shows the
    // button's tip.
    while (hovered && !hovered->toolTip.index())
        hovered = hovered->parent();
    if (!hovered)
        return;
    // Held weakly, as the control may be gone when the delay ends. Its tooltip is read only then,
    // so a changed text shows in its latest form.
    after("show", Config::tipDelay, [this, control = hovered->weak_from_this()] {
        const auto asking = control.lock();
        if (const auto* markup = asking ? std::get_if<QString>(&asking->toolTip) : nullptr)
            showText(*markup);
        else if (const auto* draw = asking ? std::get_if<std::function<void()>>(&asking->toolTip) : nullptr)
            (*draw)();
    });
}

void TipManager::showText(const QString& markup) {
    add<Label>({}, {.text = markup,
                    .colour = 0xFFFFFF,
                    .wrap = true,
                    .markup = true,
                    .leading = 8,
                    .plate = "png.components.bg.tipBg",
                    .grid = 10,
                    .padding = 5});
    follow();
}

void TipManager::follow() {
    // Keeps the tip inside the right and bottom edges. On a stage 640 wide, with a tip 200 wide
    // and the pointer at 500, x becomes 440 instead of 510.
    const QPointF wanted = stage()->pointerPosition() + QPointF(10, 15);
    setPos(std::min(wanted.x(), stage()->width() - bounds().width()),
           std::min(wanted.y(), stage()->height() - bounds().height()));
}

void TipManager::hide() {
    cancel("show");
    removeChildren();
}
