#include "engine/core/scene_loader.h"

#include <initializer_list>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/content_files.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/hierarchy_revision.h"
#include "engine/core/log.h"
#include "engine/core/object_copy.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"

namespace eng {

namespace {

constexpr const char* kSceneFolder = "scenes";
constexpr const char* kTemplateFolder = "templates";
// Deeper nesting is surely a broken file; without a limit its depth would
// only be bounded by the stack of the recursive reader.
constexpr size_t kMaxNesting = 100;

class FileLoadContext : public LoadContext {
 public:
  explicit FileLoadContext(std::string file) : file_(std::move(file)) {}

  void ResolveLater(const Json& spec, std::function<void(GameObject*)> assign) override {
    pending_.push_back({spec, std::move(assign), path_});
  }
  [[noreturn]] void Fail(const std::string& message) override { throw Error(message); }

  void PushObject(const std::string& name) {
    if (stack_.size() >= kMaxNesting) Fail("objects nested more than " + std::to_string(kMaxNesting) + " deep");
    stack_.push_back(path_);
    path_ = path_.empty() ? name : path_ + "/" + name;
  }
  void PopObject() {
    path_ = stack_.back();
    stack_.pop_back();
  }
  void RegisterId(const std::string& id, GameObject* o) {
    if (!ids_.emplace(id, o).second) Fail("duplicate id '" + id + "'");
  }

  // Resolves every recorded reference against the built roots.
  void ResolveAll(const std::vector<std::shared_ptr<GameObject>>& roots) {
    for (auto& p : pending_) {
      path_ = p.objectPath;
      p.assign(Resolve(p.spec, roots));
    }
  }

 private:
  GameObject* Resolve(const Json& spec, const std::vector<std::shared_ptr<GameObject>>& roots) {
    if (!spec.is_object()) Fail("a reference is null, {\"ref\": path} or {\"template\": name}");
    if (spec.contains("template")) {
      std::string name = spec["template"].get<std::string>();
      GameObject* t = GetTemplate(name);
      if (!t) Fail("unknown template '" + name + "'");
      return t;
    }
    if (!spec.contains("ref") || !spec["ref"].is_string()) Fail("a reference needs \"ref\" or \"template\"");
    std::string ref = spec["ref"].get<std::string>();
    if (!ref.empty() && ref[0] == '#') {
      auto it = ids_.find(ref.substr(1));
      if (it == ids_.end()) Fail("broken reference '" + ref + "'");
      return it->second;
    }
    size_t slash = ref.find('/');
    std::string rootName = ref.substr(0, slash);
    for (auto& r : roots) {
      if (r->name() != rootName) continue;
      if (slash == std::string::npos) return r.get();
      if (GameObject* o = r->transform().Find(ref.substr(slash + 1))) return o;
    }
    // A throw, not Fail: a call through the virtual does not end the function
    // for every compiler's flow analysis.
    throw Error("broken reference '" + ref + "'");
  }

  // The error for message, naming the file and the object being read.
  LoadError Error(const std::string& message) const {
    return LoadError(file_ + ": object '" + path_ + "': " + message);
  }

  struct Pending {
    Json spec;
    std::function<void(GameObject*)> assign;
    std::string objectPath;
  };
  std::string file_;
  std::string path_;
  std::vector<std::string> stack_;
  std::vector<Pending> pending_;
  std::unordered_map<std::string, GameObject*> ids_;
};

void ReadTransform(const Json& j, GameObject& o, LoadContext& ctx) {
  Transform& t = o.transform();
  if (j.contains("position")) {
    Vec3 p;
    FieldCodec<Vec3>::Read(j["position"], p, ctx);
    t.setLocalPosition(p);
  }
  if (j.contains("rotation")) {
    float r = 0;
    FieldCodec<float>::Read(j["rotation"], r, ctx);
    t.setLocalRotation(r);
  }
  if (j.contains("scale")) {
    const Json& s = j["scale"];
    Vec3 v{1, 1, 1};
    FieldCodec<Vec3>::Read(s, v, ctx);
    if (s.size() == 2) v.z = 1;  // a 2D scale leaves depth alone
    t.setLocalScale(v);
  }
}

void ReadComponent(const Json& j, GameObject& o, FileLoadContext& ctx, bool patchExisting) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) ctx.Fail("a component needs a \"type\"");
  std::string typeName = j["type"].get<std::string>();
  const TypeInfo* info = TypeRegistry::Find(typeName);
  if (!info) ctx.Fail("unknown component type '" + typeName + "'");
  Component* target = nullptr;
  if (patchExisting)
    for (auto& c : o.components())
      if (&c->typeInfo() == info) {
        target = c.get();
        break;
      }
  if (!target) {
    if (!info->create) ctx.Fail("component type '" + typeName + "' cannot be created");
    auto c = info->create();
    target = c.get();
    SceneLoaderAccess::Attach(o, std::move(c));
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type") continue;
    if (key == "enabled") {
      bool on = true;
      FieldCodec<bool>::Read(it.value(), on, ctx);
      SceneLoaderAccess::SetEnabledQuiet(*target, on);
      continue;
    }
    const auto* f = info->fields.Find(key);
    if (!f) ctx.Fail("unknown field '" + key + "' of " + typeName);
    f->read(*target, it.value(), ctx);
  }
}

std::shared_ptr<GameObject> ReadObject(const Json& j, FileLoadContext& ctx);

void ReadChildren(const Json& j, GameObject& o, FileLoadContext& ctx) {
  if (!j.contains("children")) return;
  if (!j["children"].is_array()) ctx.Fail("\"children\" must be a list");
  for (const Json& c : j["children"]) {
    auto child = ReadObject(c, ctx);
    SceneLoaderAccess::AddChild(o, child);
  }
}

void RejectUnknownKeys(const Json& j, std::initializer_list<const char*> keys, FileLoadContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) ctx.Fail("unknown key '" + it.key() + "'");
  }
}

// The keys an object entry and a patch entry share: tag, activity, id,
// placement, components (patching the first of a type when patchComponents,
// else adding) and added children.
void ReadObjectKeys(const Json& j, GameObject& o, FileLoadContext& ctx, bool patchComponents) {
  if (j.contains("tag")) {
    std::string tag;
    FieldCodec<std::string>::Read(j["tag"], tag, ctx);
    o.setTag(tag);
  }
  if (j.contains("active")) {
    bool active = true;
    FieldCodec<bool>::Read(j["active"], active, ctx);
    o.SetActive(active);  // detached: no calls yet
  }
  if (j.contains("id")) ctx.RegisterId(j["id"].get<std::string>(), &o);
  ReadTransform(j, o, ctx);
  if (j.contains("components")) {
    if (!j["components"].is_array()) ctx.Fail("\"components\" must be a list");
    for (const Json& c : j["components"]) ReadComponent(c, o, ctx, patchComponents);
  }
  ReadChildren(j, o, ctx);
}

// A template instance's "patch" list: each entry names an object below the
// instance by path and changes it as an object entry would, so a scene can
// set what differs in one placement (references out of the template, an
// added component) without copying the template.
void ReadPatches(const Json& j, GameObject& instance, FileLoadContext& ctx) {
  if (!j.contains("patch")) return;
  if (!j["patch"].is_array()) ctx.Fail("\"patch\" must be a list");
  for (const Json& p : j["patch"]) {
    if (!p.is_object() || !p.contains("path") || !p["path"].is_string())
      ctx.Fail("a patch entry needs a \"path\"");
    const std::string path = p["path"].get<std::string>();
    GameObject* target = path.empty() ? nullptr : instance.transform().Find(path);
    if (!target) ctx.Fail("patch: no object '" + path + "' in the instance");
    ctx.PushObject(path);
    RejectUnknownKeys(p, {"path", "tag", "active", "id", "position", "rotation", "scale", "components", "children"},
                      ctx);
    ReadObjectKeys(p, *target, ctx, true);
    ctx.PopObject();
  }
}

std::shared_ptr<GameObject> ReadObject(const Json& j, FileLoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("an object entry must be a JSON object");
  std::shared_ptr<GameObject> o;
  bool isInstance = j.contains("template");
  std::string name = j.value("name", isInstance ? j["template"].get<std::string>() : std::string("GameObject"));
  ctx.PushObject(name);
  RejectUnknownKeys(j, {"name", "tag", "active", "id", "position", "rotation", "scale", "components", "children",
                        "template", "patch"},
                    ctx);
  if (isInstance) {
    std::string tname = j["template"].get<std::string>();
    GameObject* proto = GetTemplate(tname);
    if (!proto) ctx.Fail("unknown template '" + tname + "'");
    o = Engine::ObjectCopy::CloneDetached(*proto);
    Engine::ObjectCopy::ClearPrototypeFlag(*o);
    o->setName(name);
  } else {
    if (j.contains("patch")) ctx.Fail("\"patch\" belongs to a template instance");
    o = std::make_shared<GameObject>(name);
  }
  ReadObjectKeys(j, *o, ctx, isInstance);
  ReadPatches(j, *o, ctx);
  ctx.PopObject();
  return o;
}

// The parsed text of a scene or template; each failure throws the message
// its caller words for it.
Json ReadContentJson(const char* folder, const std::string& name, const std::string& label,
                     const std::string& badName, const std::string& missing) {
  std::string content;
  switch (ContentFiles::Read(folder, name, content)) {
    case ContentFiles::ReadResult::Ok: break;
    case ContentFiles::ReadResult::BadName: throw LoadError(badName);
    case ContentFiles::ReadResult::Missing: throw LoadError(missing);
    case ContentFiles::ReadResult::Unreadable:
      throw LoadError(label + ": cannot read " + ContentFiles::PathOf(folder, name));
  }
  try {
    return Json::parse(content);
  } catch (const Json::exception& e) {  // also out_of_range: a number too large for a double
    throw LoadError(label + ": " + e.what());
  }
}

// Runs a build step. A value of the wrong JSON kind where the reader expects
// another (a name that is a number, say) fails naming the file and the
// object, as every other format error does.
template <class Step>
auto Guarded(FileLoadContext& ctx, Step&& step) {
  decltype(step()) built;
  try {
    built = step();
  } catch (const Json::exception& e) {
    ctx.Fail(std::string("a value of the wrong kind: ") + e.what());
  }
  return built;
}

// The templates being built, outermost first. A template that places itself,
// directly or through others, would otherwise recurse until the stack ends.
class TemplateInProgress {
 public:
  TemplateInProgress(const std::string& name, const std::string& label) {
    for (const std::string& n : Names())
      if (n == name) throw LoadError(label + ": the template places itself (through '" + Names().front() + "')");
    Names().push_back(name);
  }
  ~TemplateInProgress() { Names().pop_back(); }
  TemplateInProgress(const TemplateInProgress&) = delete;
  TemplateInProgress& operator=(const TemplateInProgress&) = delete;

 private:
  static std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
  }
};

}  // namespace

std::string SceneLoader::ScenePath(const std::string& name) { return ContentFiles::PathOf(kSceneFolder, name); }
std::string SceneLoader::TemplatePath(const std::string& name) {
  return ContentFiles::PathOf(kTemplateFolder, name);
}

bool SceneLoader::SceneExists(const std::string& name) { return ContentFiles::Exists(kSceneFolder, name); }

namespace {
bool AnyComponentOffers(const GameObject& receiver, const std::string& method) {
  for (const auto& c : receiver.components())
    if (c->typeInfo().FindMethod(method)) return true;
  return false;
}

// Warns about every call by name that a component under o (at path) makes
// and its receiver has no component to take: SendMessage and clip events
// drop such a call without a word when it comes due.
void WarnUnansweredCalls(const std::string& label, const GameObject& o, const std::string& path) {
  for (const auto& c : o.components())
    c->ForEachNamedCall([&](const GameObject* receiver, const std::string& method) {
      if (!receiver || AnyComponentOffers(*receiver, method)) return;
      Log::Warning(label + ": object '" + path + "': " + c->typeInfo().name + " calls '" + method + "' on '" +
                   receiver->name() + "', where no component offers it");
    });
  for (const auto& child : o.children()) WarnUnansweredCalls(label, *child, path + "/" + child->name());
}
}  // namespace

std::vector<std::shared_ptr<GameObject>> SceneLoader::BuildScene(const std::string& name) {
  const std::string path = ScenePath(name);
  const std::string label = "scene '" + name + "' (" + path + ")";
  Json j = ReadContentJson(kSceneFolder, name, label, "scene '" + name + "': not a valid scene name",
                           "unknown scene '" + name + "': no file " + path);
  FileLoadContext ctx(label);
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
    throw LoadError(label + ": a scene file is {\"objects\": [...]}");
  return Guarded(ctx, [&] {
    std::vector<std::shared_ptr<GameObject>> roots;
    for (const Json& o : j["objects"]) roots.push_back(ReadObject(o, ctx));
    ctx.ResolveAll(roots);
    for (const auto& root : roots) WarnUnansweredCalls(label, *root, root->name());
    return roots;
  });
}

std::shared_ptr<GameObject> SceneLoader::BuildTemplate(const std::string& name) {
  const std::string label = "template '" + name + "' (" + TemplatePath(name) + ")";
  Json j = ReadContentJson(kTemplateFolder, name, label, "template '" + name + "': not a valid name",
                           "unknown template '" + name + "'");
  if (!j.is_object() || !j.contains("object")) throw LoadError(label + ": a template file is {\"object\": {...}}");
  TemplateInProgress inProgress(name, label);
  FileLoadContext ctx(label);
  auto root = Guarded(ctx, [&] {
    auto built = ReadObject(j["object"], ctx);
    ctx.ResolveAll({built});
    WarnUnansweredCalls(label, *built, built->name());
    return built;
  });
  SceneLoaderAccess::MarkPrototype(*root);
  return root;
}

void SceneLoader::RegisterSceneText(const std::string& name, const std::string& jsonText) {
  ContentFiles::Register(kSceneFolder, name, jsonText);
}
void SceneLoader::RegisterTemplateText(const std::string& name, const std::string& jsonText) {
  ContentFiles::Register(kTemplateFolder, name, jsonText);
}
void SceneLoader::ClearRegisteredTexts() {
  ContentFiles::ClearRegistered(kSceneFolder);
  ContentFiles::ClearRegistered(kTemplateFolder);
}

// --- access to the object internals the loader builds with ----------------

void SceneLoaderAccess::Attach(GameObject& o, std::shared_ptr<Component> c) {
  c->gameObject_ = &o;
  o.components_.push_back(std::move(c));
  HierarchyRevision::Bump();
}
void SceneLoaderAccess::SetEnabledQuiet(Component& c, bool on) {
  c.enabled_ = on;
  HierarchyRevision::Bump();
}
void SceneLoaderAccess::AddChild(GameObject& parent, std::shared_ptr<GameObject> child) {
  child->parent_ = &parent;
  parent.children_.push_back(std::move(child));
  HierarchyRevision::Bump();
}
void SceneLoaderAccess::MarkPrototype(GameObject& root) {
  root.ForEachInSubtree([](GameObject& o) { o.prototype_ = true; });
  HierarchyRevision::Bump();
}

}  // namespace eng
