#pragma once

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/base/Ref.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Engine {
class Node;
}

namespace Zorvik::Match3Core {

class CellOutLine;

/// Keeps the outlines of plain pieces by colour, and those of special pieces by kind.
class CellOutLinePool final : public Singleton<CellOutLinePool> {
public:
  /// Begins a level.
  void Init();
  /// Empty for a plain piece without a colour, and after `Dispose`.
  Ref<CellOutLine> Spawn(CellType cellType, ColorType color, const Ref<Node>& parent);
  /// An empty or destroyed one is ignored.
  void Despawn(const Ref<CellOutLine>& outLine);
  /// Destroys every outline, those being shown too.
  void Dispose();

private:
  using Key = std::pair<CellType, ColorType>;

  static Key KeyOf(CellType cellType, ColorType color);
  void Add(Key key);

  Ref<Node> root_;
  std::vector<Ref<CellOutLine>> all_;
  std::map<Key, std::deque<Ref<CellOutLine>>> free_;
};

}  // namespace Zorvik::Match3Core
