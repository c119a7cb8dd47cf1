#pragma once

#include "game/common/group/hero/HeroItemView.h"

/// Shows an owned hero as the growth popups do: head, name and the word picture of its present quality.
void showBadge(const Ref<PlayerHeroVO>& hero, HeroItemView& head, Label& name, Image& quality);
/// How many of an item lie in the player's bag.
double amountInBag(const QString& itemId);

inline constexpr const char* elixirId = "proptype_training";
