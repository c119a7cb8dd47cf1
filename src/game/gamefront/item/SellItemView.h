#pragma once

#include "game/ui/gamefront/item/SellItemViewUI.h"
#include "routes/item.h"

/// Sells all spare equipment of one type and the ticked grades.
class SellItemView : public SellItemViewUI {
public:
    SellItemView();
    void init(const SellItemArgs& args);

private:
    void confirm();
    void sell(const QStringList& ticked);

    const std::array<std::pair<QString, Tick*>, 4> grades{
        {{"甲", &_mcType0}, {"乙", &_mcType1}, {"丙", &_mcType2}, {"丁", &_mcType3}}};
    Ref<EquipTypeVO> type;
    Callback<> callback;
};
