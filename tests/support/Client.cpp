/*
 * Runs the whole client against an in-process sandbox and reads back what a user could see, tap or
 * hear. The launch methods fill the stage's parameters, add the client and let the driver turn the
 * clock until things settle. The readers then work on the live stage: controlsWithin() probes it
 * with hit tests, shownWithin() compares rendered pictures, and strandedLines() walks the labels.
 * Names in their results come from the nearest or topmost named nodes, so renaming a node changes
 * what tests expect.
 */
#include "support/Client.h"

#include "Config.h"
#include "core/global/MyLogManager.h"
#include "core/global/SplashScreen.h"
#include "routes/index.h"
#include "support/SampleData.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "utils/test/Entry.h"

namespace {

/// The nodes that may paint within the area: pictures, texts and the nodes that have no children to show.
void collectPainters(Node& node, const QRectF& surface, const QRectF& area, std::vector<Node*>& found) {
    // A hidden or fully clear node hides its children too, so the whole branch is skipped.
    if (!node.visible() || node.alpha() <= 0)
        return;
    bool inner = false;
    for (const auto& child : node.children()) {
        inner |= child->visible();
        collectPainters(*child, surface, area, found);
    }
    // A plain container with a visible child is left out, since its children are collected for
    // themselves.
    const bool paints = dynamic_cast<Image*>(&node) || dynamic_cast<Label*>(&node) || !inner;
    const QRectF bounds = node.boundsIn(*node.stage());
    if (paints && bounds.intersects(area) && !bounds.contains(surface))
        found.push_back(&node);
}

// Throws on a missing file, so that a misspelt id fails the test instead of passing for a sound
// that wasn't played.
QByteArray soundFile(const QString& id) {
    QFile file(PACK_DIR "/ui/mp3/" + id + ".mp3");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : throw std::runtime_error("no such sound");
}

} // namespace

Client::Client(const QString& root)
    : server(sampleData(), clock), services(clock, root, Random(1), audio),
      ui(clock, services.runtime, *services.stage) {
    App::log->debugOutput = [this](const QString& line) { logged << line; };
    server.portal().dev = 0;
    services.stage->parameters = {{"portal", server.portal().address()}};
    // Each time the driver asks, the sandbox first gets its turn. Without that tick its answers
    // could stay pending while the driver waits for them.
    ui.inFlight = [this] {
        server.tick();
        return !sandbox::Sandbox::settled();
    };
}

void Client::launch(const std::vector<std::pair<QString, QString>>& parameters) {
    std::ranges::copy(parameters, std::back_inserter(services.stage->parameters));
    const Host host{[this](int code) { exitCode = code; }, [this] { exitCode = 0; }};
    services.stage->addChild(*std::make_shared<Test>(host));
    ui.settle();
}

void Client::launchEdition(const NativeExtensions& extensions) {
    services.stage->addChild(*std::make_shared<TestDRVM>(Host{[this](int code) { exitCode = code; }}, extensions));
    ui.settle();
}

void Client::launchOn(int sid) {
    launch({{"gateway", server.gatewayAddress()}, {"token", server.issueToken("player", sid)}});
    ui.until([this] { return !server.calls.empty(); });
}

// Leaves no dialogs, popups or recorded calls behind, so a test starts from the bare main screen.
void Client::enterGrown() {
    // A game tip would scroll across the top of every screen.
    server.edit("player", sandbox::grownServer, [](sandbox::Turn& turn) { turn.server().serverinfo->gametip = ""; });
    launchOn(sandbox::grownServer);
    // A login goes on to reward notices and the event screen.
    App::dialog->closeAll();
    App::splash->show(SceneEnum::COMMON_MAIN());
    if (App::dialog->table.find(Route<GameFrontView>::path))
        App::dialog->showPanel<GameFrontView>();
    // Popups may still open while this time passes, so they are closed after it, and a shorter
    // stretch lets that finish.
    ui.advance(2000);
    App::dialog->closeAllPopup();
    ui.advance(200);
    // Comes last, so that calls() starts with the test's own.
    server.calls.clear();
}

void Client::edit(const std::function<void(sandbox::Turn&)>& change) {
    server.edit(change);
    ui.settle();
}

QStringList Client::calls() const {
    QStringList texts;
    for (const sandbox::Request& call : server.calls)
        texts << call.name + "(" + Value::list(call.arguments).toString() + ")";
    return texts;
}

QStringList Client::controlsWithin(QRectF area) const {
    Node& screens = *App::dialog;
    // The design size mapped to stage coordinates, because the bounds it is compared with are on
    // the stage as well.
    const QRectF surface = screens.toStage().mapRect(QRectF(0, 0, Config::STAGE_WIDTH, Config::STAGE_HEIGHT));
    QStringList found;
    // Probes every second pixel from 1 in: a width of 10 from 0 gives 1, 3, 5, 7 and 9. A control
    // under two pixels wide or high can slip between the probes.
    for (double x = area.left() + 1; x < area.right(); x += 2)
        for (double y = area.top() + 1; y < area.bottom(); y += 2) {
            Node* hit = tapTaker(screens.hitTest(screens.parent()->fromStage({x, y})));
            if (!hit || hit->boundsIn(*services.stage).contains(surface))
                continue;
            QString name = controlName(*hit);
            // The screen that holds it, which is the topmost named node below the screens' layer.
            QString screen;
            // Climbs all the way and lets each named node replace the last, so the topmost wins.
            // It starts at the hit itself: a screen that takes the tap is listed as "View.View".
            for (const Node* above = hit; above && above != &screens; above = above->parent())
                screen = above->name.isEmpty() ? screen : above->name;
            name = screen + "." + name;
            if (!found.contains(name))
                found << name;
        }
    return found;
}

QStringList Client::shownWithin(QRectF area, const std::set<const Node*>& except) {
    const QRectF surface = App::dialog->toStage().mapRect(QRectF(0, 0, Config::STAGE_WIDTH, Config::STAGE_HEIGHT));
    std::vector<Node*> painters;
    // The excepted layers are not listed, but they stay in the pictures and can still cover what
    // lies beneath them.
    for (const auto& layer : services.stage->children())
        if (!except.contains(layer.get()))
            collectPainters(*layer, surface, area, painters);
    // Rounds outwards to whole pixels and cuts off what lies beyond the stage.
    const QRect pixels = area.toAlignedRect() & QRect(QPoint(), services.stage->size().toSize());
    const QImage shown = ui.picture().copy(pixels);
    QStringList names;
    for (Node* node : painters) {
        // Its bounds may hold nothing there but clear pixels: it counts if the picture changes without it.
        node->setVisible(false);
        // Draws the stage once for each candidate, so a wide area takes long. A node wholly
        // covered by others changes no pixel and is not listed.
        const bool mattered = ui.picture().copy(pixels) != shown;
        // Only visible nodes were collected, so this restores the state each had.
        node->setVisible(true);
        if (!mattered)
            continue;
        QString screen;
        // Stops below the stage's own layers, whose names therefore never stand for a screen.
        for (const Node* above = node->parent(); above && above->parent() != services.stage.get();
             above = above->parent())
            screen = above->name.isEmpty() ? screen : above->name;
        const QString name = (screen.isEmpty() ? QString() : screen + ".") + controlName(*node);
        if (!names.contains(name))
            names << name;
    }
    // Draws once more with everything visible, as the last picture was taken before a node came
    // back.
    ui.picture();
    return names;
}

// Climbs from the hit and stops at the first node that qualifies. Returns null if none does or if
// nothing was hit.
Node* Client::tapTaker(Node* hit, const Node* stop) {
    while (hit && !hit->onClick && !hit->solid() && !(stop && stop->contains(*hit)))
        hit = hit->parent();
    return hit;
}

QString Client::controlName(const Node& control) {
    for (const Node* named = &control; named; named = named->parent())
        if (!named->name.isEmpty())
            return named == &control ? named->name : named->name + " cell";
    return {};
}

QStringList Client::strandedLines() const {
    const auto ends = [](const QString& line) { return line.endsWith(QChar::LineSeparator); };
    // What a line holds but its closing stops and blanks.
    const auto held = [](const QString& line) {
        // Strips from the end only: a character, a full stop and the line separator count as 1.
        qsizetype held = line.size();
        while (held > 0 && (line[held - 1].isPunct() || line[held - 1].isSpace() || line[held - 1] == u'~' ||
                            line[held - 1] == QChar::LineSeparator))
            --held;
        return held;
    };
    QStringList stranded;
    std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.visible())
            return;
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            const QStringList lines = label->lines();
            // Starts at 1 because the first line has none above it. Lines "abcd" and "e." hold 4
            // and 1, so the text is reported; "ab" and "c" hold 2 and 1 and are let through. The
            // upper line must not close a paragraph itself, or the short one is a paragraph of its
            // own.
            for (qsizetype i = 1; i < lines.size(); ++i)
                // Under a line of a few: a column one character wide, such as a name written downwards, is meant.
                if ((ends(lines[i]) || i == lines.size() - 1) && !ends(lines[i - 1]) && held(lines[i]) == 1 &&
                    held(lines[i - 1]) > 2)
                    stranded << label->text() + " (…" + lines[i].trimmed() + ")";
        }
        for (const auto& child : node.children())
            visit(*child);
    };
    visit(*services.stage);
    return stranded;
}

int Client::timesHeard(const QString& soundId) const {
    // Effects are recorded as their bytes, so two ids whose files are identical count as the same
    // sound.
    return int(audio.effects.count(soundFile(soundId)));
}

bool Client::playsMusic(const QString& soundId) const {
    return audio.music == soundFile(soundId);
}
