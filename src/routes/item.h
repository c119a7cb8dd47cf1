#pragma once

#include "core/utils/Rows.h"
#include "db/RecordTypes.h"
#include "routes/Route.h"

struct ObtainedItem {
    /// A static record's id, possibly followed by ":" and a detail.
    QString item;
    double amount = 0;

    bool operator==(const ObtainedItem&) const = default;
};

struct ItemAlertArgs {
    /// Nothing is shown when there are none.
    CheckedList<ObtainedItem> obtaintipList;
    /// The title picture, if not the usual one.
    QString skin;
    /// The caption of the OK button; giving one shows the cancel button too.
    QString buttonSkin;
    /// Runs when OK is tapped.
    Callback<> callback;
};

struct ItemArgs {
    /// A static record's id.
    QString id;

    static ItemArgs from(const Value& params) { return {(params.isText() ? params : params["id"]).text()}; }
};

struct ItemHeroArgs {
    Ref<ItemHeroBoxVO> box;
};

struct ItemDebrisCompoundArgs {
    Ref<ZitemVO> zitem;
    /// The bag stays open beneath, so only `then` runs.
    WayBack back;
};

struct ItemTransferSelectArgs {
    QString selectItem;
    Callback<const QString&> callback;
};

struct SortItemArgs {
    /// What the list holds.
    QString name;
    /// The list's present order.
    SortOrder order = SortOrder::Descending;
    /// The grades of the rows before any was left out.
    Texts qualNames;
    /// Gets the chosen order and the grades to leave out.
    Callback<SortOrder, const Texts&> callback;
};

struct SellItemArgs {
    /// The bag's tab: an index into the equipment types.
    int type = 0;
    EquipRows list;
    /// The bag's redraw.
    Callback<> callback;
};

ROUTE(ItemAlertView, "item.ItemAlertView", ItemAlertArgs);
ROUTE(ItemInfoView, "item.ItemInfoView", ItemArgs);
ROUTE(ItemIncludeView, "item.ItemIncludeView", ItemArgs);
ROUTE(ItemCDKeyView, "item.ItemCDKeyView", NoArgs);
ROUTE(ItemListView, "item.ItemListView", NoArgs);
ROUTE(ItemHeroView, "item.ItemHeroView", ItemHeroArgs);
ROUTE(ItemDebrisCompoundView, "item.ItemDebrisCompoundView", ItemDebrisCompoundArgs);
ROUTE(ItemTransferSelectView, "item.ItemTransferSelectView", ItemTransferSelectArgs);
ROUTE(SortItemView, "item.SortItemView", SortItemArgs);
ROUTE(SellItemView, "item.SellItemView", SellItemArgs);
