#pragma once

/// Opens the charge screen, or the first-charge gift for a player who has never charged.
void goToCharge();
