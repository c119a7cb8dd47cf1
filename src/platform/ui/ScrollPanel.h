#pragma once

#include "ui/ScrollBar.h"

struct ScrollPanelProps {
    /// Skins of the bars; an axis scrolls whenever the content overflows, with or without one.
    QString verticalBar, horizontalBar;
};

/// A window onto controls placed in its `content`. The scroll range follows them.
class ScrollPanel : public Node {
public:
    using Props = ScrollPanelProps;
    explicit ScrollPanel(const Props& props);

    Node& content;
    ScrollBar &vertical, &horizontal;

    void scrollTo(double x, double y);
    /// Measures the content anew, so that the bars fit it; scrolling does so by itself.
    void refresh();

protected:
    void resized() override;
    void addedToStage() override;
    bool wantsPointer() const override { return true; }
    void pointer(PointerEvent& event) override;
};
