#pragma once

#include "ane/NativeExtensions.h"
#include "core/global/Services.h"
#include "game/Game.h"
#include "server/Sandbox.h"
#include "support/Driver.h"
#include "support/RecordedAudio.h"

#include <set>

/// The whole client and a sandbox, in one process, on real sockets and one hand-turned clock.
/// App:: is this client's registry, so there is one at a time.
class Client {
public:
    explicit Client(const QString& root = PACK_DIR);

    ManualClock clock;
    sandbox::Sandbox server;
    RecordedAudio audio;
    /// What the log wrote; empty while Config::dev is 0, as it is unless a parameter or the portal says otherwise.
    QStringList logged;
    std::optional<int> exitCode;
    Services services;
    Driver ui;
    /// For the callbacks that a test or a scene hands to a screen.
    Lifetime life;

    /// Starts the page-embedded client on the sandbox's portal.
    void launch(const std::vector<std::pair<QString, QString>>& parameters = {});
    void launchEdition(const NativeExtensions& extensions = NativeExtensions::desktop());
    /// Starts with a token for that server and waits for the login's answer.
    void launchOn(int sid);
    /// Logs the grown role in and leaves it on the main screen, at rest.
    void enterGrown();

    /// Shows a screen by its route and lets it come to rest.
    template <class View>
    void open(ArgsOf<View> args = {}, bool closeOther = true) {
        App::dialog->showPanel<View>(std::move(args), closeOther);
        ui.rest();
    }
    template <class View>
    bool isOpen() const {
        return App::dialog->isOpen<View>();
    }
    /// Changes the player or the server in the sandbox, and waits until the client has the change.
    void edit(const std::function<void(sandbox::Turn&)>& change);

    /// The client's copy.
    PassportVO& player() const { return *App::db->passport; }
    /// The calls that the sandbox got, oldest first, as "hero.ship(playerhero:hero_7,2)".
    QStringList calls() const;
    QString lastCall() const { return calls().value(calls().size() - 1); }
    /// The screens' controls that take a tap within that part of the stage, as "View._btnX" or "View._mcList cell".
    /// What spans the whole surface, such as a screen's ground or a cover, is no control.
    QStringList controlsWithin(QRectF area) const;
    /// What the stage shows within that part of it, leaving out the layers named, as "View._mcX": the pictures,
    /// texts and shapes whose pixels are there. What spans the whole surface, such as a ground or a cover, is left out.
    QStringList shownWithin(QRectF area, const std::set<const Node*>& except = {});
    /// What takes a tap that lands on `hit`: it or the nearest parent that listens or is solid. A node within `stop`
    /// takes it as it is.
    static Node* tapTaker(Node* hit, const Node* stop = nullptr);
    /// A control's own name, or its nearest named parent's followed by " cell".
    static QString controlName(const Node& control);
    /// The wrapped texts on the stage that leave one character alone, maybe with its stop, under a longer line at the
    /// end of a paragraph, as "text (…last line)".
    QStringList strandedLines() const;
    /// How often that effect has played.
    int timesHeard(const QString& soundId) const;
    bool playsMusic(const QString& soundId) const;
};
