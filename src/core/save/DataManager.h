#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/SaveFiles.h"
#include "core/save/SaveRecord.h"
#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

/// The save service: one record of each type in memory, and one file for each. A record type names its kind in `kType`.
/// Nothing is written before `LoadData` has read the files.
class DataManager final : public Singleton<DataManager> {
public:
  DataManager();
  ~DataManager() override;

  /// Reads every file, hands the records to their owners and sets up a first run.
  void LoadData();
  bool IsLoaded() const { return isLoaded_; }

  /// The reference holds for the run, across reloads too.
  template <class T>
  T& GetData() {
    return dynamic_cast<SaveRecordOf<T>&>(Record(T::kType)).value;
  }

  /// Unless `isDircSave`, the owner first copies its live state into the record.
  void SaveDataByType(ServerDataType type, bool isDircSave = false);
  /// While it lives, the writes of records other than `first` wait, and are made in their order when it ends: what
  /// happens along with a change of `first` is never on the disk before that change. The outermost one holds.
  class WritesAfter {
  public:
    explicit WritesAfter(ServerDataType first);
    ~WritesAfter();
    WritesAfter(const WritesAfter&) = delete;
    WritesAfter& operator=(const WritesAfter&) = delete;

  private:
    bool isHolding_;
  };

  /// Every record at once, but not the books' files.
  void SaveData();

  /// Empties every file; with `isReset`, goes on as on a first run.
  void ClearData(bool isReset);
  void Reset();

  /// Each book has a file of its own.
  template <class Book>
  Book GetBookServerDataById(int bookId) {
    SaveRecordOf<Book> record;
    const std::string name = BookFileName(bookId);
    files_.Read(name, record);
    if (files_.WasMissing(name)) files_.Restore(name, record);
    ReportLoss(name, std::nullopt);
    return std::move(record.value);
  }
  void WriteBookFile(int bookId, std::string_view json) { files_.Write(BookFileName(bookId), json); }

  static bool CheckLocalFile(std::string_view fileName);
  static void SaveGlobalDataByKey(std::string_view key, std::string_view value);
  static void SaveGlobalDataByKey(std::string_view key, int value) { SaveGlobalDataByKey(key, std::to_string(value)); }
  static std::string GetGlobalDataByKey(std::string_view key);

  /// The name of a book's file within the data folder.
  static std::string BookFileName(int bookId);

private:
  SaveRecord& Record(ServerDataType type);
  void InitData();
  /// The common record keeps the latest moment the clock has shown.
  static void StampLatestMoment();
  /// Logs a file still missing, which is `file` or a book's, where the others show a player who has played.
  void ReportLoss(const std::string& name, std::optional<ServerDataType> file) const;
  /// Whether any record file but `file` held anything, or was damaged, at the latest load.
  bool HoldsProgressBesides(std::optional<ServerDataType> file) const;
  /// Whether any file but those that a first run writes holds anything, or was damaged.
  bool HasPlayed() const;
  bool IsNew(ServerDataType type) const { return states_.at(type) == SaveFileState::New; }

  SaveFiles files_;
  std::map<ServerDataType, std::unique_ptr<SaveRecord>> dataDic_;
  /// How each file read at the latest load.
  std::map<ServerDataType, SaveFileState> states_;
  bool isLoaded_ = false;
  /// The record whose write goes first, while a `WritesAfter` lives, and the writes that wait for it.
  std::optional<ServerDataType> firstWrite_;
  std::vector<std::pair<ServerDataType, bool>> waitingWrites_;
};

}  // namespace Zorvik
