#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "progress/achievements/AchievementTarget.h"

namespace Zorvik {

class AchievementItemResult;

ENGINE_ENUM(AchievementState, Unfinished, AcceptPrize, LevelMax);

struct AchievementItemServerData {
  int Id = 0;
  AchievementState State = AchievementState::Unfinished;
  int CurLevel = 0;
  int CurNum = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("Id", Id);
    ar("State", State);
    ar("CurLevel", CurLevel);
    ar("CurNum", CurNum);
  }
};

struct AchievementServerData {
  static constexpr ServerDataType kType = ServerDataType::achievement;

  OrderedMap<std::string, AchievementItemServerData> AchievementItemDataDict;
  int CurStarCnt = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("AchievementItemDataDict", AchievementItemDataDict);
    ar("CurStarCnt", CurStarCnt);
  }
};

/// One achievement: its row's levels and rewards, and how far the player has come.
struct AchievementItemModel {
  int Id = 0;
  AchievementState State = AchievementState::Unfinished;
  int CurLevel = 0;
  int CurNum = 0;
  std::string mContent;
  int mMaxLevel = 0;
  std::vector<int> mNumLst;
  std::vector<int> mRewardIdLst;
  std::vector<int> mRewardCntLst;

  /// Reads the row; false, with the fault logged, for a row that gives no levels.
  bool Parse(int id);
  /// The current level's target; after the last level the last one stays.
  int Num() const;
  float Progress() const;
  std::string Content() const;
  int CurRewardId() const;
  int CurRewardCnt() const;
};

/// Long-running goals with levels, their claims and the stars they give. Every change is written at once.
class AchievementManager final : public Singleton<AchievementManager> {
public:
  /// The three that nothing lasting feeds.
  static bool CheckValid(AchievementTarget target);
  static bool CheckValid(int id) { return CheckValid(static_cast<AchievementTarget>(id)); }

  void Init();
  void Dispose();
  void LoadServerData();
  void SaveServerData();
  void SaveServerDataImmediate();

  void AddNum(int id, int add);
  void AddNum(AchievementTarget target, int add);
  void SetNum(int id, int num);
  void SetNum(AchievementTarget target, int num);
  int GetNum(int id) const;
  int GetNum(AchievementTarget target) const { return GetNum(ToInt(target)); }

  /// Grants the current level's reward and moves on; false unless it can be claimed.
  bool TryGetReward(int id);
  void AddStar(int add);

  bool Open() const { return open_; }
  int CurStarCnt() const { return curStarCnt_; }
  int MaxStarCnt() const { return maxStarCnt_; }
  const OrderedMap<int, AchievementItemModel>& Models() const { return models_; }
  const AchievementItemModel* Find(int id) const { return models_.Find(id); }
  /// Told of every change of an achievement, and of the stars with id 0.
  void SetListener(std::function<void(int id)> listener) { listener_ = std::move(listener); }
  /// The achievements that became claimable outside the hall, each once.
  const std::deque<int>& ResultQueue() const { return resultQueue_; }
  /// Shows a card for each of them in turn; `onComplete` follows the last. An empty queue shows nothing.
  void AchievementResultHandle(std::function<void()> onComplete);

private:
  static constexpr std::string_view kRewardClaim = "achievement_";

  /// Queues a card for an achievement that became claimable outside the hall, once.
  void EnqueueAchievementResult(int id);

  /// The key under which a reward notes its claim until the achievement's record holds it.
  static std::string RewardClaim(int id, int level);
  /// Moves on from a claimed level, and saves.
  void MarkRewardGot(int id, AchievementItemModel& model);
  /// Marks the rewards that were granted and never marked, as a kill between the two leaves them.
  void FinishRewardClaims();
  void ChangeNum(int id, int num);
  void EnterAcceptPrize(AchievementItemModel& model);
  void Notify(int id) const;
  void BuildFirstRun();
  void PlayNextResult();

  bool open_ = true;
  bool hasInit_ = false;
  OrderedMap<int, AchievementItemModel> models_;
  int curStarCnt_ = 0;
  int maxStarCnt_ = 0;
  std::deque<int> resultQueue_;
  std::function<void(int)> listener_;
  std::vector<std::shared_ptr<AchievementItemResult>> results_;
  int resultTotal_ = 0;
  int resultDone_ = 0;
  std::function<void()> resultComplete_;
  Scope events_;
};

}  // namespace Zorvik
