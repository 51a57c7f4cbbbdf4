#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "core/timer/ClockSet.h"
#include "engine/base/OrderedMap.h"
#include "progress/recorders/Recorder.h"

namespace Zorvik {

enum class Item : int;
namespace Match3Core {
struct GoalMessage;
}

/// The counts by the decimal number of their type. Absent until the first recorder loads.
struct RecorderServerData {
  static constexpr ServerDataType kType = ServerDataType::recorder;

  std::optional<OrderedMap<std::string, Zorvik::RecorderData>> RecorderData;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("RecorderData", RecorderData);
  }
};

/// The registry of counted player actions: one recorder for each type but `None`, the feeds from the bus, the resets
/// of a level and the recorder file. Between `Dispose` and the next `Init` no type has a recorder.
class RecorderManager final : public Singleton<RecorderManager> {
public:
  void Init();
  void Dispose();

  /// False for a type without a recorder.
  bool Record(RecorderType type, int addCount, bool saveImmediate);
  bool SetRecord(RecorderType type, int setCount, bool saveImmediate);
  /// To 0, with no reaction and nothing saved.
  bool ResetRecorder(RecorderType type);
  int GetCount(RecorderType type);
  Recorder* GetRecorder(RecorderType type) { return recordDict_.Find(type); }
  bool SaveRecorder(RecorderType type);
  bool LoadRecorder(RecorderType type);

  /// Copies every count into the save record, without writing the file.
  void SaveServerData();
  void LoadServerData() {}
  void SaveDataImmediate();
  /// The daily counts keep their day when the clock is set.
  void ShiftMoments(const ClockSet& set);

  /// When a level's board is built.
  void OnGameStart();
  /// The boosters taken into the level from its start window.
  void RecordBoosterProps(const std::vector<Item>& boosterPropIdLst);
  /// Before the victory is announced, so that the moves left count.
  void LevelVictoryHandle(int value);
  /// At the application's end; the file is written too, or the counts since the last write would be lost.
  void OnApplicationQuit();
  void OnAppExit() { OnApplicationQuit(); }

private:
  void InitRecorders();
  void RegisterEvent();
  void UnregisterEvent();
  void ResetRecorderEveryLevel();
  void LevelFailOrQuitHandle();
  void LevelEndHandle(bool success);
  void CellBeCollect(const Match3Core::GoalMessage& msg);

  OrderedMap<RecorderType, Recorder> recordDict_;
  Scope feeds_;
  bool hasFeeds_ = false;
  Subscription collectCellTypeEvent_;
};

}  // namespace Zorvik
