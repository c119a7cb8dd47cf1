#pragma once

#include "db/RecordTypes.h"
#include "game/ui/gamefront/adventure/AdventureListItemUI.h"

/// A mode's card on a hub.
class AdventureItemView : public AdventureListItemUI {
public:
    AdventureItemView();

    void setDataSource(const Ref<ActivityVO>& record);

private:
    bool wantsPointer() const override { return true; }
    void pointer(PointerEvent& event) override;
    Qt::CursorShape cursor() const override;
    void gc() override;
    void openMode();

    Ref<ActivityVO> activity;
    /// Set for as long as the press may still end as a tap.
    std::optional<double> pressedX;
};
