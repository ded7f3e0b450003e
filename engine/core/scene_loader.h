#pragma once
// Reading scene and template files.
//
// A scene file:     {"objects": [OBJECT, ...]}
// A template file:  {"object": OBJECT}
// OBJECT:
//   {"name": "obj", "tag": "player", "active": true, "id": "optional-id",
//    "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],
//    "components": [{"type": "TypeName", "enabled": true, "field": value, ...}],
//    "children": [OBJECT, ...]}
// or a template instance, with optional overrides:
//   {"template": "name", "name": ..., "tag": ..., "active": ..., "position": ...,
//    "components": [{"type": "TypeName", "field": value}],  // patch the first of that type
//    "children": [...],                                       // added children
//    "patch": [{"path": "a/b", ...}]}  // changes an object below the instance:
//                                      // the keys of an object entry but "name"
// Every field is optional but the component "type". An unknown type, an
// unknown field or a broken reference is a LoadError naming the file and the
// object; so are a value of the wrong JSON kind (a name that is a number),
// objects nested more than 100 deep, and a template that places itself,
// directly or through other templates.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/load_error.h"

namespace eng {

class SceneLoader {
 public:
  // Builds the root objects of a scene file (or scene text), detached and not
  // yet awake. Throws LoadError.
  static std::vector<std::shared_ptr<GameObject>> BuildScene(const std::string& sceneName);
  // Builds a template's prototype (detached, marked as prototype). Throws.
  static std::shared_ptr<GameObject> BuildTemplate(const std::string& templateName);

  // In-memory sources that take precedence over files (tests, tools).
  static void RegisterSceneText(const std::string& name, const std::string& jsonText);
  static void RegisterTemplateText(const std::string& name, const std::string& jsonText);
  static void ClearRegisteredTexts();
  static bool SceneExists(const std::string& name);
  static std::string ScenePath(const std::string& name);
  static std::string TemplatePath(const std::string& name);
};

// Builds detached trees without waking them; used by the loader only.
struct SceneLoaderAccess {
  static void Attach(GameObject& o, std::shared_ptr<Component> c);
  static void SetEnabledQuiet(Component& c, bool on);
  static void AddChild(GameObject& parent, std::shared_ptr<GameObject> child);
  static void MarkPrototype(GameObject& o);
};

}  // namespace eng
