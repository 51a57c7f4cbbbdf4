/*
 * Reaches the four numbered option texts and parameters of a script node by index. Each accessor
 * checks the index with IsOption and then picks the field through OptionField; a bad index gives
 * an empty string from the const ones and an error from those that can write.
 */
#include "story/model/BookNodeData.h"

#include "engine/base/Error.h"

namespace Zorvik::StoryModel {
namespace {

// The const accessors return a reference to it, so it must outlive their calls.
const std::string kNone;

// Data is deduced as const or not, so one switch serves reading and writing. The default case
// stands for 4, which holds only because the callers check the index first.
template <class Data>
auto& OptionField(Data& data, auto field1, auto field2, auto field3, auto field4, int index) {
  switch (index) {
    case 1: return data.*field1;
    case 2: return data.*field2;
    case 3: return data.*field3;
    default: return data.*field4;
  }
}

bool IsOption(int index) {
  return index >= 1 && index <= kOptionCount;
}

}  // namespace

const std::string& BookNodeData::OptionText(int index) const {
  if (!IsOption(index)) return kNone;
  return OptionField(*this, &BookNodeData::optionText1, &BookNodeData::optionText2, &BookNodeData::optionText3,
                     &BookNodeData::optionText4, index);
}

const std::string& BookNodeData::OptionParams(int index) const {
  if (!IsOption(index)) return kNone;
  return OptionField(*this, &BookNodeData::optionParams1, &BookNodeData::optionParams2, &BookNodeData::optionParams3,
                     &BookNodeData::optionParams4, index);
}

std::string& BookNodeData::OptionParams(int index) {
  if (!IsOption(index)) throw Error("there is no option {}", index);
  return OptionField(*this, &BookNodeData::optionParams1, &BookNodeData::optionParams2, &BookNodeData::optionParams3,
                     &BookNodeData::optionParams4, index);
}

}  // namespace Zorvik::StoryModel

namespace Zorvik::StoryModel {

std::string& BookNodeData::OptionText(int index) {
  if (!IsOption(index)) throw Error("there is no option {}", index);
  return OptionField(*this, &BookNodeData::optionText1, &BookNodeData::optionText2, &BookNodeData::optionText3,
                     &BookNodeData::optionText4, index);
}

}  // namespace Zorvik::StoryModel
