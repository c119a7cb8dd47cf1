#pragma once

#include "game/common/group/hero/HeroItemView.h"

/// Shows an owned hero as the growth popups do: head, name and the word picture of its present quality.
void showBadge(const Ref<PlayerHeroVO>& hero, HeroItemView& head, Label& name, Image& quality);

inline constexpr const char* elixirId = "proptype_training";
