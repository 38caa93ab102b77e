#pragma once

#include "data/Database.h"
#include "data/Rows.h"

// How the records lie in their tables; content/schema/ defines the tables themselves.

// Columns are matched to fields by name. A field without a column keeps its value.
void ReadRow(const Database::Row& row, LevelStats& record);
void ReadRow(const Database::Row& row, Rows::Level& record);
void ReadRow(const Database::Row& row, Rows::Stage& record);
void ReadRow(const Database::Row& row, Rows::LevelSolution& record);
void ReadRow(const Database::Row& row, Rows::Localization& record);
void ReadRow(const Database::Row& row, Rows::LevelFeedback& record);
void ReadRow(const Database::Row& row, Rows::CollectedCoin& record);

// Writes the whole row, in place of any with the same key.
bool WriteRow(Database& database, const LevelStats& record);
bool WriteRow(Database& database, const Rows::Level& record);
bool WriteRow(Database& database, const Rows::Stage& record);
bool WriteRow(Database& database, const Rows::LevelSolution& record);
bool WriteRow(Database& database, const Rows::Localization& record);
bool WriteRow(Database& database, const Rows::LevelFeedback& record);
bool WriteRow(Database& database, const Rows::CollectedCoin& record);
