/*
 * Shows one kind of equipment piece beside the equipment it makes, and sends the request to
 * compose it. init remembers the piece id for the button and draws the count through showCount,
 * which keeps the number and its label in step.
 */
#include "game/gamefront/item/ItemDebrisCompoundView.h"

#include "game/Game.h"
#include "game/common/group/Looks.h"

namespace {
constexpr int piecesPerReforge = 10;
}

ItemDebrisCompoundView::ItemDebrisCompoundView() {
    _btnOk.onClick = [this] {
        // The count drops by ten here when the request succeeds, without reading the bag again.
        App::action->equip.compose(pieceId, {shown, [this] { showCount(pieces - piecesPerReforge); }});
    };
}

void ItemDebrisCompoundView::init(const ItemDebrisCompoundArgs& args) {
    const auto piece = args.zitem ? App::db->get<ItemPieceVO>(args.zitem->id) : nullptr;
    if (!piece)
        return;
    pieceId = piece->id;
    callback = args.back.then;
    _mcImgInfo.setSkin(piece->getIcon());
    _mcImgInfo1.setSkin(piece->getIcon());
    _tfName0.setText(piece->name + "碎片");
    _tfName1.setText(piece->name);
    _tfDebrisInfo.setText(piece->desc);
    showCount(orZero(args.zitem->amount));

    // The two ids differ only in their prefix: "itempiece_7" leads to "equip_7".
    const auto equip = App::db->get<EquipVO>(QString(pieceId).replace("itempiece", "equip"));
    _tfEquipInfo.setText(Looks::descOf(equip));
    _imgAttribute.setSkin(equip && equip->type ? Looks::iconOf(equip->type->enhance) : QString());
    _tfAttribute.setText(equip ? toText(orZero(equip->point)) : QString());
    open();
}

// The callback runs on every close, whether or not anything was composed.
void ItemDebrisCompoundView::close(const QString& type) {
    UIPanelPop::close(type);
    callback();
}

void ItemDebrisCompoundView::showCount(double count) {
    pieces = count;
    _tfDebrisNum.setText(toText(count));
}
