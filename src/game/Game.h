#pragma once

// What the behaviour of any screen reaches for: the services, the records and their names.

#include "App.h"
#include "Config.h"
#include "base/Random.h"
#include "cache/event/CacheEvents.h"
#include "core/global/EffectManager.h"
#include "core/global/PanelManager.h"
#include "core/global/SoundManager.h"
#include "db/DataBase.h"
#include "db/enum/Enums.h"
#include "service/action/Actions.h"
