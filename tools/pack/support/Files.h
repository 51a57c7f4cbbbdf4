#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Xml.h"

namespace Pack {

using Path = std::filesystem::path;
using Engine::Error;
using Engine::XmlElement;

std::string ReadFile(const Path& file);
XmlElement ReadXml(const Path& file);

/// Replaces the file in one step, so that no reader sees half of it, and makes its folders.
void WriteFile(const Path& file, std::string_view bytes);

/// The files in and below a folder, sorted; all of them when `extension` is empty. Hidden files are left out.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// A folder of its own that goes with this object.
class Scratch {
public:
  explicit Scratch(const Path& parent = std::filesystem::temp_directory_path());
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch();

  Path operator/(std::string_view name) const { return folder_ / name; }

private:
  Path folder_;
};

}  // namespace Pack
