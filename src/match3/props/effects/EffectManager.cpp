/*
 * Hands out effect instances from pools keyed by effect name, and takes them back by timer, by
 * hand or all at once. InitLevelEffectPool builds the level's pools; SpawnEffect, behind both
 * PlayEffect forms, takes a slot and makes a pool for a name that has none. A timed instance comes
 * back through its EffectObject, which calls DespawnEffect with its stored name; that frees the
 * slot, and the pool's return action is Return. Play2DEffect stands apart: its nodes are
 * instantiated directly and never enter a pool.
 */
#include "match3/props/effects/EffectManager.h"

#include <algorithm>
#include <array>

#include "core/resource/RTemplate.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "ui/window/UIRoot.h"

namespace Zorvik {
namespace {

constexpr std::string_view kPoolParentName = "EffectPool";
constexpr float kLifeSeconds = 5;
// Tells SpawnEffect to set no timer. The comparison is exact: another negative delay would return
// the effect at once.
constexpr float kKeep = -1;
constexpr int kOnDemandSize = 5;
constexpr int kSixColours = 6;
/// The board that the pools' sizes are made for.
constexpr int kUsualBoardCells = 9 * 9;

/// How a level's pool is scaled: with the board, by a share of it, or not at all.
struct LevelPool {
  std::string_view name;
  // Instances for a board of up to 81 cells. InitLevelEffectPool multiplies it by boardsWorth_,
  // for unscaled pools too: 20 becomes 40 on a 10 x 10 board.
  int count;
  float boardShare;  // 0 for an unscaled pool
};

constexpr std::array kLevelPools{
    LevelPool{"effect_normal_0", 10, 1},
    LevelPool{"effect_normal_1", 10, 1},
    LevelPool{"effect_normal_2", 10, 1},
    LevelPool{"effect_normal_3", 10, 1},
    LevelPool{"effect_normal_4", 10, 1},
    LevelPool{"effect_normal_5", 10, 1},
    LevelPool{"effect_bomb_1", 20, 1},
    LevelPool{"effect_fly_bomb", 8, 1},
    LevelPool{"effect_fly_bomb_end", 8, 1},
    LevelPool{"effect_line_1", 8, 1},
    LevelPool{"effect_line_2", 8, 1},
    LevelPool{"effect_synthetise", 1, 1},
    LevelPool{"effect_exchange", 1, 1},
    LevelPool{"E_Mask_Alpha", 1, 0},
    LevelPool{"effect_bombbomb", 1, 0.7f},
    LevelPool{"effect_bombbomb_2", 1, 0.7f},
    LevelPool{"effect_linebomb_2", 1, 1},
    LevelPool{"E_Kite_Double", 1, 1},
    LevelPool{"effect_lineline", 1, 1},
    LevelPool{"effect_same_bomb", 1, 1},
    LevelPool{"effect_same_bomb_2", 1, 1},
    LevelPool{"effect_same_end", 10, 1},
    LevelPool{"effect_same_end_bomb", 32, 0},  // a colour bomb turned to bombs sets off one for each piece
    LevelPool{"effect_TWO_same", 1, 1},
    LevelPool{"effect_TWO_same2", 1, 1},
    LevelPool{"effect_same_bomb_glow", 8, 1},
    LevelPool{"effect_word_complete", 1, 0},
    LevelPool{"effect_word_gorgeous", 1, 0},
    LevelPool{"E_Kite_Anim_shadow", 5, 1},
    LevelPool{"E_Kite_Anim_bomb", 5, 1},
    LevelPool{"E_Kite_Anim_line", 5, 1},
    LevelPool{"E_Kite_Anim_normal", 10, 1},
    LevelPool{"effect_circle", 5, 0},
    LevelPool{"effect_exchange_invalid", 2, 1},
    LevelPool{"effect_choose", 1, 1},
    LevelPool{"effect_level_complete_firework", 1, 1},
};

}  // namespace

void EffectManager::Slot::Dispose() {
  if (effect) effect->Dispose();
}

void EffectManager::InitLevelEffectPool() {
  allEffectPool_.clear();
  if (!effectPool_) MakePoolParent();
  const float ratio = Match3Core::Managers::board->AdjustBoardRatio();
  const Match3Core::LevelLoader& level = Match3Core::LevelLoader::Instance();
  const bool hasSixColours = level.ColorCount == kSixColours;
  // A larger board's blasts set off as many more effects at once; making them there and then would stall the frame.
  const int cells = level.row * level.column;
  // Rounds up to whole boards: 81 cells give (81 + 80) / 81 = 1, 90 cells give 170 / 81 = 2. The
  // lower bound keeps the pools from being sized zero when the level has no cells.
  boardsWorth_ = std::max(1, (cells + kUsualBoardCells - 1) / kUsualBoardCells);
  for (const LevelPool& pool : kLevelPools) {
    // With another colour count this pool is left out; a request for it would still be met by an
    // on-demand pool at scale 1.
    if (pool.name == "effect_normal_5" && !hasSixColours) continue;
    CreateAPool(pool.name, pool.count * boardsWorth_, pool.boardShare > 0 ? pool.boardShare * ratio : 1);
  }
}

// The make action holds its own copy of the name, since the view passed in may not outlive the
// call. An existing pool of the same name is replaced. The returned reference stays good until its
// entry is erased, as map nodes do not move.
EffectManager::Pool& EffectManager::CreateAPool(std::string_view effectName, int initialSize, float size) {
  const std::string name(effectName);
  auto slots = std::make_unique<Collections::ObjectPool<Slot>>(
      initialSize, [this, name, size] { return MakeSlot(name, size); },
      [](Slot& slot) {
        if (slot.effect) slot.effect->GetNode().SetActive(true);
      },
      [this, size](Slot& slot) { Return(slot, size); });
  allEffectPool_.insert_or_assign(name, Pool(std::move(slots), size));
  return allEffectPool_.find(name)->second;
}

// Never returns null: a template that cannot be made yields a slot without an effect, which the
// other methods must check for. A good instance starts hidden and is shown by the pool's acquire
// action.
std::unique_ptr<EffectManager::Slot> EffectManager::MakeSlot(std::string_view effectName, float size) {
  auto slot = std::make_unique<Slot>();
  const auto source = RTemplate::Instance().Find(TEMPLATETYPE::Effect, effectName);
  const Ref<Node> node = source ? RTemplate::Instantiate(source, PoolParent()) : nullptr;
  if (!node) {
    Log::Error("Error 目录无此物体： {}", effectName);
    return slot;
  }
  node->SetLocalScale(size);
  node->SetActive(false);
  slot->effect = node->Add<EffectObject>();
  slot->effect->effectName = effectName;
  return slot;
}

void EffectManager::Return(Slot& slot, float size) {
  // An effect placed under another parent may have been destroyed along with it while out, leaving
  // nothing to take back.
  if (!slot.effect || slot.effect->HasDestroy()) return;
  // A timer still pending belongs to the last user, not to the next.
  slot.effect->CancelDelay();
  Node& node = slot.effect->GetNode();
  node.SetActive(false);
  node.SetParent(PoolParent(), Keep::World);
  // Comes after the reparenting, which may have changed the local scale to keep the world one.
  node.SetLocalScale(size);
}

Ref<EffectObject> EffectManager::SpawnEffect(std::string_view name, float delayDespawnTime) {
  const auto found = allEffectPool_.find(name);
  Pool& pool = found != allEffectPool_.end() ? found->second : CreateAPool(name, kOnDemandSize * boardsWorth_, 1);
  Slot& slot = pool.slots->Acquire();
  if (!slot.effect) {
    // A template that is missing has been logged; the empty slot waits for the next request.
    pool.slots->Free(slot);
    return nullptr;
  }
  if (delayDespawnTime != kKeep) slot.effect->DelayDeSpawn(delayDespawnTime);
  return slot.effect;
}

Ref<EffectObject> EffectManager::PlayEffect(std::string_view effectName, const Ref<Node>& parent, Layer layer) {
  const Ref<EffectObject> effect = SpawnEffect(effectName, kLifeSeconds);
  if (!effect) return nullptr;
  Node& node = effect->GetNode();
  node.SetParent(parent, Keep::World);
  node.SetLocalPosition(Vec3(0));
  Util::SetLayer(node, layer);
  return effect;
}

Ref<EffectObject> EffectManager::PlayEffect(std::string_view effectName, Vec3 position, bool autoRestore, Layer layer) {
  const Ref<EffectObject> effect = SpawnEffect(effectName, autoRestore ? kLifeSeconds : kKeep);
  if (!effect) return nullptr;
  effect->GetNode().SetPosition(position);
  Util::SetLayer(effect->GetNode(), layer);
  return effect;
}

// No EffectObject is added, so neither the despawn timer nor DespawnEffect can reach the node.
// effectScale is left holding the scale of the latest successful call.
Ref<Node> EffectManager::Play2DEffect(std::string_view effectName, const Ref<Node>& parent, UILayer layer, int addOrder,
                                      float scale) {
  if (effectName.empty()) {
    Log::Error("effectName can't be null");
    return nullptr;
  }
  const auto source = RTemplate::Instance().Find(TEMPLATETYPE::Effect, effectName);
  const Ref<Node> node = source ? RTemplate::Instantiate(source, parent) : nullptr;
  if (!node) {
    Log::Error("can't find effect = {}", effectName);
    return nullptr;
  }
  Util::SetLayer(*node, Layer::UI);
  Util::ResetSortingOrder(*node, layer, addOrder);
  node->SetLocalPosition(Vec3(0));
  node->SetLocalRotation(Vec3(0));
  effectScale = Vec3(scale);
  node->SetLocalScale(effectScale);
  return node;
}

// Looks for the instance among the slots in use, so a second return finds no match and does
// nothing.
void EffectManager::DespawnEffect(std::string_view name, const Ref<EffectObject>& obj) {
  if (!obj) return;
  const auto found = allEffectPool_.find(name);
  if (found == allEffectPool_.end()) return;
  Collections::ObjectPool<Slot>& slots = *found->second.slots;
  for (Slot* slot : slots.InUse()) {
    if (slot->effect != obj) continue;
    slots.Free(*slot);
    return;
  }
}

void EffectManager::FreeAll() {
  for (auto& [name, pool] : allEffectPool_) pool.slots->FreeAll();
}

void EffectManager::Dispose() {
  boardsWorth_ = 1;
  // The map is emptied first, so a return by name that arrives during the disposal finds no pool.
  auto pools = std::exchange(allEffectPool_, {});
  for (auto& [name, pool] : pools) pool.slots->Dispose();
  if (effectPool_) {
    effectPool_->Destroy();
    MakePoolParent();
  }
}

// A later request for this name builds an on-demand pool at scale 1, without the level's count and
// scale.
void EffectManager::Dispose(std::string_view poolName) {
  const auto found = allEffectPool_.find(poolName);
  if (found == allEffectPool_.end()) return;
  found->second.slots->Dispose();
  allEffectPool_.erase(found);
}

void EffectManager::SetPoolState(bool isActive) {
  if (effectPool_) effectPool_->SetActive(isActive);
}

// Made on first need, so an effect can be spawned before any level pool exists.
Ref<Node> EffectManager::PoolParent() {
  if (!effectPool_) MakePoolParent();
  return effectPool_;
}

void EffectManager::MakePoolParent() {
  effectPool_ = Node::Create(std::string(kPoolParentName));
}

}  // namespace Zorvik
