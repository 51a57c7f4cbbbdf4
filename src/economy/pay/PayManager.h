#pragma once

#include <string_view>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct PayNodeServerData {
  static constexpr ServerDataType kType = ServerDataType::pay;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class PayManager final : public Singleton<PayManager> {
public:
  void LoadServerData();
  void SaveServerData();
  bool IsPayNode(std::string_view payPoint) const;

  int payCount = 0;
};

}  // namespace Zorvik
