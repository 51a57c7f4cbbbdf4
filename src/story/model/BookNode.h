#pragma once

#include "story/model/OptionType.h"

namespace Zorvik::StoryModel {

class BookNode {
public:
  OptionType GetOptionType() const;
};

}  // namespace Zorvik::StoryModel
