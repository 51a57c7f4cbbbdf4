#pragma once

#include "core/Prelude.h"
#include "core/config/LookRecords.h"
#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// One card of the row of looks: its icon and name, lit while it is the chosen one.
class StoryShowItem {
public:
  StoryShowItem(const AppearanceInfoData& data, const Ref<Node>& trans, const Ref<Node>& parent, int index);

  void UpdateData(const AppearanceInfoData& data);
  void SetVisible(bool visible);
  void Select(int index);
  /// Once a look is confirmed the row takes no more taps.
  void SetInteractable(bool interactable);
  const AppearanceInfoData& Data() const { return m_data; }

private:
  Ref<Node> m_trans;
  Ref<Image> showItemIcon_;
  Ref<Node> showItemChooseBg_;
  Ref<Node> apprearanceDescBg_;
  Ref<Text> apprearanceDescText_;
  int m_index = 0;
  AppearanceInfoData m_data;
};

}  // namespace Zorvik::UI
