/*
 * Reads, writes and lists files, and provides scratch folders that are removed with their object.
 * `WriteFile` builds on `Scratch`: the bytes go into a new file there, which then takes the
 * target's name.
 */
#include "pack/support/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/assets/AssetSource.h"

namespace Pack {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
  return Engine::AssetSource::FromFile({}, file).Bytes();
}

XmlElement ReadXml(const Path& file) {
  return XmlElement::Parse(ReadFile(file), file.string());
}

void WriteFile(const Path& file, std::string_view bytes) {
  // Beside the target, because a rename is a single step only within one file system.
  const Scratch scratch(file.parent_path());
  std::ofstream stream(scratch / "new", std::ios::binary);
  stream << bytes;
  // Closed before the check, since some write errors show only when the buffer is flushed.
  stream.close();
  if (!stream) throw Error("{}: cannot be written", file.string());
  fs::rename(scratch / "new", file);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const Path& path = entry.path();
    if (!entry.is_regular_file() || path.filename().string().starts_with('.')) continue;
    if (extension.empty() || path.extension() == extension) files.push_back(path);
  }
  // Directories are listed in no fixed order.
  std::ranges::sort(files);
  return files;
}

Scratch::Scratch(const Path& parent) {
  create_directories(parent);
  std::string name = parent / "zorvik-pack-XXXXXX";
  // `mkdtemp` writes the name it chose over the X's, so it needs a string it may change.
  if (!mkdtemp(name.data())) throw Error("{}: cannot be written to", parent.string());
  folder_ = name;
}

Scratch::~Scratch() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of a destructor.
  remove_all(folder_, ignored);
}

}  // namespace Pack
