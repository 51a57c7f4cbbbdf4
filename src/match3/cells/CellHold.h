#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/base/Ref.h"

namespace Zorvik::Match3Core {

/// A weak handle to a cell that counts on it, for as long as it points there, among the cell's holds: a cell with
/// none stands in no grid. The board's layers list their cells with it, so that the pool can tell in constant time
/// that a cell coming back is off the board. `T` may be incomplete where it is only stored.
template <class T>
class CellHold {
public:
  CellHold() = default;
  CellHold(std::nullptr_t) {}
  CellHold(T& cell) : CellHold(&cell) {}
  CellHold(T* cell) : cell_(cell) { Take(); }
  CellHold(const Ref<T>& cell) : cell_(cell) { Take(); }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) CellHold(const Ref<U>& cell) : cell_(cell) { Take(); }
  CellHold(const CellHold& other) : cell_(other.cell_), holds_(other.cell_ ? other.holds_ : nullptr) {
    if (holds_) ++*holds_;
  }
  CellHold(CellHold&& other) noexcept
      : cell_(std::exchange(other.cell_, nullptr)), holds_(std::exchange(other.holds_, nullptr)) {}
  ~CellHold() { Release(); }

  CellHold& operator=(CellHold other) noexcept {
    std::swap(cell_, other.cell_);
    std::swap(holds_, other.holds_);
    return *this;
  }

  const Ref<T>& AsRef() const { return cell_; }
  operator const Ref<T>&() const { return cell_; }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<T*, U*>) operator Ref<U>() const { return cell_; }

  explicit operator bool() const { return static_cast<bool>(cell_); }
  T* operator->() const { return cell_.operator->(); }
  T& operator*() const { return *cell_; }
  T* Get() const { return cell_.Get(); }
  template <class U>
  Ref<U> As() const {
    return cell_.template As<U>();
  }

  bool operator==(const CellHold& other) const { return cell_ == other.cell_; }
  bool operator==(const Ref<T>& other) const { return cell_ == other; }
  bool operator==(std::nullptr_t) const { return !cell_; }

private:
  void Take() {
    if (T* const cell = cell_.Get()) {
      holds_ = &cell->holds_;
      ++*holds_;
    }
  }
  /// A cell that has ended counts nothing any more, and its memory may be gone.
  void Release() {
    if (holds_ && cell_) --*holds_;
    holds_ = nullptr;
  }

  Ref<T> cell_;
  int* holds_ = nullptr;
};

}  // namespace Zorvik::Match3Core
