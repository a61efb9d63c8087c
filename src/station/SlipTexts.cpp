/*
 * Turns a receipt's amounts into lines and short texts, pairing each change with what the hero
 * holds now. A signed-in hero is needed, as `session.h` is dereferenced unchecked.
 */
#include "station/SlipTexts.h"

#include <fmt/core.h>

#include "rules/Tables.h"
#include "rules/Wicks.h"
#include "ui/Art.h"
#include "ui/Session.h"

namespace jichuan {

std::vector<SlipLine> SlipLines(const ReceiptEntry& slip, const Session& session) {
    const Hero& h = *session.h;
    std::vector<SlipLine> lines{{"灯玉", Art::Jade, slip.jade, session.Jade()},
                                {"灯芯", Art::Lantern, slip.wicks, Rules::Wicks(h)}};
    for (size_t i = 0; i < Rules::Items.size(); ++i) {
        const auto& item = Rules::Items[i];
        // `at` throws if the receipt has fewer items than the rules.
        lines.push_back({item.name, item.icon, slip.items.at(i), item.Read(h)});
    }
    return lines;
}

std::string SlipChange(int change) {
    return (change > 0 ? "+" : "") + std::to_string(change);
}

std::string SlipPreview(const std::vector<SlipLine>& lines) {
    std::string text;
    int count = 0;
    for (const SlipLine& line : lines) {
        // Zero changes are skipped before counting, but changes past the second still count: 5, 0,
        // -2, 1 writes two and ends with a count of 3.
        if (line.change == 0 || ++count > 2) continue;
        if (count == 2) text += "    ";
        text += line.name + " " + SlipChange(line.change);
    }
    if (count == 0) return "物资未变";
    return count > 2 ? fmt::format("{}  等 {} 项", text, count) : text;
}

std::string SlipBalance(const Session& session) {
    return fmt::format("灯玉 {}    铜钱 {}    灯芯 {}", session.Jade(), session.h->coins, Rules::Wicks(*session.h));
}

}  // namespace jichuan
