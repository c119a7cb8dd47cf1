#pragma once

#include "support/Client.h"

#include <map>
#include <set>

/// Does whatever a player can do, by a seeded chance. It prefers the controls that it has used least and those that
/// led to such controls before, so that it gets to the far corners of the game. It does not wait for transitions.
class RandomPlayer {
public:
    RandomPlayer(Client& game, Random& random);

    /// One gesture, key or interruption, and a pause of some length. Throws if the player is stranded.
    void step();

    /// The last things that it did.
    QString trail() const { return recent.join(" > "); }
    /// The class names of the screens that have been on the stage.
    const std::set<QString>& screensSeen() const { return seen; }

private:
    struct Control {
        std::shared_ptr<Node> node;
        /// Its path, and that path without the numbers that tell the rows of a list apart.
        QString path, kind;
        QPointF point;
    };

    struct ControlMemory {
        int uses = 0;
        bool sends = false;
        /// Empty if the screen stayed.
        QString leadsTo;
    };
    struct ScreenMemory {
        int arrivals = 0;
        /// That of its best control at the last visit.
        double appeal = 0;
    };
    struct Tap {
        QString path, kind, screen;
        std::size_t callsBefore;
    };

    bool oneIn(int count) { return random.below(count) == 0; }
    void readAlert();
    void note(const QString& deed);
    void interrupt();
    void write();
    void touch();
    void drag(QPointF from);
    void pause();

    void survey(Node& node, const QString& path, const QString& kind, std::vector<Control>& controls);
    bool aimAt(Control& control);
    double appealOf(const Control& control) const;
    std::optional<Control> choose();
    void learnFromLastTap();
    Control awaitControl();
    void checkBusyCover();
    void checkProgress();

    Client& game;
    Driver& ui;
    Stage& stage;
    Random& random;
    QHash<QString, ControlMemory> byPath, byKind;
    QHash<QString, ScreenMemory> screens;
    std::optional<Tap> lastTap;
    std::set<QString> seen;
    QStringList recent;
    std::pair<const Node*, std::size_t> panelAndCalls;
    int stepsWithoutProgress = 0;
    /// The link is lost and only a change of server brings it back.
    bool stranded = false;
};
