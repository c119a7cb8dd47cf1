#pragma once

#include "anim/Tweens.h"
#include "display/Node.h"

/// Buttons that rise out of their opener's row, and sink back with the next tap anywhere. It starts folded in.
class FoldOut {
public:
    struct Member {
        Node& node;
        Ease rising = Ease::BackOut;
    };

    /// The members stand where they belong when folded out, on the tray. The arrow, if any, turns over meanwhile.
    FoldOut(Node& opener, Node& tray, std::vector<Member> members, Node* arrow = nullptr);

    bool holds(const Node& node) const;

private:
    void foldOut();
    void foldIn();
    void move(bool out);

    Node &opener, &tray;
    Node* arrow;
    std::vector<Member> members;
    std::vector<double> rows;
    bool isOut = false;
    Lifetime whileOut;
};
