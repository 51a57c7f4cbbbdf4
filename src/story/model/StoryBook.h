#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik::StoryModel {

/// One book and the player's progress in it.
class StoryBook final : public Object {
public:
  void Play(int chapter, int paragraph, int nodeNumber);

  int currentChapter = 1;
  int currentParagraph = 0;
  int currentNodeNumber = 0;
  /// The nodes begun, by keys such as "2_30_40".
  OrderedMap<std::string, bool> nodeReadRecordDic;
  bool isRead = false;
};

}  // namespace Zorvik::StoryModel
