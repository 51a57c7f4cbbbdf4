#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/config/ProgressRecords.h"
#include "progress/tasks/TaskTarget.h"

namespace Zorvik {

// Every task lasts a day; a week is never asked for.
ENGINE_ENUM(TaskType, Week, Day);

/// The saved form of one task.
struct DailyTaskData {
  int id = 0;
  TaskGenre genre{};
  bool hasCompeleted = false;
  bool hasGottenPrize = false;
  std::int64_t vaildTime = 0;
  int alreadyCount = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("genre", genre);
    ar("hasCompeleted", hasCompeleted);
    ar("hasGottenPrize", hasGottenPrize);
    ar("vaildTime", vaildTime);
    ar("alreadyCount", alreadyCount);
  }

  /// For the log: as the live task's.
  std::string ToString() const;
};

/// The live state of one task. A negative `VaildTime` marks it expired: it takes no progress and cannot be claimed.
struct DailyTask {
  static constexpr int kUnloadedId = std::numeric_limits<int>::max();

  TaskType Type = TaskType::Day;
  int Id = kUnloadedId;
  TaskGenre Genre{};
  bool HasCompeleted = false;
  bool HasGottenPrize = false;
  std::int64_t VaildTime = 0;
  int AlreadyCount = 0;

  /// From the task's row; `None` for a row whose target is no target's name.
  TaskTarget TargetType() const;
  /// The amount to reach, from the task's row.
  int Need() const;

  void Load(const DailyTaskData& data);
  void Save(DailyTaskData& data) const;
  std::string ToString() const;
};

/// Binds one task to its entry in the save record, under the task's id as decimal text.
class DailyTaskHandler {
public:
  /// Binds the task stored under the key.
  explicit DailyTaskHandler(std::string saveKey);
  /// Stores the record under the key unless one is there, and binds the stored one.
  DailyTaskHandler(std::string saveKey, const DailyTaskData& record);

  /// Empty until loaded and after `Dispose`.
  DailyTask* Data() { return data_ ? &*data_ : nullptr; }
  const DailyTask* Data() const { return data_ ? &*data_ : nullptr; }
  const std::string& SaveKey() const { return saveKey_; }

  /// Writes itself back and lets go of its task.
  void Dispose();
  /// Progress; completion plays its sound and raises the claim dot.
  void AddTargetCount(int addCount);
  void Save() const;
  void Load();
  /// Logs the task's state.
  void DebugForTest() const;

private:
  std::string saveKey_;
  std::optional<DailyTask> data_;
};

}  // namespace Zorvik
