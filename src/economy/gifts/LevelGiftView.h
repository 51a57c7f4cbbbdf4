#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// The progress toward the next level gift, on a button of the window that carries it. A waiting gift opens here.
class LevelGiftView final : public Component {
public:
  static constexpr float kStarProgressValue = 0.15f;

  /// The slider keeps a margin at both ends.
  static float GetProgressValue(float progress) {
    return 1 - (kStarProgressValue + (1 - 2 * kStarProgressValue) * progress);
  }

  void InitView();
  void RefreshView(float progress);

protected:
  void Awake() override;
  void Start() override { InitView(); }

private:
  void OnOpenGift();

  Ref<Node> nameBg_;
  Ref<Text> canotOpenText_;
  Ref<Slider> progressSlider_;
  Ref<Node> popWindowBtn_;
  Ref<Node> openBtn_;
  Tween progressTween_;
};

}  // namespace Zorvik::UI
