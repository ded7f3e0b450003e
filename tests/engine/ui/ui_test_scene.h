#pragma once
// Building UI trees in code for the UI tests: a 400x300 headless screen with
// overlay canvases of scale 1, where canvas point (x, y) is screen point
// (x, 300 - y).
#include <string>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

namespace eng::test {

class UiTest : public EngineTest {
 protected:
  static constexpr int kW = 400, kH = 300;

  void SetUp() override {
    EngineTest::SetUp();
    engine().GetSystem<RenderSystem>().SetResolution(kW, kH);
    ui_ = &engine().GetSystem<UiSystem>();
  }
  UiSystem& ui() { return *ui_; }
  RenderSystem& render() { return engine().GetSystem<RenderSystem>(); }

  GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* o = CreateObject(name);
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
  }
  // An element placed by its bottom-left corner in its parent's rect.
  GameObject* MakeElement(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* o = CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return o;
  }
  Image* MakeImage(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color c = Color::White()) {
    auto* img = MakeElement(parent, name, at, size)->AddComponent<Image>();
    img->color = c;
    return img;
  }
  Button* MakeButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, int* clicks) {
    Image* img = MakeImage(parent, name, at, size);
    Button* b = img->gameObject()->AddComponent<Button>();
    if (clicks) b->onClick.Subscribe(name, [clicks] { ++*clicks; });
    return b;
  }
  // Canvas point to screen point.
  static Vec2 P(float x, float y) { return {x, kH - y}; }
  std::string TopName(Vec2 canvasPoint) {
    Graphic* g = ui().RaycastTop(P(canvasPoint.x, canvasPoint.y));
    return g ? g->gameObject()->name() : "";
  }

  UiSystem* ui_ = nullptr;
};

}  // namespace eng::test
