#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

ENGINE_ENUM(ScoreReason, None, Eliminate_Normal, Trigger_Col, Trigger_Row, Trigger_Butterfly, Trigger_Bomb, Same_Normal,
            Col_Row, ColRow_Bomb, Bomb_Bomb, Same_Prop, Obstacle_Normal, Obstacle_Hard, Obstacle_Big,
            Collect_Collection);

/// One row of the score scheme.
struct ScoreItem {
  int id = 0;
  std::string name;
  int score = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("Id", id);
    ar("Name", name);
    ar("Score", score);
  }
};

/// A tuning aid. In the score build it adds up points and reports each turn to a file; otherwise it does nothing.
class ScoreManager final : public LevelObject {
public:
  ScoreManager();
  /// When open, throws unless the scheme can be read.
  explicit ScoreManager(bool isOpen);

  void AddScore(ScoreReason reason);
  int Score() const { return score_; }

  // A reason that the scheme lacks is logged, and gives 0 or the empty text.
  int GetSchemeScore(ScoreReason reason) const { return FindItem(reason).score; }
  std::string GetSchemeStr(ScoreReason reason) const { return FindItem(reason).name; }

  static int ValidGridCnt();
  /// The grids with a plain piece that could be swapped now.
  static int CanOperateGridCnt();

private:
  void LoadConfig();
  ScoreItem FindItem(ScoreReason reason) const;
  void EndTurn();
  std::string FormatScore() const;

  const bool isOpen_;
  std::map<ScoreReason, ScoreItem> scheme_;
  std::vector<ScoreReason> turnReasons_;
  int turnScore_ = 0;
  int score_ = 0;
};

}  // namespace Zorvik::Match3Core
