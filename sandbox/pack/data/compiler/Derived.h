#pragma once

class DataBase;

// Records and fields that follow from others, so that no data file spells them out.
namespace pack {

/// A soul for each hero, a fragment for each lasting equipment, a set of pieces for each skill.
/// Runs before ids are linked, so that the files can name these.
void addCompanions(DataBase& db);
/// Runs once ids are linked.
void completeRecords(DataBase& db);

} // namespace pack
