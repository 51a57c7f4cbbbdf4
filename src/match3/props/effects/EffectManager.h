#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/Node.h"
#include "match3/props/effects/EffectObject.h"
#include "ui/window/UIType.h"

namespace Zorvik {

class EffectManager final : public Singleton<EffectManager> {
public:
  Ref<Node> Play2DEffect(std::string_view effectName, const Ref<Node>& parent, UILayer layer, int addOrder,
                         float scale);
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
