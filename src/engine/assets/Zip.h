#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace Engine {

/// A zip archive open for reading, from any thread. Every fault is an `Error` that starts with the archive's name.
class Zip {
public:
  explicit Zip(std::string file);
  Zip(std::string name, std::string bytes);

  const std::string& Name() const { return name_; }
  std::string Comment() const;
  std::vector<std::string> Paths() const;
  /// The first `limit` bytes at most of the entry at that place in `Paths()`.
  std::string Read(std::size_t index, std::size_t limit) const;

private:
  std::string name_;
  std::string bytes_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  mutable std::mutex mutex_;
};

}  // namespace Engine
