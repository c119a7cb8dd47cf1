/*
 * Shows the items that an action gave and decides where the confirm button leads. init stores the
 * callback and the title skin, and onOk reads both after closing, since the skin is what marks an
 * alert as a level-up reward. Each cell resolves its own entry through recordOf and falls back to
 * a generic name when no record is found.
 */
#include "game/gamefront/item/ItemAlertView.h"

#include "game/Game.h"
#include "routes/index.h"

namespace {

Ref<VOBase> recordOf(const QString& item) {
    // The whole id is tried first, then the part before the first colon, so "a:b" falls back to
    // "a".
    auto record = App::db->getDataById(item);
    if (!record)
        record = App::db->getDataById(item.section(u':', 0, 0));
    // INITSOUL is a placeholder whose real record depends on the player, so the passport's
    // initsoul is looked up instead.
    if (record && record == AttrUseEnum::INITSOUL())
        return App::db->getDataById(App::db->passport->initsoul);
    return record;
}

bool levelStartsTask(double level) {
    for (const auto& reward : App::db->levelreward)
        if (toInt(reward->uuid) == level)
            return std::ranges::any_of(reward->rewards,
                                       [](const Ref<RewardRow>& row) { return bool(row->item.as<TaskVO>()); });
    return false;
}

} // namespace

ItemAlertView::ItemAlertView() {
    _mcRight.setRotation(90);
    _btnOk.onClick = [this] { onOk(); };
    _mcItems.onRender([](ObtainedCellUI& cell, const ObtainedItem& entry) {
        const auto record = recordOf(entry.item);
        cell._mcInfo.setDataSource(record);
        cell._mcInfo._tfName.setVisible(false);
        cell._tfName.setText((record ? record->name : "神秘道具") + "\n×" + toText(orZero(entry.amount)));
    });
}

void ItemAlertView::init(const ItemAlertArgs& args) {
    const int count = args.obtaintipList.size();
    if (count == 0)
        return;
    callback = args.callback;
    _mcText.setSkin(args.skin.isEmpty() ? "png.dialog.txt.获得道具" : args.skin);

    const bool offersChoice = !args.buttonSkin.isEmpty();
    _mcCancel.setVisible(offersChoice);
    _mcBtnText.setSkin(offersChoice ? args.buttonSkin : "png.dialog.txt.确定");
    _btnOk.setX(offersChoice ? 680 : 550);

    _mcItems.setRows(args.obtaintipList);
    _mcItems.scrollTo(0);
    // One or two entries count as a single row, centred by the height of one cell: in a well 300
    // high, a cell of 100 starts 100 below the top. The rows must be set first, because cell(0) is
    // measured here.
    const double filled = count > 2 ? _mcItems.height() : _mcItems.cell(0)->height();
    _mcItems.setY(_mcWell.y() + (_mcWell.height() - filled) / 2);
    _mcRays.setVisible(count <= 2);
    _mcRight.setVisible(count > _mcItems.pageSize());

    App::sound->playSound("skillbox");
    open();
}

void ItemAlertView::onOk() {
    // Closing comes first, so that a callback may show this alert again.
    close();
    if (_mcText.skin() == "png.dialog.txt.升级奖励" && levelStartsTask(App::db->passport->level))
        App::dialog->showPanel<GameFrontView>();
    else
        callback();
}
