/*
 * Takes a name, typed or drawn at random, and asks the server to create the player with the hero
 * chosen before. An error is shown in the panel, which stays open for another try.
 */
#include "plugin/gateway/CreateUserView.h"

#include "game/Game.h"
#include "plugin/gateway/Names.h"
#include "plugin/sdk/SDKEvent.h"
#include "utils/ComponentUtils.h"

#include <cmath>

CreateUserView::CreateUserView() {
    _btnRandom.onClick = [this] { onBtnRandom(); };
    _btnGet.onClick = [this] { onBtnCreate(); };
}

void CreateUserView::init(const CreateUserArgs& args) {
    strHeroId = args.heroId;
    onBtnRandom();
    _tfError.setText({});
    open();
    _tfName.focus();
}

void CreateUserView::onBtnRandom() {
    const QString surname = App::random->pick(surnames());
    _tfName.setText(surname + App::random->pick(givenNames()));
}

void CreateUserView::onBtnCreate() {
    const QString lordName = _tfName.text();
    if (lordName.isEmpty())
        return App::dialog->alert("姓名不能为空");
    // toNumber() gives NaN for what is not a number, so "123" is refused and "a123" passes.
    if (!std::isnan(toNumber(lordName)))
        return App::dialog->alert("姓名不能为纯数字");
    App::action->player.create(strHeroId, lordName, {shown, [this](const Value& answer) { onPlayerInit(answer); }},
                               {shown, [this](const Ref<ErrorCodeVO>& error) {
                                    _tfError.setText(ComponentUtils::getErrorMessage(error->id));
                                }});
}

void CreateUserView::onPlayerInit(const Value& answer) {
    // Disabled before the closing tween, so that the role is not requested again meanwhile. The
    // event waits for the tween and carries its own copy of the answer.
    enableAll(false);
    onCloseTween([answer] { App::events->dispatch(CreateEvent::PLAYER_INIT_COMPLETE, answer); });
}
