#pragma once
// ContentTable: where the game's data tables (texts, icons, sounds) come from.
//
// A table NAME of kind FOLDER is the file content/FOLDER/NAME.json of the
// running engine's content folder, or a text registered under the same
// FOLDER and NAME, which wins over the file (tests and tools build small
// tables this way without touching the content folder).
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace ContentTable {

// The table's text. False, with an error in the log naming the table, when
// the name is unusable (empty, a path that leaves the folder), there is no
// running engine to take the content folder from, or the file cannot be read.
bool ReadText(const std::string& folder, const std::string& name, std::string& out);

// The path a table of that kind and name is read from ("" without an engine).
std::string PathOf(const std::string& folder, const std::string& name);

// A table of type T (with a static FromJsonText(name, text)) read by name;
// null when its text cannot be read.
template <class T>
std::shared_ptr<T> Load(const std::string& folder, const std::string& name) {
  std::string text;
  if (!ReadText(folder, name, text)) return nullptr;
  return T::FromJsonText(name, text);
}

// The way a table builder gives up: the message goes to the log as an error
// and to *error when asked for, and there is no table.
template <class T>
std::shared_ptr<T> Fail(const std::string& message, std::string* error) {
  eng::Log::Error(message);
  if (error) *error = message;
  return nullptr;
}

// In-memory table texts, kept until cleared.
void RegisterText(const std::string& folder, const std::string& name, std::string text);
void ClearRegisteredTexts();

}  // namespace ContentTable
