#pragma once
/// The table step of `lab check`: loads the 32 record tables as the game does at start-up,
/// then runs each table's content rules, which may look into the other tables.
#include <string>
#include <vector>

namespace lab {

class LogCapture;

/// Appends one line per fault: a table that is missing or does not read, and every broken
/// row, naming the table, the row and the field. Runs in the current world, whose resources
/// are rooted at the content folder; the preference store is a throw-away one. True when every
/// table loaded (whatever their rules found).
bool CheckTables(std::vector<std::string>& faults, LogCapture& capture);

}  // namespace lab
