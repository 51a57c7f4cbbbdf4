#pragma once

#include "engine/scene/Node.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/cells/skins/SkeletonSkin.h"

namespace Zorvik::Match3Core {

class JellyBearCtrl final : public BaseLargeCellCtrl {
public:
  JellyBearCtrl() : BaseLargeCellCtrl(CellType::jelly_bear) {}

  void SetOriginScale(Vec3 scale) { originScale_ = scale; }

  Ref<Node> JellyBearObj;
  std::unique_ptr<SkeletonSkin> skin;
  bool IsHorizontal = true;

private:
  Vec3 originScale_{1};
};

}  // namespace Zorvik::Match3Core
