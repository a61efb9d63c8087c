// What an answer must look like before the client believes it.
#pragma once

#include <optional>
#include <string_view>

#include "wire/Reply.h"

namespace jichuan {

class StationLink;
class StationTicket;
struct IdentityReply;
class Session;

inline constexpr int kOldestProtocol = 2;

// The answer of a finished exchange; absent for anything that is not a whole, well-formed one.
std::optional<Reply> ReplyFrom(const StationLink& link);
std::optional<Station> NoticeFrom(const StationLink& link);

bool HasHero(const Reply& reply);
// A complete success that belongs to the current sign-in.
bool SameStation(const Session& session, const Reply& reply);
// A STALE refusal whose fresh state belongs to the current sign-in, and so may be adopted.
bool OwnStale(const Session& session, const Reply& reply);
// A refusal by which the station promises that nothing was changed.
bool DefiniteRefusal(const Reply& reply);

bool ValidSlip(const ReceiptEntry& slip);
// The reply carries exactly that page of the receipt book.
bool ValidBook(const Reply& reply, int page);
// The verdict in a valid book agrees with the ticket that was asked about.
bool ValidVerdict(const Reply& reply, const StationTicket& ticket);

bool ProtectionDataFits(const IdentityReply& reply, std::string_view op);

}  // namespace jichuan
