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

  /// The empty text gives the defaults. On bad text it throws and stays as it was.
  virtual void Read(std::string_view json, std::string_view fileName) = 0;
  virtual std::string Write() const = 0;
};

template <class T>
struct SaveRecordOf final : SaveRecord {
  void Read(std::string_view json, std::string_view fileName) override {
    value = json.empty() ? T{} : Json::Read<T>(json, fileName);
  }
  std::string Write() const override { return Json::Write(value); }

  T value;
};

}  // namespace Zorvik
