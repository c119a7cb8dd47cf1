#pragma once

#include "ui/View.h"

#include <typeindex>
#include <unordered_map>

/// The layer that shows the tooltip of the control under the pointer.
class TipManager : public View {
public:
    TipManager() { setInput(false); }

    /// Shows the one instance of a view class with `data`.
    template <class Tip>
    void showCustomTip(const auto& data) {
        auto& tip = customTips[typeid(Tip)];
        if (!tip)
            tip = std::make_shared<Tip>();
        static_cast<Tip&>(*tip).setDataSource(data);
        addChild(*tip);
        follow();
    }

protected:
    void addedToStage() override;

private:
    void request(const Node* hovered);
    void showText(const QString& markup);
    void follow();
    void hide();

    std::unordered_map<std::type_index, std::shared_ptr<Node>> customTips;
};
