/*
 * Sets up nodes, moves a test clock and compares what is painted, heard or timed with figures
 * worked out beforehand; the last two tests check window sizes and places by arithmetic alone. A
 * typical test changes nodes, advances time or takes a picture, then reads damage, counters or
 * recorded strings. Many callbacks write to locals they capture by reference, so those locals must
 * outlive the last frame that may run them.
 */
#include "base/Memory.h"
#include "base/Random.h"
#include "display/Shape.h"
#include "display/Window.h"
#include "support/Registers.h"
#include "ui/Button.h"
#include "ui/View.h"

#include <QPainter>

namespace {

using Display = StageTest;

TEST_F(Display, RepaintsOnlyWhatChangedAndRestsOtherwise) {
    Node& box = stage.add<Box>(at(100, 100));
    Node& mark = box.add<Rectangle>(at(0, 0, 20, 20), {.colour = 0xff0000});
    Node& unseen = stage.add<Box>(at().hidden()).add<Rectangle>(at(0, 0, 20, 20));
    ui.picture();
    unseen.setX(50);
    mark.setX(0);
    EXPECT_FALSE(stage.needsPaint());
    EXPECT_FALSE(runtime.nextWork());

    // The mark leaves x 100 to 120 and arrives at 140 to 160, so the damage spans 60 x 20 = 1200
    // pixels. The bound of 2000 allows a margin but no repaint of the stage.
    mark.setX(40);
    const QRect damage = stage.takeDamage().boundingRect();
    EXPECT_TRUE(damage.contains(QRect(100, 100, 60, 20)));
    EXPECT_LT(damage.width() * damage.height(), 2000);
}

/// Covers the stage with a faint wash, and counts how often its picture at device size is made.
class Sheet : public Node {
public:
    mutable int made = 0;

protected:
    QRectF paintedRect() const override { return rect(); }
    void paint(const Canvas& canvas) const override {
        // The name goes in as the key, so sheets that shall have pictures of their own need
        // different names. The count rises where a picture is made, not where paint() runs.
        canvas.drawCached(name, rect(), [this](double scale) {
            ++made;
            QImage wash((size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            wash.fill(QColor(0, 0, 40, 40));
            return wash;
        });
    }
};

TEST_F(Display, LayersOfFullScreenPicturesOverAChangeAreNotMadeAgainWhereTheyOutweighTheBudget) {
    // The budget holds five such pictures: a screen, a window, the mask and a popup over a breath weigh more.
    stage.setSize(1920, 1080);
    // Added before the sheets and so below them: moving it means painting the translucent sheets
    // over it again.
    Node& breath = stage.add<Rectangle>(at(600, 700, 60, 90), {.colour = 0xff0000});
    std::vector<Sheet*> sheets;
    for (const char* layer : {"0", "1", "2", "3", "4", "5", "6"})
        sheets.push_back(&stage.add<Sheet>(at(0, 0, 1920, 1080).named(layer)));
    const auto made = [&] {
        int count = 0;
        for (Sheet* sheet : sheets)
            count += std::exchange(sheet->made, 0);
        return count;
    };
    ui.picture();
    EXPECT_EQ(made(), 7);
    for (int frame = 0; frame < 3; ++frame) {
        // Frame 0 sets the 600 it already has; the real moves are to 601 in frame 1 and back in
        // frame 2.
        breath.setX(600 + frame % 2);
        ui.picture();
        EXPECT_EQ(made(), 0) << "frame " << frame;
    }

    // Once unused, what they held beyond the budget goes.
    const qsizetype before = memory::letGoSoFar(), sheetBytes = qsizetype(1920) * 1080 * 4;
    for (int layer = 2; layer < 7; ++layer)
        sheets[layer]->setVisible(false);
    for (int frame = 0; frame < 6; ++frame) {
        breath.setX(600 + frame % 2);
        ui.picture();
    }
    // Seven pictures were held and five fit, so two are in excess: 2 x 1920 x 1080 x 4 =
    // 16'588'800 bytes.
    EXPECT_GE(memory::letGoSoFar() - before, 2 * sheetBytes);
    EXPECT_EQ(made(), 0) << "the two still shown stay";
}

/// Where a partial repaint may differ from a full one, and by how much: only where a node is faded, which is painted
/// there from the ends of its fade, rounded apart from the painter's own blend; and a level more where two overlap.
class Leeway {
public:
    // Reads the tree as it stands, so it must be built after the last change. Of the alphas the
    // test sets, 0, 0.5 and 1, just 0.5 counts.
    explicit Leeway(const std::vector<std::shared_ptr<Node>>& nodes) {
        for (const auto& node : nodes)
            if (node->alpha() > 0 && node->alpha() < 1 && shown(*node))
                fades.push_back(coverOf(*node));
    }

    bool any() const { return !fades.empty(); }
    int at(QPoint pixel) const {
        const auto count = std::ranges::count_if(fades, [&](const QRect& fade) { return fade.contains(pixel); });
        return count == 0 ? 0 : count == 1 ? fadeLeeway : overlapLeeway;
    }

private:
    std::vector<QRect> fades;

    // A hidden ancestor hides the node too, hence the walk to the root. A node taken out of the
    // tree has no stage and does not count.
    static bool shown(const Node& node) {
        for (const Node* at = &node; at; at = at->parent())
            if (!at->visible())
                return false;
        return node.stage();
    }
    /// What a node and all below it may cover, with a pixel more all round for smoothing.
    static QRect coverOf(const Node& node) {
        // Children are joined in because they may reach beyond their parent's rect. Clips and
        // hidden children are not regarded, so the cover can be larger than what shows.
        QRect covered = node.toStage().mapRect(node.rect()).toAlignedRect().adjusted(-1, -1, 1, 1);
        for (const auto& child : node.children())
            covered |= coverOf(*child);
        return covered;
    }
};

using Repaints = StageTestOnEitherPath;

TEST_P(Repaints, PartialOnesAddUpToAFullOne) {
    Random random(7);
    // Shared pointers keep removed nodes alive, so a later step can hang them up again. Entry 0 is
    // the box on the stage; it is never changed itself, but may take in others.
    std::vector<std::shared_ptr<Node>> nodes{stage.add<Box>().shared_from_this()};
    for (int i = 0; i < 24; ++i)
        nodes.push_back(random.pick(nodes)
                            ->add<Rectangle>(at(random.below(90), random.below(70), 60, 40), {QRgb(i * 690'001)})
                            .shared_from_this());
    int faded = 0;
    for (int step = 0; step < 300; ++step) {
        Node &node = *nodes[1 + random.below(24)], &other = *random.pick(nodes);
        // Drawing from three, setVisible hides on 0 and shows on 1 or 2, and setAlpha gives 0, 0.5
        // or 1. The last change asks contains() first, since a node put under its own descendant
        // would close a loop; it is lowered instead.
        const std::function<void()> changes[] = {[&] { node.setPos(random.below(120), random.below(90)); },
                                                 [&] { node.setVisible(random.below(3)); },
                                                 [&] { node.setAlpha(random.below(3) / 2.0); },
                                                 [&] { node.setScale(random.below(2) ? -1 : 1.5, 1); },
                                                 [&] { node.setClip(QRectF(0, 0, 30 + random.below(200), 100)); },
                                                 [&] { node.removeFromParent(); },
                                                 [&] { node.contains(other) ? node.lower() : other.addChild(node); }};
        random.pick(changes)();
        // Roughly half the steps take no picture, so several changes can pile up into one partial
        // repaint.
        if (random.below(2))
            continue;
        const QImage partial = ui.picture();
        // QImage leaves these pixels unset, so render() has to cover the whole rect for the
        // comparison to hold.
        QImage full(partial.size(), partial.format());
        QPainter painter(&full);
        stage.render(painter, full.rect());
        const Leeway leeway(nodes);
        faded += leeway.any();
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                const QRgb part = partial.pixel(x, y), whole = full.pixel(x, y);
                // The largest difference among the three colour channels; outside the cover of a
                // faded node it has to be 0.
                const int apart = std::max({std::abs(qRed(part) - qRed(whole)), std::abs(qGreen(part) - qGreen(whole)),
                                            std::abs(qBlue(part) - qBlue(whole))});
                ASSERT_LE(apart, leeway.at({x, y})) << "step " << step << " at " << x << ", " << y;
            }
    }
    // Else no fade was painted from its ends.
    EXPECT_GT(faded, 0);
}

ON_EITHER_PATH(Repaints);

TEST_F(Display, TapsBubblePassDecorationAndStopAtCoversAndDisabledControls) {
    QStringList heard;
    Node& box = stage.add<Box>(at(300, 100).named("box"));
    // Local x lands at 300 - 2x and y at 100 + 2y, so the button covers 180 to 280 by 120 to 180.
    // The tap at 250, 140 is 25, 20 in the box: on the button, and under the rectangle added after
    // it.
    box.setScale(-2, 2);
    Button& button = box.add<Button>(at(10, 10, 50, 30).named("button"));
    box.add<Rectangle>(at(0, 0, 100, 100));
    button.onClick = [&] { heard << "button"; };
    stage.on(Pointer::Click, life, [&](PointerEvent& event) { heard << "stage:" + event.target->name; });
    ui.tapAt({250, 140});
    EXPECT_EQ(heard.join(' '), "button stage:button");

    button.setDisabled(true);
    ui.tapAt({250, 140});
    // Still the two entries from before: a tap on the disabled button reaches neither its handler
    // nor the stage's.
    EXPECT_EQ(heard.size(), 2);
    EXPECT_FALSE(ui.canTap("box.button"));
    button.setDisabled(false);
    stage.add<Box>(at(0, 0, 640, 480).solid());
    EXPECT_THROW(ui.tap("box.button"), std::runtime_error);
}

// The handler drops the parent that holds the very view it runs in. Both plain references may
// dangle once time has advanced, so from then on the test asks the weak pointer alone.
TEST_F(Display, AViewRemovedInItsOwnHandlerEndsItsTimersAndDiesAfterTheFrame) {
    Node& parent = stage.add<Box>();
    View& view = parent.add<View>(at(0, 0, 50, 50).named("view"));
    const auto watch = view.weak_from_this();
    bool fired = false;
    view.after("late", 100, [&] { fired = true; });
    view.onClick = [&] { parent.removeFromParent(); };
    ui.tap("view");
    EXPECT_FALSE(watch.expired());
    ui.advance(200);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(fired);
}

TEST_F(Display, ACountdownDrawsEachSecondUntilItSaysItIsOverOrTheViewLeaves) {
    View& view = stage.add<View>();
    int drawn = 0;
    double end = clock.ticks() + 2500;
    const auto count = [&]() -> std::optional<double> {
        ++drawn;
        if (const double left = end - clock.ticks(); left > 0)
            return left;
        return {};
    };
    view.countdown("count", count);
    EXPECT_EQ(drawn, 1);
    // At 2, 1 and 0 seconds left, and then it is over.
    ui.advance(5000);
    // One draw on arming with 2500 ms left, then three more; the one at 0 returns nothing, which
    // ends the count.
    EXPECT_EQ(drawn, 4);

    end = clock.ticks() + 100'500;
    view.countdown("count", count);
    // Arming the name again replaces the count that runs.
    view.countdown("count", count);
    ui.advance(2000);
    // Arming twice draws twice, making 6. The one count left draws at 100'000 and 99'000 ms,
    // making 8; two running counts would have made 10.
    EXPECT_EQ(drawn, 8);
    view.removeFromParent();
    ui.advance(3000);
    EXPECT_EQ(drawn, 8);
}

TEST_F(Display, ACountdownWhoseTicksComeLateShowsEverySecondOnceAndOnTime) {
    // From within a second, and from a whole one, which is left for no time at all.
    for (const double length : {30'500.0, 30'000.0}) {
        View& view = stage.add<View>();
        const double end = clock.ticks() + length;
        QList<int> shown;
        view.countdown("count", [&]() -> std::optional<double> {
            const double left = end - clock.ticks();
            // Rounds down, not towards zero, so the closing tick shows -1: 10 ms past the end is
            // -0.01, which a plain cast would turn into 0.
            shown << int(std::floor(left / 1000));
            if (left > 0)
                return left;
            return {};
        });
        // Frames that do not divide a second: every tick comes up to 44 ms after it was due.
        for (int step = 0; step < 700; ++step) {
            clock.advance(45);
            runtime.frame();
            const double left = end - clock.ticks();
            // The shown second may lag by about one frame. With 29'960 ms left and 30 still shown,
            // 29 began 1000 - 960 = 40 ms ago, which passes.
            if (left > 0 && shown.back() != int(std::floor(left / 1000)))
                EXPECT_LE(1000 - std::fmod(left, 1000), 46) << "a second came late, at " << left;
        }
        QList<int> expected;
        for (int second = 30; second >= -1; --second)
            expected << second;
        EXPECT_EQ(shown, expected) << length;
        view.removeFromParent();
    }
}

TEST_F(Display, ANewTweenTakesOverItsPropertiesAndDropsTheOldCompletion) {
    Node& node = stage.add<Box>();
    QStringList done;
    runtime.tweens.to(life, node, 1, {.x = 100, .y = 100, .ease = Ease::Linear, .onComplete = [&] { done << "old"; }});
    ui.advance(500);
    EXPECT_NEAR(node.x(), 50, 0.01);
    // Takes over x but not y: y still runs to 100, reached 1000 ms after the start, while x
    // returns to 0 between 700 and 900 ms. The first onComplete stays silent although its tween
    // finishes y.
    runtime.tweens.to(life, node, 0.2, {.x = 0, .autoAlpha = 0, .delay = 0.2, .onComplete = [&] { done << "new"; }});
    ui.advance(700);
    EXPECT_EQ(node.pos(), QPointF(0, 100));
    EXPECT_FALSE(node.visible());
    EXPECT_EQ(done.join(' '), "new");
    EXPECT_FALSE(runtime.nextWork());
}

TEST_F(Display, ASlowScaleWaitsUntilACornerMovesAWholeDevicePixel) {
    // Each corner of a 100-wide square moves 0.01 of its distance from the pivot, times the parent's scale.
    struct Case {
        double parentScale, firstStep;
    } cases[] = {{4, 250}, {2, 500}, {1, 1000}};
    for (const auto [parentScale, firstStep] : cases) {
        Node& parent = stage.add<Box>(at(0, 0).scaled(parentScale));
        Node& square = parent.add<Rectangle>(at(0, 0, 100, 100));
        ui.picture();
        // The far corner moves 100 x 0.01 = 1 pixel in this second, times the parent's scale. At
        // scale 4 that is 4 pixels, so the first whole one is reached after 250 ms.
        runtime.tweens.to(life, square, 1, {.scale = 1.01, .ease = Ease::Linear});
        ui.advance(firstStep * 0.9 - runtime.frameInterval);
        EXPECT_EQ(square.scaleX(), 1) << parentScale;
        stage.takeDamage();
        ui.advance(runtime.frameInterval);
        EXPECT_FALSE(stage.needsPaint()) << parentScale;
        ui.advance(firstStep * 0.2);
        EXPECT_GT(square.scaleX(), 1) << parentScale;
        const int side = int(100 * parentScale);
        EXPECT_TRUE(stage.takeDamage().boundingRect().contains(QRect(0, 0, side, side))) << parentScale;
        parent.removeFromParent();
        ui.advance(1000);
    }
}

TEST_F(Display, AScaleThatGoesOnAfterAPauseStaysSmoothUntilItsLastStep) {
    // A frame may paint a node in several pieces; each frame counts once.
    struct Marker : Node {
        mutable std::vector<bool> smooth;
        int frame = 0;
        mutable int seen = -1;
        QRectF paintedRect() const override { return rect(); }
        void paint(const Canvas& canvas) const override {
            if (std::exchange(seen, frame) != frame)
                smooth.push_back(canvas.scaling);
        }
    };
    Marker& marker = stage.add<Marker>(at(0, 0, 100, 100));
    ui.picture();
    marker.smooth.clear();
    // The second tween starts from the first one's completion and waits 0.2 s. A sharp paint
    // during that pause would leave a false in the middle of the list and fail the last check.
    runtime.tweens.to(life, marker, 0.3, {.scale = 2, .onComplete = [&] {
                                              runtime.tweens.to(life, marker, 0.3, {.scale = 1, .delay = 0.2});
                                          }});
    for (int frame = 0; frame < 30; ++frame) {
        marker.frame = frame + 1;
        ui.advance(runtime.frameInterval);
        ui.picture();
    }
    ASSERT_GT(marker.smooth.size(), 2u);
    EXPECT_FALSE(marker.smooth.back());
    marker.smooth.pop_back();
    EXPECT_TRUE(std::ranges::all_of(marker.smooth, std::identity()));
}

TEST_F(Display, OnlyASlightScalingIsMarkedAsComingBackToItsSizes) {
    struct Marker : Node {
        mutable std::vector<std::pair<bool, bool>> seen;
        QRectF paintedRect() const override { return rect(); }
        void paint(const Canvas& canvas) const override { seen.emplace_back(canvas.scaling, canvas.slightly); }
    };
    const struct Case {
        double to;
        bool slightly;
    } cases[] = {{1.02, true}, {0.97, true}, {1.2, false}, {0.5, false}};
    for (const Case& one : cases) {
        Marker& marker = stage.add<Marker>(at(0, 0, 400, 400));
        ui.picture();
        runtime.tweens.to(life, marker, 1, {.scale = one.to});
        for (int frame = 0; frame < 20; ++frame) {
            ui.advance(runtime.frameInterval);
            ui.picture();
        }
        ASSERT_GT(marker.seen.size(), 2u) << one.to;
        // The last paint still counts as scaling because the tween lasts a second, and the 20
        // frames must end before it does.
        EXPECT_EQ(marker.seen.back(), std::pair(true, one.slightly)) << one.to;
        marker.removeFromParent();
    }
}

TEST_F(Display, TimersAreKeyedByOwnerAndName) {
    Lifetime other;
    QStringList ran;
    runtime.timers.doOnce(life, "a", 100, [&] { ran << "replaced"; });
    runtime.timers.doOnce(life, "a", 300, [&] { ran << "a"; });
    runtime.timers.doOnce(other, "a", 200, [&] { ran << "other"; });
    runtime.timers.doOnce(life, "b", 0.5, [&] { ran << "now"; });
    runtime.timers.doFrameOnce(life, "c", 2, [&] { ran << "frame"; });
    runtime.timers.doLoop(life, "d", 400, [&] { ran << "loop"; });
    ui.advance(900);
    // In order of due time: b at 0.5 ms, c after two frames, the other owner's a at 200, the
    // second a at 300, d at 400 and 800. The next turn of d, at 1200, lies beyond the 900.
    EXPECT_EQ(ran.join(' '), "now frame other a loop loop");
}

TEST(WindowSize, TheFirstWindowKeepsTheStagesShapeWithinTheScreensFreeArea) {
    const QSize stage(1280, 720);
    // The side that runs short decides: 800 wide gives 800 x 9 / 16 = 450 high, and 690 high gives
    // 1226.7 wide, expected as 1226. In the largest room the window outgrows the stage.
    const std::tuple<QSize, QSize> cases[] = {
        {{800, 570}, {800, 450}},   {{1024, 738}, {1024, 576}},  {{1280, 690}, {1226, 690}},
        {{1366, 738}, {1280, 720}}, {{1920, 1050}, {1280, 720}}, {{3840, 2130}, {2840, 1598}},
    };
    for (const auto& [room, size] : cases)
        EXPECT_EQ(firstWindowSize(stage, room), size) << room.width() << "x" << room.height();
}

TEST(WindowSize, TheFirstWindowAndItsFrameLieWithinTheFreeAreaCentredToThePixel) {
    const QSize stage(1280, 720);
    const QMargins frame(1, 23, 1, 4), none;
    // The frame adds 2 across and 27 down. In 800x600 that leaves 798 wide, hence 448 high, or 475
    // with the frame. The spare 125 halves to 62.5, taken as 63, and the 23 of the top edge make y
    // 86. Where the free area has an origin, that is added.
    const std::tuple<QRect, QMargins, QRect> cases[] = {
        {{0, 0, 800, 600}, none, {0, 75, 800, 450}},        {{0, 0, 800, 600}, frame, {1, 86, 798, 448}},
        {{0, 0, 1024, 768}, frame, {1, 107, 1022, 574}},    {{0, 30, 1366, 738}, frame, {51, 53, 1264, 711}},
        {{0, 0, 1920, 1080}, frame, {320, 190, 1280, 720}}, {{1920, 0, 1281, 721}, none, {1921, 1, 1280, 720}},
    };
    for (const auto& [free, margins, inside] : cases) {
        const QRect place = firstWindowPlace(stage, free, margins);
        EXPECT_EQ(place, inside) << free.width() << "x" << free.height();
        // Adding margins grows the rect outward, so this tests the window together with its frame.
        EXPECT_TRUE(free.contains(place + margins)) << free.width() << "x" << free.height();
    }
}

} // namespace
