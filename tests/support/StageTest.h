#pragma once

#include "support/Driver.h"
#include "support/Pictures.h"
#include "support/Printing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

/// A bare stage over an empty root folder, for tests of the platform.
class StageTest : public testing::Test {
protected:
    QTemporaryDir root;
    ManualClock clock;
    Runtime runtime{clock, root.path()};
    const std::shared_ptr<Stage> held = std::make_shared<Stage>(640, 480);
    Stage& stage = *held;
    Driver ui{clock, runtime, stage};
    Lifetime life;
};
