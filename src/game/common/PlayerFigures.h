#pragma once

#include "db/Records.h"

#include <QTime>

// The player's numbers as the top bar, the personal card and the exit dialog show them.

struct ShortAmount {
    QString digits;
    /// The digits count ten thousands.
    bool wan = false;

    bool operator==(const ShortAmount&) const = default;
};

/// The top bar's form: 9999, 1万, 99.9万, 100万.
ShortAmount shortCopper(double copper);
/// The card's form: 10000, 1.0万, 2万, 123.4万.
ShortAmount NumberToMillion(double amount);

/// How far a total of experience has come within its level.
double countExpValue(double exp);
/// "20/150"; "0/0" beyond the last level.
QString countExpStr(double exp);

int ladderFightsLeft(const PassportVO& player);
/// Milliseconds until either recruitment is free; 0 or less when one is.
double freeRecruitmentIn(const PassportVO& player);

struct Refill {
    QString next, full;
};

/// The countdowns of something that grows at every full hour.
Refill refillOf(double amount, int cap, int perHour, QTime now);
