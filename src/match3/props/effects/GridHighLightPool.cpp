/*
 * Lights board cells with pooled highlights and steps their fades. SpawnAndShow borrows a
 * highlight and files it in showing_ under its cell; when the fade ends, its callback calls
 * Despawn, which returns it and lists the cell in prepareToRemove_, and FixedUpdate erases those
 * entries after its walk. Init must run first, with the board in place.
 */
#include "match3/props/effects/GridHighLightPool.h"

#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/rules/turn/LevelStateManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr Vec3 kParkingPlace{10000, 10000, 10000};
constexpr float kHighLightScale = 0.95f;

LevelState CurrentState() {
  // Without a state manager the level counts as not started, so nothing is lit or stepped.
  return Managers::stateManager ? Managers::stateManager->State : LevelState::BeforeStart;
}

}  // namespace

void GridHighLightPool::Init() {
  showing_.clear();
  prepareToRemove_.clear();
  poolObject_ = Node::Create("GridHighLightPool");
  poolObject_->SetLocalScale(Managers::board->AdjustBoardRatio());
  poolObject_->SetPosition(kParkingPlace);
  pool_ = std::make_unique<Quarlo::Core::ObjectPool<GridHighLight>>(
      kCapacity,
      [this] {
        auto highLight = std::make_unique<GridHighLight>();
        highLight->Init();
        highLight->SetParent(poolObject_, kHighLightScale);
        return highLight;
      },
      [](GridHighLight&) {},
      [this](GridHighLight& highLight) {
        highLight.ClearCompletion();
        // Idle highlights are parked far away rather than switched off; this call also clears
        // IsAttachGrid.
        highLight.SetPos(poolObject_);
      });
  hasInit_ = true;
}

bool GridHighLightPool::CheckVaildPos(GridPosition pos) const {
  return Managers::board && Managers::board->IsVaildPos(pos);
}

GridHighLight* GridHighLightPool::SpawnAndShow(GridPosition pos) {
  if (!hasInit_ || CurrentState() != LevelState::Gaming || !CheckVaildPos(pos)) return nullptr;
  GridHighLight* highLight = nullptr;
  if (const auto shown = showing_.find(pos); shown != showing_.end()) {
    highLight = shown->second;
    std::erase(prepareToRemove_, pos);
  } else {
    highLight = pool_->Spawn(true);
    highLight->SetPos(pos);
    showing_[pos] = highLight;
  }
  highLight->Show2([this, highLight] { Despawn(highLight); });
  return highLight;
}

void GridHighLightPool::FixedUpdate() {
  if (!hasInit_) return;
  const LevelState state = CurrentState();
  // Complete is let through so that fades under way can finish, though SpawnAndShow no longer
  // starts any.
  if (state != LevelState::Gaming && state != LevelState::Complete) return;
  index_ = (index_ + 1) % 2;
  if (index_ == 1) return;
  // A fade that ends returns its highlight, which only lists its place: the walk is not disturbed.
  for (const auto& [pos, highLight] : showing_) highLight->OnFixedUpdate();
  for (const GridPosition pos : std::exchange(prepareToRemove_, {})) showing_.erase(pos);
}

void GridHighLightPool::Despawn(GridHighLight* highLight) {
  if (!highLight || !pool_) return;
  // Must be read before the pool takes the highlight back: the return action's SetPos clears
  // IsAttachGrid, and the cell would then stay in showing_.
  if (highLight->IsAttachGrid) prepareToRemove_.push_back(highLight->AttachGridPos);
  pool_->Despawn(highLight);
}

void GridHighLightPool::Dispose() {
  if (!hasInit_) return Log::Warning("GridHighLightPool Dispose error, exception : {}", "the pool is not built");
  // From here on SpawnAndShow and FixedUpdate do nothing until Init runs again.
  hasInit_ = false;
  pool_->Dispose();
  if (poolObject_) poolObject_->Destroy();
  showing_.clear();
  prepareToRemove_.clear();
}

const GridHighLight* GridHighLightPool::ShownAt(GridPosition pos) const {
  const auto shown = showing_.find(pos);
  return shown == showing_.end() ? nullptr : shown->second;
}

}  // namespace Zorvik::Match3Core
