#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localstation/Context.h"

namespace jichuan::localstation {

// What is remembered of an applied write.
struct Receipt {
    ReceiptEntry entry;
    std::string message;  // told again to a resend

    JICHUAN_RECORD(entry, message)
};

void CheckRid(std::string_view rid);

// The receipt of the write with this request's `rid`, if it was applied and is still kept.
std::optional<Receipt> FindReceipt(Context& context);
// Whether the player's book holds the receipt of that revision.
bool HasReceipt(Context& context, int64_t rev);

// Notes what the player holds before a write, to file the difference after it.
class ReceiptWriter {
public:
    explicit ReceiptWriter(Context& context);
    void File();

private:
    Context& context;
    const ReceiptEntry before;
};

}  // namespace jichuan::localstation
