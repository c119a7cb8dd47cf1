/*
 * Plays a conversation line by line. showDialog shows the line that the two counters point at and
 * moves them on; showText types it, then waits for a click that calls showDialog again, until the
 * entries run out and the panel closes. The typing and the click both hang on page, which is ended
 * before the next line and on closing, so that neither outlives its line.
 */
#include "game/common/group/tip/TaskDialogView.h"

#include "anim/Timers.h"
#include "display/Stage.h"
#include "game/Game.h"
#include "plugin/sdk/ISDK.h"
#include "utils/ComponentUtils.h"

namespace {

QStringList linesOf(const Ref<DramaDialogVO>& entry) {
    return entry->content.split(u'\r');
}

QString withAppName(QString line) {
    const QString mark = "$app.name";
    // Only the first mark in a line is replaced.
    if (const auto found = line.indexOf(mark); found >= 0)
        line.replace(found, mark.size(), App::sdk->applicationName());
    return line;
}

} // namespace

TaskDialogView::TaskDialogView() {
    _btnReturn.onClick = [this] { onBtnReturn(); };
}

void TaskDialogView::init(const TaskDialogArgs& args) {
    arrDialog = args.dialog;
    onClosed = {life, args.func};
    intDialogId = intLineId = 0;
    _mcLeft.setSkin({});
    _mcRight.setSkin({});
    _tfDesc.setText({});
    // A tween still running from an earlier conversation could change a part again after it is
    // hidden, so it is stopped first.
    for (Node* part : std::initializer_list<Node*>{&_mcLeft, &_mcRight, &_tfLeft, &_tfRight, &_mcReturn}) {
        stopTweens(*part);
        part->setVisible(false);
    }
    open();
    showDialog();
}

void TaskDialogView::close(const QString& type) {
    page.end();
    UIPanelPop::close(type);
}

void TaskDialogView::onShowTween() {
    setY(Config::STAGE_HEIGHT / 2);
    tween(*this, transition, {.y = 0, .onComplete = [this] { enableAll(); }});
    if (Config::dev == 1)
        tweenIn(_mcReturn, "T");
}

void TaskDialogView::showDialog() {
    page.end();
    // After the last entry the index equals the size of the list, which ends the conversation; an
    // empty list closes at once.
    if (!arrDialog.has(intDialogId))
        return close();

    const auto entry = arrDialog[intDialogId];
    const QStringList lines = linesOf(entry);
    // Entries with an even index speak on the left, the others on the right, and an entry keeps
    // its side for all its lines.
    showSpeaker(entry->hero, intDialogId % 2 == 0);
    showText(withAppName(lines[intLineId]), 0);
    // The counters move on while this line is still being typed. With two lines in an entry,
    // intLineId goes from 0 to 1, then back to 0 as intDialogId rises.
    if (++intLineId == lines.size()) {
        intLineId = 0;
        ++intDialogId;
    }
}

void TaskDialogView::showSpeaker(const Ref<CharVO>& hero, bool onLeft) {
    // The first npc stands for the guide in the data, and for the player on the screen.
    const Ref<CharVO> standIn = App::db->npc.value(0);
    const Ref<CharVO> speaker = !hero ? standIn : hero == standIn ? ComponentUtils::getGuideHero() : hero;
    const QString lord = App::db->passport ? App::db->passport->name : QString();

    Image &portrait = onLeft ? _mcLeft : _mcRight, &listener = onLeft ? _mcRight : _mcLeft;
    Label &plate = onLeft ? _tfLeft : _tfRight, &otherPlate = onLeft ? _tfRight : _tfLeft;
    portrait.setSkin(speaker ? speaker->getPic() : QString());
    if (speaker)
        portrait.setPos(plate.x() + plate.width() / 2 + orZero(speaker->picX), plate.y() + 80 + orZero(speaker->picY));
    plate.setText(!hero && !lord.isEmpty() ? lord : speaker ? speaker->name : QString());

    // A hidden part fades in from nothing. A visible one keeps its alpha, so a portrait dimmed to
    // 0.5 as the listener brightens from there.
    for (Node* part : std::initializer_list<Node*>{&portrait, &plate, &otherPlate})
        if (!part->visible())
            part->setAlpha(0);
    tween(portrait, transition, {.autoAlpha = 1});
    tween(plate, transition, {.autoAlpha = 1});
    tween(listener, transition, {.alpha = 0.5});
    tween(otherPlate, transition, {.autoAlpha = 0});
}

void TaskDialogView::showText(const QString& line, int frame) {
    // Frames show 1, 3, 5 characters and so on. A line of 4 is whole at frame 2, where 4 < 4 fails
    // and the wait for the click begins; an empty line waits at once.
    _tfDesc.setText(line.left(2 * frame + 1));
    if (2 * frame < line.size())
        App::timer->doFrameOnce(page, "type", 1, [this, line, frame] { showText(line, frame + 1); });
    else
        App::stage->on(Pointer::Click, page, [this] { showDialog(); });
}

void TaskDialogView::onBtnReturn() {
    stopTweens(_mcReturn);
    _mcReturn.setVisible(false);
    // Jumps to the last line of the last entry: with 5 entries, the last of 3 lines, the counters
    // become 4 and 2. showDialog then stops the current typing, shows that line and moves past the
    // end, so the next click closes the panel.
    intDialogId = arrDialog.size() - 1;
    intLineId = int(linesOf(arrDialog.back()).size()) - 1;
    showDialog();
}
