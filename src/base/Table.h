#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

// Look-ups for indices that come from outside and may lie anywhere.
namespace jichuan {

template <class Table>
using RowOf = std::decay_t<decltype(*std::cbegin(std::declval<const Table&>()))>;

template <class Table>
constexpr bool HasIndex(const Table& table, std::int64_t index) {
    return index >= 0 && index < std::ssize(table);
}

// A copy of the row, or `fallback` outside the table.
template <class Table>
constexpr RowOf<Table> At(const Table& table, std::int64_t index, const RowOf<Table>& fallback = {}) {
    return HasIndex(table, index) ? table[index] : fallback;
}

// The nearest row of a table that is not empty.
template <class Table>
constexpr decltype(auto) AtClamped(const Table& table, std::int64_t index) {
    const std::int64_t last = std::ssize(table) - 1;
    return table[index < 0 ? 0 : index > last ? last : index];
}

}  // namespace jichuan
