#pragma once

#include <functional>
#include <string_view>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct LevelGiftServerData {
  static constexpr ServerDataType kType = ServerDataType::levelGift;

  int giftGetNumber = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("giftGetNumber", giftGetNumber);
  }
};

/// Every tenth puzzle earns a gift box. Counts the boxes opened, and from the level about to be played tells how far
/// the next one is and how many are waiting.
class LevelGiftManager final : public Singleton<LevelGiftManager> {
public:
  static constexpr int kIntervalLevelNum = 10;
  static constexpr int kGiftId = 103;

  void LoadServer();
  void SaveServerData();
  void SaveServerDataImmediate();

  int GetNotOpenGiftNum() const { return WaitingAt(PrepareLevel()); }
  /// From 0 to 1; 1 while a gift is waiting.
  float GetGiftProgress() const { return ProgressAt(PrepareLevel()); }
  int GetRemandLevelNum() const { return RemainingAt(PrepareLevel()); }
  /// The same for a given level about to be played.
  int WaitingAt(int level) const;
  float ProgressAt(int level) const;
  int RemainingAt(int level) const;
  /// The level whose win opens the next gift.
  int GetNextLevelNum() const { return kIntervalLevelNum * (curGetNum_ + 1); }
  float GetLastGiftProgress() const { return lastGiftProgress_; }
  void SetLastGiftProgress() { lastGiftProgress_ = GetGiftProgress(); }
  /// Counts one waiting gift as opened, and saves, after `grant` has granted it with a note of the opening: a kill
  /// before the count reaches the file leaves it to the next start. Without one waiting it changes nothing.
  void OpenGift(const std::function<void()>& grant = {}) { OpenGiftAt(PrepareLevel(), grant); }
  void OpenGiftAt(int level, const std::function<void()>& grant = {});
  int CurGetNum() const { return curGetNum_; }

private:
  static constexpr std::string_view kOpeningClaim = "levelGift_";

  static int PrepareLevel();
  /// Counts the gifts that were granted and never counted.
  void FinishOpenings();

  float lastGiftProgress_ = 0;
  int curGetNum_ = 0;
};

}  // namespace Zorvik
