/*
 * Registers the plain piece and supplies its removal and its animations. A hit comes in through
 * ColorPiece::BeTriggered, which asks Ignores and then calls Remove to give way, gather or pop.
 * The swap hint spans several calls: outLine_ holds an outline borrowed from the pool, and hint_
 * holds the running scale steps. OnDespawn gives up both, so a piece that is used again starts
 * without an old hint.
 */
#include "match3/cells/pieces/Cell_NormalColor.h"

#include "engine/tween/Tween.h"
#include "level/EliminateManager.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/CellOutLine.h"
#include "match3/cells/CellOutLinePool.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_NormalColor> kRegistration(CellType::normal);

constexpr int kHintOutLineOrder = 10;
constexpr float kHintScale = 1.2f;
constexpr float kHintGrowSeconds = 0.21f;
constexpr float kHintHoldSeconds = 0.63f;
constexpr float kHintShrinkSeconds = 0.17f;

constexpr std::string_view kIncorrectSwapClips[] = {"IncorrectSwapUp", "IncorrectSwapRight", "IncorrectSwapDown",
                                                    "IncorrectSwapLeft"};

bool IsDirection(int dirId) {
  return dirId >= 0 && dirId < std::ssize(kIncorrectSwapClips);
}

}  // namespace

// Widens the base rule: the victory reward passes this piece by as well as hits on its neighbours.
bool Cell_NormalColor::Ignores(const EliminateReason& reason) const {
  return reason.IsAround() || reason.reasonType == EliminateReasonType::victory_reward;
}

void Cell_NormalColor::Remove(EliminateReasonType type, GridPosition selfPos) {
  // The hint's scale steps must not run on into the removal.
  hint_.Reset();
  if (type == EliminateReasonType::color_combine_match_comboPos) {
    ShowDieHighlight(type);
    GiveWay(selfPos);
  } else if (type == EliminateReasonType::color_combine_match) {
    ShowDieHighlight(type);
    Gather(selfPos);
  } else {
    Pop(type, selfPos, Layer::Default);
  }
  CellActions::AddScore(ScoreReason::Eliminate_Normal);
}

void Cell_NormalColor::OnDespawn() {
  ColorPiece::OnDespawn();
  hint_.Reset();
  HideOutLine();
}

void Cell_NormalColor::ClickAnim() {
  if (Pulse([this] { HideOutLine(); })) EliminateManager::Instance().PlayClickSound(Type());
}

void Cell_NormalColor::GenerateAnim() {
  if (skin) skin->PlayClip("GenerateProp");
}

void Cell_NormalColor::IncorrectSwapAnim(int dirId) {
  // The check keeps the array index within 0 to 3; another direction plays nothing.
  if (skin && IsDirection(dirId)) skin->PlayClip(kIncorrectSwapClips[dirId]);
}

void Cell_NormalColor::HintAnim(bool play, int dirId) {
  if (!play) return HideOutLine();
  if (!skin || !skin->transform || !IsSpawned()) return;
  // A repeated hint keeps the outline it has. A direction outside 0 to 3 shows the outline without
  // the nudge.
  if (!outLine_) outLine_ = CellOutLinePool::Instance().Spawn(Type(), color, skin->transform);
  if (IsDirection(dirId)) Nudge(dirId);
}

void Cell_NormalColor::Nudge(int dirId) {
  hint_.Reset();
  if (outLine_) outLine_->SetOrder(kHintOutLineOrder);
  skin->SetOrder(info.ScreenOrderLayer + 1);
  skin->PlayClip(fmt::format("HintDir{}", dirId));

  const Ref<Node> node = skin->transform;
  // Grows until 0.21 s, rests for 0.63 - 0.21 = 0.42 s, then shrinks from 0.63 s to 0.80 s. The
  // end puts back the drawing order that was raised above.
  Tween::Sequence(hint_)
      .Append(Tween::Scale(node, kHintScale, kHintGrowSeconds))
      .AppendInterval(kHintHoldSeconds - kHintGrowSeconds)
      .Append(Tween::Scale(node, 1, kHintShrinkSeconds))
      .OnComplete(Use(), [this] {
        skin->SetOrder(info.ScreenOrderLayer);
        HideOutLine();
      });
}

void Cell_NormalColor::HideOutLine() {
  // The member is emptied as the outline is handed over, so a second call cannot return the same
  // one twice.
  CellOutLinePool::Instance().Despawn(std::exchange(outLine_, nullptr));
}

}  // namespace Zorvik::Match3Core
