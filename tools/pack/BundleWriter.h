#pragma once

#include "pack/Output.h"

namespace Pack {

/// Leaves the file alone when it holds these entries already.
void WriteBundle(const Path& file, const std::map<std::string, Output::Content>& entries);

}  // namespace Pack
