/*
 * Picks a title, a hint and a target screen from the type of a source record, and writes them on
 * the row. The types are tested in turn, and a record that matches none of them ends with the text
 * of the secret way.
 */
#include "game/common/group/item/GotoItemView.h"

#include "game/Game.h"

namespace {

struct Way {
    QString title, text;
    Ref<DialogVO> dialog;
    Value params;
};

Way wayTo(const Ref<VOBase>& source) {
    if (source.as<WarBattleVO>()) {
        // The war's id is the part of the battle's id before the first dot, so "a.b" looks up "a".
        // The dialog still gets the whole battle id as its "warId".
        const auto war = App::db->getDataById(source->id.section(u'.', 0, 0));
        return {"战役·" + (war ? war->name : QString()), "通关『" + source->name + "』有一定几率获得。",
                DialogEnum::BATTLELIST(), Value::object({{"warId", source->id}})};
    }
    if (source.as<LevelRewardVO>())
        return {"升级奖励", "在任意战役中获取经验，玩家等级达到" + source->uuid + "级即可获得。",
                DialogEnum::BATTLELIST()};
    if (const auto pack = source.as<ItemPandoraVO>())
        return {pack->name, "在『甄氏商铺』中购买，" + pack->desc, DialogEnum::ACTIVITY()};
    if (source.as<PieceWarVO>())
        return {"残章掉落", "玩家在特定等级时，可在战役中获得技能对应残章。", DialogEnum::BATTLELIST()};
    if (source.as<ItemOpenBoxVO>())
        return {"开启锦囊", "通过商城或活动得到锦囊，开启有一定几率获得。", DialogEnum::BUYVIPITEM()};
    if (const auto dialog = source.as<DialogVO>())
        return {"绝版道具", "参与各类时限活动，有机会获得绝版道具。", dialog};
    return {"神秘途径", "这是一个不能说的秘密哦~", DialogEnum::BUYVIPITEM()};
}

} // namespace

void GotoItemView::setDataSource(const Ref<VOBase>& source) {
    const Way way = wayTo(source);
    _tfName.setText(way.title);
    _tfDesc.setText(way.text);
    // The handler holds its own copy of the way, since the local one is gone by the time of the
    // tap.
    _btnGo.onClick = [way] { App::dialog->gotoDialog(way.dialog, {way.params}); };
}
