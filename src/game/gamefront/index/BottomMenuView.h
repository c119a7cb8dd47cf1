#pragma once

#include "game/gamefront/index/FoldOut.h"
#include "game/ui/gamefront/index/BottomMenuUI.h"

/// The main screen's feature buttons, with their dots and locks. It follows the player while hidden too.
class BottomMenuView : public BottomMenuUI {
public:
    BottomMenuView();

    void update();
    void setEventStatus();

private:
    struct Counts {
        double item;
        int hero, equip, skill;
    };
    static Counts countHoldings();

    void wireButtons();
    void subscribe();
    template <class Target>
    void opens(Node& button, Node* dot = nullptr);
    template <class F>
    void follow(std::initializer_list<const char*> events, F handler);

    void clearDot(Node& dot);
    void onUnlockClick(const Node& picture);
    /// The lock is round: a caption or a red dot at its corners would speak of a feature not yet open. What lies
    /// beside a lock, such as the daily tasks' level tip, stays.
    void hideUnder(Node& node, const std::vector<std::pair<QRectF, bool>>& locks);
    void onTaskUnlock();
    void onBagUpdate(const Value& data);
    void onEnrollUpdate();
    void onHomework();
    void onWarStars();
    void onStickTime();
    void onStickDaily();
    void onLevelTip();

    Counts objLen = countHoldings();
    FoldOut bagGroup{_btnbag, _mcBagTray, {{_boxEquip}, {_boxItem}, {_boxSkill}}};
    FoldOut moreGroup{
        _btnMore, _mcMoreTray, {{_btnSetup, Ease::BackInOut}, {_btnWiki}, {_btnHelp}, {_mcInvite}}, &_imgArrow};
};
