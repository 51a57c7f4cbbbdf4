/*
 * Reaches the common record inside DataManager; changes made through the reference stay in memory
 * until a save.
 */
#include "core/save/CommonServerData.h"

#include "core/save/DataManager.h"

namespace Zorvik {

CommonServerData& CommonData() {
  return DataManager::Instance().GetData<CommonServerData>();
}

void SaveCommonData() {
  DataManager::Instance().SaveDataByType(ServerDataType::common);
}

}  // namespace Zorvik
