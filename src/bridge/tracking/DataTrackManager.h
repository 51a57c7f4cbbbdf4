#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct DataTrackServerData {
  static constexpr ServerDataType kType = ServerDataType::dataTrack;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class DataTrackManager final : public Singleton<DataTrackManager> {
public:
  void LoadServerData();
  void SaveServerData();
};

}  // namespace Zorvik
