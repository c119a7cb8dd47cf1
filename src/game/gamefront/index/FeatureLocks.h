#pragma once

#include "db/Records.h"

// A feature of the main screen is locked until the guided task that introduces it begins.

/// The task has begun or lies behind the player.
bool isTaskReached(const QString& taskId, const PassportVO& player);
/// The level whose reward starts the chain that holds the task; empty when none does.
QString levelOfTask(const QString& taskId);
