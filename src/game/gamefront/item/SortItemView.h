#pragma once

#include "game/ui/gamefront/item/SortItemUI.h"
#include "routes/item.h"

/// Asks which grades a list of cards is to show, and in which order. The list's screen does the filtering.
class SortItemView : public SortItemUI {
public:
    SortItemView();
    void init(const SortItemArgs& args);

private:
    void confirm();
    void gc() override;

    const std::array<std::pair<QString, Tick*>, 4> grades{
        {{"甲", &_mcType0}, {"乙", &_mcType1}, {"丙", &_mcType2}, {"丁", &_mcType3}}};
    Callback<SortOrder, const Texts&> callback;
};
