/*
 * Points the node's camera at a screen-sized texture and hands that texture to the picture, again
 * whenever the screen's pixel size changes.
 */
#include "ui/widgets/CameraRenderTexture.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/RawImage.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<CameraRenderTexture> kRegistration("CameraRenderTexture");

}  // namespace

void CameraRenderTexture::SetRenderRawImage(const Ref<RawImage>& rawImg) {
  rawImg_ = rawImg;
  Render();
}

void CameraRenderTexture::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("rawImg", rawImg_);
}

void CameraRenderTexture::LateUpdate() {
  if (pixelSize_ != Screen::PixelSize()) Render();
}

void CameraRenderTexture::Render() {
  Camera* camera = GetNode().Get<Camera>();
  // Returns without recording the size: before the first success it is still 0, so `LateUpdate`
  // tries again each frame.
  if (!rawImg_ || !camera) return;
  pixelSize_ = Screen::PixelSize();
  camera->SetTargetTexture(RenderTexture::ScreenSized());
  rawImg_->SetTexture(camera->TargetTexture());
}

}  // namespace Zorvik::UI
