#pragma once
// Reflection for components and plain records: each class declares once which
// of its members are scene-set fields (read from scene and template files and
// copied when a template is instantiated) and which methods may be called by
// name (delayed calls, messages, clip events, routines).
//
//   class Mover : public eng::Component {
//     ENG_COMPONENT(Mover)
//    public:
//     template <class T> static void Describe(eng::TypeBuilder<T>& t) {
//       t.field("speed", &T::speed);
//       t.method("Stop", &T::Stop);
//       t.executionOrder(-10);
//     }
//     float speed = 1;
//     void Stop();
//   };
//   ENG_REGISTER_COMPONENT(Mover)   // in the .cpp, after
//                                   // #include "engine/core/type_builder.h"
//
// Describe is a template so that a subclass can call its base's Describe with
// its own builder and inherit the base's fields and methods. A record (struct)
// used as a field, or in a list field, declares Describe the same way.
//
// This header is light on purpose: a component header needs only these
// macros and declarations. The type's tables and its fields' codecs are built
// in the one .cpp that defines typeInfo(), through engine/core/type_builder.h.
#include <string>

#include "engine/core/call_arg.h"
#include "engine/core/component.h"

namespace eng {

struct TypeInfo;
template <class T>
class TypeBuilder;

// Specialise to let an enum be written by name in files:
//   template <> struct EnumNames<Abilitys> {
//     static constexpr std::pair<Abilitys, const char*> values[] = {...};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires { EnumNames<E>::values; };

// The name c's type is registered under, for messages in code that does not
// see TypeInfo.
const std::string& TypeNameOf(const Component& c);

}  // namespace eng

// Inside a component class body: names the type for the registry and declares
// typeInfo(), which ENG_REGISTER_COMPONENT or ENG_DEFINE_TYPE_INFO defines.
#define ENG_COMPONENT(Type)                                 \
 public:                                                    \
  static const char* StaticTypeName() { return #Type; }     \
  const ::eng::TypeInfo& typeInfo() const override;         \
                                                            \
 private:

// In the .cpp of a component type that is never loaded by name (an abstract
// base, a test double): defines its typeInfo() without registering it.
#define ENG_DEFINE_TYPE_INFO(Type) \
  const ::eng::TypeInfo& Type::typeInfo() const { return ::eng::TypeOf<Type>(); }

// In exactly one .cpp per component type: defines typeInfo() and makes the
// type loadable by name.
#define ENG_REGISTER_COMPONENT(Type) \
  ENG_DEFINE_TYPE_INFO(Type)         \
  static const ::eng::ComponentRegistrar<Type> eng_registrar_##Type {}
