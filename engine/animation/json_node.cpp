/*
 * Reads JSON values with strict type checks and reports each failure together with the path to the
 * value. At and Element step down to a child and extend the path; the typed reads check the kind
 * before converting, and Fail throws for all of them. A node only points at its JSON value, so the
 * parsed document must outlive every node made from it.
 */
#include "engine/animation/json_node.h"

#include <cmath>
#include <cstring>

namespace eng {

void JsonNode::Fail(const std::string& message) const {
  throw AnimationFormatError((path_.empty() ? std::string("(top)") : path_) + ": " + message);
}

void JsonNode::RequireObject() const {
  if (!value_->is_object()) Fail("expected a JSON object");
}

bool JsonNode::Has(const char* key) const { return value_->is_object() && value_->contains(key); }

JsonNode JsonNode::At(const char* key) const {
  RequireObject();
  auto it = value_->find(key);
  if (it == value_->end()) Fail(std::string("missing '") + key + "'");
  // The top node has an empty path, so its children get no leading dot: "states" there, but "clip"
  // under "states[2]" gives "states[2].clip".
  return JsonNode(*it, path_.empty() ? std::string(key) : path_ + "." + key);
}

JsonNode JsonNode::Element(size_t index) const {
  if (!value_->is_array()) Fail("expected a list");
  if (index >= value_->size()) Fail("list too short");
  return JsonNode((*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

size_t JsonNode::ListSize() const {
  if (!value_->is_array()) Fail("expected a list");
  return value_->size();
}

void JsonNode::RejectUnknownKeys(std::initializer_list<const char*> known) const {
  RequireObject();
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool found = false;
    for (const char* k : known)
      if (it.key() == k) found = true;
    if (!found) Fail("unknown key '" + it.key() + "'");
  }
}

float JsonNode::Number() const {
  if (!value_->is_number()) Fail("expected a number");
  double d = value_->get<double>();
  // The bound lies just below the largest float, so the cast cannot overflow to infinity.
  if (!std::isfinite(d) || std::fabs(d) > 3.0e38) Fail("number out of range");
  return static_cast<float>(d);
}

int JsonNode::Integer() const {
  if (value_->is_number_integer()) {
    long long v = value_->get<long long>();
    // The range is symmetric, so -2147483648 is refused here just as in the float branch.
    if (v < -2147483647LL || v > 2147483647LL) Fail("integer out of range");
    return static_cast<int>(v);
  }
  if (value_->is_number_float()) {
    double d = value_->get<double>();
    // A float with no fraction counts as whole: 3.0 gives 3, while 3.5 falls through to the
    // failure.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 2147483647.0) return static_cast<int>(d);
  }
  Fail("expected a whole number");
}

bool JsonNode::Boolean() const {
  if (!value_->is_boolean()) Fail("expected true or false");
  return value_->get<bool>();
}

std::string JsonNode::String() const {
  if (!value_->is_string()) Fail("expected a string");
  return value_->get<std::string>();
}

float JsonNode::NumberOr(const char* key, float fallback) const {
  // The fallback covers an absent key only; a key that is present with the wrong type, null
  // included, still throws.
  return Has(key) ? At(key).Number() : fallback;
}

bool JsonNode::BooleanOr(const char* key, bool fallback) const {
  return Has(key) ? At(key).Boolean() : fallback;
}

std::string JsonNode::StringOr(const char* key, const std::string& fallback) const {
  return Has(key) ? At(key).String() : fallback;
}

}  // namespace eng
