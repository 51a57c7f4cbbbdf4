/*
 * Plays a looping-button style effect on a given button and fits its inner area to the width.
 */
#include "level/windows/ButtonHighlight.h"

#include "match3/props/effects/EffectManager.h"

namespace Zorvik::UI {
namespace {

constexpr float kHighlightHeight = 129;
constexpr Vec2 kHighlightOffset{0, 8.4f};

}  // namespace

void HighlightButton(const Ref<Node>& button, float width) {
  const Ref<Node> effect = EffectManager::Instance().Play2DEffect("effect_button_2", button, UILayer::Popup, 0, 1);
  if (!effect) return;
  // An effect without this child still plays, at its own size.
  if (Node* area = effect->TryFind("button")) {
    area->Rect().SetSize({width, kHighlightHeight});
    area->Rect().SetAnchoredPosition(kHighlightOffset);
  }
}

}  // namespace Zorvik::UI
