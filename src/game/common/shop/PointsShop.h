#pragma once

#include "game/ui/common/shop/PointsShopUI.h"
#include "routes/Route.h"
#include "service/rtmfp/RtmfpResponder.h"

/// What the ladder's and the tournament's shops share.
class PointsShop : public PointsShopUI {
public:
    void close(const QString& type) override;

protected:
    /// While the tutorial runs, closing the shop shows `afterTutorialStep`.
    explicit PointsShop(Screen afterTutorialStep);

    /// Opens the shop, which redraws whenever the event of its points is raised.
    void openOn(const char* pointsEvent);
    virtual void redraw() = 0;
    virtual void onRender(ShopRowUI& cell, const Ref<VOBase>& good) = 0;

    /// "肉包子,数量为2"
    static QString contentsOf(const Ref<VOBase>& good);
    /// The success of an exchange, which toasts the message.
    OnAnswer announcing(const QString& message);

private:
    Screen afterTutorialStep;
};
