/*
 * Folds a group of buttons in and out of their opener's row. The constructor notes where the
 * members stand and hides them, the opener's click toggles, and move() animates both ways.
 */
#include "game/gamefront/index/FoldOut.h"

#include "App.h"
#include "display/Runtime.h"
#include "display/Stage.h"

#include <algorithm>

FoldOut::FoldOut(Node& opener, Node& tray, std::vector<Member> group, Node* arrow)
    : opener(opener), tray(tray), arrow(arrow), members(std::move(group)) {
    for (const Member& member : members) {
        // The row must be read before setY overwrites it; rows and members share their index from
        // here on.
        rows.push_back(member.node.y());
        member.node.setY(opener.y());
        member.node.setAutoAlpha(0);
    }
    tray.setAutoAlpha(0);
    // The handler keeps this, so the object must stay at its address while the opener can be
    // clicked.
    opener.onClick = [this] { isOut ? foldIn() : foldOut(); };
}

bool FoldOut::holds(const Node& node) const {
    return std::ranges::any_of(members, [&](const Member& member) { return &member.node == &node; });
}

void FoldOut::foldOut() {
    move(true);
    App::stage->on(Pointer::Release, whileOut, [this](PointerEvent& event) {
        // A release on the opener is left to its own click; folding in here too would make that
        // click fold the group out again.
        if (!opener.contains(*event.target))
            foldIn();
    });
}

void FoldOut::foldIn() {
    whileOut.end();
    move(false);
}

void FoldOut::move(bool out) {
    // Flipped before the motion ends, so a tap halfway turns the group back.
    isOut = out;
    // These outlast the showing: a member's tap leaves the screen while the group is still sinking.
    Tweens& tweens = Runtime::current().tweens;
    // Members start 0.1 s apart: the third waits 0.3 s and arrives at 0.6 s.
    for (size_t i = 0; i < members.size(); ++i)
        tweens.to(opener.life, members[i].node, 0.3,
                  {.y = out ? rows[i] : opener.y(),
                   .autoAlpha = out ? 1 : 0,
                   .delay = 0.1 * double(i + 1),
                   .ease = out ? members[i].rising : Ease::BackOut});
    tweens.to(opener.life, tray, 0.3, {.autoAlpha = out ? 1 : 0, .delay = 0.1});
    if (arrow)
        tweens.to(opener.life, *arrow, 0.2, {.rotation = out ? 180 : 0});
}
