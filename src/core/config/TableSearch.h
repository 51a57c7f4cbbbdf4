#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

/// The rows that match, in table order.
template <class Key, class Row, class Predicate>
std::vector<Row> RowsWhere(const OrderedMap<Key, Row>& table, Predicate matches) {
  std::vector<Row> rows;
  for (const auto& [key, row] : table) {
    if (matches(row)) rows.push_back(row);
  }
  return rows;
}

/// A zeroed row when none matches.
template <class Key, class Row, class Predicate>
Row FirstRowWhere(const OrderedMap<Key, Row>& table, Predicate matches) {
  for (const auto& [key, row] : table) {
    if (matches(row)) return row;
  }
  return {};
}

}  // namespace Zorvik
