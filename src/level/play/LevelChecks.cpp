/*
 * Holds the checks and reactions around a resting board: whether it stands still, putting
 * displaced pieces back on their grids, and the sequence that follows when a timer bomb runs out.
 * The bomb sequence locks input, swaps the piece's skin for an effect, and finishes in a delayed
 * callback that settles the level state and undoes the click lock and the mask.
 */
#include <glm/gtx/norm.hpp>

#include "engine/render/SpriteRenderer.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/EliminateCommonRes.h"
#include "match3/board/Managers.h"
#include "match3/cells/pieces/Cell_timer_bomb.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/EffectObject.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using Match3Core::Cell_timer_bomb;

/// How far a resting piece may stray from its grid before it is put back.
constexpr float TOLERANCE = 0.005f;
// Compared with a squared length, so it stands for a deviation of about 0.00001 in scale.
constexpr float kScaleTolerance = 1e-10f;
constexpr float kBombBlastSeconds = 2;
constexpr int kFirstTempOrder = 120;
constexpr std::string_view kBombEffect = "effect_timer_bomb_animation";

void SetPanelMask(bool active) {
  UIManager::Instance().SendWndMsg("UILevelPanel", UI::UIMsgType::LevelPanel_SetMaskActive, active);
}

// Gives null both when the path is missing and when its node has no renderer, so callers test a
// single result.
SpriteRenderer* RendererAt(Node& effect, std::string_view path) {
  Node* node = effect.TryFind(path);
  return node ? node->Get<SpriteRenderer>() : nullptr;
}

bool IsLevelWon() {
  return Managers::stateManager && Managers::stateManager->IsDecided();
}

}  // namespace

// Without a fall manager the board does not count as standing.
bool EliminateManager::CheckStandState() const {
  return Managers::fallManager && !Managers::fallManager->IsBoardBusy();
}

// Works on pieces that should be at rest and does not check that itself; OnTurnEnd calls it once
// all falling is complete. Locked grids are skipped, as are layers without a middle cell.
void EliminateManager::RepairPieces() {
  if (!Managers::board) return;
  const Board& board = *Managers::board;
  std::vector<Ref<MoveGridData>> strayed;
  std::vector<Ref<MoveGridData>> resized;
  std::vector<Ref<MoveGridData>> falling;
  for (const Ref<Grid>& grid : board.AllGrids()) {
    const Ref<MoveGridData>& layer = grid->moveGrid;
    if (!layer || !layer->middleCell || grid->GetLockType() != LockReasonType::none || !layer->transform) continue;
    const Vec3 position = layer->transform->LocalPosition();
    // Only x and y are tested, but the repair zeroes z as well. An offset of 0.006 on either axis
    // is put back, while 0.004 on both is left alone.
    if (std::abs(position.x) > TOLERANCE || std::abs(position.y) > TOLERANCE) strayed.push_back(layer);
    if (glm::length2(layer->transform->LocalScale() - Vec3(1)) > kScaleTolerance) resized.push_back(layer);
    if (layer->IsFallDown) falling.push_back(layer);
  }
  for (const auto& layer : strayed) layer->transform->SetLocalPosition(Vec3(0));
  for (const auto& layer : resized) layer->transform->SetLocalScale(1);
  for (const auto& layer : falling) layer->IsFallDown = false;
}

void EliminateManager::TimerBombTimeoutHandle(Cell_timer_bomb& cell) {
  if (Managers::cellInputManager) Managers::cellInputManager->SetAllowOperation(false);
  SetClickLock(true);
  SetPanelMask(true);

  const Ref<Node> skin = cell.skin ? cell.skin->transform : Ref<Node>();
  Ref<EffectObject> effect;
  // The effect hangs from the skin's parent, because the skin itself has just been switched off.
  // Without a skin there is no effect, yet the delayed part below still runs.
  if (skin) {
    skin->SetActive(false);
    effect = EffectManager::Instance().PlayEffect(kBombEffect, skin->Parent(), Layer::UI);
  }
  if (effect) {
    Node& node = effect->GetNode();
    if (const auto bomb = RendererAt(node, "timer_bomb0")) {
      bomb->SetSortingOrder(TempSortingOrder());
      bomb->SetSprite(EliminateCommonRes::Instance().GetSprite(fmt::format("timer_bomb{}", ToInt(cell.color))));
    }
    if (const auto countDown = RendererAt(node, "CountDown")) countDown->SetSortingOrder(TempSortingOrder());
  }

  // The outcome waits until the blast has been seen. IsLevelWon is also false when there is no
  // state manager, which is why the condition tests the manager again before using it. The
  // clean-up after it runs whether or not the state changes.
  After(*this, kBombBlastSeconds, [this, skin, effect] {
    // The move that set the bomb off may still have won the level.
    if (!IsLevelWon() && Managers::stateManager) {
      Managers::stateManager->ChangeState(LevelState::Fail, FailReason::Clock_WentOff);
    }
    SetClickLock(false);
    SetTempSortingOrder(kFirstTempOrder);
    SetPanelMask(false);
    if (skin) skin->SetActive(true);
    if (effect) EffectManager::Instance().DespawnEffect(kBombEffect, effect);
  });
}

}  // namespace Zorvik
