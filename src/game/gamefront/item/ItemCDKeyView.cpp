#include "game/gamefront/item/ItemCDKeyView.h"

#include "db/DataBase.h"
#include "plugin/sdk/ISDK.h"

ItemCDKeyView::ItemCDKeyView() {
    // A key is the id of the item that gave the code, ":" and the code, which may hold colons itself.
    _mcList.onRender([](CDKeyRowUI& cell, const QString& key) {
        const auto item = App::db->getDataById(key.section(u':', 0, 0));
        const QString code = key.section(u':', 1);
        cell._tfName.setText(item ? item->name : "神秘奖励");
        cell._tfCDKey.setText(code);
        cell._btnUse.onClick = [code] { App::sdk->setClipboard(code); };
    });
}

void ItemCDKeyView::init() {
    Texts keys = App::db->passport->cdkeysList();
    std::ranges::sort(keys, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
    _mcList.setRows(keys);
    _mcList.scrollTo(0);
    open();
}
