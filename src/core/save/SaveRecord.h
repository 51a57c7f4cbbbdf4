#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Zorvik {

/// A save record of any type, as the save service sees it.
class SaveRecord {
public:
  virtual ~SaveRecord() = default;

  /// Takes what reads of `json`: a value that does not is taken from `older`, an older copy of the file, where that
  /// has it, or else left at its default, and adds a line to `mends`. Null gives the defaults.
  virtual void Read(const JsonValue& json, std::string_view fileName, JsonMends& mends,
                    const JsonValue* older = nullptr) = 0;
  virtual std::string Write() const = 0;
  /// Holds no more than a new record does.
  virtual bool IsNew() const = 0;
};

template <class T>
struct SaveRecordOf final : SaveRecord {
  void Read(const JsonValue& json, std::string_view fileName, JsonMends& mends,
            const JsonValue* older = nullptr) override {
    value = Json::FromValueLeniently<T>(json, fileName, mends, older);
  }
  std::string Write() const override { return Json::Write(value); }
  bool IsNew() const override { return Write() == Json::Write(T{}); }

  T value;
};

}  // namespace Zorvik
