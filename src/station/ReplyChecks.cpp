/*
 * Decides whether an answer can be believed. The first functions parse a finished exchange and
 * give nothing for a malformed one; the rest compare a parsed reply with the session, the
 * requested page or the ticket, and change nothing. `ValidVerdict` reads the book unchecked, so
 * `ValidBook` must have passed first.
 */
#include "station/ReplyChecks.h"

#include <algorithm>

#include "base/Text.h"
#include "rules/Tables.h"
#include "station/StationLink.h"
#include "station/StationTicket.h"
#include "station/Times.h"
#include "ui/Session.h"
#include "wire/Identity.h"

namespace jichuan {
namespace {

bool SameAccount(const Session& session, const Reply& reply) {
    // The token is left to the callers, which differ: `SameStation` wants it equal, while
    // `OwnStale` also takes an empty one.
    return session.InStation() && reply.id == session.net->id && reply.world == session.net->world &&
           reply.protocol >= kOldestProtocol && HasHero(reply);
}

bool DeviceFits(const IdentitySession& row, bool first) {
    // `self` must be true for the first row and false for the others, so the list has to begin
    // with this device.
    return row.self == first && Utf16Length(row.device) == 32 && row.started > 0 && row.started < row.expires &&
           row.expires <= kLatestTime;
}

}  // namespace

std::optional<Reply> ReplyFrom(const StationLink& link) {
    if (!link.Answered() || !link.Data().starts_with('{')) return std::nullopt;
    auto reply = TryFromJson<Reply>(link.Data());
    if (reply && reply->code.empty()) reply.reset();
    return reply;
}

std::optional<Station> NoticeFrom(const StationLink& link) {
    if (!link.Answered()) return std::nullopt;
    auto station = TryFromJson<Station>(link.Data());
    if (station && (!station->bulletin || station->now <= 0 || station->version.empty())) station.reset();
    return station;
}

bool HasHero(const Reply& reply) {
    return reply.hero && reply.hero->level > 0;
}

bool SameStation(const Session& session, const Reply& reply) {
    return reply.ok && reply.code == Code::kOk && SameAccount(session, reply) && reply.token == session.token &&
           reply.now > 0 && reply.rev > 0;
}

bool OwnStale(const Session& session, const Reply& reply) {
    return reply.code == Code::kStale && SameAccount(session, reply) &&
           (reply.token.empty() || reply.token == session.token);
}

bool DefiniteRefusal(const Reply& reply) {
    const std::string& code = reply.code;
    // Any other code leaves open whether the write took place.
    return !reply.ok && (code == Code::kRule || code == Code::kInput || code == Code::kStale || code == Code::kRate ||
                         code == Code::kBusy);
}

bool ValidSlip(const ReceiptEntry& slip) {
    // One amount per item in the rules, because `SlipLines` pairs the two by index.
    return slip.rev > 0 && slip.at > 0 && slip.at <= kLatestTime && !slip.title.empty() &&
           slip.items.size() == Rules::Items.size();
}

bool ValidBook(const Reply& reply, int page) {
    if (!reply.receiptBook || reply.compact) return false;
    const ReceiptBook& book = *reply.receiptBook;
    if (book.page != page || book.total < 0 || book.total > ReceiptBook::kMostKept) return false;

    // Widened before multiplying, so a large page cannot overflow. With 2 * `kPageRows` + 1
    // receipts, page 1 must be full, page 2 must hold 1 row, and page 3 clamps to 0 and must be
    // empty.
    const int64_t left = book.total - int64_t{page} * ReceiptBook::kPageRows;
    return std::ssize(book.rows) == std::clamp<int64_t>(left, 0, ReceiptBook::kPageRows) &&
           std::all_of(book.rows.begin(), book.rows.end(),
                       [&](const ReceiptEntry& row) { return ValidSlip(row) && row.rev <= reply.rev; });
}

bool ValidVerdict(const Reply& reply, const StationTicket& ticket) {
    const ReceiptBook& book = *reply.receiptBook;
    if (book.status == "unknown") return true;
    // Only once the revision has moved on can a late copy of the write no longer land.
    if (book.status == "absent") return reply.rev > ticket.Revision();
    if (book.status != "applied" || !book.match) return false;

    const ReceiptEntry& match = *book.match;
    // An applied write moves the revision on by exactly one: a ticket at 7 needs a match at 8 and
    // a reply at 8 or later. A match without a time has no details to validate.
    return match.rev == ticket.Revision() + 1 && reply.rev >= match.rev && (match.at == 0 || ValidSlip(match));
}

bool ProtectionDataFits(const IdentityReply& reply, std::string_view op) {
    if (reply.sessions.empty() || std::ssize(reply.sessions) > kMostSignIns) return false;
    if (reply.activated < 0 || reply.activated > kLatestTime) return false;
    for (size_t i = 0; i < reply.sessions.size(); ++i) {
        if (!DeviceFits(reply.sessions[i], i == 0)) return false;
    }
    // Only "prepare" must bring a recovery code, with a deadline still ahead of the station's
    // clock.
    return op != "prepare" || (CodeFits(reply.recovery) && reply.now < reply.until && reply.until <= kLatestTime);
}

}  // namespace jichuan
