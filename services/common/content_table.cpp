/*
 * Fetches table texts through the engine's content files and turns each failure into a logged
 * error. Folders used for registration are remembered, so that clearing touches just those.
 */
#include "services/common/content_table.h"

#include <set>
#include <utility>

#include "engine/core/content_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace ContentTable {
namespace {
// The folders tables were registered under, so that clearing leaves the
// engine's other registered texts (scenes, controllers) alone.
std::set<std::string>& RegisteredFolders() {
  // Built on first use, so a registration made during static initialization still finds a ready
  // set.
  static std::set<std::string> folders;
  return folders;
}
}  // namespace

std::string PathOf(const std::string& folder, const std::string& name) {
  if (!eng::Engine::exists()) return "";
  return eng::ContentFiles::PathOf(folder, name);
}

bool ReadText(const std::string& folder, const std::string& name, std::string& out) {
  // A registered text needs no engine, so it passes on to the read. A bad name passes too, and is
  // then reported as a bad name rather than as a missing engine.
  if (!eng::ContentFiles::IsRegistered(folder, name) && eng::ContentFiles::IsSafeName(name) &&
      !eng::Engine::exists()) {
    eng::Log::Error("content table: no running engine to read " + folder + "/" + name + " from");
    return false;
  }
  switch (eng::ContentFiles::Read(folder, name, out)) {
    case eng::ContentFiles::ReadResult::Ok: return true;
    case eng::ContentFiles::ReadResult::BadName:
      eng::Log::Error("content table: bad " + folder + " table name '" + name + "'");
      return false;
    default:
      eng::Log::Error("content table: cannot read '" + PathOf(folder, name) + "'");
      return false;
  }
}

void RegisterText(const std::string& folder, const std::string& name, std::string text) {
  RegisteredFolders().insert(folder);
  eng::ContentFiles::Register(folder, name, std::move(text));
}

void ClearRegisteredTexts() {
  for (const std::string& folder : RegisteredFolders()) eng::ContentFiles::ClearRegistered(folder);
  // Emptied only after the loop, which is still walking this set while it clears the folders.
  RegisteredFolders().clear();
}

}  // namespace ContentTable
