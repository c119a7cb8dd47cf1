#pragma once

#include "db/Records.h"

/// A place where a hero's souls can be had.
struct SoulSource {
    QString title, text;
    Ref<DialogVO> dialog;
    /// Without any, the dialog record's own apply.
    Value params;
};

/// Never empty: a hero that nothing drops is left to the timed events.
CheckedList<SoulSource> soulSourcesOf(const HeroVO& hero);
