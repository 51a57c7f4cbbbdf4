#pragma once

#include <optional>
#include <string>

#include "core/save/ServerDataType.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

/// One role's saved state. The maps are keyed by the position or attribute number in decimal.
struct RoleServerData {
  int id = 0;
  std::optional<OrderedMap<std::string, int>> apprearanceDic;
  std::optional<OrderedMap<std::string, int>> attributeDic;
  /// -1 for none; 0 reads as none too.
  int tempClothId = 0;
  std::optional<std::string> roleName;
  bool isShowNudeBody = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("apprearanceDic", apprearanceDic);
    ar("attributeDic", attributeDic);
    ar("tempClothId", tempClothId);
    ar("roleName", roleName);
    ar("isShowNudeBody", isShowNudeBody);
  }
};

/// The save record "role". Entries are replaced in place and never removed.
struct AllRoleServerData {
  static constexpr ServerDataType kType = ServerDataType::role;

  std::optional<OrderedMap<std::string, RoleServerData>> roleServerDataList;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("roleServerDataList", roleServerDataList);
  }
};

}  // namespace Zorvik
