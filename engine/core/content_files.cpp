/*
 * Looks up content text by folder and name, first in a process-wide table of registered texts and
 * then as a JSON file on disk. Existence checks and reads both go through the same table lookup,
 * so they agree on which source wins. The name check guards only the disk path. Registrations last
 * until they are replaced or cleared, even across engines.
 */
#include "engine/core/content_files.h"

#include <cctype>
#include <map>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/files.h"

namespace eng {

namespace {
// folder -> name -> text
std::map<std::string, std::map<std::string, std::string>>& Registered() {
  // Built on first call, so code running during static initialisation can already register texts.
  static std::map<std::string, std::map<std::string, std::string>> texts;
  return texts;
}

const std::string* FindRegistered(const std::string& folder, const std::string& name) {
  // Uses find, not operator[], so a lookup never adds an empty folder. The returned pointer holds
  // only until that text is cleared.
  auto f = Registered().find(folder);
  if (f == Registered().end()) return nullptr;
  auto t = f->second.find(name);
  return t == f->second.end() ? nullptr : &t->second;
}

std::string ContentDir() {
  // Engine::current() aborts without an engine, hence the exists() test first.
  return Engine::exists() ? Engine::current().contentDir() : Engine::DefaultContentDir();
}
}  // namespace

bool ContentFiles::IsSafeName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  // The cast matters: isalnum is undefined for negative char values. "a.b" passes, "a/b" fails
  // here.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

std::string ContentFiles::PathOf(const std::string& folder, const std::string& name) {
  return ContentDir() + "/" + folder + "/" + name + ".json";
}

bool ContentFiles::IsRegistered(const std::string& folder, const std::string& name) {
  return FindRegistered(folder, name) != nullptr;
}

bool ContentFiles::Exists(const std::string& folder, const std::string& name) {
  if (IsRegistered(folder, name)) return true;
  return IsSafeName(name) && Files::FileExists(PathOf(folder, name));
}

ContentFiles::ReadResult ContentFiles::Read(const std::string& folder, const std::string& name,
                                            std::string& out) {
  if (const std::string* text = FindRegistered(folder, name)) {
    out = *text;
    return ReadResult::Ok;
  }
  // BadName and Missing return with out untouched.
  if (!IsSafeName(name)) return ReadResult::BadName;
  const std::string path = PathOf(folder, name);
  if (!Files::FileExists(path)) return ReadResult::Missing;
  return Files::ReadText(path, out) ? ReadResult::Ok : ReadResult::Unreadable;
}

void ContentFiles::Register(const std::string& folder, const std::string& name, std::string text) {
  Registered()[folder][name] = std::move(text);
}

void ContentFiles::ClearRegistered(const std::string& folder) { Registered().erase(folder); }

void ContentFiles::ClearAllRegistered() { Registered().clear(); }

}  // namespace eng
