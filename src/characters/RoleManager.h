#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct AllRoleServerData {
  static constexpr ServerDataType kType = ServerDataType::role;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class RoleManager final : public Singleton<RoleManager> {
public:
  void SaveServerData();
  void Dispose();
};

}  // namespace Zorvik
