#pragma once

#include <optional>
#include <vector>

#include "wire/ChatViews.h"

namespace jichuan {

// One channel's new list, or none when the patch or any line that it names is unsound. `personal` lines must be to or
// from the account `owner`; the others must be to no one.
std::optional<std::vector<ChatLine>> ApplyChatPatch(const std::vector<ChatLine>& cached,
                                                    const std::optional<ChatPatch>& patch, int owner, bool personal);

}  // namespace jichuan
