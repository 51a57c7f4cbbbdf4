#pragma once

#include <memory>
#include <optional>
#include <string>

#include "characters/ApprearancePos.h"
#include "characters/RoleServerData.h"
#include "core/config/RoleRecords.h"
#include "engine/base/Object.h"

namespace Zorvik {

class RoleItem;

/// A story character: its table row, the look the player chose, its attributes, a temporary cloth that a scene can
/// put over the look, the nude-body switch and the name the player gave it. Every change that must outlive the
/// registry goes into the save record at once.
class RoleObject final : public Object {
public:
  explicit RoleObject(RoleData data);
  ~RoleObject() override;

  /// Builds the main model once, dressed in the saved look or the temporary cloth.
  void CreateItem();
  void ShowOrHide(bool isShow);
  /// With `isUpdateObjData`, the positions that the saved look holds take the new values first.
  void ChangeApprearance(const Look& aDic, bool isUpdateObjData);
  void ShowTempCloth(int tempClothId);
  void CloseTempCloth();
  void ShowOrHideNudeBody(bool isVisible);
  void AddAttribute(RoleAttribute attributeId, int value);
  /// Takes the model's look as the saved look, and puts the role into the in-memory record without writing it.
  void CopyItem(const RoleItem& roleItem);

  RoleServerData GetServerData() const;
  /// As `GetServerData`, with the look that the main model shows.
  RoleServerData GetMyItemServerData() const;
  void LoadServerData(const RoleServerData& serverData);

  /// The name the player gave it, ready to go into any label or line: what was typed is shown as it stands and is
  /// never read as markup. Empty when it has none.
  std::string ShownName() const;

  /// Releases the main model.
  void Dispose();

  /// Null until `CreateItem`.
  RoleItem* Item() const { return m_item.get(); }

  RoleData m_data;
  std::unique_ptr<RoleItem> m_item;
  Look m_apprearanceDic;
  OrderedMap<RoleAttribute, int> m_attribute;
  int m_tempClothId = -1;
  std::optional<std::string> m_roleName;
  bool isShowNudeBody = false;

private:
  void ChangeItemAppearance(const Look& apprearanceDic);
  RoleServerData MakeServerData(const Look& look) const;
};

/// The look with another cloth.
Look WithCloth(Look look, int cloth);

/// Writes the role record, after the registry has copied its roles into it.
void SaveRoleRecord();

}  // namespace Zorvik
