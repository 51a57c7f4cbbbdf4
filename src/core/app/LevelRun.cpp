/*
 * Builds a match level, ticks its managers each frame and tears it down again. Start creates the
 * managers first, then the pools, the step count and the board, and finally runs the caller's
 * callback and announces the level. The tick methods are called by GameDriver whether or not a
 * level exists, so they test each manager they use. A few GameDriver methods are defined here too,
 * as they need the match types.
 */
#include "core/app/LevelRun.h"

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/app/GameDriver.h"
#include "engine/assets/Assets.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/CameraManager.h"
#include "match3/board/EliminateCommonRes.h"
#include "match3/board/EliminateSetup.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/board/WallManager.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/CellOutLinePool.h"
#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/props/PropManager.h"
#include "match3/props/boosters/MagicPropManager.h"
#include "match3/props/effects/DistortEffectManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/GridHighLightPool.h"
#include "match3/props/effects/GridShakeManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/falling/RandomCellManager.h"
#include "match3/rules/falling/SpawnCellManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/goals/ScoreManager.h"
#include "match3/rules/matching/HintManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik {
namespace {

constexpr int kMoveGridPoolSize = 50;

// Managers are created as a group before any pool or board work, so later steps can reach them
// through the Managers namespace. Only the random cell manager gets level data right here, namely
// its ratio strings.
void CreateManagers(const LevelData& level) {
  using namespace Managers;
  Create(fallManager);
  Create(gridShakeManager);
  Create(cellInputManager);
  Create(stateManager);
  Create(board);
  Create(stepManager);
  Create(wallManager);
  Create(specialCtrlManager);
  Create(hintManager);
  Create(magicPropManager);
  Create(propManager);
  Create(goalManager);
  Create(randomCellManager).Init(level.ratioStr, level.ratioeggStr, level.ratioluckStr);
  Create(spawnCellManager);
  Create(cameraManager);
  Create(scoreManager);
}

void BuildBoard() {
  // The pool of move grid data is filled before the grids are generated. The grids then have to
  // exist before cells are put on them, and adjusting the board and placing the collection exits
  // work on the finished board.
  CellObjectPool::Instance().InitMoveGridDataPool(kMoveGridPoolSize);
  Managers::board->GenerateGrids();
  Managers::board->CreateCellsInScreen();
  Managers::board->AdjustBoard();
  Managers::board->CreateCollectionExitPositions();
}

void AnnounceStart() {
  const int number = EliminateManager::Instance().Prepare2Level();
  // The number is padded to four digits: level 7 is sent as "0007", while 12345 keeps its five
  // digits.
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::match3_start, {fmt::format("{:04}", number)});
  SDKBridge::Instance().SetLevel(number);
  EliminateManager::Instance().PlayRandomBgm();
  Log::Info("开始游戏 关卡：{}", number);
}

/// Each data asset is named after its kind.
template <class T>
const T& Loaded(std::shared_ptr<const T>& asset) {
  // The pointer is kept by the caller, so a loaded asset is not fetched again. After a failure it
  // stays null, and the next call tries once more before throwing.
  if (!asset) asset = Assets::Get<T>(T::kAssetKind);
  if (!asset) throw Error("there is no data asset {}", T::kAssetKind);
  return *asset;
}

}  // namespace

void LevelRun::Start(const std::function<void()>& onComplete) {
  const LevelData& level = LevelLoader::Instance();
  EliminateManager& eliminate = EliminateManager::Instance();
  // Comes before the first Create, which registers managers for the new run.
  Managers::Begin();
  eliminate.SetLockBoard(false);
  EliminateSetup::Instance().Setup();
  EliminateCommonRes::Instance().OnGameStart();
  CreateManagers(level);

  CellOutLinePool::Instance().Init();
  CellObjectPool::Instance().CreatePoolObj();
  EffectManager::Instance().InitLevelEffectPool();
  eliminate.OnGameStart();
  RecorderManager::Instance().OnGameStart();
  Managers::stepManager->Init(level.stepCount);
  // Copies the steps left, so it has to follow the step manager's Init; both then start from the
  // level's step count.
  Managers::fallManager->step = Managers::stepManager->LeftSteps();

  BuildBoard();
  GridHighLightPool::Instance().Init();
  DistortEffectManager::Instance().Init();
  // The board is switched off after it has been built and before the callback, which therefore
  // finds a complete but inactive board.
  eliminate.SetBoardActive(false);
  if (onComplete) onComplete();
  AnnounceStart();
}

// The managers exist only between Start and Clear, while the driver also ticks in other scenes.
// Falling is updated before input, so input sees the board as this frame's falling left it.
void LevelRun::Update() {
  if (Managers::fallManager) Managers::fallManager->Update();
  if (Managers::gridShakeManager) Managers::gridShakeManager->Update();
  if (Managers::cellInputManager) Managers::cellInputManager->Update();
  if (Managers::cameraManager) Managers::cameraManager->Update();
}

void LevelRun::LateUpdate() {
  if (Managers::hintManager) Managers::hintManager->LateUpdate();
  if (Managers::cellInputManager) Managers::cellInputManager->LateUpdate();
}

void LevelRun::FixedUpdate() {
  GridHighLightPool::Instance().FixedUpdate();
}

void LevelRun::Clear() {
  // The managers go first, so the cell pool is disposed of only when they no longer work with its
  // cells.
  Managers::Clear();
  CellObjectPool::Instance().Dispose();
}

// The reference stays valid as long as the driver holds the loaded asset, so callers need not keep
// a pointer of their own.
const CellInfos& GameDriver::CellInfos() {
  return Loaded(cellInfos_);
}

const MatchGlobalConfig& GameDriver::GlobalConfigAsset() {
  return Loaded(globalConfig_);
}

// Debug entry that turns the middle cell at (5, 5) into chocolate. Without a board, or without a
// grid at that place, it does nothing.
void GameDriver::TestCreateChocolate() {
  constexpr GridPosition kPlace{5, 5};
  const Ref<Grid> grid = Managers::board ? Managers::board->FindGrid(kPlace) : nullptr;
  if (!grid) return;
  ChocolateCtrl& chocolate = Managers::specialCtrlManager->chocolateCtrl();
  chocolate.AddPos(kPlace);
  // The exchange empties the grid's middle cell before the board removes the old one, so the grid
  // does not point at a removed cell in the meantime.
  Managers::board->RemoveBaseCell(std::exchange(grid->EnsureMoveGrid().middleCell, nullptr).Get());
  grid->EnsureMoveGrid().SetMiddleCell(CellType::chocolate, ColorType::none, 1, false);
  grid->SetGridPos(kPlace);
  chocolate.InitInScreen();
}

}  // namespace Zorvik
