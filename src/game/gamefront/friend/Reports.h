#pragma once

#include "db/Records.h"

// What the social screen makes of the reports of fights with other players.

Records<ReportVO> newestReportsFirst(const PassportVO& player);
QString reportLabel(const ReportVO& report);
/// Empty for a type without a record.
QString reportMarkup(const ReportVO& report);
/// The `winner` to replay it with: only the tournament's reports say who won, and the rest count as defeats.
int replayOutcome(const ReportVO& report);
