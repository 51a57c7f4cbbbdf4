#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct HeartServerData {
  static constexpr ServerDataType kType = ServerDataType::heart;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class HeartManager final : public Singleton<HeartManager> {
public:
  void Init();
  void LoadServerData();
  void SaveServerData();
  void FirstLoginHandle();
  void Reset();
  void OpenOrCloseTimer(bool isOpen);
};

}  // namespace Zorvik
