#include "display/Window.h"

#include "base/Guard.h"
#include "base/Number.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>
#include <cmath>

Window::Window(Runtime& runtime, Stage& stage) : runtime(runtime), stage(stage) {
    // Qt's painter splits a large fill into bands for the shared pool and waits for them. With a thread per core the
    // wake-ups cost more than the bands; one worker paints them all for a single wake-up.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    setSurfaceType(QSurface::RasterSurface);
    resize(designSize);
    nextFrame.setSingleShot(true);
    nextFrame.setTimerType(Qt::PreciseTimer);
    connect(&nextFrame, &QTimer::timeout, this, &Window::frame);
    // Whatever just ran may have started a tween or changed the picture.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &Window::schedule);
    // The input method sees one window; the fields inside it are ours to tell it about.
    stage.onEndComposition.connect(life, [](Composition end) {
        end == Composition::Commit ? QGuiApplication::inputMethod()->commit() : QGuiApplication::inputMethod()->reset();
    });
    stage.onFocusMove.connect(life, [this] {
        lastCaret = this->stage.focus() ? this->stage.focus()->caretRect() : QRectF();
        // As another focus object, so that the input method focuses its context anew and learns whether the
        // field takes it at all.
        Q_EMIT focusObjectChanged(this);
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    });
}

QSize firstWindowSize(QSize stage, QSize room) {
    if (room.height() > 1200)
        return stage.scaled(room * 0.75, Qt::KeepAspectRatio);
    // A window larger than the screen hides its edges, and with them the close buttons of the screens.
    if (stage.width() > room.width() || stage.height() > room.height())
        return stage.scaled(room, Qt::KeepAspectRatio);
    return stage;
}

QRect firstWindowPlace(QSize stage, QRect free, QMargins frame) {
    const QRect room = free - frame;
    const QSize size = firstWindowSize(stage, room.size());
    // By the sizes, not by QRect::center(), which rounds an even width down to the pixel left of the middle.
    return {room.topLeft() + QPoint(room.width() - size.width(), room.height() - size.height()) / 2, size};
}

void Window::showPlaced() {
    placed = false;
    place();
    show();
}

void Window::place() {
    const QRect inside = firstWindowPlace(designSize, screen()->availableGeometry(), frameMargins());
    resize(inside.size());
    setPosition(inside.topLeft());
}

void Window::schedule() {
    const auto wait = stage.needsPaint() ? 0 : runtime.nextWork();
    if (!wait)
        return;
    const double now = runtime.clock.ticks();
    const double due = std::max(now + *wait, lastFrame + runtime.frameInterval);
    if (nextFrame.isActive() && plannedFrame <= due + 1)
        return;
    plannedFrame = due;
    nextFrame.start(toInt(std::ceil(due - now)));
}

void Window::frame() {
    // Counts from the planned time, so that the timer's lateness does not add up.
    lastFrame = std::max(plannedFrame, runtime.clock.ticks() - runtime.frameInterval / 2);
    runtime.frame();
    // Painted at once rather than on a later update request: a frame then wakes the loop once, not twice.
    if (const QRegion damage = stage.takeDamage(); !damage.isEmpty())
        paint(damage, Onto::LastPicture);
    const QRectF caret = stage.focus() ? stage.focus()->caretRect() : QRectF();
    if (std::exchange(lastCaret, caret) != caret)
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    schedule();
}

void Window::exposeEvent(QExposeEvent*) {
    if (!placed && isExposed()) {
        placed = true;
        if (!frameMargins().isNull())
            place();
    }
    paint(QRect(QPoint(), size()), Onto::Anything);
}

void Window::paint(const QRegion& region, Onto onto) {
    if (!isExposed())
        return; // the next exposure paints it all
    if (backingStore.size() != size()) {
        backingStore.resize(size());
        onto = Onto::Anything;
    }
    backingStore.beginPaint(region);
    {
        QPainter painter(backingStore.paintDevice());
        guarded([&] { stage.render(painter, region, onto); });
    }
    backingStore.endPaint();
    backingStore.flush(region);
}

bool Window::event(QEvent* event) {
    bool used = false;
    guarded([&] { used = forward(*event); });
    return used || QWindow::event(event);
}

bool Window::forward(QEvent& event) {
    switch (event.type()) {
    // Qt turns touches into these too.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        if (event.type() == QEvent::MouseMove)
            stage.move(mouse.position());
        else if (mouse.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
            stage.press(mouse.position());
        else if (mouse.button() == Qt::LeftButton)
            stage.release(mouse.position());
        if (cursor().shape() != stage.pointerShape())
            setCursor(stage.pointerShape());
        return true;
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(event);
        stage.wheel(wheel.position(), (wheel.angleDelta().x() + wheel.angleDelta().y()) / 120.0);
        return true;
    }
    case QEvent::Leave:
        stage.leave();
        return false;
    case QEvent::KeyPress: {
        const auto& key = static_cast<QKeyEvent&>(event);
        stage.key({key.key(), key.modifiers(), key.text()});
        return true;
    }
    case QEvent::InputMethod: {
        const auto& input = static_cast<QInputMethodEvent&>(event);
        int caret = int(input.preeditString().size());
        QList<QTextLayout::FormatRange> marks;
        for (const auto& attribute : input.attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor)
                caret = attribute.length ? attribute.start : -1;
            else if (const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
                     attribute.type == QInputMethodEvent::TextFormat && format.isValid() && attribute.length > 0)
                marks.push_back({attribute.start, attribute.length, format});
        }
        if (stage.focus())
            stage.focus()->compose(input.commitString(), input.preeditString(), caret, marks);
        return true;
    }
    case QEvent::InputMethodQuery: {
        auto& query = static_cast<QInputMethodQueryEvent&>(event);
        const Focusable* focus = stage.focus();
        const Qt::InputMethodHints hints = focus ? focus->inputHints() : Qt::ImhNone;
        // A composition in a field that takes only what the keyboard types as it is could only be dropped.
        query.setValue(Qt::ImEnabled, focus && !(hints & (Qt::ImhHiddenText | Qt::ImhDigitsOnly | Qt::ImhLatinOnly)));
        query.setValue(Qt::ImHints, int(hints));
        query.setValue(Qt::ImCursorRectangle, focus ? focus->caretRect() : QRectF());
        return true;
    }
    case QEvent::Resize:
        stage.setSize(width(), height());
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (const bool now = event.type() == QEvent::FocusIn; std::exchange(active, now) != now)
            now ? stage.onActivate() : stage.onDeactivate();
        return false;
    default:
        return false;
    }
}
