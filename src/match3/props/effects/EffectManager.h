#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/pool/ObjectPool.h"
#include "core/singleton/Singleton.h"
#include "engine/scene/Node.h"
#include "match3/props/effects/EffectObject.h"
#include "ui/window/UIType.h"

namespace Zorvik {

/// Keeps a pool of ready instances for each effect name, so that a cascade instantiates its effects at the level's
/// start rather than while it plays. Windows take unpooled effects with `Play2DEffect`.
class EffectManager final : public Singleton<EffectManager> {
public:
  /// The level's pools, after the cell pools and before the board.
  void InitLevelEffectPool();
  /// An instance under the pool parent, which the caller places. It goes back after `delayDespawnTime` seconds, or
  /// stays out for -1. Empty when there is no such effect.
  Ref<EffectObject> SpawnEffect(std::string_view name, float delayDespawnTime);
  /// Under `parent`, at its origin, for 5 s.
  Ref<EffectObject> PlayEffect(std::string_view effectName, const Ref<Node>& parent, Layer layer);
  /// At a place in the world: for 5 s, or until it is returned.
  Ref<EffectObject> PlayEffect(std::string_view effectName, Vec3 position, bool autoRestore, Layer layer);
  /// Unpooled, under a widget that owns it from then on.
  Ref<Node> Play2DEffect(std::string_view effectName, const Ref<Node>& parent, UILayer layer, int addOrder,
                         float scale);
  /// A returned or gone instance, or a name without a pool, is ignored.
  void DespawnEffect(std::string_view name, const Ref<EffectObject>& obj);
  /// Returns every instance in use.
  void FreeAll();
  void Dispose();
  void Dispose(std::string_view poolName);
  /// Shows or hides every idle instance, and those placed by position.
  void SetPoolState(bool isActive);

  Vec3 effectScale{1};

private:
  struct Slot final : Collections::IPoolable {
    Ref<EffectObject> effect;
    void Dispose() override;
  };
  struct Pool {
    explicit Pool(std::unique_ptr<Collections::ObjectPool<Slot>> slots, float scale)
        : slots(std::move(slots)), scale(scale) {}
    std::unique_ptr<Collections::ObjectPool<Slot>> slots;
    float scale;
  };

  Pool& CreateAPool(std::string_view effectName, int initialSize, float size);
  std::unique_ptr<Slot> MakeSlot(std::string_view effectName, float size);
  void Return(Slot& slot, float size);
  Ref<Node> PoolParent();
  void MakePoolParent();

  Ref<Node> effectPool_;
  std::map<std::string, Pool, std::less<>> allEffectPool_;
  /// How many boards of 9 x 9 the level's board would fill: each pool is made that many times as large.
  int boardsWorth_ = 1;
};

}  // namespace Zorvik
