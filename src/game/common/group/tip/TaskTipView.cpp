#include "game/common/group/tip/TaskTipView.h"

#include "db/enum/ActionEnum.h"
#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "routes/common.h"
#include "routes/index.h"
#include "utils/ComponentUtils.h"

namespace {

/// The first step from `index` on that has a target, or -1. The others are on no screen, so they are passed over.
int stepFrom(const Ref<TaskVO>& task, int index) {
    for (; task && index < task->tips.size(); ++index)
        if (task->tips[index] && !task->tips[index]->button.isEmpty())
            return index;
    return -1;
}

/// A step on the campaign map points at the battle of the first war that its words name.
void placeOnMap(TaskTipVO& step) {
    const auto war = App::db->war.value(0);
    if (!war || !war->scene)
        return;
    const auto named =
        std::ranges::find_if(war->battles, [&](const auto& battle) { return step.word.contains(battle->name); });
    if (named == war->battles.end())
        return;
    if (const auto point = war->scene->items.value(int(named - war->battles.begin()))) {
        step.x = point->x - 50;
        step.y = point->y - 50;
    }
}

/// From one end to the other, one in from each, no further apart than a small button.
std::vector<double> samples(double from, double to) {
    constexpr double stride = 4;
    std::vector<double> along;
    for (double at = from + 1; at < to - 1; at += stride)
        along.push_back(at);
    along.push_back(to - 1);
    return along;
}

/// Whether a tap somewhere in `area`, in the coordinates of `tip`, would reach a control of the served screen other
/// than the target, what it holds and what it stands on. Asked of the hit testing that taps go through, from the
/// screen's controls beneath the tip: a popup's controls take no taps while it slides in, and the step stays where
/// it is placed once the popup has come to rest.
bool reachesOther(Node& panel, const Node& tip, const Node* target, const QRectF& aim, const QRectF& area) {
    const QTransform toPanel = tip.toStage() * panel.toStage().inverted();
    const auto hitAt = [&](QPointF point) -> Node* {
        const auto& controls = panel.children();
        for (auto control = controls.rbegin(); control != controls.rend(); ++control)
            if (control->get() != &tip)
                if (Node* hit = (*control)->hitTest(point))
                    return hit;
        return nullptr;
    };
    const auto other = [&](const Node* hit) {
        return hit && !(target && (target->contains(*hit) || hit->contains(*target))) &&
               !hit->boundsIn(tip).contains(aim);
    };
    for (const double x : samples(area.left(), area.right()))
        for (const double y : samples(area.top(), area.bottom()))
            if (other(hitAt(toPanel.map(QPointF(x, y)))))
                return true;
    return false;
}

} // namespace

TaskTipView::TaskTipView() {
    name = "TaskTipView";
    _btnTip.onClick = [this] { onBtnTip(); };
    hide();
}

bool TaskTipView::initTask(Panel& panel) {
    // In the middle of a task the server may already have moved on to the next.
    const auto task = intTipId > 0 ? objTask : App::db->passport ? App::db->passport->taskDict() : nullptr;
    const int step = stepFrom(task, intTipId);
    if (step < 0 || task->tips[step]->button.section(u'.', 0, 0) != panel.name)
        return false;

    objTask = task;
    objPanel = std::static_pointer_cast<Panel>(panel.shared_from_this());
    panel.addChild(*this);
    hide();
    if (intTipId == 0)
        playOpening();
    else
        onTaskTip();
    return true;
}

void TaskTipView::clearTask() {
    ending.end();
    dropTask();
    objPanel.reset();
}

void TaskTipView::dropTask() {
    opening.end();
    objTask = nullptr;
    intTipId = 0;
    hide();
}

void TaskTipView::hide() {
    revealed.end();
    stopTweens(_mcArrowPic);
    setVisible(false);
}

void TaskTipView::playOpening() {
    opening.end();
    const auto tellStory = [this] {
        App::dialog->showPanel<TaskDialogView>({objTask->dialogs, {opening, [this] { onTaskTip(); }}},
                                               bool(objTask->unlock));
    };
    if (objTask->unlock)
        App::dialog->showPanel<UnlockDialogView>({objTask->unlock, {opening, tellStory}});
    else
        tellStory();
}

void TaskTipView::onTaskTip() {
    intTipId = stepFrom(objTask, intTipId);
    TaskTipVO& step = *objTask->tips[intTipId];
    if (step.button.startsWith("BattleListView"))
        placeOnMap(step);
    const auto panel = objPanel.lock();
    Node* target = panel ? panel->findPath(step.button.section(u'.', 1)) : nullptr;
    const QRectF aim(orZero(step.x), orZero(step.y), orZero(step.width), orZero(step.height));
    pointAt(aim, [&](const QRectF& area) { return panel && reachesOther(*panel, *this, target, aim, area); });
    _tfTip.setText(step.word);
    _mcHead.setSkin(Looks::iconOf(step.npc ? step.npc : ComponentUtils::getGuideHero()));
    reveal();
}

void TaskTipView::reveal() {
    // A popup over the served screen, such as the rewards that a tap brings, stands between the player and the
    // target, and may come after the step: the arrow steps aside for as long as it stays.
    const auto uncovered = [this] {
        const auto panel = objPanel.lock();
        const Dialog* popup = App::dialog->topPopup();
        setVisible(!panel || !popup || popup == panel.get());
    };
    App::dialog->popupsChanged.connect(revealed, uncovered);
    raise();
    uncovered();
    nudgeArrow();
}

void TaskTipView::pointAt(const QRectF& target, const std::function<bool(const QRectF&)>& reachesOther) {
    const QRectF surface = rect();
    const auto clear = [&](const QRectF& area) { return surface.contains(area) && !reachesOther(area); };

    // Down from above a control low on the screen, up from below one high on it, or the other way where that lies
    // over another control. The point, a little beyond the picture at rest, touches the middle of the near edge.
    constexpr double pointBeyond = 12;
    const QPointF point(arrowAtRest + _mcArrowPic.width() + pointBeyond, _mcArrowPic.y() + _mcArrowPic.height() / 2);
    const QRectF sweep(arrowAtRest - 50, _mcArrowPic.y(), point.x() - arrowAtRest + 50, _mcArrowPic.height());
    const bool low = target.y() > 200;
    const double middle = toInt(target.x() + target.width() / 2);
    const auto arrowFrom = [&](bool above) {
        return QTransform()
            .translate(middle, above ? target.top() : target.bottom())
            .rotate(above ? 90 : -90)
            .translate(-point.x(), -point.y());
    };
    const auto swept = [&](bool above) { return arrowFrom(above).mapRect(sweep).adjusted(4, 4, -4, -4); };
    const bool above = clear(swept(low)) || !clear(swept(!low)) ? low : !low;
    const QPointF origin = arrowFrom(above).map(QPointF());
    _mcArrow.setRotation(above ? 90 : -90);
    _mcArrow.setPos(origin.x(), origin.y());

    // Level with the control, left of one on the right of the screen and right of one on its left, or the other
    // side where that covers another control.
    const QSizeF bubble = _mcTip.size();
    const double top = low ? target.bottom() - bubble.height() : target.top();
    const QRectF left(QPointF(target.left() - bubble.width(), top), bubble),
        right(QPointF(target.right(), top), bubble);
    const QRectF& own = target.x() > 300 ? left : right;
    const QRectF& other = &own == &left ? right : left;
    const auto free = [&](const QRectF& area) { return clear(area) && !area.intersects(swept(above)); };
    const QRectF& tip = free(own) || !free(other) ? own : other;
    _mcTip.setPos(tip.x(), tip.y());

    _btnTip.setPos(target.x(), target.y());
    _btnTip.setSize(target.width(), target.height());
    _mcShade.setOpening(target.adjusted(4, 4, -4, -4));
}

void TaskTipView::nudgeArrow() {
    _mcArrowPic.setX(arrowAtRest - 50);
    tween(_mcArrowPic, 0.6, {.x = arrowAtRest, .onComplete = [this] {
                                 tween(_mcArrowPic, 0.2,
                                       {.x = arrowAtRest - 50, .onComplete = [this] { nudgeArrow(); }});
                             }});
}

void TaskTipView::onBtnTip() {
    hide();
    const auto panel = objPanel.lock();
    if (!objTask || !panel)
        return;
    // Copies: the answer's change events may start the next task before its callback runs.
    const auto tap = [this, task = objTask, step = intTipId, panel] { tapTarget(task, step, *panel); };
    if (stepFrom(objTask, intTipId + 1) < 0 && objTask->action && objTask->action == ActionEnum::PLAYER_ENDTASK())
        App::action->player.endtask({ending, tap});
    else
        tap();
}

void TaskTipView::tapTarget(const Ref<TaskVO>& task, int step, Node& panel) {
    const QString path = task->tips[step]->button;
    Node* target = panel.findPath(path.section(u'.', 1));

    // The step moves first, because the tap may open the next step's screen, which asks for it at once.
    if (const int next = stepFrom(task, step + 1); next >= 0)
        intTipId = next;
    else if (objTask == task)
        dropTask();

    if (target)
        target->click();
    else
        App::dialog->alert("找不到元件: " + path);

    if (const auto current = objPanel.lock(); current && intTipId > 0)
        initTask(*current);
}
