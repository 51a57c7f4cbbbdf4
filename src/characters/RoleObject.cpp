/*
 * Keeps the state of one role apart from the model that shows it, so look, attributes and
 * temporary cloth can change before a model exists. Look changes reach the model through
 * ChangeItemAppearance, which does nothing until CreateItem has run; CreateItem then dresses the
 * new model from the stored state. A temporary cloth or the nude body is laid over a copy of the
 * saved look, which is why closing either can bring that look back. These changes and those to
 * attributes end by asking for the role record to be written.
 */
#include "characters/RoleObject.h"

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "core/save/DataManager.h"
#include "engine/ui/text/RichText.h"

namespace Zorvik {

namespace {

constexpr int kNoTempCloth = -1;
constexpr int kNudeCloth = 0;
constexpr int kPlayerRoleId = 1;
constexpr std::string_view kPlayerName = "me";

template <class Key>
OrderedMap<std::string, int> ByNumber(const OrderedMap<Key, int>& values) {
  OrderedMap<std::string, int> out;
  for (const auto& [key, value] : values) out[std::to_string(ToInt(key))] = value;
  return out;
}

template <class Key>
void ReadByNumber(const OrderedMap<std::string, int>& stored, OrderedMap<Key, int>& into) {
  for (const auto& [key, value] : stored) {
    // A key that is not a number is skipped. Entries are merged, so a position or attribute absent
    // from the stored map keeps the value it had.
    if (const auto number = ParseNumber<int>(key)) into[static_cast<Key>(*number)] = value;
  }
}

}  // namespace

void SaveRoleRecord() {
  DataManager::Instance().SaveDataByType(ServerDataType::role);
}

Look WithCloth(Look look, int cloth) {
  look[ApprearancePos::Cloth] = cloth;
  return look;
}

RoleObject::RoleObject(RoleData data) : m_data(std::move(data)) {
  m_apprearanceDic = {{ApprearancePos::Skin, 1}, {ApprearancePos::Hair, 1}, {ApprearancePos::Cloth, 1}};
  // A table value of 0 means no default. With defaultClothes 12 and defaultHair 0, the role starts
  // with skin 1, hair 1 and cloth 12.
  if (m_data.defaultClothes != 0) m_apprearanceDic[ApprearancePos::Cloth] = m_data.defaultClothes;
  if (m_data.defaultHair != 0) m_apprearanceDic[ApprearancePos::Hair] = m_data.defaultHair;
  if (m_data.id == kPlayerRoleId && m_data.name.empty()) m_data.name = kPlayerName;
}

RoleObject::~RoleObject() = default;

void RoleObject::CreateItem() {
  if (m_item) return;
  m_item = std::make_unique<RoleItem>(m_data, RoleManager::Instance().PoolObject());
  if (m_item->modelRoot) m_item->modelRoot->SetName(m_data.name);
  if (m_tempClothId == kNoTempCloth) {
    ChangeApprearance(m_apprearanceDic, true);
  } else {
    ShowTempCloth(m_tempClothId);
  }
  m_item->ShowOrHide(true);
}

void RoleObject::ShowOrHide(bool isShow) {
  if (m_item) m_item->ShowOrHide(isShow);
}

void RoleObject::ChangeApprearance(const Look& aDic, bool isUpdateObjData) {
  // The argument may be m_apprearanceDic itself, as in CloseTempCloth, so the loop walks a copy
  // and not the map it writes to.
  const Look look = aDic;
  if (isUpdateObjData) {
    for (const auto& [pos, type] : look) {
      // A position missing from the saved look is not added to it, yet it is still passed on to
      // the model.
      if (int* saved = m_apprearanceDic.Find(pos)) *saved = type;
    }
  }
  ChangeItemAppearance(look);
}

void RoleObject::ChangeItemAppearance(const Look& apprearanceDic) {
  if (m_item) m_item->ChangeApprearance(apprearanceDic, false);
}

void RoleObject::ShowTempCloth(int tempClothId) {
  m_tempClothId = tempClothId;
  ChangeItemAppearance(WithCloth(m_apprearanceDic, tempClothId));
  SaveRoleRecord();
}

void RoleObject::CloseTempCloth() {
  if (m_tempClothId == kNoTempCloth) return;
  ChangeApprearance(m_apprearanceDic, true);
  m_tempClothId = kNoTempCloth;
  SaveRoleRecord();
}

void RoleObject::ShowOrHideNudeBody(bool isVisible) {
  isShowNudeBody = isVisible;
  if (isVisible) {
    // Only the model gets cloth 0; the saved look keeps its own cloth for when the body is covered
    // again.
    ChangeItemAppearance(WithCloth(m_apprearanceDic, kNudeCloth));
  } else if (m_tempClothId != kNoTempCloth) {
    ShowTempCloth(m_tempClothId);
  } else {
    ChangeApprearance(m_apprearanceDic, true);
  }
  SaveRoleRecord();
}

void RoleObject::AddAttribute(RoleAttribute attributeId, int value) {
  m_attribute[attributeId] = m_attribute.ValueOr(attributeId, 0) + value;
  SaveRoleRecord();
}

void RoleObject::CopyItem(const RoleItem& roleItem) {
  m_apprearanceDic = roleItem.m_apprearanceDic;
  ChangeItemAppearance(m_apprearanceDic);
  RoleManager::Instance().SaveServerDataById(m_data.id);
}

RoleServerData RoleObject::MakeServerData(const Look& look) const {
  RoleServerData data;
  data.id = m_data.id;
  data.apprearanceDic = ByNumber(look);
  data.attributeDic = ByNumber(m_attribute);
  data.tempClothId = m_tempClothId;
  data.roleName = m_roleName;
  data.isShowNudeBody = isShowNudeBody;
  return data;
}

RoleServerData RoleObject::GetServerData() const {
  return MakeServerData(m_apprearanceDic);
}

RoleServerData RoleObject::GetMyItemServerData() const {
  return MakeServerData(m_item ? m_item->m_apprearanceDic : m_apprearanceDic);
}

void RoleObject::LoadServerData(const RoleServerData& serverData) {
  if (serverData.apprearanceDic) ReadByNumber(*serverData.apprearanceDic, m_apprearanceDic);
  if (serverData.attributeDic) ReadByNumber(*serverData.attributeDic, m_attribute);
  // A RoleServerData starts with 0 here, so 0 is turned into -1; otherwise CreateItem would put on
  // cloth 0 as a temporary cloth.
  m_tempClothId = serverData.tempClothId == 0 ? kNoTempCloth : serverData.tempClothId;
  m_roleName = serverData.roleName;
  isShowNudeBody = serverData.isShowNudeBody;
}

std::string RoleObject::ShownName() const {
  // Escaping happens only on the way out; m_roleName, which is what gets saved, stays as typed.
  return EscapeRichText(m_roleName.value_or(""));
}

void RoleObject::Dispose() {
  if (!m_item) return;
  m_item->Dispose();
  m_item.reset();
}

}  // namespace Zorvik
