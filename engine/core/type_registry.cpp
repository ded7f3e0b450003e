/*
 * Keeps one name-to-TypeInfo map, filled as types register and read by lookups. It stores
 * addresses, so a registered TypeInfo must stay alive, as the static in TypeOf does.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/type_info.h"

namespace eng {

namespace {
std::map<std::string, const TypeInfo*>& Types() {
  // Built on first call, so a registrar running during static initialisation finds it ready.
  static std::map<std::string, const TypeInfo*> types;
  return types;
}
}  // namespace

void TypeRegistry::Register(const TypeInfo& info) {
  // emplace keeps the first entry; a different TypeInfo under a taken name is logged and ignored.
  auto [it, inserted] = Types().emplace(info.name, &info);
  if (!inserted && it->second != &info) Log::Error("component type registered twice: " + info.name);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

const std::string& TypeNameOf(const Component& c) { return c.typeInfo().name; }

bool TypeRegistry::AnyOffers(const std::string& method) {
  for (const auto& [name, info] : Types())
    if (info->FindMethod(method)) return true;
  return false;
}

}  // namespace eng
