#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jichuan {

class Disk;

// The note left on the device before a write is sent, and removed once the station has said what became of it.
// Every file operation throws StorageError when the device fails.
class StationTicket {
public:
    // Throws InvalidData for a value out of range, so a ticket in memory is always valid.
    StationTicket(std::string rid, int64_t revision, int64_t at, int kind);

    // Absent only when there is no file. Throws InvalidData for a damaged one.
    static std::optional<StationTicket> Load(const Disk& disk, const std::string& path);
    // Removes the file only if it is damaged.
    static void DiscardDamaged(const Disk& disk, const std::string& path);

    // The file appears whole or not at all, and never replaces another ticket.
    void Begin(const Disk& disk, const std::string& path) const;
    // Removes the file. False when it holds another ticket, which is left alone.
    bool Finish(const Disk& disk, const std::string& path) const;

    std::string Encode() const;
    std::string_view Title() const;
    bool ForStore() const;
    bool ForHelpDesk() const;

    const std::string& Rid() const { return rid; }
    int64_t Revision() const { return revision; }
    int64_t At() const { return at; }

    bool operator==(const StationTicket&) const = default;

private:
    static StationTicket Decode(std::string_view text);

    std::string rid;
    int64_t revision;  // the state that the write was made on
    int64_t at;
    int kind;
};

}  // namespace jichuan
