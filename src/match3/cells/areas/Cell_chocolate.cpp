#include "match3/cells/areas/Cell_chocolate.h"

#include <algorithm>

#include "core/ConstDefine.h"
#include "core/audio/AudioType.h"
#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"

namespace Zorvik::Match3Core {
namespace {

/// Its art has a picture for each of the last two.
constexpr int kStages = 2;

const RegisterCell<Cell_chocolate> kChocolate(CellType::chocolate);
const RegisterCell<Cell_chocolate_machine> kMachine(CellType::chocolate_machine);

ChocolateCtrl& Chocolate() {
  return Managers::specialCtrlManager->chocolateCtrl();
}

}  // namespace

using namespace CellActions;

void Cell_chocolate::SetInBoard(const Ref<Node>& parent) {
  if (skin) return MakeSpriteSkin(parent, true);
  MakeSpriteSkin(parent, true);
  skin->AddOrder(1);
}

void Cell_chocolate::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsAround() && !reason.IsPropHit()) return;
  --info.HP;
  if (info.HP > 0) {
    // A chocolate of more hits than it has stages keeps the look of its last stage until it is down to it, and lets go
    // of its cell after every hit, as the last stage does.
    PlayEffect("effect_particle_chocolate2", selfPos);
    InitSkin(CellType::chocolate, ColorType::none, std::min(info.HP, kStages));
    Chocolate().CanSpread = false;
    GridAt(selfPos).SetLockTypeNone(LockReasonType::eliminating, GetDieTime(reason.reasonType));
  } else if (info.HP == 0) {
    PlayEffect("effect_particle_chocolate1", selfPos);
    PlayAudio(AudioType::sound_clear_chocolate);
    PlayEffect("effect_particle_chocolate1", selfPos);
    RecordRemoval();
    Chocolate().BeTrigger(reason, selfPos);
  } else {
    Log::Warning("chocolate被重复消除，EliminateReason：{}", reason.reasonType);
  }
}

Cell_chocolate_machine::Cell_chocolate_machine(const CellInfo& info) : MiddleCell(info) {
  Bus::Subscribe(*this, ConstDefine::Event_OnAllFallDownComplete, [this] { TyrSpreadChocolate(); });
}

void Cell_chocolate_machine::BeTriggered(EliminateReason /*reason*/, GridPosition selfPos) {
  GridAt(selfPos).SetLockType(LockReasonType::none);
}

void Cell_chocolate_machine::TyrSpreadChocolate() {
  if (!IsSpawned() || gridPosition == GridPosition::none || !Managers::specialCtrlManager) return;
  ChocolateCtrl& chocolate = Chocolate();
  if (!chocolate.gplist.empty()) return;
  const std::vector<GridPosition> candidates = chocolate.SpreadCandidates({gridPosition});
  if (!candidates.empty()) chocolate.TryCreateChocolateAt(candidates[Util::GetRandomInt(0, int(candidates.size()))]);
}

}  // namespace Zorvik::Match3Core
