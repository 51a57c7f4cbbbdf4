#include "match3/props/effects/EffectManager.h"

#include "core/resource/RTemplate.h"
#include "core/timer/Timer.h"

namespace Zorvik {
namespace {

constexpr float kLifeSeconds = 5;

Ref<EffectObject> Spawn(std::string_view name, const Ref<Node>& parent, Layer layer, bool autoRestore) {
  const Ref<Node> node = RTemplate::Instantiate(RTemplate::Instance().Find(TEMPLATETYPE::Effect, name), parent);
  if (!node) return {};
  node->SetLayer(layer);
  if (autoRestore) After(*node, kLifeSeconds, [node] { node->Destroy(); });
  return node->GetOrAdd<EffectObject>();
}

}  // namespace

Ref<EffectObject> EffectManager::PlayEffect(std::string_view effectName, const Ref<Node>& parent, Layer layer) {
  return Spawn(effectName, parent, layer, true);
}

Ref<EffectObject> EffectManager::PlayEffect(std::string_view effectName, Vec3 position, bool autoRestore, Layer layer) {
  const Ref<EffectObject> effect = Spawn(effectName, {}, layer, autoRestore);
  if (effect) effect->GetNode().SetPosition(position);
  return effect;
}

}  // namespace Zorvik
