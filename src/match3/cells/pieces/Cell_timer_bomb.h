#pragma once

#include <optional>

#include "match3/cells/pieces/ColorPiece.h"

namespace Engine {
class Animator;
}

namespace Zorvik::Match3Core {

/// A piece that counts the moves down, and fails the level when it runs out.
class Cell_timer_bomb final : public ColorPiece {
public:
  static constexpr int kNotCounting = -1;

  explicit Cell_timer_bomb(const CellInfo& info);

  int CountDown() const { return countDown_; }
  /// Changes the count and the ticking, but not the number that shows. Below 4, not counting included, it warns.
  void SetCountDown(int count);
  void SetCoundDownSprite(int num);
  /// It is on the board, and no oil covers it.
  bool CheckCanCountDown() const;
  /// Searches the board for it.
  std::optional<GridPosition> GetCurPos() const;

  void SetInBoard(const Ref<Node>& parent) override;
  void DieAnim(EliminateReasonType type, std::function<void()> onComplete) override;

private:
  void Remove(EliminateReasonType type, GridPosition selfPos) override;
  void OnDespawn() override;

  void ChangeCountDownNum();
  void ContinueGame();
  void TimeOutHandle();

  int countDown_ = kNotCounting;
  Ref<SpriteRenderer> number_;
  Ref<Animator> animator_;
};

}  // namespace Zorvik::Match3Core
