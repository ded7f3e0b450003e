#pragma once
// TypeInfo: what the engine knows about one component type at run time, its
// name, factory, start order, scene-set fields and methods callable by name.
// Built by TypeBuilder (engine/core/type_builder.h) from the type's Describe;
// read by the scheduler, the loader, template copies and clip events.
// Only the JSON forward declarations come in here: the field readers take a
// JSON value by reference, and their bodies live where the type registers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/call_arg.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/method_key.h"

namespace eng {

class Component;
struct Routine;
using Json = nlohmann::json;

class LoadContext;
class CloneContext;

template <class Owner>
struct FieldInfo {
  std::string name;
  std::function<void(Owner&, const Json&, LoadContext&)> read;
  std::function<void(const Owner& src, Owner& dst, CloneContext&)> copy;
};

struct MethodInfo {
  std::string name;
  MethodKey key;  // the member pointer registered, so typed delayed calls find it
  std::function<void(Component&, const CallArg&)> call;  // plain method
  std::function<Routine(Component&, const CallArg&)> routine;  // set for routines
};

// Field and method tables of one type. Owner is the component or record.
template <class Owner>
struct FieldTable {
  std::vector<FieldInfo<Owner>> fields;
  const FieldInfo<Owner>* Find(const std::string& name) const {
    for (auto& f : fields)
      if (f.name == name) return &f;
    return nullptr;
  }
};

struct TypeInfo {
  std::string name;
  std::function<std::shared_ptr<Component>()> create;
  int executionOrder = 0;
  FrameHookSet frameHooks;  // which per-frame hooks the type overrides
  FieldTable<Component> fields;
  std::map<std::string, MethodInfo> methods;
  const MethodInfo* FindMethod(const std::string& n) const {
    auto it = methods.find(n);
    return it == methods.end() ? nullptr : &it->second;
  }
};

// Component types by name, for the scene loader.
class TypeRegistry {
 public:
  static void Register(const TypeInfo& info);
  static const TypeInfo* Find(const std::string& name);
  // True when some registered type has a method or routine of that name.
  static bool AnyOffers(const std::string& method);
};

}  // namespace eng
