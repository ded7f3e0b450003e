#pragma once
// Small level objects that tests of level pieces build by hand.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/rect_transform.h"

namespace level_objects {

// A level rectangle w x h (rectangle units) at world (x, y) under parent, at
// the world scale 0.01 level rectangles carry.
inline eng::GameObject* Rect(const std::string& name, float w, float h, float x, float y, eng::GameObject* parent) {
  eng::GameObject* o = eng::CreateObject(name, parent);
  o->transform().setPosition({x, y, 0});
  o->transform().setLocalScale({0.01f, 0.01f, 1});
  o->AddComponent<eng::RectTransform>()->sizeDelta = {w, h};
  return o;
}

// A tagged dynamic body without gravity, with a 0.2 box collider.
inline eng::GameObject* Body(const std::string& name, const std::string& tag, float x, float y,
                             eng::GameObject* parent) {
  eng::GameObject* o = eng::CreateObject(name, parent);
  o->setTag(tag);
  o->transform().setPosition({x, y, 0});
  o->AddComponent<eng::Rigidbody2D>()->setGravityScale(0);
  o->AddComponent<eng::BoxCollider2D>()->setSize({0.2f, 0.2f});
  return o;
}

}  // namespace level_objects
