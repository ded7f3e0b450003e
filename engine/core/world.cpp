#include "engine/core/world.h"

#include <functional>
#include <unordered_map>

#include "engine/core/engine_internals.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_loader.h"

namespace eng {

namespace {
Engine::Internals& In() { return Engine::current().internals(); }

GameObject* RootOf(GameObject* o) {
  while (o && o->parent()) o = o->parent();
  return o;
}
}  // namespace

void Engine::Internals::PlaceDetached(GameObject& copy, GameObject* parent, Vec3 position, float rotation) {
  // Placed before it wakes so Awake already sees its final placement.
  copy.parent_ = parent;
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  copy.parent_ = nullptr;
}

namespace {

class MapCloneContext : public CloneContext {
 public:
  std::unordered_map<Object*, Object*> map;
  Object* Map(Object* original) override {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
};

// Copies the tree shape, names, tags, flags, transforms and components, and
// records every original-to-copy pair; fields are copied afterwards, once the
// whole map exists.
}  // namespace

std::shared_ptr<GameObject> Engine::Internals::CopyTree(GameObject& src, CloneContext& cloneCtx,
                                                        std::vector<std::pair<Component*, Component*>>& comps) {
  auto& ctx = static_cast<MapCloneContext&>(cloneCtx);
  auto dst = std::make_shared<GameObject>(src.name());
  ctx.map[&src] = dst.get();
  dst->setTag(src.tag());
  if (!src.activeSelf()) dst->SetActive(false);
  Transform& t = dst->transform();
  t.setLocalPosition(src.transform().localPosition());
  t.setLocalRotation(src.transform().localRotation());
  t.setLocalScale(src.transform().localScale());
  for (auto& c : src.components()) {
    if (c->destroyed()) continue;
    const TypeInfo& info = c->typeInfo();
    if (!info.create) continue;
    auto copy = info.create();
    if (!c->enabled()) copy->setEnabled(false);
    ctx.map[c.get()] = copy.get();
    comps.emplace_back(c.get(), copy.get());
    // Attached directly: the copy is detached, so nothing wakes yet.
    copy->gameObject_ = dst.get();
    dst->components_.push_back(copy);
  }
  for (auto& ch : src.children()) {
    if (ch->destroyed()) continue;
    auto childCopy = CopyTree(*ch, cloneCtx, comps);
    childCopy->parent_ = dst.get();
    dst->children_.push_back(childCopy);
  }
  return dst;
}

void Engine::Internals::AttachAndWake(const std::shared_ptr<GameObject>& obj, GameObject* parent) {
  Engine::Internals& in = *this;
  if (parent) {
    obj->parent_ = parent;
    parent->children_.push_back(obj);
  } else {
    Scene* target = in.active ? in.active : in.kept.get();
    obj->scene_ = target;
    target->roots_.push_back(obj);
  }
  in.ActivateSubtree(*obj);
}

std::shared_ptr<GameObject> Engine::Internals::CloneDetached(GameObject& original) {
  MapCloneContext ctx;
  std::vector<std::pair<Component*, Component*>> comps;
  auto copy = CopyTree(original, ctx, comps);
  for (auto& [src, dst] : comps)
    for (const auto& f : src->typeInfo().fields.fields) f.copy(*src, *dst, ctx);
  return copy;
}

// --- Scenes -------------------------------------------------------------

Scene* LoadScene(const std::string& name, LoadSceneMode mode) {
  std::vector<std::shared_ptr<GameObject>> roots;
  try {
    roots = SceneLoader::BuildScene(name);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return nullptr;
  }
  return In().AddScene(name, std::move(roots), mode);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = In().NewOperation(name);
  Engine::Internals::SceneOp s;
  s.op = op;
  s.isLoad = true;
  s.mode = mode;
  In().sceneOps.push_back(std::move(s));
  return op;
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name) {
  auto op = In().NewOperation(name);
  Engine::Internals::SceneOp s;
  s.op = op;
  s.isLoad = false;
  In().sceneOps.push_back(std::move(s));
  return op;
}

Scene* GetActiveScene() { return In().active; }

Scene* GetSceneByName(const std::string& name) {
  for (auto& s : In().scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}

bool SetActiveScene(const std::string& name) {
  Scene* s = GetSceneByName(name);
  if (!s) return false;
  In().active = s;
  return true;
}

std::vector<Scene*> LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : In().scenes) out.push_back(s.get());
  return out;
}

bool SceneFileExists(const std::string& name) { return SceneLoader::SceneExists(name); }

// --- Lookup -------------------------------------------------------------

std::vector<GameObject*> AllObjectsInOrder(bool includeInactive) {
  std::vector<GameObject*> out;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (o.destroyed()) return;
    if (!includeInactive && !o.activeInHierarchy()) return;
    out.push_back(&o);
    for (auto& c : o.children()) walk(*c);
  };
  for (Scene* s : In().AllScenes())
    for (auto& r : s->rootObjects()) walk(*r);
  return out;
}

GameObject* Find(const std::string& name) {
  for (GameObject* o : AllObjectsInOrder(false))
    if (o->name() == name) return o;
  return nullptr;
}

// --- Objects ------------------------------------------------------------

GameObject* CreateObject(const std::string& name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(name);
  In().AttachAndWake(obj, parent);
  return obj.get();
}

GameObject* GetTemplate(const std::string& name) {
  auto& cache = In().templates;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second.get();
  try {
    auto proto = SceneLoader::BuildTemplate(name);
    GameObject* raw = proto.get();
    cache[name] = std::move(proto);
    return raw;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

void Engine::Internals::ClearPrototypeFlag(GameObject& o) {
  // A copy of a template is an ordinary object.
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    g.prototype_ = false;
    for (auto& c : g.children()) walk(*c);
  };
  walk(o);
}

namespace {
// A detached, still sleeping copy named as instances are; null for a bad original.
std::shared_ptr<GameObject> MakeInstanceCopy(GameObject* original) {
  if (!original || original->destroyed()) {
    Log::Error("Instantiate: the original is null or destroyed");
    return nullptr;
  }
  Engine::Internals& in = In();
  auto copy = in.CloneDetached(*original);
  copy->setName(original->name() + "(Clone)");
  in.ClearPrototypeFlag(*copy);
  return copy;
}
}  // namespace

GameObject* Instantiate(GameObject* original, GameObject* parent) {
  auto copy = MakeInstanceCopy(original);
  if (!copy) return nullptr;
  In().AttachAndWake(copy, parent);
  return copy.get();
}

GameObject* Instantiate(GameObject* original, Vec3 position, float rotation, GameObject* parent) {
  auto copy = MakeInstanceCopy(original);
  if (!copy) return nullptr;
  In().PlaceDetached(*copy, parent, position, rotation);
  In().AttachAndWake(copy, parent);
  return copy.get();
}

void Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyed() || object->isPrototype()) return;
  Engine::Internals& in = In();
  if (delaySeconds > 0) {
    in.delayedDestroys.push_back({Ref<Object>(object), in.time + delaySeconds});
    return;
  }
  in.MarkDestroyed(*object);
  in.destroyQueue.push_back(object->shared_from_this());
}

void Destroy(Component* component, float delaySeconds) {
  if (!component || component->destroyed()) return;
  Engine::Internals& in = In();
  if (delaySeconds > 0) {
    in.delayedDestroys.push_back({Ref<Object>(component), in.time + delaySeconds});
    return;
  }
  in.MarkDestroyed(*component);
  in.destroyQueue.push_back(component->shared_from_this());
}

void DontDestroyOnLoad(GameObject* object) {
  GameObject* root = RootOf(object);
  if (!root || root->destroyed()) return;
  In().Keep(*root);
}

void Engine::Internals::Keep(GameObject& rootObj) {
  GameObject* root = &rootObj;
  Engine::Internals& in = *this;
  Scene* from = root->scene_;
  if (!from || from == in.kept.get()) return;
  auto keep = std::static_pointer_cast<GameObject>(root->shared_from_this());
  auto& v = from->roots_;
  v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  root->scene_ = in.kept.get();
  in.kept->roots_.push_back(keep);
}

}  // namespace eng
