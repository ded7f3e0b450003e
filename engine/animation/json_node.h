#pragma once
// JsonNode: a read-only view of one value inside an animation asset, carrying
// the path that leads to it ("states[2].clip.curves[0]") so that every format
// error names the exact spot in the file. Used by the clip and controller
// parsers only; game code never sees it.
//
// Every accessor either returns a well-formed value or throws
// AnimationFormatError; the loaders catch that once at the top and turn it
// into a logged error and a null asset.
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

struct AnimationFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JsonNode {
 public:
  JsonNode(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

  const nlohmann::json& json() const { return *value_; }
  const std::string& path() const { return path_; }

  // Throws AnimationFormatError "<path>: <message>".
  [[noreturn]] void Fail(const std::string& message) const;

  bool Has(const char* key) const;
  // A member that must be there.
  JsonNode At(const char* key) const;
  // An element of a list.
  JsonNode Element(size_t index) const;
  size_t ListSize() const;  // fails unless this is a list
  void RequireObject() const;
  // Fails naming the first member whose key is not in `known`: a misspelt
  // key would otherwise be ignored silently.
  void RejectUnknownKeys(std::initializer_list<const char*> known) const;

  float Number() const;  // finite numbers only
  int Integer() const;
  bool Boolean() const;
  std::string String() const;

  float NumberOr(const char* key, float fallback) const;
  bool BooleanOr(const char* key, bool fallback) const;
  std::string StringOr(const char* key, const std::string& fallback) const;

 private:
  const nlohmann::json* value_;
  std::string path_;
};

}  // namespace eng
