/*
 * Lays out a debugging panel that folds away to a small handle. The handle and the body are
 * siblings, so hiding _mcBody leaves the handle in place to open it again. The body has four rows
 * of controls for calls with arguments, attribute changes, wars and campaigns.
 */
#pragma once

#include "game/ui/Kit.h"
#include "ui/ComboBox.h"

struct DebugPanelUI : UIClip {
    // One set of properties for all the combo boxes; inline lets the header define it without a
    // source file.
    static inline const ComboBoxProps choice{.skin = "png.dialog.输入框", .grid = 12, .size = theme::console};

    /// The handle is a narrow upright tab, so that folded it fits between the main screen's controls.
    static constexpr double handleWidth = 20;

    DebugPanelUI()
        : UIClip(handleWidth + 560, 136) {}
    CONTROL(PlateButton, _btnFold, at(0, 0, handleWidth, 48), {.label = "展\n开", .size = theme::console});
    // Declared before its contents, since each of them names it as parent. Their coordinates start
    // at its corner, 20 right of the panel's.
    CONTROL(Box, _mcBody, at(handleWidth, 0));
    // Solid, so that presses between the controls do not reach the screen beneath.
    DECOR(Rectangle, at(0, 0, 560, 136).in(_mcBody).faded(0.75).solid(), {.radius = 6});
    CONTROL(ComboBox, _cbClass, at(6, 5, 160, 30).in(_mcBody), choice);
    CONTROL(ComboBox, _cbMethod, at(172, 5, 160, 30).in(_mcBody), choice);
    CONTROL(ComboBox, _cbPush, at(338, 5, 160, 30).in(_mcBody), choice);
    CONTROL(Tick, _btnLog, at(514, 5, 30, 30).in(_mcBody));
    // The rows are 30 high and 32 apart: 5, 37, 69 and 101, ending 5 above the bottom.
    CONTROL(InputBox, _tfArgs, at(6, 37, 548, 30).in(_mcBody), {.size = theme::console});
    CONTROL(ComboBox, _cbAttruse, at(6, 69, 120, 30).in(_mcBody), choice);
    CONTROL(PlateButton, _btnAttr1, at(130, 69, 66, 30).in(_mcBody), {.label = "+100", .size = theme::console});
    CONTROL(PlateButton, _btnAttr2, at(200, 69, 66, 30).in(_mcBody), {.label = "-100", .size = theme::console});
    CONTROL(ComboBox, _cbWar, at(270, 69, 86, 30).in(_mcBody), choice);
    CONTROL(ComboBox, _cbBattle, at(360, 69, 86, 30).in(_mcBody), choice);
    CONTROL(PlateButton, _btnWar, at(450, 69, 104, 30).in(_mcBody), {.label = "一键闯关", .size = theme::console});
    CONTROL(ComboBox, _cbCampaign, at(6, 101, 120, 30).in(_mcBody), choice);
    CONTROL(PlateButton, _btnCamp1, at(130, 101, 66, 30).in(_mcBody), {.label = "准备", .size = theme::console});
    CONTROL(PlateButton, _btnCamp2, at(200, 101, 66, 30).in(_mcBody), {.label = "开", .size = theme::console});
    CONTROL(PlateButton, _btnCamp3, at(270, 101, 66, 30).in(_mcBody), {.label = "刷", .size = theme::console});
};
