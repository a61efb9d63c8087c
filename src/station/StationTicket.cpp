/*
 * Keeps the record of one write as a single line of five fields parted by bars. Begin stores it as
 * a new file, Load reads it back through Decode, and Finish removes it if it is still the same
 * ticket. The constructor checks the values on every path, so decoding needs no range checks of
 * its own.
 */
#include "station/StationTicket.h"

#include <fmt/core.h>

#include <limits>

#include "base/Disk.h"
#include "base/Errors.h"
#include "base/Hash.h"
#include "base/Text.h"
#include "station/Times.h"
#include "wire/Writes.h"

namespace jichuan {
namespace {

constexpr size_t kLongestFile = 128;

constexpr int kFirstStoreKind = 2;
constexpr int kLastStoreKind = 7;
constexpr int kHelpDeskKind = 25;

}  // namespace

StationTicket::StationTicket(std::string rid, int64_t revision, int64_t at, int kind)
    : rid(std::move(rid)), revision(revision), at(at), kind(kind) {
    // `this->rid` is needed here: the parameter of the same name has been moved from.
    const bool valid = IsLowerHex(this->rid, 32) && revision > 0 && revision < std::numeric_limits<int64_t>::max() &&
                       at > 0 && at <= kLatestTime && kind >= 0 && kind < kWriteKinds;
    if (!valid) throw InvalidData("Ticket value out of range");
}

std::string StationTicket::Encode() const {
    return fmt::format("1|{}|{}|{}|{}", rid, revision, at, kind);
}

// Only the one spelling that `Encode` gives is accepted: anything else was not written by this client.
StationTicket StationTicket::Decode(std::string_view text) {
    const std::vector<std::string> fields = Split(text, '|');
    if (fields.size() != 5) throw InvalidData("Malformed ticket");
    // A field that is not a number becomes 0 or -1, values that the constructor refuses.
    StationTicket ticket(fields[1], ParseInteger<int64_t>(fields[2]).value_or(0),
                         ParseInteger<int64_t>(fields[3]).value_or(0), ParseInteger(fields[4]).value_or(-1));
    // The leading field is checked only here: a text starting with "2|" encodes back as "1|" and
    // is refused.
    if (ticket.Encode() != text) throw InvalidData("Malformed ticket");
    return ticket;
}

std::optional<StationTicket> StationTicket::Load(const Disk& disk, const std::string& path) {
    const std::optional<std::string> text = disk.Read(path, kLongestFile);
    if (!text) return std::nullopt;
    return Decode(*text);
}

void StationTicket::DiscardDamaged(const Disk& disk, const std::string& path) {
    try {
        // The ticket itself is not wanted, only whether reading it throws InvalidData. A missing
        // file passes without an error.
        Load(disk, path);
    } catch (const InvalidData&) {
        disk.Remove(path);
    }
}

void StationTicket::Begin(const Disk& disk, const std::string& path) const {
    disk.WriteNew(path, Encode());
}

bool StationTicket::Finish(const Disk& disk, const std::string& path) const {
    const std::optional<StationTicket> stored = Load(disk, path);
    // No file counts as finished, so calling this again after a success is harmless.
    if (!stored) return true;
    // All four fields are compared, not just the rid.
    if (*stored != *this) return false;
    disk.Remove(path);
    return true;
}

std::string_view StationTicket::Title() const {
    return WriteTitle(kind);
}

bool StationTicket::ForStore() const {
    // Both ends belong to the range: kinds 2 and 7 count, 1 and 8 do not.
    return kind >= kFirstStoreKind && kind <= kLastStoreKind;
}

bool StationTicket::ForHelpDesk() const {
    return kind == kHelpDeskKind;
}

}  // namespace jichuan
