#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "progress/recorders/RecorderType.h"

namespace Zorvik {

struct RecorderServerData {
  static constexpr ServerDataType kType = ServerDataType::recorder;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class RecorderManager final : public Singleton<RecorderManager> {
public:
  bool SetRecord(RecorderType type, int setCount, bool saveImmediate);
  void LevelVictoryHandle(int value);
  bool ResetRecorder(RecorderType type);
  void Init();
  void OnGameStart();
  void SaveServerData();
  void OnApplicationQuit();
  void Dispose();
  bool Record(RecorderType type, int addCount, bool saveImmediate);
  int GetCount(RecorderType type) const;
};

}  // namespace Zorvik
