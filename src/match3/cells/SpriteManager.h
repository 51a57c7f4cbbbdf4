#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/singleton/Singleton.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"
#include "match3/rules/goals/GoalType.h"

namespace Engine {
struct Clip;
struct Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace Zorvik::Match3Core {

/// Holds the two atlases of the board and the clips of its pieces, and knows how their pictures are named.
/// A stage or a count beyond what is drawn shows as the nearest one that is.
class SpriteManager final : public Singleton<SpriteManager> {
public:
  /// Loads the atlas that lasts for the run.
  void Init();
  /// Loads the level's atlas and the clips.
  void OnGameStart();
  void ReleaseAtlas1() const;
  /// Forgets what `OnGameStart` loaded.
  void Dispose();

  std::shared_ptr<Sprite> GetCellSprite(CellType type, ColorType color, int hp);
  /// A stone's last stage, by what is in it.
  std::shared_ptr<Sprite> GetCellSprite(CellType type, std::string_view data);
  std::shared_ptr<Sprite> GetTimerBombNumSprite(int num);
  std::shared_ptr<Sprite> GetPie1Sprite(int hp);
  std::shared_ptr<Sprite> GetTargetSprite(GoalType type);
  /// By its name, from either atlas. Null, and reported as missing, when neither has it.
  std::shared_ptr<Sprite> GetSprite(std::string_view name);

  /// What every animated skin can play.
  const std::vector<std::shared_ptr<Clip>>& Clips();

private:
  std::shared_ptr<SpriteAtlas> atlas_;
  std::shared_ptr<SpriteAtlas> levelAtlas_;
  std::vector<std::shared_ptr<Clip>> clips_;
};

}  // namespace Zorvik::Match3Core
