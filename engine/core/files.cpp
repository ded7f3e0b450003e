/*
 * Reads, writes, renames and removes whole files, reporting file errors through return values. The
 * atomic write is the longest path: it fills a temporary beside the target, syncs and closes it,
 * and only then renames it over the target, so the target path shows either the old text or the
 * new one. Its bytes pass through one replaceable write function, kept in a variable shared by the
 * whole process without a lock.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

namespace {
Files::WriteCall g_writeCall;  // empty: write(2)

long WriteSome(int fd, const char* data, size_t size) {
  if (g_writeCall) return g_writeCall(fd, data, size);
  return ::write(fd, data, size);
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Writes all of text to fd, going on after short writes; false (errno set)
// when a write fails or makes no progress.
bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    long n = WriteSome(fd, p, left);
    if (n < 0) {
      // A signal interrupted the call before any byte was written, so the same range is tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    // A zero return would loop forever and need not set errno, so one is chosen for the caller's
    // message.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    // With 10 bytes left and 4 written, the next call starts at byte 4 with 6 left.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

bool Files::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories returns false for a folder that was already there, so the answer comes from
  // looking at the path afterwards.
  return fs::is_directory(path, ec);
}

bool Files::ReadText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  // An empty file sets the fail bit on ss, not on in, so it still reads as an empty text.
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  if (out.size() >= 3 && static_cast<unsigned char>(out[0]) == 0xEF &&
      static_cast<unsigned char>(out[1]) == 0xBB && static_cast<unsigned char>(out[2]) == 0xBF)
    out.erase(0, 3);
  return true;
}

bool Files::WriteTextAtomic(const std::string& path, const std::string& text, std::string* error) {
  const std::string temp = TemporaryPathFor(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create " + temp + ": " + std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Kept now because close may overwrite errno.
  int savedErrno = errno;
  // close can report a late write error; it counts only when nothing failed earlier, so the first
  // cause is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    SetError(error, "cannot write " + temp + ": " + std::strerror(savedErrno));
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    savedErrno = errno;
    ::unlink(temp.c_str());
    SetError(error, "cannot replace " + path + ": " + std::strerror(savedErrno));
    return false;
  }
  // Make the rename itself durable.
  std::string folder = fs::path(path).parent_path().string();
  // A bare name such as "a.txt" has an empty parent path, which stands for the current folder.
  int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

void Files::SetWriteCallForTests(WriteCall call) { g_writeCall = std::move(call); }

bool Files::Move(const std::string& from, const std::string& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    SetError(error, "cannot move " + from + " to " + to + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

bool Files::Remove(const std::string& path) {
  std::error_code ec;
  // Also false when there was nothing to remove.
  return fs::remove(path, ec);
}

}  // namespace eng
