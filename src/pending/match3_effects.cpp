// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "match3/props/effects/BloomPostEffect.h"
#include "match3/props/effects/DistortEffectManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/EffectObject.h"
#include "match3/props/effects/GridHighLightPool.h"
#include "match3/props/effects/GridShakeManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik::Effect {

// No timer is started, so this call alone does not end the object, however short `seconds` is.
void EffectObject::DelayDeSpawn(float seconds) {}

// `destination` is left as it came in; nothing of `source` is copied into it.
void BloomPostEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {}

}  // namespace Zorvik::Effect

namespace Zorvik {

void EffectManager::DespawnEffect(std::string_view name, const Ref<EffectObject>& obj) {}

void EffectManager::Dispose(std::string_view poolName) {}

void EffectManager::Dispose() {}

void EffectManager::FreeAll() {}

void EffectManager::InitLevelEffectPool() {}

// Gives an empty Ref, so a caller has to test the result before it uses the node. `parent` gets no
// child here, and the layer, order and scale have no effect.
Ref<Node> EffectManager::Play2DEffect(std::string_view effectName, const Ref<Node>& parent, UILayer layer, int addOrder,
                                      float scale) {
  return {};
}

void EffectManager::SetPoolState(bool isActive) {}

// The Ref is empty for each name, and `delayDespawnTime` starts no countdown, so a caller has no
// object to hand to DespawnEffect later.
Ref<EffectObject> EffectManager::SpawnEffect(std::string_view name, float delayDespawnTime) {
  return {};
}

}  // namespace Zorvik

namespace Zorvik::Match3Core {

void DistortEffectManager::Dispose() {}

void DistortEffectManager::Init() {}

void DistortEffectManager::PlayDistortEffect(Vec3 position, DistortType type, float seconds) {}

void DistortEffectManager::SetMaxDistortCount(int count) {}

void DistortEffectManager::SetQuality(int quality) {}

void GridHighLightPool::Dispose() {}

void GridHighLightPool::FixedUpdate() {}

void GridHighLightPool::Init() {}

void GridHighLightPool::SpawnAndShow(GridPosition pos) {}

void GridShakeManager::CancelGridShake(GridPosition pos) {}

void GridShakeManager::StartButterflyShake(GridPosition centerPos) {}

// `propTriggerRange` comes by reference and is not held after the return, so the caller may change
// or drop its list at once.
void GridShakeManager::StartDoubleButterflyShake(GridPosition centerPos,
                                                 const std::vector<GridPosition>& propTriggerRange) {}

void GridShakeManager::StartNormalShake(GridPosition centerPos) {}

void GridShakeManager::StartRoundShake(GridPosition centerPos, const std::vector<GridPosition>& propTriggerRange,
                                       ShakeSource source) {}

// The callback is taken by value and destroyed on return. It is not stored, so the shake methods
// above have nothing to call, and `owner` is tied to nothing.
void GridShakeManager::SubscribeGridShakeCallBack(Owner owner, std::function<void(Grid&)> callback) {}

void GridShakeManager::Update() {}

}  // namespace Zorvik::Match3Core
