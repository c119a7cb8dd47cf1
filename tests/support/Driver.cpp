/*
 * Works the stage as a user's pointer and keys would, while the test turns the clock. settle()
 * waits in real time for loads and answers; advance() alternates frames with settle(), and until()
 * repeats advance() until a condition holds or its limit passes. Paths are resolved by find(), and
 * tap() waits until tapPoint() yields a point that really hits the control. refuse() throws with
 * the start of the stage's visible text, so that a failed wait shows what was on the stage.
 */
#include "support/Driver.h"

#include "base/Guard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QThread>

namespace {

// Searches from the last child to the first and depth first, so a match deep inside a later
// sibling wins over a direct match in an earlier one. The node passed in is not compared itself.
Node* topmostNamed(Node& node, const QString& name) {
    for (auto it = node.children().rbegin(); it != node.children().rend(); ++it)
        if (Node* found = (*it)->name == name ? it->get() : topmostNamed(**it, name))
            return found;
    return nullptr;
}

bool isShowing(const Node& node) {
    return node.visible() && node.alpha() > 0;
}

void collectTexts(const Node& node, QStringList& texts) {
    if (!isShowing(node))
        return;
    if (const QString own = node.shownText(); !own.isEmpty())
        texts << own;
    for (const auto& child : node.children())
        collectTexts(*child, texts);
}

} // namespace

void Driver::refuse(const QString& why) const {
    throw std::runtime_error((why + "\nThe stage shows: " + text({}).left(600)).toStdString());
}

void Driver::settle() {
    const QDeadlineTimer deadline(20'000);
    // One turn even when nothing is on its way, as the event loop would take it: a timer of no delay is due.
    for (int turns = 0; turns == 0 || runtime.fetcher.busy() || runtime.loader.busy() || inFlight(); ++turns) {
        if (deadline.hasExpired())
            refuse("a load or an answer never came");
        if (turns > 50)
            QThread::usleep(200);
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions alone while no event loop is running, so
        // objects given to deleteLater() would live on without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Driver::advance(double milliseconds) {
    settle();
    // The last frame takes what is left: 900 ms at an interval of 160 make five full frames and
    // one of 100.
    for (double left = milliseconds; left > 0; left -= runtime.frameInterval) {
        clock.advance(std::min(left, runtime.frameInterval));
        runtime.frame();
        settle();
    }
}

void Driver::until(const std::function<bool()>& condition, double limit, const QString& what) {
    settle();
    // The limit counts on the manual clock. The condition is checked before the limit, so one that
    // comes true in the last frame still passes.
    for (const double end = clock.ticks() + limit; !condition(); advance(runtime.frameInterval))
        if (clock.ticks() >= end)
            refuse("waited in vain for " + what);
}

void Driver::untilShown(const QString& text, double limit) {
    until([&] { return shows(text); }, limit, text);
}

Node* Driver::find(const QString& path) const {
    Node* root = path.isEmpty() ? &stage : topmostNamed(stage, path.section(u'.', 0, 0));
    return root ? root->findPath(path.section(u'.', 1)) : nullptr;
}

bool Driver::visible(const QString& path) const {
    const Node* node = find(path);
    // A node that was not found, or that is not attached to the stage, ends the climb at null and
    // so counts as not visible.
    while (node && node != &stage && isShowing(*node))
        node = node->parent();
    return node == &stage;
}

std::optional<QPointF> Driver::tapPoint(const QString& path) const {
    if (!visible(path))
        return std::nullopt;
    Node& target = get(path);
    const QRectF area = target.boundsIn(stage) & stage.rect();
    // The middle first; a control of its own, such as a button on a row, may sit there.
    std::optional<QPointF> viaChild;
    // The shares apply to the part that lies on the stage: an area of 200 by 40 at (100, 300) is
    // tried at (200, 320), then at (150, 320). The first hit on a child is kept as a fallback.
    for (const QPointF share : {QPointF(.5, .5), {.25, .5}, {.75, .5}, {.5, .2}, {.5, .8}, {.1, .1}, {.9, .9}}) {
        const QPointF point = area.topLeft() + QPointF(area.width() * share.x(), area.height() * share.y());
        const Node* hit = area.isEmpty() ? nullptr : stage.hitTest(point);
        bool enabled = true;
        for (const Node* node = hit; node; node = node->parent())
            enabled &= !node->disabled();
        if (!hit || !enabled || !target.contains(*hit))
            continue;
        if (hit == &target)
            return point;
        viaChild = viaChild.value_or(point);
    }
    return viaChild;
}

void Driver::tap(const QString& path) {
    until([&] { return canTap(path); }, 5000, "a way to tap " + path);
    tapAt(*tapPoint(path));
}

void Driver::tapAt(QPointF position) {
    guarded([&] { stage.press(position); });
    guarded([&] { stage.release(position); });
    guarded([&] { stage.leave(); });
    settle();
}

void Driver::drag(const QString& path, QPointF by) {
    constexpr int steps = 6;
    const QPointF start = get(path).boundsIn(stage).center();
    guarded([&] { stage.press(start); });
    for (int step = 1; step <= steps; ++step) {
        guarded([&] { stage.move(start + by * step / steps); });
        advance(100);
    }
    guarded([&] { stage.release(start + by); });
    settle();
}

void Driver::type(const QString& path, const QString& text) {
    tap(path);
    if (!stage.focus())
        refuse(path + " takes no text");
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    for (const QChar character : text)
        guarded([&] { stage.key({Qt::Key_unknown, {}, character}); });
}

void Driver::key(int key, Qt::KeyboardModifiers modifiers) {
    guarded([&] { stage.key({key, modifiers}); });
    settle();
}

QStringList Driver::texts(const QString& path) const {
    QStringList found;
    if (visible(path))
        collectTexts(get(path), found);
    return found;
}

const QImage& Driver::picture() {
    settle();
    Onto onto = Onto::LastPicture;
    // A fresh image has undefined pixels, so it must not pass for the last picture. Otherwise the
    // old pixels stay, and the damage is painted over them.
    if (screen.size() != stage.size().toSize()) {
        screen = QImage(stage.size().toSize(), QImage::Format_RGB32);
        onto = Onto::Anything;
    }
    QPainter painter(&screen);
    stage.render(painter, stage.takeDamage(), onto);
    return screen;
}
