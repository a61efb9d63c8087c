#pragma once

#include <array>

// Names that pages of several features show.
namespace jichuan {

inline constexpr std::array Chapters{"春分渡", "夏至井", "秋分驿", "冬至门"};
inline constexpr std::array KitchenNames{"阿栗", "菇仔", "小青翎", "黄团子"};
inline constexpr std::array FairDays{"一", "二", "三", "四", "五", "六", "日"};  // by `Weekday`

}  // namespace jichuan
