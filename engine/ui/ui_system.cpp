/*
 * Turns the canvas hierarchy into flat lists of elements with screen matrices, and uses those
 * lists for drawing, hit tests and button tints. Layout builds them by walking each root canvas
 * parent first; drawing reads a list forwards and raycasts read it backwards, so what is drawn
 * last is hit first. Pointer calls lay out afresh and record the hovered and pressed buttons,
 * which the next Layout turns into button states. The nodes hold raw object pointers, so a list
 * must not be kept beyond its immediate use.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/step_motion.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace eng {

namespace {

// A NaN determinant fails the first comparison, an infinite one the second.
bool Invertible(const Affine2& m) { return std::fabs(m.Det()) > 1e-12f && std::isfinite(m.Det()); }

bool FiniteVec(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void ScreenSize(int& w, int& h) {
  w = RenderSystem::kDefaultWidth;
  h = RenderSystem::kDefaultHeight;
  if (auto* r = Engine::current().FindSystem<RenderSystem>()) {
    w = r->width();
    h = r->height();
  }
}

// Lays out one object's subtree; the object's own place is already known.
class TreeWalker {
 public:
  explicit TreeWalker(std::vector<UiSystem::Node>& out) : out_(out) {}

  void Visit(GameObject* o, const Affine2& toScreen, const Rect& rect, float alpha, bool blocks) {
    // alpha and blocks are by-value parameters, so a group affects this object and its descendants
    // but not its siblings. Alphas multiply: 0.5 inside 0.5 gives 0.25. Once one group stops
    // blocking raycasts, no group deeper down can turn that back on.
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      blocks = blocks && g->blocksRaycasts;
    }
    out_.push_back({o, toScreen, rect, alpha, blocks});
    for (const auto& childPtr : o->children()) {
      GameObject* child = childPtr.get();
      if (!child || child->destroyed() || !child->activeSelf()) continue;
      if (auto* nested = child->GetComponent<Canvas>(); nested && !nested->enabled()) continue;
      Affine2 local;
      // A child without a RectTransform takes its parent's rect, and its own Transform plays no
      // part in the placement.
      Rect childRect = rect;
      if (auto* rt = child->GetComponent<RectTransform>()) {
        Vec2 pivot = rt->PivotPositionIn(rect);
        childRect = rt->RectIn(rect.size());
        rt->StoreLayoutRect(childRect);
        if (!FiniteVec(pivot)) continue;  // broken numbers: skip the subtree rather than draw garbage
        MirrorIntoTransform(*child, pivot);
        Vec3 scale = child->transform().localScale();
        local = Affine2::FromTRS(pivot, child->transform().localRotation(), {scale.x, scale.y});
      }
      Visit(child, toScreen * local, childRect, alpha, blocks);
    }
  }

 private:
  static void MirrorIntoTransform(GameObject& o, Vec2 pivot) {
    Vec3 p = o.transform().localPosition();
    // Writes only when x or y differs, so an element that has not moved leaves its Transform
    // untouched.
    if (p.x != pivot.x || p.y != pivot.y) o.transform().setLocalPosition({pivot.x, pivot.y, p.z});
  }
  std::vector<UiSystem::Node>& out_;
};

}  // namespace

// The UI's drawing hook in the renderer; held weakly there.
class UiSystem::Layer : public RenderLayer {
 public:
  explicit Layer(UiSystem* ui) : ui_(ui) {}
  // WorldSortingOrders runs first in a frame (only when there is a camera);
  // its layout serves the world draws and DrawScreen too.
  std::vector<int> WorldSortingOrders() override {
    canvases_ = ui_->Layout(WorldView::Drawn);
    haveLayout_ = true;
    std::vector<int> orders;
    for (const LaidOutCanvas& c : canvases_)
      if (c.world) orders.push_back(c.canvas->sortingOrder);
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    return orders;
  }
  void DrawWorld(Painter& painter, const Affine2&, int sortingOrder) override {
    // Draws from the layout WorldSortingOrders made, so all the sorting orders of a frame show the
    // same state.
    if (haveLayout_) Draw(painter, true, sortingOrder);
  }
  void DrawScreen(Painter& painter) override {
    // Without a camera WorldSortingOrders has not run, so the overlays get their layout here.
    if (!haveLayout_) canvases_ = ui_->Layout(WorldView::Drawn);
    Draw(painter, false, 0);
    // Ends the frame's layout: the next frame must build its own, and the raw canvas and object
    // pointers are not carried over to it.
    canvases_.clear();
    haveLayout_ = false;
  }

 private:
  // The overlay canvases, or the world ones of one sorting order.
  void Draw(Painter& painter, bool world, int sortingOrder) {
    for (const LaidOutCanvas& c : canvases_) {
      if (c.world != world || (world && c.canvas->sortingOrder != sortingOrder)) continue;
      for (const Node& n : c.nodes)
        for (Graphic* g : n.object->GetComponents<Graphic>())
          if (g->enabled()) g->Draw(painter, {n.toScreen, n.rect, n.alpha});
    }
  }
  UiSystem* ui_;
  std::vector<LaidOutCanvas> canvases_;
  bool haveLayout_ = false;
};

UiSystem::UiSystem() {
  layer_ = std::make_shared<Layer>(this);
  // layer_ keeps the layer alive, as the renderer's hold on it is weak.
  Engine::current().GetSystem<RenderSystem>().AddLayer(layer_);
}

UiSystem::~UiSystem() = default;

void UiSystem::BeginFrame() {
  if (!readsInput_) return;
  Vec2 p = Input::pointerPosition();
  if (auto* r = Engine::current().FindSystem<RenderSystem>()) p = r->WindowToScreen(p);
  // Move, press, release in this order, so a press and release that arrive in the same frame still
  // make a click.
  PointerMove(p);
  if (Input::pointerDown()) PointerDown(p);
  if (Input::pointerUp()) PointerUp(p);
}

std::vector<UiSystem::LaidOutCanvas> UiSystem::Layout(WorldView view) {
  int w, h;
  ScreenSize(w, h);
  Camera* camera = Camera::main();
  Affine2 worldToScreen;
  bool drawn = view == WorldView::Drawn;
  // With no main camera, or when it yields no matrix, world-space canvases are left out of the
  // result and so are neither drawn nor hit.
  bool hasView = camera && (drawn ? camera->DrawnWorldToScreenMatrix(w, h, worldToScreen)
                                  : camera->WorldToScreenMatrix(w, h, worldToScreen));

  std::vector<Canvas*> world, overlay;
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (!c->enabled() || !c->isRootCanvas()) continue;
    (c->renderMode == RenderMode::WorldSpace ? world : overlay).push_back(c);
  }
  // Stable, so overlays with equal sortingOrder keep the order in which they were found.
  std::stable_sort(overlay.begin(), overlay.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });

  std::vector<LaidOutCanvas> out;
  auto layOut = [&](Canvas* c, bool isWorld, const Affine2& toScreen, const Rect& rect) {
    LaidOutCanvas lc;
    lc.canvas = c;
    lc.world = isWorld;
    if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) rt->StoreLayoutRect(rect);
    TreeWalker(lc.nodes).Visit(c->gameObject(), toScreen, rect, 1, true);
    out.push_back(std::move(lc));
  };
  if (hasView) {
    for (Canvas* c : world) {
      auto* rt = c->gameObject()->GetComponent<RectTransform>();
      // A root has no parent box, so the zero size makes its size equal to sizeDelta. The fallback
      // rect is what a RectTransform with default fields would give.
      Rect rect = rt ? rt->RectIn({0, 0}) : Rect{-50, -50, 100, 100};
      Affine2 canvasToWorld = drawn ? StepMotion::DrawnWorldMatrix(*c->gameObject()) : c->transform().worldMatrix();
      layOut(c, true, worldToScreen * canvasToWorld, rect);
    }
  }
  for (Canvas* c : overlay) {
    float s = c->scaleFactor();
    // Scales by s and flips y. With s = 2 and h = 1080, canvas point (10, 20) lands at (20, 1040),
    // and the rect is 540 units high.
    layOut(c, false, Affine2{s, 0, 0, -s, 0, static_cast<float>(h)}, Rect{0, 0, w / s, h / s});
  }
  RefreshButtonStates(out);
  return out;
}

void UiSystem::RefreshButtonStates(const std::vector<LaidOutCanvas>& canvases) {
  Button* pressed = pressed_.get();
  Button* hovered = hovered_.get();
  for (const LaidOutCanvas& c : canvases)
    for (const Node& n : c.nodes)
      for (Button* b : n.object->GetComponents<Button>()) {
        // Disabled wins over everything. A pressed button looks pressed only while the pointer is
        // over it, and while one is held no other button is highlighted.
        ButtonState s = ButtonState::Normal;
        if (!b->IsInteractable()) s = ButtonState::Disabled;
        else if (b == pressed && b == hovered) s = ButtonState::Pressed;
        else if (b == hovered && !pressed) s = ButtonState::Highlighted;
        b->ApplyState(s);
      }
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<Graphic*> hits;
  std::vector<LaidOutCanvas> canvases = Layout();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c)
    for (auto n = c->nodes.rbegin(); n != c->nodes.rend(); ++n) {
      // An element scaled to zero has no inverse matrix to carry the point back through, so it
      // can't be hit.
      if (!n->blocksRaycasts || !Invertible(n->toScreen)) continue;
      // Testing in the element's own space makes the hit area follow rotation and scale.
      if (!n->rect.Contains(n->toScreen.Inverse().Apply(screenPoint))) continue;
      auto graphics = n->object->GetComponents<Graphic>();
      for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
        if ((*g)->enabled() && (*g)->raycastTarget) hits.push_back(*g);
    }
  return hits;
}

Graphic* UiSystem::RaycastTop(Vec2 screenPoint) {
  auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

Button* UiSystem::ClickHandlerFor(GameObject* object) const {
  // Disabled buttons are passed over in favour of an ancestor's. IsInteractable is not asked, so a
  // non-interactable button still becomes the handler.
  for (GameObject* o = object; o; o = o->parent())
    for (Button* b : o->GetComponents<Button>())
      if (b->isActiveAndEnabled()) return b;
  return nullptr;
}

void UiSystem::PointerMove(Vec2 screenPoint) {
  Graphic* top = RaycastTop(screenPoint);
  hovered_ = top ? ClickHandlerFor(top->gameObject()) : nullptr;
}

void UiSystem::PointerDown(Vec2 screenPoint) {
  Graphic* top = RaycastTop(screenPoint);
  Button* handler = top ? ClickHandlerFor(top->gameObject()) : nullptr;
  hovered_ = handler;
  pressed_ = handler;
}

void UiSystem::PointerUp(Vec2 screenPoint) {
  Button* pressed = pressed_.get();
  // Cleared before the raycast because that runs Layout, which would otherwise still tint the
  // button as pressed.
  pressed_ = nullptr;
  Graphic* top = RaycastTop(screenPoint);
  Button* handler = top ? ClickHandlerFor(top->gameObject()) : nullptr;
  hovered_ = handler;
  // Comes last, so hovered_ and pressed_ are already up to date for whatever the click sets off.
  // Releasing over another button or over nothing clicks nothing.
  if (pressed && handler == pressed) pressed->Click();
}

void UiSystem::SimulateClick(Vec2 screenPoint) {
  PointerDown(screenPoint);
  PointerUp(screenPoint);
}

bool UiSystem::ScreenQuad(const GameObject* element, Quad& out) {
  // Uses the logical view, as raycasts do; out is left untouched when the element isn't found.
  for (const LaidOutCanvas& c : Layout())
    for (const Node& n : c.nodes)
      if (n.object == element) {
        out = RectQuad(n.toScreen, n.rect.xMin(), n.rect.yMin(), n.rect.xMax(), n.rect.yMax());
        return true;
      }
  return false;
}

Vec2 UiSystem::CanvasToScreenPoint(const Canvas& canvas, Vec2 canvasPoint) {
  int w, h;
  ScreenSize(w, h);
  float s = canvas.scaleFactor();
  // Computed from the scale factor alone, without a layout, so it holds for overlay canvases only.
  return {canvasPoint.x * s, h - canvasPoint.y * s};
}

}  // namespace eng
