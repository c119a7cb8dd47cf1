#pragma once

#include "game/ui/gamefront/tech/TechListUI.h"

/// One star of a chart: locked, available or active. A tap on an available one buys it.
class TechListStarView : public TechListStarUI {
public:
    /// Without a star the view fades out and returns to the pool.
    void setDataSource(const Ref<StarVO>& record);

private:
    void updateLight();
    void offer();
    void activate();

    Ref<StarVO> star;
};
