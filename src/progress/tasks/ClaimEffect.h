#pragma once

#include "engine/scene/Node.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik {

/// The glints around something that can be claimed, spread over the whole of `host`.
inline Ref<Node> PlayClaimEffect(const Ref<Node>& host) {
  const Ref<Node> effect = EffectManager::Instance().Play2DEffect("effect_button_4", host, UILayer::Popup, 0, 1);
  if (!effect) return nullptr;
  if (Node* area = effect->TryFind("button")) area->Rect().SetSize(host->Rect().Size());
  return effect;
}

}  // namespace Zorvik
