/*
 * Files a receipt for an applied write and lets a client ask later what became of one.
 * ReceiptWriter notes the holdings when built and, in File, stores the difference under the
 * request's rid and new revision. The "resolve" action looks that rid up and answers applied,
 * absent or unknown. File also trims the book, and Covers relies on that trimming to tell a write
 * that never happened from one whose receipt is gone.
 */
#include "localstation/Receipts.h"

#include "base/Hash.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"
#include "localstation/storage/Database.h"
#include "rules/Wicks.h"
#include "wire/Writes.h"

namespace jichuan::localstation {
namespace {

ReceiptEntry Holdings(Context& context) {
    ReceiptEntry held{.jade = Jade(context), .wicks = Rules::Wicks(context.hero)};
    // Amounts follow the order of Rules::Items, and File subtracts them by position.
    for (const auto& item : Rules::Items) held.items.push_back(item.Read(context.hero));
    return held;
}

// Page 0 holds the newest receipts. The caller must have refused negative pages.
ReceiptBook ReadPage(Context& context, int page) {
    Database& database = context.Db();
    ReceiptBook book{.page = page, .status = "list"};
    book.total = static_cast<int>(database.Number("SELECT count(*) FROM receipts WHERE account = ?", {context.id}));
    auto rows = database.Query("SELECT body FROM receipts WHERE account = ? ORDER BY rev DESC LIMIT ? OFFSET ?",
                               {context.id, ReceiptBook::kPageRows, int64_t{page} * ReceiptBook::kPageRows});
    while (rows.Next()) book.rows.push_back(FromJson<Receipt>(rows.Text(0)).entry);
    return book;
}

// Whether the book would still hold the receipt of a write made on revision `rev`.
bool Covers(Context& context, const ReceiptBook& book, int64_t rev) {
    // A revision the account has not reached yet cannot be judged.
    if (rev < 1 || rev > context.account.rev) return false;
    // Below the limit nothing has been dropped. Otherwise the oldest receipt decides: if it is 51,
    // a write made on 50 would still show, but one made on 49 would have been receipt 50 and may
    // be gone.
    return book.total < ReceiptBook::kMostKept ||
           context.Db().Number("SELECT min(rev) FROM receipts WHERE account = ?", {context.id}) <= rev + 1;
}

ReceiptBook Resolve(Context& context) {
    const int64_t rev = context.request.rev;
    ReceiptBook book = ReadPage(context, 0);
    const std::optional<Receipt> receipt = FindReceipt(context);
    // A write made on revision 7 files receipt 8. A known rid with another revision falls through
    // to "unknown".
    if (receipt && receipt->entry.rev - 1 == rev) {
        book.status = "applied";
        book.match = receipt->entry;
    } else if (!receipt && Covers(context, book, rev)) {
        book.status = "absent";
        // The write may still be on its way. Once the account has left that revision, it can only arrive stale.
        if (context.account.rev == rev) context.RaiseRevision();
    } else {
        book.status = "unknown";
    }
    return book;
}

void HandleReceipts(Context& context) {
    const Request& request = context.request;
    if (request.action == "show") {
        CheckInput(request.arg >= 0, "页码有误");
        context.reply.receiptBook = ReadPage(context, request.arg);
    } else if (request.action == "resolve") {
        CheckRid(request.rid);
        context.reply.receiptBook = Resolve(context);
    } else {
        RefuseAction();
    }
}

}  // namespace

void CheckRid(std::string_view rid) {
    CheckInput(IsLowerHex(rid, 32), "操作编号有误");
}

std::optional<Receipt> FindReceipt(Context& context) {
    // The rid is matched within the account, so the same rid from another player is not found.
    auto rows = context.Db().Query("SELECT body FROM receipts WHERE account = ? AND rid = ?",
                                   {context.id, context.request.rid});
    if (!rows.Next()) return std::nullopt;
    return FromJson<Receipt>(rows.Text(0));
}

bool HasReceipt(Context& context, int64_t rev) {
    return context.Db().Number("SELECT count(*) FROM receipts WHERE account = ? AND rev = ?", {context.id, rev}) > 0;
}

// Must be built before the write changes anything, or the difference comes out too small.
ReceiptWriter::ReceiptWriter(Context& context) : context(context), before(Holdings(context)) {}

void ReceiptWriter::File() {
    const Request& request = context.request;
    // Starts as what is held now and becomes the change: 100 jade before and 70 after leaves -30.
    ReceiptEntry entry = Holdings(context);
    entry.at = context.now;
    entry.rev = request.rev + 1;
    entry.title = WriteTitle(WriteKind(request.op, request.action));
    entry.jade -= before.jade;
    entry.wicks -= before.wicks;
    for (size_t item = 0; item < entry.items.size(); ++item) entry.items[item] -= before.items[item];

    Database& database = context.Db();
    // Stores the reply's message as it stands, so the write must have set it before File is
    // called.
    database.Run("INSERT INTO receipts VALUES (?, ?, ?, ?)",
                 {context.id, entry.rev, request.rid, ToJson(Receipt{entry, context.reply.message})});
    // The inner query finds the newest receipt beyond the limit, and it goes with all older ones.
    // When there is none it yields NULL, the comparison is not true, and nothing is deleted.
    database.Run(
        "DELETE FROM receipts WHERE account = ?1 AND rev <= "
        "(SELECT rev FROM receipts WHERE account = ?1 ORDER BY rev DESC LIMIT 1 OFFSET ?2)",
        {context.id, ReceiptBook::kMostKept});
}

Feature ReceiptsFeature() {
    return {.operations = {{"receipts", HandleReceipts}}};
}

}  // namespace jichuan::localstation
