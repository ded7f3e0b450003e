#pragma once
// Whole-file access used by the save store and the content loaders.
#include <string>

namespace eng {

class Files {
 public:
  static bool FileExists(const std::string& path);
  static bool DirectoryExists(const std::string& path);
  // Creates the folder and its missing parents; true when it exists after.
  static bool CreateDirectories(const std::string& path);
  // Reads a whole UTF-8 text, skipping a byte-order mark. False on failure.
  static bool ReadText(const std::string& path, std::string& out);
  // Writes a whole text atomically: a temporary file in the same folder,
  // flushed and fsynced, then renamed over the target. On failure the old
  // file is left untouched, the temporary removed, and error says why.
  static bool WriteTextAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
  // Renames (moves) a file, replacing the target.
  static bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool Remove(const std::string& path);
};

}  // namespace eng
