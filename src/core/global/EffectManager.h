#pragma once

#include "core/ui/core/Effect.h"

#include <typeindex>
#include <unordered_map>

/// Blinks controls and shows pooled effects.
class EffectManager : public Node {
public:
    EffectManager() { setInput(false); }

    /// Blinks between two alphas until the next flash, or until the view that holds the control leaves the stage.
    /// With `alpha1` -1 it sets `alpha2` at once: flash(mc) hides, flash(mc, 1, 0) blinks, flash(mc, 1, 0.5) pulses.
    void flash(Node& mc, double alpha1 = -1, double alpha2 = 0);

    /// Reuses the class's first instance or, with `showMulit`, one that is not showing.
    template <class T>
    T& showEffect(const Value& init = {}, bool showMulit = false) {
        auto& pool = effects[typeid(T)];
        auto chosen = showMulit ? std::ranges::find(pool, nullptr, &Node::parent) : pool.begin();
        if (chosen == pool.end())
            chosen = pool.insert(chosen, std::make_shared<T>());
        present(**chosen, init);
        return static_cast<T&>(**chosen);
    }

    template <class T>
    void hideEffect() {
        for (const auto& effect : effects[typeid(T)])
            if (effect->parent())
                effect->close();
    }

private:
    void present(Effect& effect, const Value& init);

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Effect>>> effects;
};
