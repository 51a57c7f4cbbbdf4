/*
 * Fills the wardrobe's list with one position's look cards and records which look is chosen there.
 * Cards are made once per look id and kept, so a tab switch toggles them instead of building them
 * again. Opening a tab clicks the selected card, then scrolls to it at the end of the frame.
 */
#include <algorithm>

#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/GarderobeView.h"
#include "characters/wardrobe/ShowItemInfo.h"
#include "core/config/ConfigManager.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayout.h"

namespace Zorvik {

void GarderobeView::showAppearanceScrollItem(int ap) {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  const auto looks = wardrobe.GetAppearanceDataByPos(wardrobe.curRoleName, static_cast<ApprearancePos>(ap));
  for (const AppearanceInfoData& look : looks) {
    if (allAppearances.contains(look.id)) continue;
    allAppearances[look.id] =
        std::make_unique<ShowItemInfo>(showItemsInfo, showAppearanceScrollContent, look, wardrobe.curRoleName);
  }
  const int* chosen = wardrobe.lastChoosedItemIndexDic.Find(ap);
  const int* worn = wardrobe.originalAppearanceData.Find(ap);
  // The latest choice at this position wins over the look recorded as worn, and 0 is the fallback.
  const int selected = chosen ? *chosen : worn ? *worn : 0;
  std::vector<ShowItemInfo*> shown;
  for (const auto& [id, card] : allAppearances) {
    const AppearanceInfoData row = ConfigManager::Instance().GetAppearanceInfoData(id);
    const bool belongs = card->roleName == wardrobe.curRoleName && row.position == ap;
    card->SetActive(belongs);
    if (belongs && id == selected) shown.push_back(card.get());
  }
  // Clicked only after the loop has set every card's state, so a click's effects find the list
  // already switched.
  for (ShowItemInfo* card : shown) card->OnItemClick(ConfigManager::Instance().GetAppearanceInfoData(card->id));
  StartRoutine(*this, AutoLocateScrollPos([this, ap] { LocateChosenCard(ap); }));
}

Routine GarderobeView::AutoLocateScrollPos(std::function<void()> OnComplete) {
  co_await EndOfFrame{};
  if (OnComplete) std::exchange(OnComplete, nullptr)();
}

void GarderobeView::LocateChosenCard(int ap) {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  ScrollRect* scroll = showAppearanceArea->Get<ScrollRect>();
  const auto* grid = showAppearanceScrollContent->Get<GridLayout>();
  const int* chosen = wardrobe.lastChoosedItemIndexDic.Find(ap);
  if (!scroll || !grid || !chosen) return;
  const auto looks = wardrobe.GetAppearanceDataByPos(wardrobe.curRoleName, static_cast<ApprearancePos>(ap));
  const auto at = std::ranges::find(looks, *chosen, &AppearanceInfoData::id);
  if (at == looks.end()) return;
  // The cards stand in rows, so the chosen card's row is brought into view, from the top.
  const float range =
      showAppearanceScrollContent->Rect().Size().y - showAppearanceScrollContent->Parent()->Rect().Size().y;
  // A list that fits its viewport needs no scrolling, and a range of 0 would be a divisor below.
  if (range <= 0) return;
  const Vec2 step = grid->CellSize() + grid->Spacing();
  // The last column has no spacing after it, so one is added: width 620, cells 200 and spacing 10
  // give 630 / 210 = 3 columns.
  const int columns =
      std::max(static_cast<int>((showAppearanceScrollContent->Rect().Size().x + grid->Spacing().x) / step.x), 1);
  const int row = static_cast<int>(at - looks.begin()) / columns;
  // The look at index 7 in 3 columns stands in row 2; with a step of 200 and a range of 1000 the
  // position is 1 - 400 / 1000 = 0.6. The clamp stops late rows at the list's end.
  scroll->SetVerticalNormalizedPosition(Clamp01(1 - step.y * static_cast<float>(row) / range));
}

void GarderobeView::OnItemChoose(const AppearanceInfoData& aid) {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  wardrobe.lastChoosedItemIndexDic[aid.position] = aid.id;
  RefreshSaveButtons();
}

}  // namespace Zorvik
