#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

/// Bad input or a broken contract. The message names the file and place where there is one.
class Error : public std::runtime_error {
public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}

  /// The system's reason (an `errno`) where the system refused a step; 0 for none. Copies keep it.
  int Code() const { return code_; }

protected:
  void SetCode(int code) { code_ = code; }

private:
  int code_ = 0;
};

}  // namespace Engine
