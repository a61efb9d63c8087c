// Which requests change an account, and what they are called on tickets and receipts. Both sides go by these tables.
#pragma once

#include <string_view>

namespace jichuan {

inline constexpr int kWriteKinds = 29;

// A write is covered by a ticket and raises `rev` by exactly one.
bool IsWrite(std::string_view op, std::string_view action);

// The category of a write, below kWriteKinds. Tickets store the number, so it never changes.
int WriteKind(std::string_view op, std::string_view action);

std::string_view WriteTitle(int kind);

}  // namespace jichuan
