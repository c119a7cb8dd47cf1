/*
 * Fills a row from one key, which is either a bag entry's id or a fragment's. The kind of record
 * found decides where the held amount is looked up: in the player's fragments or in the bag.
 */
#include "game/common/group/item/WrapListItemView.h"

#include "core/utils/Search.h"
#include "core/utils/Text.h"
#include "db/DataBase.h"
#include "game/common/group/Looks.h"

void WrapListItemView::setDataSource(const QString& key) {
    // For "a:2" this finds the set "a"; a key without a colon is looked up whole.
    const auto record = App::db->getDataById(key.section(u':', 0, 0));
    const auto set = record.as<PieceSkillVO>();
    if (set)
        _mcItem.setDataSource(key);
    else
        _mcItem.setDataSource(record);

    _tfName.setText(record ? record->name : "未知道具");
    _tfDesc.setText(record ? Utils::getMaxLengthText(Looks::descOf(set ? set->skill : record), 44)
                           : "上古仙人遗留的神秘道具 " + key);

    const auto& player = App::db->passport;
    const auto stack = set ? Utils::findItemInArray(player->pieceskillList(), "id", key) : player->getBaguse(key);
    // Holding no stack counts as 0. Finance goods skip this and keep what the cell shows by
    // itself.
    if (!record.as<ItemFinanceVO>())
        _mcItem.showAmount(stack ? orZero(stack->amount) : 0);
}
