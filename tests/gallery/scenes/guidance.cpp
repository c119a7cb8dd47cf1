/*
 * Shows the guidance overlays: tips, a task pointer, dialogs and a broadcast line. Tips and the
 * task pointer are drawn on a Sheet that the scene opens for itself, while the dialogs open as
 * views and the broadcast arrives through a sandbox edit.
 */
#include "game/common/Guidance.h"
#include "gallery/Scenes.h"
#include "routes/common.h"
#include "routes/index.h"
#include "support/Sheet.h"
#include "support/TestStore.h"

namespace {

// Takes the enum's function and not its result, so the tip is fetched when the scene runs and not
// while the table is built.
auto hint(Ref<TipVO> (*tip)()) {
    return [tip](Client& game) {
        Guidance::showTip(tip(), true, Sheet::open());
        game.ui.rest();
    };
}

const Scenes guidance{
    {"GuideTipView", hint(TipEnum::HEROSOUL_NO_HAVESOUL)},
    {"GuideTipView-plain", hint(TipEnum::FRIEND_NO_FRIEND)},
    {"TaskTipView",
     [](Client& game) {
         Sheet& sheet = Sheet::open();
         sheet.add<PlateButton>(at(700, 480), {"png.dialog.txt.招募"});
         const auto task = make<TaskVO>({{"id", "task_shown"}});
         // The tip's area starts at 690, 470, ten to the left of and above the button at 700, 480,
         // so the button's corner lies inside it.
         task->tips = {make<TaskTipVO>({{"x", 690},
                                        {"y", 470},
                                        {"width", 200},
                                        {"height", 84},
                                        {"word", "点这里，招募一位新的武将"},
                                        {"button", "Sheet.close"}})};
         App::db->add(task);
         // The player holds only the task's id, so the task is added to App::db first, and both
         // steps come before initTask().
         game.player().task = task->id;
         Guidance::initTask(sheet);
         game.ui.rest();
     }},
    {"TaskDialogView",
     [](Client& game) {
         game.open<TaskDialogView>({App::db->get<TaskVO>("task_2")->dialogs});
         game.ui.tapAt({640, 360});
         game.ui.rest();
     }},
    {"UnlockDialogView",
     [](Client& game) {
         game.open<UnlockDialogView>({DialogEnum::BUYHERO(), {game.life, [] {}}});
         game.ui.advance(1400);
     }},
    {"BroadCastItem",
     [](Client& game) {
         game.edit([](sandbox::Turn& turn) {
             turn.announce("<font color='#ffd66b'>常山赵子龙</font> 充值成功，与天下同庆！", "itemchargetemplate_0");
         });
         game.ui.advance(5000);
     }},
};

} // namespace
