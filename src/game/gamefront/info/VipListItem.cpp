/*
 * Lists one VIP level's privileges on alternating stripes and takes its own size from the filled
 * list.
 */
#include "game/gamefront/info/VipListItem.h"

#include "game/Game.h"
#include "game/common/Belongings.h"

VipListItem::VipListItem() {
    _mcList0.onRender([](PrivilegeUI& cell, const QString& line, int index) {
        cell._mcStripe.setSkin(index % 2 == 0 ? "png.dialog.排行底纹1" : "png.dialog.排行底纹2");
        cell._tfDesc.setText(line);
    });
}

void VipListItem::setDataSource(int level) {
    constexpr int fewestRows = 10;
    Texts lines = vipAt(level)->desc;
    // Blank lines keep the stripes going: 3 privileges get 7 empty rows.
    while (lines.size() < fewestRows)
        lines.push_back({});
    _mcList0.setRows(lines);
    setSize(_mcList0.width(), _mcList0.height());
}
