#pragma once
// ContentFiles: the texts of content files, content/FOLDER/NAME.json under
// the running engine's content folder, or texts registered in memory under
// the same folder and name, which win over the files (tests and tools build
// small scenes, templates, controllers and tables this way).
//
// Names are plain file stems: letters, digits, '_', '-' and '.', without
// "..". Anything else is refused, so a name that comes from outside cannot
// read files elsewhere.
#include <string>

namespace eng {

class ContentFiles {
 public:
  enum class ReadResult { Ok, BadName, Missing, Unreadable };

  static bool IsSafeName(const std::string& name);
  // The file a folder and name stand for (whether or not it exists).
  static std::string PathOf(const std::string& folder, const std::string& name);
  // A registered text or a file of that folder and name exists.
  static bool Exists(const std::string& folder, const std::string& name);
  static bool IsRegistered(const std::string& folder, const std::string& name);
  // The text, skipping a byte-order mark. Callers word their own errors.
  static ReadResult Read(const std::string& folder, const std::string& name, std::string& out);

  static void Register(const std::string& folder, const std::string& name, std::string text);
  static void ClearRegistered(const std::string& folder);
  static void ClearAllRegistered();
};

}  // namespace eng
