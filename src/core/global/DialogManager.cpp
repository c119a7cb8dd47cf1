#include "core/global/DialogManager.h"

#include "Config.h"
#include "display/Runtime.h"
#include "display/Shape.h"
#include "display/Stage.h"

namespace {

const Place surface = at(0, 0, Config::STAGE_WIDTH, Config::STAGE_HEIGHT);

Dialog* topmostIn(const Node& layer) {
    for (auto it = layer.children().rbegin(); it != layer.children().rend(); ++it)
        if (auto* dialog = dynamic_cast<Dialog*>(it->get()))
            return dialog;
    return nullptr;
}

/// Where a popup joins its layer: beneath the first that stays above, unless it stays above itself.
int slotFor(const Node& layer, const Dialog& popup) {
    int index = 0;
    for (const auto& child : layer.children()) {
        if (child.get() == &popup)
            continue;
        if (const auto* other = dynamic_cast<const Dialog*>(child.get());
            other && other->staysAbove && !popup.staysAbove)
            return index;
        ++index;
    }
    return index;
}

} // namespace

DialogManager::DialogManager() : plain(add<Node>()), mask(modal->add<Node>(at().named("mask"))) {
    mask.add<Rectangle>(surface.faded(0.8).solid());
    // Panels slide in from beyond the edges, which a wide window would show.
    setClip(surface.rect);
}

void DialogManager::show(Dialog& dialog, bool closeOther) {
    if (closeOther)
        for (const auto& other : std::vector(plain.children()))
            if (other.get() != &dialog && other->parent() == &plain)
                static_cast<Dialog&>(*other).close();
    const bool wasPopup = dialog.parent() == modal.get();
    plain.addChild(dialog);
    if (wasPopup)
        uncovered(dialog);
    panelsChanged();
}

void DialogManager::popup(Dialog& dialog, bool closeOther) {
    if (std::exchange(maskFadingOut, false) || !modal->parent())
        Runtime::current().tweens.to(life, mask, 0.3, {.alpha = 1});
    addChild(*modal);
    modal->addChildAt(dialog, slotFor(*modal, dialog));
    maskTheTopmost();
    // The fields beneath are out of reach behind the mask, and so out of the keyboard's.
    if (Stage* root = stage()) {
        root->cover(dialog);
        // Through the mask the eye cannot follow what moves beneath, and repainting it through every popup costs much.
        root->holdBeneath(&mask);
    }
    // After the cover, or the others would hand the keyboard back on their way out. Only one that stays above
    // itself replaces those that do.
    if (closeOther)
        removePopups(&dialog, dialog.staysAbove);
    popupsChanged();
}

void DialogManager::close(Dialog& dialog) {
    const bool wasPopup = dialog.parent() == modal.get();
    dialog.removeFromParent();
    if (wasPopup)
        uncovered(dialog);
    settleMask();
}

void DialogManager::closeAll(bool evenThoseAbove) {
    plain.removeChildren();
    panelsChanged();
    removePopups(nullptr, evenThoseAbove);
    settleMask();
}

void DialogManager::closeAllPopup() {
    removePopups(nullptr, false);
    settleMask();
}

Dialog* DialogManager::topPanel() const {
    return topmostIn(plain);
}

Dialog* DialogManager::topPopup() const {
    return topmostIn(*modal);
}

void DialogManager::removePopups(const Node* except, bool evenThoseAbove) {
    for (const auto& child : std::vector(modal->children()))
        if (child.get() != &mask && child.get() != except && child->parent() == modal.get() &&
            (evenThoseAbove || !static_cast<Dialog&>(*child).staysAbove)) {
            child->removeFromParent();
            uncovered(*child);
        }
}

void DialogManager::maskTheTopmost() {
    modal->addChildAt(mask, modal->childCount() - 2);
}

void DialogManager::uncovered(const Node& popup) {
    if (Stage* root = stage())
        root->uncover(popup);
}

void DialogManager::settleMask() {
    if (topPopup())
        maskTheTopmost();
    else if (modal->parent() && !std::exchange(maskFadingOut, true))
        Runtime::current().tweens.to(life, mask, 0.1,
                                     {.alpha = 0, .onComplete = [this] { modal->removeFromParent(); }});
    popupsChanged();
}
