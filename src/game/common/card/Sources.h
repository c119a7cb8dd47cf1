#pragma once

#include "db/Records.h"

/// Where a skill or a piece of equipment can be obtained, as the records that GotoItemView takes. Never empty.
Records<VOBase> sourcesOf(const Ref<VOBase>& thing);
