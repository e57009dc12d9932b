// What a layer, the lift and the storehouse do alike, for the actors' own use: levels, the working
// manager, and the saved forms of both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/types.h"

namespace deepworks {

class Actor;
class Administrators;
class SavedFields;
class WorkerDataItem;
class WorkerDataModule;

// Each is null while the tables are not loaded; the second also for a level without a row.
const WorkerDataModule* LevelTable(ActorType type);
const WorkerDataItem* LevelRow(ActorType type, int level);
// The level, or the table's last one if that is lower.
int CapLevel(ActorType type, int level);

// Tells the analytics of a level that the workplace has never had before.
void ReportLevel(std::string_view name, std::string_view workplace, int level);

// Sets the guide's flag once all three actors of the current site have a working manager.
void CheckFullyManaged();

// The fields of one part of the sites' saved text.
SavedFields SiteFields(std::string_view saved, char separator);

// Each reports a field that makes no sense, and gives the nearest value that does.
int ReadLevel(const SavedFields& fields, std::size_t index, ActorType type);
double ReadStock(const SavedFields& fields, std::size_t index);
Administrators* ReadWorkingAdmin(const SavedFields& fields, std::size_t index, const Actor& actor);

// The manager's id, or "NULL".
std::string SavedAdminId(const Administrators* admin);

}  // namespace deepworks
