#pragma once
// Whole-file access used by the save store and the content loaders.
#include <cstddef>
#include <functional>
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
  // Writes a whole text atomically: the temporary file path + ".tmp" in the
  // same folder, flushed and fsynced, then renamed over the target. On
  // failure the old file is left untouched, the temporary removed, and error
  // says why. The temporary's name is fixed, so a write cut off by a killed
  // process leaves at most that one file, which the next write replaces.
  static bool WriteTextAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
  static std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

  // Tests: the call behind every write(2) of WriteTextAtomic, with write's
  // contract (bytes written, or -1 with errno set), so a disk that fills up
  // part-way can be simulated. An empty function restores write(2).
  using WriteCall = std::function<long(int fd, const char* data, std::size_t size)>;
  static void SetWriteCallForTests(WriteCall call);
  // Renames (moves) a file, replacing the target.
  static bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool Remove(const std::string& path);
};

}  // namespace eng
