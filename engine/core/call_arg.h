#pragma once
// CallArg: the one optional argument of a method called by name (a delayed
// call, a message, a clip event): nothing, an int, a float, a string or an
// object.
#include <string>
#include <variant>

#include "engine/core/object.h"

namespace eng {

class GameObject;

using CallArg = std::variant<std::monostate, int, float, std::string, Ref<GameObject>>;

// Conversions used when a method's parameter kind differs from the argument.
int CallArgToInt(const CallArg& a);
float CallArgToFloat(const CallArg& a);
std::string CallArgToString(const CallArg& a);
GameObject* CallArgToObject(const CallArg& a);

}  // namespace eng
