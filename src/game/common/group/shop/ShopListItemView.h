#pragma once

#include "game/ui/common/group/shop/ShopListItemUI.h"

/// A shop's row. Each shop fills the controls itself.
class ShopListItemView : public ShopListItemUI {
public:
    ShopListItemView() { _mcItem._tfName.setVisible(false); }

    /// The struck-through price before a discount; unset hides it.
    void setOriginalCost(double cost) {
        _originalCost.setNumber(cost);
        _redline.setWidth(_originalCost.x() + _originalCost.width() + 12 - _redline.x());
        for (Node* part : std::initializer_list<Node*>{&_originalCostLab, &_originalIcon, &_originalCost, &_redline})
            part->setVisible(!std::isnan(cost));
    }

    /// For a row without a description: a price with no former one above it moves up into that place.
    void closeUpPrices() {
        const double y = _originalCostLab.visible() ? priceY : _originalCostLab.y();
        _tfCostName.setY(y);
        _mcIcon.setY(y);
        _tfCost.setY(y + 2);
    }

    /// The price is in points: no gold, no former price, and room for a longer caption.
    void showPriceInPoints() {
        setOriginalCost(unsetNumber);
        _mcIcon.setVisible(false);
        _tfCostName.setWidth(_tfCost.x() - _tfCostName.x());
    }
};
