/*
 * Prepares the transfer of one hero's experience to another and previews the result. init fixes
 * the target, selectHero sets or clears the source and picks an item, and onSelectItem draws the
 * preview for that item. The button then sends the item, the target and the source, and the answer
 * calls the opener back and closes the view.
 */
#include "game/gamefront/hero/HeroTransferView.h"

#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/Guidance.h"
#include "game/common/LevelGate.h"
#include "game/gamefront/hero/Growth.h"
#include "game/gamefront/hero/HeroBadge.h"
#include "routes/item.h"

namespace {
constexpr const char *plainItem = "itemtransfer_0", *fineItem = "itemtransfer_1";
}

HeroTransferView::HeroTransferView() {
    _btnEmpty.onClick = [this] { onShowSelectPanel(); };
    _mcInfo1.onClick = [this] { selectHero({}); };
    _mcChange.onClick = [this] { mcChangeClick(); };
    _btnUpgrade.onClick = [this] { onHeroUpGrade(); };
}

void HeroTransferView::init(const OwnedHeroArgs& args) {
    const auto hero = App::db->passport->getPlayerhero(args.heroId);
    if (!passLevelGate(DialogEnum::HEROTRANSFER()) || !hero)
        return;
    target = hero;
    transferred = args.callback;
    showBadge(target, _mcInfo, _tfName, _mcType);
    // Opens with no source chosen. The target must be set already, since the picker and the
    // preview read it.
    selectHero({});
    open();
    Guidance::initTask(*this);
}

void HeroTransferView::onShowSelectPanel() {
    App::dialog->showPanel<HeroShipChangeView>({.btnName = "传功",
                                                .heroId = target->id,
                                                .exp = true,
                                                .callback = {shown, [this](const QString& key) { selectHero(key); }}},
                                               false);
}

void HeroTransferView::selectHero(const QString& key) {
    source = App::db->passport->getPlayerhero(key);
    showBadge(source, _mcInfo1, _tfName1, _mcType1);
    // The two groups take turns: the prompts show while there is no source, the details once there
    // is one.
    for (Node* prompt : std::initializer_list<Node*>{&_btnEmpty, &_tfText0, &_tfText1, &_tfText2})
        prompt->setVisible(!source);
    for (Node* detail : std::initializer_list<Node*>{&_mcChange, &_tfName1, &_mcType1, &_tfPing})
        detail->setVisible(bool(source));
    // Each change of source picks the item anew: with 1 fine item in the bag that one is taken,
    // with 0 the plain one, even if its own amount is 0 too.
    onSelectItem(amountInBag(fineItem) >= 1 ? fineItem : plainItem);
}

void HeroTransferView::mcChangeClick() {
    App::dialog->showPanel<ItemTransferSelectView>({itemId, {shown, [this](const QString& id) { onSelectItem(id); }}},
                                                   false);
}

void HeroTransferView::onSelectItem(const QString& id) {
    const auto item = App::db->get<ItemTransferVO>(id);
    // Clearing the source ends here and leaves the old itemId in place, which does no harm because
    // onHeroUpGrade sends nothing without a source.
    if (!source || !item)
        return;
    itemId = id;
    _mcChange._mcPic.setSkin(item->getIcon());
    _mcChange._tfName.setText(item->name);
    _mcChange._tfAmount.setNumber(amountInBag(id));

    // The item's rate enters the preview, so choosing another item must redraw all four numbers.
    const auto preview = Growth::transfer(*target, *source, item->rate);
    _mcChange._tfLv0.setNumber(preview.level.before);
    _mcChange._tfLv1.setNumber(preview.level.after);
    _mcChange._tfPow0.setNumber(preview.potential.before);
    _mcChange._tfPow1.setNumber(preview.potential.after);
}

void HeroTransferView::onHeroUpGrade() {
    if (source)
        App::action->hero.transfer(itemId, target->id, source->id, {shown, [this] { onTransferComplete(); }});
}

void HeroTransferView::onTransferComplete() {
    transferred();
    close();
    App::sound->playSound("itembox");
}
