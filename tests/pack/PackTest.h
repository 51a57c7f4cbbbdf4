#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Files.h"
#include "support/engine/EngineTest.h"

namespace Engine {

/// Runs zorvik-pack on content that the test writes, and lets the engine read the result.
class PackTest : public EngineTest {
protected:
  void TearDown() override;

  Files::Path PathOf(std::string_view relative) const { return folder_.GetPath() / relative; }
  void Write(std::string_view contentFile, std::string_view text) const;
  /// Gives the errors, and opens every bundle.
  std::string Pack() const;

private:
  Files::TemporaryFolder folder_;
};

}  // namespace Engine
