/*
 * Connects the debug panel to the running game. `Attach` registers the options once on the
 * driver's node, and the panel then calls the small functions here, which read or change the
 * managers' state directly. The board's managers may be absent, so the functions that use them
 * check for null first.
 */
#include "core/debug/DebugTools.h"

#include "characters/RoleManager.h"
#include "core/app/GameDriver.h"
#include "core/debug/DebugHelper.h"
#include "core/debug/KeyBoardManager.h"
#include "core/debug/SaveLog.h"
#include "engine/platform/DebugOptions.h"
#include "engine/platform/Input.h"
#include "match3/board/Managers.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/StepManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::DebugTools {
namespace {

constexpr int kPlentyOfMoves = 999;

void AddStepTo999() {
  if (!Managers::stepManager) return;
  // `SetChangeStep` is given a difference, not a total: with 20 moves left it gets 999 - 20 = 979.
  Managers::stepManager->SetChangeStep(kPlentyOfMoves - Managers::stepManager->LeftSteps());
  Log::Info("添加步数到999");
}

// Without an input manager the switch reads as off, and setting it does nothing.
bool IsExchangingCells() {
  return Managers::cellInputManager && Managers::cellInputManager->ExchangeCellsMode;
}

void SetExchangingCells(bool isOn) {
  if (Managers::cellInputManager) Managers::cellInputManager->ExchangeCellsMode = isOn;
}

bool IsAutoPlaying() {
  return GameDriver::Instance().AutoPlayMode;
}

void SetAutoPlaying(bool isOn) {
  GameDriver::Instance().AutoPlayMode = isOn;
}

/// Every look of every role, as pages of models.
void ShowModelViewer() {
  RoleManager::Instance().Init();
  UI::UIManager::Instance().ShowWindow("ModelShowView");
}

}  // namespace

void Attach(Node& driver) {
  driver.Add<DebugHelper>();
  driver.Add<SaveLog>();
  // A switch takes a getter and a setter, so the state stays with its owner and no copy is kept
  // here.
  DebugOptions::AddSwitch(driver, "EnableLog", &Log::IsEnabled, &Log::SetEnabled);
  DebugOptions::AddAction(driver, "AddStepTo999", &AddStepTo999);
  DebugOptions::AddSwitch(driver, "ExchangeCellMode", &IsExchangingCells, &SetExchangingCells);
  DebugOptions::AddSwitch(driver, "AutoPlayMode", &IsAutoPlaying, &SetAutoPlaying);
  DebugOptions::AddAction(driver, "ModelShowView", &ShowModelViewer);
}

void Update() {
  KeyBoardManager::Instance().Update();
  if (Input::WasKeyPressed(Key::Tab)) DebugOptions::IsShown() ? DebugOptions::Hide() : DebugOptions::Show();
}

}  // namespace Zorvik::DebugTools
