#pragma once
// UiSystem: lays out, draws and routes the pointer to the canvases.
//
// Pointer (each frame, after input has run): a press goes to the topmost
// raycast target under the pointer — an active, enabled Graphic with
// raycastTarget whose rect contains the point and that no CanvasGroup above
// hides from raycasts; overlay canvases of higher sortingOrder first, then
// world-space canvases, and within a canvas the reverse of drawing order.
// The click handler is the nearest active, enabled Button on that object or
// its ancestors. The click fires when the pointer is released over an object
// with the same click handler.
//
// Screen points are game-screen pixels (origin top left, y down). For an
// overlay canvas with scale factor s, the canvas point (x, y) is the screen
// point (x * s, height - y * s); CanvasToScreenPoint does that.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class Button;
class Canvas;
class Graphic;
class GameObject;

class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;
  // After input (which must use a lower order) so this frame's pointer edges
  // are seen in the same frame.
  int order() const override { return 100; }
  void BeginFrame() override;

  // Pointer events at a game-screen point, handled at once (tests and tools;
  // the real pointer goes through the same calls).
  void PointerDown(Vec2 screenPoint);
  void PointerUp(Vec2 screenPoint);
  void PointerMove(Vec2 screenPoint);
  // A press and release at the same point.
  void SimulateClick(Vec2 screenPoint);

  // The topmost raycast target under the point, or null.
  Graphic* RaycastTop(Vec2 screenPoint);
  // Every raycast target under the point, topmost first.
  std::vector<Graphic*> RaycastAll(Vec2 screenPoint);

  // The element's corners on screen (bottom-left, bottom-right, top-right,
  // top-left of its rect) from a fresh layout; false when it is not under an
  // active canvas.
  bool ScreenQuad(const GameObject* element, Quad& out);
  Vec2 CanvasToScreenPoint(const Canvas& canvas, Vec2 canvasPoint);

  // Whether BeginFrame reads Input's pointer (on by default).
  void setReadsInput(bool on) { readsInput_ = on; }

  // One laid-out element (public for the drawing layer).
  struct Node {
    GameObject* object = nullptr;
    Affine2 toScreen;
    Rect rect;
    float alpha = 1;
    bool blocksRaycasts = true;
  };
  struct LaidOutCanvas {
    Canvas* canvas = nullptr;
    bool world = false;
    std::vector<Node> nodes;  // hierarchy pre-order
  };
  // The view world-space canvases are laid out through: the logical one
  // (pointer hits, element rects) or the one the frame is drawn through, in
  // which a canvas under a moving body follows it between steps (the drawing
  // layer; see StepMotion).
  enum class WorldView { Logical, Drawn };
  // Every active root canvas laid out: the world-space ones first (each is
  // drawn among the sprites by its sortingOrder), then the overlays in
  // drawing order, by sortingOrder. Also refreshes button tints and
  // the RectTransforms' rects and Transform mirrors.
  std::vector<LaidOutCanvas> Layout(WorldView view = WorldView::Logical);

 private:
  class Layer;
  Button* ClickHandlerFor(GameObject* object) const;
  void RefreshButtonStates(const std::vector<LaidOutCanvas>& canvases);

  std::shared_ptr<Layer> layer_;
  Ref<Button> pressed_;
  Ref<Button> hovered_;
  bool readsInput_ = true;
};

}  // namespace eng
