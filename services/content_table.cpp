/*
 * Resolves a folder and table name to text. ReadText checks the name, then looks in a map held in
 * memory, and only then builds a path under the engine's content folder and goes to disk. A
 * registered text is therefore served even when no engine is running.
 */
#include "services/content_table.h"

#include <map>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace ContentTable {
namespace {

// A function-local static is built on first use, so another file's static initialiser may already
// register a text.
std::map<std::string, std::string>& Registered() {
  static std::map<std::string, std::string> texts;
  return texts;
}

std::string Key(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// A table name is a plain file stem: nothing that could climb out of the folder.
bool UsableName(const std::string& name) {
  // Any ".." is refused, even inside a stem: "a..b" fails although it holds no separator.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

std::string PathOf(const std::string& folder, const std::string& name) {
  if (!eng::Engine::exists()) return "";
  return eng::Engine::current().contentDir() + "/" + folder + "/" + name + ".json";
}

bool ReadText(const std::string& folder, const std::string& name, std::string& out) {
  if (!UsableName(name)) {
    eng::Log::Error("content table: bad " + folder + " table name '" + name + "'");
    return false;
  }
  auto it = Registered().find(Key(folder, name));
  if (it != Registered().end()) {
    out = it->second;
    return true;
  }
  const std::string path = PathOf(folder, name);
  if (path.empty()) {
    eng::Log::Error("content table: no running engine to read " + Key(folder, name) + " from");
    return false;
  }
  if (!eng::Files::ReadText(path, out)) {
    eng::Log::Error("content table: cannot read '" + path + "'");
    return false;
  }
  return true;
}

void RegisterText(const std::string& folder, const std::string& name, std::string text) {
  // Registering the same folder and name again replaces the earlier text.
  Registered()[Key(folder, name)] = std::move(text);
}

void ClearRegisteredTexts() { Registered().clear(); }

}  // namespace ContentTable
