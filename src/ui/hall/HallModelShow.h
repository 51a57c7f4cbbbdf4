#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"

namespace Zorvik {
class RoleItem;
}

namespace Zorvik::UI {

/// The testers' row of story characters over the hall: one model for each skeleton, however many roles share it.
/// The models are spares of the role registry, so the roles' own models never leave it with the hall.
class HallModelShow {
public:
  /// Makes, half a second apart, the models of the skeletons not shown yet, then lines up all of them.
  Routine ShowAll(Ref<Node> parent);
  /// Gives every model back to the registry.
  void Clear();

  const std::vector<Ref<RoleItem>>& Models() const { return showModelObjs_; }

private:
  void LineUp() const;

  /// The skeletons shown so far, by resource path.
  std::set<std::string> shownPaths_;
  std::vector<Ref<RoleItem>> showModelObjs_;
};

}  // namespace Zorvik::UI
