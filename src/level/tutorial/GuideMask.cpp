/*
 * Opens a round or rectangular spotlight in a mask image around a target. The target's corners go
 * to the screen and from there into the local space of the outermost canvas, and the shape is
 * written to the image's own material. Each new mask also hands its target to the EventPenetrate
 * on the same node, so that touches follow the opening.
 */
#include "level/tutorial/GuideMask.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/RawImage.h"
#include "level/tutorial/EventPenetrate.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<GuideMask> kRegistration("GuideMask");

constexpr std::string_view kMaskType = "_MaskType";
constexpr std::string_view kOrigin = "_Origin";
/// Where the image lies in the root: its bottom left corner, then its size.
constexpr std::string_view kBounds = "_Bounds";

}  // namespace

void GuideMask::Awake() {
  ev_ = GetNode().Get<EventPenetrate>();
}

void GuideMask::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("maskImage", maskImage_);
  fields("rectTrans", rectTrans_);
  fields("target1", targets_[0]);
  fields("target2", targets_[1]);
  fields("target3", targets_[2]);
  fields("target4", targets_[3]);
}

const Node& GuideMask::UiRoot() {
  if (!uiRoot_) {
    // The walk goes on to the top, so the outermost canvas wins over nested ones; without any
    // canvas the node itself serves. The result is kept, so a later change of parent goes
    // unnoticed.
    for (Node* node = &GetNode(); node; node = node->Parent()) {
      if (node->Get<Canvas>()) uiRoot_ = node;
    }
    if (!uiRoot_) uiRoot_ = &GetNode();
  }
  return *uiRoot_;
}

Vec2 GuideMask::WorldToUiPos(Vec3 point) {
  return Canvas::ScreenToLocal(UiRoot(), Vec2(point));
}

std::array<Vec2, 4> GuideMask::ScreenCorners(Node& rect) {
  const Rect local = rect.Rect().LocalRect();
  // Bottom left, top left, top right, bottom right: corners 0 and 2 form the diagonal used for
  // radius and rectangle.
  return {Canvas::LocalToScreen(rect, local.min), Canvas::LocalToScreen(rect, {local.min.x, local.max.y}),
          Canvas::LocalToScreen(rect, local.max), Canvas::LocalToScreen(rect, {local.max.x, local.min.y})};
}

Vec2 GuideMask::GetTargetCenter(Node& rect) {
  const auto corners = ScreenCorners(rect);
  // For an upright rectangle with corners at (100, 50) and (300, 150) this gives (200, 100).
  const Vec2 center{corners[0].x + (corners[3].x - corners[0].x) / 2, corners[0].y + (corners[1].y - corners[0].y) / 2};
  return WorldToUiPos(Vec3(center, 0));
}

float GuideMask::GetTargetRad(Node& rect) {
  const auto corners = ScreenCorners(rect);
  // Half the diagonal, so the circle reaches the corners: 60 by 80 gives 50.
  return glm::distance(WorldToUiPos(Vec3(corners[0], 0)), WorldToUiPos(Vec3(corners[2], 0))) / 2;
}

void GuideMask::CreateCircleMask(const Ref<Node>& target, float offset) {
  if (!target) return;
  CreateCircleMask(GetTargetCenter(*target), GetTargetRad(*target) + offset, target);
}

void GuideMask::CreateCircleMask(Vec2 center, float radius, const Ref<Node>& target) {
  if (!maskImage_) return;
  Spread();
  Material& material = maskImage_->OwnMaterial();
  material.SetFloat(kMaskType, kCircle);
  // The same four numbers hold centre and radius here but two opposite corners for a rectangle, so
  // _MaskType must be set along with them.
  material.SetVector(kOrigin, {center, radius, 0});
  Aim(target);
}

void GuideMask::CreateRectangleMask(const Ref<Node>& target) {
  if (!target) return;
  const auto corners = ScreenCorners(*target);
  CreateRectangleMask(WorldToUiPos(Vec3(corners[0], 0)), WorldToUiPos(Vec3(corners[2], 0)), target);
}

void GuideMask::CreateRectangleMask(Vec2 p1, Vec2 p2, const Ref<Node>& target) {
  if (!maskImage_) return;
  Spread();
  Material& material = maskImage_->OwnMaterial();
  material.SetFloat(kMaskType, kRectangle);
  material.SetVector(kOrigin, {p1, p2});
  Aim(target);
}

void GuideMask::Spread() {
  // The size is reset before the bounds are measured, so that _Bounds matches the new layout.
  if (rectTrans_) rectTrans_->Rect().SetSizeDelta(Vec2(0));
  const Rect bounds = Canvas::RelativeBounds(UiRoot(), maskImage_->GetNode());
  maskImage_->OwnMaterial().SetVector(kBounds, {bounds.min, bounds.Size()});
}

void GuideMask::Aim(const Ref<Node>& target) {
  // An empty target is passed on as well, which replaces the one from an earlier mask.
  if (ev_) ev_->SetTargetImage(target);
}

}  // namespace Zorvik::UI
