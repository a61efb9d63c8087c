// Names that the client and the station must agree on.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jichuan {

inline std::string WorldName(int world) {
    return world == 2 ? "清溪驿站" : "山间驿站";
}

// The titles that a week of the relay between the two worlds may have.
inline constexpr std::array<std::string_view, 4> RelaySeasons{"春汛渡", "荷风夜", "秋收路", "初雪关"};

}  // namespace jichuan
