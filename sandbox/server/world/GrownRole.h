#pragma once

#include "base/Clock.h"
#include "base/Random.h"
#include "db/DataBase.h"

// What the sandbox's world starts with. Every map of the records returned exists, if empty.
// A player's id has at least three parts joined by ":", the last a number.
namespace sandbox {

/// Level 1, with the chosen hero, at the first guided task.
Ref<PassportVO> newRole(const DataBase& db, const QString& id, const QString& name, const QString& heroId,
                        const Clock& clock);
/// Level 60, past the tutorial, with things of every kind. Friends, mails and reports involve the rivals.
Ref<PassportVO> grownRole(const DataBase& db, const QString& id, const QString& name, const Records<PassportVO>& rivals,
                          const Clock& clock, Random& random);
/// Twenty public records, the strongest first, each with its `ladderrank`.
Records<PassportVO> makeRivals(const DataBase& db, const Clock& clock, Random& random);

/// In its seventh day, with every campaign and one celebration of each kind running, and the rivals on its boards.
Ref<ServerVO> makeServer(const DataBase& db, int number, const QString& name, const Records<PassportVO>& rivals,
                         const Clock& clock);
Ref<AgentVO> makeAgent();

/// Six characters, all that the game's field takes. The strongest rival's is "X09001".
QString inviteKeyOf(const QString& playerId);

/// The key of the day maps (`stat`, `m2stat`, `m3stat`).
QString dayKey(const Clock& clock, int daysAgo = 0);

} // namespace sandbox
