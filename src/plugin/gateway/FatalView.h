#pragma once

#include "plugin/gateway/Host.h"

#include <QString>

class Stage;

/// Says, as every failed file is named and on the stage, that a file keeps the game from starting; its OK exits with
/// a failure.
void showFatal(Stage& stage, const Host& host, const QString& file);
