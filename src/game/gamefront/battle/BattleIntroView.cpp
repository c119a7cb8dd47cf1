/*
 * Tells a war's story in columns of text over the war's scene. init fills in every part while it
 * is hidden, and unroll starts the tweens of the scroll, the name and the button once the splash
 * has shown the scene. The start button closes the view and hands over to the callback from the
 * arguments.
 */
#include "game/gamefront/battle/BattleIntroView.h"

#include "core/global/SplashScreen.h"
#include "game/Game.h"
#include "game/gamefront/battle/CampaignRules.h"

namespace {

constexpr int mostColumns = 10;

/// The columns appear one a second, once the scroll is open.
double turnOf(int column) {
    return 2.5 + column;
}

} // namespace

BattleIntroView::BattleIntroView() {
    _btnStart.onClick = [this] { onBtnStart(); };
    _mcDesc.onRender([this](BattleIntroColumnUI& column, const QString& text, int index) {
        // Columns run leftwards from 0, so the story reads from right to left: with a width of 50,
        // column 2 stands at -100.
        column.setX(-column.width() * index);
        column._tfText.setText(text.split(QString(), Qt::SkipEmptyParts).join(u'\n'));
        column.setAlpha(0);
        tween(column, 1.5, {.alpha = 1, .delay = turnOf(index)});
    });
}

void BattleIntroView::init(const BattleIntroArgs& args) {
    func = args.func;
    const auto war = campaign::warOf(campaign::currentBattleId());
    const Texts columns = campaign::splitDialog(war->desc);
    shown.end();
    _mcName.setSkin(war->getIcon());
    _mcDesc.setRows(std::vector(columns.begin(), columns.begin() + std::min(columns.size(), mostColumns)));
    show();
    App::sound->playMusic("drama");
    for (Node* part : std::initializer_list<Node*>{&_mcBack, &_mcPanel, &_mcName, &_btnStart})
        part->setAutoAlpha(0);
    App::splash->show(war->scene->getIcon(), {shown, [this, count = columns.size()] { unroll(count); }});
}

void BattleIntroView::unroll(int columns) {
    App::sound->playMusic("drama");
    tween(_mcBack, 0.3, {.autoAlpha = 0.6});

    _mcPanel.setX(550);
    _mcPanel.setWidth(179);
    tween(_mcPanel, 0.5, {.autoAlpha = 1, .onComplete = [this] { tween(_mcPanel, 1, {.x = 90, .width = 1100}); }});

    _mcName.setPos(310, 16);
    _mcName.setSize(660, 182);
    tween(_mcName, 0.5, {.x = 475, .y = 66, .width = 330, .height = 91, .autoAlpha = 1, .delay = 1.4});

    // The button takes the turn after the last column: with 4 columns the last starts at 5.5 and
    // the button at 6.5.
    tween(_btnStart, 0.5, {.autoAlpha = 1, .delay = turnOf(columns)});
}

void BattleIntroView::onBtnStart() {
    close();
    // func is emptied before it runs, so the same callback cannot run twice.
    std::exchange(func, {})();
}
