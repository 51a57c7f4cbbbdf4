#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "engine/routine/Routine.h"

namespace Zorvik {

struct AllRoleServerData {
  static constexpr ServerDataType kType = ServerDataType::role;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class RoleManager final : public Singleton<RoleManager> {
public:
  void Init();
  int CaculateInitRoleItemByChapterFrameCount(int bookId, int chapter);
  Routine InitRoleItemByChapter(int bookId, int chapter, std::function<void()> onStep);
  void SaveServerData();
  void Dispose();
};

}  // namespace Zorvik
