/*
 * Moves a content node against the offsets of two scroll bars and clips it to the panel. Pointer
 * events go to the bars' follow(), and their onChange repositions the content. Ranges are measured
 * again before each press, wheel turn or scrollTo().
 */
#include "ui/ScrollPanel.h"

#include "display/Runtime.h"

ScrollPanel::ScrollPanel(const Props& props)
    : content(add<Node>(at().named("content"))), vertical(add<ScrollBar>({}, {props.verticalBar})),
      horizontal(add<ScrollBar>({}, {props.horizontalBar, true})) {
    vertical.onChange = horizontal.onChange = [this] { content.setPos(-horizontal.value(), -vertical.value()); };
}

void ScrollPanel::scrollTo(double x, double y) {
    refresh();
    horizontal.jumpTo(x);
    vertical.jumpTo(y);
}

void ScrollPanel::refresh() {
    const QRectF covered = content.bounds();
    vertical.setRange(covered.bottom(), height());
    horizontal.setRange(covered.right(), width());
}

void ScrollPanel::resized() {
    setClip(rect());
    vertical.dock(size());
    horizontal.dock(size());
}

void ScrollPanel::addedToStage() {
    Runtime::current().render.callLater({life, [this] { refresh(); }});
}

void ScrollPanel::pointer(PointerEvent& event) {
    if (event.type == Pointer::Press || event.type == Pointer::Wheel)
        refresh();
    vertical.follow(event, *this);
    // A wheel turn that the vertical bar has used is stopped, so it does not scroll sideways too.
    if (!event.stopped)
        horizontal.follow(event, *this);
}
