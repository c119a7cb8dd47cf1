#pragma once

#include "support/Client.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

/// A client that has not been launched.
struct ClientTest : testing::Test, Client {};

/// The grown role, on the main screen.
struct GameTest : ClientTest {
    GameTest() { enterGrown(); }
};
