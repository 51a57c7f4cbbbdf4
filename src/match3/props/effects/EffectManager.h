#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/Node.h"
#include "match3/props/effects/EffectObject.h"

namespace Zorvik {

class EffectManager final : public Singleton<EffectManager> {
public:
  void Dispose(std::string_view poolName);
  void FreeAll();
  void SetPoolState(bool isActive);
  void InitLevelEffectPool();
  Ref<EffectObject> PlayEffect(std::string_view effectName, const Ref<Node>& parent, Layer layer);
  Ref<EffectObject> PlayEffect(std::string_view effectName, Vec3 position, bool autoRestore, Layer layer);
  Ref<EffectObject> SpawnEffect(std::string_view name, float delayDespawnTime);
  void DespawnEffect(std::string_view name, const Ref<EffectObject>& obj);
  void Dispose();
};

}  // namespace Zorvik
