#pragma once
// ContentTable: where the game's data tables (texts, icons, sounds) come from.
//
// A table NAME of kind FOLDER is the file content/FOLDER/NAME.json of the
// running engine's content folder, or a text registered under the same
// FOLDER and NAME, which wins over the file (tests and tools build small
// tables this way without touching the content folder).
#include <string>

namespace ContentTable {

// The table's text. False, with an error in the log naming the table, when
// the name is unusable (empty, a path that leaves the folder), there is no
// running engine to take the content folder from, or the file cannot be read.
bool ReadText(const std::string& folder, const std::string& name, std::string& out);

// The path a table of that kind and name is read from ("" without an engine).
std::string PathOf(const std::string& folder, const std::string& name);

// In-memory table texts, kept until cleared.
void RegisterText(const std::string& folder, const std::string& name, std::string text);
void ClearRegisteredTexts();

}  // namespace ContentTable
