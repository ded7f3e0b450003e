#pragma once
// Building a type's reflection from its Describe: TypeBuilder, TypeOf,
// RecordFields and the field codecs (fields.h).
// A .cpp that registers a component (ENG_REGISTER_COMPONENT or
// ENG_DEFINE_TYPE_INFO, see reflect.h) includes this header; component
// headers include only reflect.h, so the tables and codecs are compiled where
// a type's tables are built and nowhere else. JSON values are only passed by
// reference here; the codecs read them through fields.cpp.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/call_arg.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/type_info.h"

namespace eng {

// How one field type is read from JSON and fixed up after a clone. The
// primary template handles records with a Describe; the others are
// specialised in fields.h.
template <class V, class Enable = void>
struct FieldCodec;

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo* info, FieldTable<T>* record = nullptr) : info_(info), record_(record) {}

  template <class V, class C>
  TypeBuilder& field(const std::string& name, V C::*member) {
    auto read = [member](T& o, const Json& j, LoadContext& ctx) { FieldCodec<V>::Read(j, o.*member, ctx); };
    auto copy = [member](const T& s, T& d, CloneContext& ctx) {
      d.*member = s.*member;
      FieldCodec<V>::Remap(d.*member, ctx);
    };
    if constexpr (!std::is_base_of_v<Component, T>) {
      record_->fields.push_back({name, read, copy});
    } else {
      info_->fields.fields.push_back(
          {name, [read](Component& o, const Json& j, LoadContext& c) { read(static_cast<T&>(o), j, c); },
           [copy](const Component& s, Component& d, CloneContext& c) {
             copy(static_cast<const T&>(s), static_cast<T&>(d), c);
           }});
    }
    return *this;
  }

  template <class C>
  TypeBuilder& method(const std::string& name, void (C::*fn)()) {
    return addCall(name, MethodKey::Of(fn),
                   [fn](Component& c, const CallArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class C>
  TypeBuilder& method(const std::string& name, void (C::*fn)(int)) {
    return addCall(name, MethodKey::Of(fn),
                   [fn](Component& c, const CallArg& a) { (static_cast<T&>(c).*fn)(CallArgToInt(a)); });
  }
  template <class C>
  TypeBuilder& method(const std::string& name, void (C::*fn)(float)) {
    return addCall(name, MethodKey::Of(fn),
                   [fn](Component& c, const CallArg& a) { (static_cast<T&>(c).*fn)(CallArgToFloat(a)); });
  }
  template <class C>
  TypeBuilder& method(const std::string& name, void (C::*fn)(std::string)) {
    return addCall(name, MethodKey::Of(fn),
                   [fn](Component& c, const CallArg& a) { (static_cast<T&>(c).*fn)(CallArgToString(a)); });
  }
  template <class C>
  TypeBuilder& method(const std::string& name, void (C::*fn)(const std::string&)) {
    return addCall(name, MethodKey::Of(fn),
                   [fn](Component& c, const CallArg& a) { (static_cast<T&>(c).*fn)(CallArgToString(a)); });
  }
  template <class C>
  TypeBuilder& method(const std::string& name, void (C::*fn)(GameObject*)) {
    return addCall(name, MethodKey::Of(fn),
                   [fn](Component& c, const CallArg& a) { (static_cast<T&>(c).*fn)(CallArgToObject(a)); });
  }
  // A method of a part the component reaches through reach: a data member
  // pointer (&T::part_) or anything else std::invoke can call with the
  // component and that returns the part, e.g.
  //   t.method("ThemeStop", &T::relays_, &LevelRelays::ThemeStop);
  // The method takes nothing or one argument of the kinds above; what it
  // returns is dropped.
  template <class Reach, class Part, class R, class... P>
    requires(sizeof...(P) <= 1)
  TypeBuilder& method(const std::string& name, Reach reach, R (Part::*fn)(P...)) {
    return addCall(name, MethodKey::Of(fn), [reach, fn](Component& c, const CallArg& a) {
      Part& part = std::invoke(reach, static_cast<T&>(c));
      (part.*fn)(ArgAs<P>(a)...);
    });
  }
  // A routine started by name (StartCoroutine): a method returning Routine.
  template <class C>
  TypeBuilder& routine(const std::string& name, Routine (C::*fn)()) {
    if (info_) {
      MethodInfo m;
      m.name = name;
      m.routine = [fn](Component& c, const CallArg&) { return (static_cast<T&>(c).*fn)(); };
      info_->methods[name] = std::move(m);
    }
    return *this;
  }
  // Start order among components: lower numbers start (and update) first.
  TypeBuilder& executionOrder(int order) {
    if (info_) info_->executionOrder = order;
    return *this;
  }

 private:
  // A call's argument as the parameter type P of a method.
  template <class P>
  static auto ArgAs(const CallArg& a) {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<V, int>) return CallArgToInt(a);
    else if constexpr (std::is_same_v<V, float>) return CallArgToFloat(a);
    else if constexpr (std::is_same_v<V, std::string>) return CallArgToString(a);
    else if constexpr (std::is_same_v<V, GameObject*>) return CallArgToObject(a);
    else static_assert(sizeof(V) == 0, "a method called by name takes int, float, a string or a GameObject*");
  }
  TypeBuilder& addCall(const std::string& name, const MethodKey& key,
                       std::function<void(Component&, const CallArg&)> fn) {
    if (info_) {
      MethodInfo m;
      m.name = name;
      m.key = key;
      m.call = std::move(fn);
      info_->methods[name] = std::move(m);
    }
    return *this;
  }
  TypeInfo* info_;
  FieldTable<T>* record_;
};

template <class T>
concept Describable = requires(TypeBuilder<T>& b) { T::Describe(b); };

// The type information of component class T, built on first use.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo i;
    i.name = T::StaticTypeName();
    i.frameHooks = FrameHooksOf<T>();
    if constexpr (!std::is_abstract_v<T>) i.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    if constexpr (Describable<T>) {
      TypeBuilder<T> b(&i);
      T::Describe(b);
    }
    return i;
  }();
  return info;
}

// The field table of a plain record type, built on first use.
template <class R>
const FieldTable<R>& RecordFields() {
  static const FieldTable<R> table = [] {
    FieldTable<R> t;
    TypeBuilder<R> b(nullptr, &t);
    R::Describe(b);
    return t;
  }();
  return table;
}

template <class T>
struct ComponentRegistrar {
  ComponentRegistrar() { TypeRegistry::Register(TypeOf<T>()); }
};

}  // namespace eng

// Field codecs are needed wherever a Describe is instantiated.
#include "engine/core/fields.h"
