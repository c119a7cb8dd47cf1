#include "game/common/group/tip/TaskTipView.h"

#include "db/enum/ActionEnum.h"
#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "routes/common.h"
#include "routes/index.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "utils/ComponentUtils.h"

#include <cmath>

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

/// What the player reads or taps on the served screen: where the parts of its controls paint, other than the
/// target, what it holds and the grounds that it stands on. In the coordinates of `tip`.
QRegion occupied(Node& panel, const Node& tip, const Node* target) {
    const QRectF surface = tip.rect();
    const QRectF aim = target ? target->boundsIn(tip) : QRectF();
    QRegion found;
    // The screen's own furniture has no name; a control and all that it holds do.
    std::function<void(Node&, bool)> collect = [&](Node& node, bool named) {
        if (!node.visible() || node.alpha() <= 0 || &node == &tip || (target && target->contains(node)))
            return;
        bool inner = false;
        for (const auto& child : node.children()) {
            inner |= child->visible();
            collect(*child, named || !child->name.isEmpty());
        }
        const QRectF bounds = node.boundsIn(tip);
        const auto* image = dynamic_cast<const Image*>(&node);
        if (!named || bounds.isEmpty() || bounds.contains(surface) || bounds.contains(aim))
            return;
        if (image)
            found |= image->shapeIn(tip);
        else if (dynamic_cast<const Label*>(&node) || !inner)
            found |= bounds.toAlignedRect();
    };
    for (const auto& child : panel.children())
        collect(*child, !child->name.isEmpty());
    return found;
}

/// Whether a rectangle meets a region, answered at once, to two points: the bubble tries many places.
class Coverage {
public:
    Coverage(const QRegion& region, QSizeF surface)
        : columns(cellsOf(surface.width())), rows(cellsOf(surface.height())), sums((columns + 1) * (rows + 1)) {
        std::vector<int> marked(columns * rows);
        for (const QRect& part : region) {
            const QRect cells = cellsIn(part.adjusted(0, 0, 1, 1));
            for (int y = cells.top(); y < cells.top() + cells.height(); ++y)
                std::fill_n(marked.begin() + y * columns + cells.left(), cells.width(), 1);
        }
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                at(x + 1, y + 1) = marked[y * columns + x] + at(x, y + 1) + at(x + 1, y) - at(x, y);
    }

    bool meets(const QRectF& area) const {
        const QRect cells = cellsIn(area);
        const int left = cells.left(), top = cells.top(), right = left + cells.width(), bottom = top + cells.height();
        return !cells.isEmpty() && at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) > 0;
    }

private:
    static constexpr double cell = 2;
    static int cellsOf(double length) { return std::max(1, toInt(std::ceil(length / cell))); }
    /// The cells that the area touches, as a start and a count, within the grid.
    QRect cellsIn(const QRectF& area) const {
        const int left = std::clamp(toInt(std::floor(area.left() / cell)), 0, columns);
        const int top = std::clamp(toInt(std::floor(area.top() / cell)), 0, rows);
        const int right = std::clamp(toInt(std::ceil(area.right() / cell)), 0, columns);
        const int bottom = std::clamp(toInt(std::ceil(area.bottom() / cell)), 0, rows);
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    int& at(int x, int y) { return sums[y * (columns + 1) + x]; }
    int at(int x, int y) const { return sums[y * (columns + 1) + x]; }

    int columns, rows;
    std::vector<int> sums;
};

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
    pointAt({orZero(step.x), orZero(step.y), orZero(step.width), orZero(step.height)},
            panel ? occupied(*panel, *this, target) : QRegion());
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

void TaskTipView::pointAt(const QRectF& target, const QRegion& taken) {
    const bool fromAbove = target.y() > 200;
    const QRectF surface = rect();
    // The arrow's point, a little beyond its picture at rest, in its own coordinates, and what the picture sweeps
    // over its bob.
    constexpr double pointBeyond = 12;
    const QPointF point(arrowAtRest + _mcArrowPic.width() + pointBeyond, _mcArrowPic.y() + _mcArrowPic.height() / 2);
    const QRectF sweep(arrowAtRest - 50, _mcArrowPic.y(), point.x() - arrowAtRest + 50, _mcArrowPic.height());
    const auto placed = [&](double rotation) {
        const QPointF middle(toInt(target.center().x()), toInt(target.center().y()));
        const QPointF edge = rotation == 90    ? QPointF(middle.x(), target.top())
                             : rotation == -90 ? QPointF(middle.x(), target.bottom())
                             : rotation == 0   ? QPointF(target.left(), middle.y())
                                               : QPointF(target.right(), middle.y());
        return QTransform().translate(edge.x(), edge.y()).rotate(rotation).translate(-point.x(), -point.y());
    };
    // From above or below as the target stands, unless that sweeps over another control: then the other way, or
    // from a side.
    double rotation = fromAbove ? 90 : -90;
    for (const double tried : {rotation, -rotation, 0.0, 180.0}) {
        const QRectF swept = placed(tried).mapRect(sweep);
        if (surface.contains(swept) && !taken.intersects(swept.adjusted(4, 4, -4, -4).toAlignedRect())) {
            rotation = tried;
            break;
        }
    }
    const QTransform arrow = placed(rotation);
    _mcArrow.setRotation(rotation);
    const QPointF origin = arrow.map(QPointF());
    _mcArrow.setPos(origin.x(), origin.y());

    // Beside the target, level with its bottom or its top; if that covers a control, the nearest free place.
    const QRectF swept = arrow.mapRect(sweep);
    const QSizeF bubble = _mcTip.size();
    const QPointF usual(target.x() > 300 ? target.x() - bubble.width() : target.right(),
                        fromAbove ? target.bottom() - bubble.height() : target.top());
    const Coverage covered(taken, surface.size());
    const auto fits = [&](QPointF at) {
        const QRectF area(at, bubble);
        return surface.contains(area) && !area.intersects(swept) && !area.intersects(target) && !covered.meets(area);
    };
    // Far enough to reach the other side of a wide target.
    constexpr int stride = 8, reach = 60;
    static const std::vector<QPoint> shifts = [] {
        std::vector<QPoint> nearestFirst;
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy)
                nearestFirst.emplace_back(dx, dy);
        std::ranges::stable_sort(nearestFirst, {}, [](QPoint shift) { return QPoint::dotProduct(shift, shift); });
        return nearestFirst;
    }();
    const auto free = std::ranges::find_if(shifts, [&](QPoint shift) { return fits(usual + shift * stride); });
    const QPointF corner = free == shifts.end() ? usual : usual + *free * stride;
    _mcTip.setPos(corner.x(), corner.y());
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
