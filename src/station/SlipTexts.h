// How receipts are put into words.
#pragma once

#include <string>
#include <vector>

namespace jichuan {

class Session;
struct ReceiptEntry;

// One resource on a receipt.
struct SlipLine {
    std::string name;
    int icon = 0;
    int change = 0;
    int held = 0;  // now, not at the time of the receipt
};

// Jade, wicks, then every item. The receipt must have its details.
std::vector<SlipLine> SlipLines(const ReceiptEntry& slip, const Session& session);
std::string SlipChange(int change);
// The first two changes, and how many there are if there are more.
std::string SlipPreview(const std::vector<SlipLine>& lines);
std::string SlipBalance(const Session& session);

}  // namespace jichuan
