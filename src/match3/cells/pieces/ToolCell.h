#pragma once

#include <string_view>

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

class CellOutLine;
class SkeletonSkin;

/// A special piece as it stands on the board. It hands its hits to the `PropManager`, which fires it.
class ToolCell : public MiddleCell {
public:
  void SetInBoard(const Ref<Node>& parent) override;
  void InitSkin(CellType, ColorType, int) override { IdleAnim(); }
  void BeTriggered(EliminateReason reason, GridPosition selfPos) final;

  void ClickAnim() override;
  void IdleAnim() override;
  void GenerateAnim() override;
  void HintAnim(bool play, int dirId) override;
  void ShowOutline(bool show);
  /// A piece fires once: from now on it ignores every hit.
  void BeginFiring() { isFiring_ = true; }

protected:
  /// Its template, and the animations of that template's skeleton.
  struct Look {
    std::string_view templateName;
    std::string_view idle;
    std::string_view click = idle;
    std::string_view generate = idle;
  };

  ToolCell(const CellInfo& info, Look look) : MiddleCell(info), look_(look) {}

  /// Takes a hit that is aimed at it while the board is open.
  virtual void Hit(const EliminateReason& reason, GridPosition selfPos) = 0;
  /// A hit that takes the piece away without firing it, and so reaches it also while it fires.
  virtual bool RemovesUnfired(const EliminateReason&) const { return false; }
  void Die(GridPosition selfPos) override { LeaveAndRevealChild(selfPos); }
  void OnDespawn() override;

  /// Hits its label, and gives what ends the piece once it has fired. Only the first such end counts.
  std::function<void()> HandOver(const EliminateReason& reason, GridPosition selfPos);
  SkeletonSkin& Skeleton() const;
  void PlayThenIdle(std::string_view animation);
  /// Once, on a track above the idle loop.
  void PlayOverIdle(std::string_view animation);
  void CompleteAfter(float seconds, std::function<void()> onComplete);

private:
  Look look_;
  Ref<CellOutLine> outLine_;
  bool isFiring_ = false;
};

}  // namespace Zorvik::Match3Core
