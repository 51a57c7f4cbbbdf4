#pragma once

#include "core/singleton/Singleton.h"
#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core {

/// Holds the level last loaded. Building and playing change the data, so every play loads its file anew.
class LevelLoader final : public Singleton<LevelLoader>, public LevelData {
public:
  /// A board to be looked at may be one on which no swap could ever match, such as a single cell.
  enum class Use { Play, Look };

  /// False when the file is missing or refused: the reason is logged, and the level loaded before stays whole.
  /// The caller then tells the player, and starts and spends nothing.
  [[nodiscard]] bool CreateMap(int levelnum, Use use = Use::Play);
  /// Loads the present level again.
  [[nodiscard]] bool GetLevelData() { return CreateMap(level); }

  /// Forgets which boosters were chosen.
  void InitUseProp();

  /// How many start pieces the chosen boosters bring, by key: 0 line, 1 bomb, 2 colour bomb.
  OrderedMap<int, int> usePropDic = {{0, 0}, {1, 0}, {2, 0}};
};

}  // namespace Zorvik::Match3Core
