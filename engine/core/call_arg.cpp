/*
 * Converts a CallArg to the kind a method takes by testing which alternative it holds; one with no
 * conversion gives 0, an empty string or null, not an error.
 */
#include "engine/core/call_arg.h"

#include <cstdlib>

#include "engine/core/game_object.h"

namespace eng {

int CallArgToInt(const CallArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  // Drops the fraction: 2.9 gives 2.
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  // Reads leading digits only: "12abc" gives 12, "abc" gives 0.
  if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
  return 0;
}

float CallArgToFloat(const CallArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&a)) return std::strtof(s->c_str(), nullptr);
  return 0;
}

std::string CallArgToString(const CallArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  // Six decimals: 1.5 becomes "1.500000".
  if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
  if (auto* o = std::get_if<Ref<GameObject>>(&a)) return o->get() ? o->get()->name() : "";
  return "";
}

GameObject* CallArgToObject(const CallArg& a) {
  if (auto* o = std::get_if<Ref<GameObject>>(&a)) return o->get();
  return nullptr;
}

}  // namespace eng
