#pragma once
// Field codecs: how each kind of scene-set field is read from a scene or
// template file and re-pointed after a template is copied.
//
// Supported field types: bool, integers, floats, std::string, enums (as an
// int, or as a name when EnumNames<E> is specialised), Vec2, Vec3, Color,
// Ref<GameObject>, Ref<AnyComponent>, std::vector of any supported type,
// records with a Describe, and assets held as std::shared_ptr<A> where A has
// a static std::shared_ptr<A> Load(const std::string& name).
//
// Reference syntax in files:  null | {"ref": "root/child"} | {"ref": "#id"}
//                             | {"template": "name"}
// A component reference names the object; its first component of the field's
// type is taken.
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/load_error.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/core/type_builder.h"

namespace eng {

// What codecs need while a file is read. Created by the scene loader.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Records a reference to resolve once the whole file is built.
  virtual void ResolveLater(const Json& spec, std::function<void(GameObject*)> assign) = 0;
  // Throws a LoadError naming the file and the object being read.
  [[noreturn]] virtual void Fail(const std::string& message) = 0;
};

// Maps originals to their copies while a template is instantiated.
class CloneContext {
 public:
  virtual ~CloneContext() = default;
  // The copy of original when it is inside the copied tree, else original.
  virtual Object* Map(Object* original) = 0;
};

// An enum is written by name when EnumNames<E> is specialised (reflect.h).
template <class A>
concept LoadableAsset = requires(const std::string& n) {
  { A::Load(n) } -> std::convertible_to<std::shared_ptr<A>>;
};

// Records (structs with a Describe) read as JSON objects.
template <class R, class Enable>
struct FieldCodec {
  static_assert(Describable<R>, "unsupported field type: give it a Describe or a FieldCodec");
  static void Read(const Json& j, R& v, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("a record field needs a JSON object");
    const auto& table = RecordFields<R>();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const auto* f = table.Find(it.key());
      if (!f) ctx.Fail("unknown record field '" + it.key() + "'");
      f->read(v, it.value(), ctx);
    }
  }
  static void Remap(R& v, CloneContext& ctx) {
    for (const auto& f : RecordFields<R>().fields) f.copy(v, v, ctx);
  }
};

// A JSON number that V can hold. Converting one it cannot (1e308 to a float,
// 1e10 to an int) is undefined or lands on infinity, which the physics
// rejects later, far from the file: the reader fails instead.
template <class V>
bool NumberFits(const Json& j) {
  const double d = j.get<double>();
  if constexpr (std::is_floating_point_v<V>)
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<V>::max());
  else
    return d >= static_cast<double>(std::numeric_limits<V>::lowest()) &&
           d < static_cast<double>(std::numeric_limits<V>::max()) + 1.0;
}

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V>>> {
  static void Read(const Json& j, V& v, LoadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
      if (!j.is_boolean()) ctx.Fail("expected true or false");
      v = j.get<bool>();
    } else {
      if (!j.is_number()) ctx.Fail("expected a number");
      if (!NumberFits<V>(j)) ctx.Fail("number out of range");
      v = j.get<V>();
    }
  }
  static void Remap(V&, CloneContext&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, LoadContext& ctx) {
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<int>());
      return;
    }
    if constexpr (NamedEnum<E>) {
      if (j.is_string()) {
        for (auto& [value, name] : EnumNames<E>::values)
          if (j.get<std::string>() == name) {
            v = value;
            return;
          }
        ctx.Fail("unknown enum name '" + j.get<std::string>() + "'");
      }
    }
    ctx.Fail("expected an enum value");
  }
  static void Remap(E&, CloneContext&) {}
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    v = j.get<std::string>();
  }
  static void Remap(std::string&, CloneContext&) {}
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& v, LoadContext& ctx);
  static void Remap(Vec2&, CloneContext&) {}
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& v, LoadContext& ctx);
  static void Remap(Vec3&, CloneContext&) {}
};
template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static void Read(const Json& j, Color& v, LoadContext& ctx);
  static void Remap(Color&, CloneContext&) {}
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    v.Reset();
    if (j.is_null()) return;
    ctx.ResolveLater(j, [&v](GameObject* o) {
      if constexpr (std::is_same_v<T, GameObject>) v = o;
      else v = o ? o->GetComponent<T>() : nullptr;
    });
  }
  static void Remap(Ref<T>& v, CloneContext& ctx) {
    T* raw = v.get();
    if (!raw) return;
    v = dynamic_cast<T*>(ctx.Map(raw));
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void Read(const Json& j, std::vector<V>& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    v.clear();
    v.resize(j.size());  // sized once: references resolved later point into it
    for (size_t i = 0; i < j.size(); ++i) FieldCodec<V>::Read(j[i], v[i], ctx);
  }
  static void Remap(std::vector<V>& v, CloneContext& ctx) {
    for (auto& e : v) FieldCodec<V>::Remap(e, ctx);
  }
};

template <class A>
  requires LoadableAsset<A>
struct FieldCodec<std::shared_ptr<A>> {
  static void Read(const Json& j, std::shared_ptr<A>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) ctx.Fail("expected an asset name");
    v = A::Load(j.get<std::string>());
    if (!v) ctx.Fail("unknown asset '" + j.get<std::string>() + "'");
  }
  static void Remap(std::shared_ptr<A>&, CloneContext&) {}
};

}  // namespace eng
