#pragma once

#include "game/ui/gamefront/tech/TechListUI.h"
#include "routes/tech.h"

class TechListStarView;

/// The star charts. Browsing to a technology and leaving by the return button makes it the current one of its kind.
class TechListView : public TechListUI {
public:
    TechListView();

    void init();

private:
    struct Kind {
        Records<TechVO> list;
        Ref<TechVO> chosen;
    };

    void onBack() override;
    void onTabSelect(int index);
    void onTechNext(int step);
    void showTechStar();
    void showBackdrops();
    void placeStars(const TechVO& tech);
    void drawLines(const TechVO& tech);
    void showTechStarInfo();
    TechListStarView* starAt(int index) const;
    Kind& kind() { return kinds[_mcTab.selectedIndex() == 1]; }

    std::array<Kind, 2> kinds;
    QHash<QString, double> totals;
};
