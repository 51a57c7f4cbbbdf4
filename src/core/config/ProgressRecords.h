#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

ENGINE_ENUM(TaskGenre, Story = 1, Elimate, Tool, Pay);

/// A row of "task".
struct TaskData {
  int id = 0;
  TaskGenre genre{};
  std::string type;
  std::string contentPre;
  int count = 0;
  std::string contentSuf;
  std::string target;  ///< The name of a `TaskTarget`.
  std::string assets;
  int rewardId = 0;
  int rewardCount = 0;
  bool isIconShow = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("genre", genre);
    ar("type", type);
    ar("contentPre", contentPre);
    ar("count", count);
    ar("contentSuf", contentSuf);
    ar("target", target);
    ar("assets", assets);
    ar("rewardId", rewardId);
    ar("rewardCount", rewardCount);
    ar("isIconShow", isIconShow);
  }
};

/// A row of "achievement". `num` and `reward` hold one entry, or one for each level parted by "|".
struct AchievementData {
  int id = 0;
  int maxpuzzle = 0;  ///< The number of levels.
  std::string content;
  std::string num;
  std::string reward;  ///< An entry is "item#count".

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("maxpuzzle", maxpuzzle);
    ar("content", content);
    ar("num", num);
    ar("reward", reward);
  }
};

/// A row of "hard_level".
struct EliminateLevelData {
  int level = 0;
  int type = 0;
  int giftID = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("level", level);
    ar("type", type);
    ar("giftID", giftID);
  }
};

}  // namespace Zorvik
