/*
 * Stores picture packs as files in one folder and verifies them on the way back. ReadRecord splits
 * a record into signature and index, has the seal check them, then passes each listed painting
 * through LocalAsset, which compares the file with its description by Matches. One bad painting
 * therefore makes the whole pack absent. Storage errors end here as nullopt or false, so callers
 * test results instead of catching them.
 */
#include "updates/packs/PackCache.h"

#include <filesystem>
#include <set>

#include "base/Disk.h"
#include "base/Hash.h"

namespace jichuan {
namespace {

// The PNG signature, then the start of a 13-byte image header.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);

// PNG stores numbers with the high byte first: 00 00 02 D0 gives 720. The unsigned char keeps
// bytes from 80 up from being sign-extended.
int PngInt(std::string_view bytes, size_t offset) {
    uint32_t word = 0;
    for (const unsigned char byte : bytes.substr(offset, 4)) word = word << 8 | byte;
    return static_cast<int>(word);
}

bool BelongsToAPack(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".part") || (name.starts_with("index-") && name.ends_with(".bin"));
}

}  // namespace

PackCache::PackCache(const Disk& disk, const std::string& dataFolder, const HotSeal& seal)
    : disk(disk), seal(seal), CacheRoot(std::filesystem::path(dataFolder) / "paint-v2") {}

std::optional<std::string> PackCache::Read(const std::string& path, int maxBytes) const {
    try {
        return disk.Read(path, maxBytes);
    } catch (const StorageError&) {
    } catch (const InvalidData&) {
    }
    return std::nullopt;
}

// A record is the signature followed by the index, both as they were received.
std::optional<HotIndex> PackCache::ReadRecord(int number) const {
    constexpr int kSigned = HotSeal::SignatureBytes;
    if (number <= 0) return std::nullopt;
    const std::optional<std::string> record = Read(RecordFile(number), kSigned + HotSeal::MaxJson);
    if (!record || record->size() <= kSigned) return std::nullopt;

    std::optional<HotIndex> index = seal.CheckIndex(record->substr(kSigned), record->substr(0, kSigned));
    // The index must state the number in the file name, so a record copied to another name is
    // refused.
    if (!index || index->release != number || index->minBuild > ClientBuild) return std::nullopt;
    for (const HotPainting& painting : *index->art) {
        if (!LocalAsset(painting)) return std::nullopt;
    }
    return index;
}

std::optional<std::string> PackCache::LocalAsset(const HotPainting& painting) const {
    std::optional<std::string> raw = Read(ArtFile(painting), painting.bytes);
    if (raw && !Matches(painting, *raw)) raw.reset();
    return raw;
}

bool PackCache::CommitFile(const std::string& destination, std::string_view data) const {
    try {
        disk.MakeFolder(CacheRoot);
        disk.Write(destination, data);
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

void PackCache::CleanPacks(const HotIndex& current, const std::optional<HotIndex>& old) const {
    std::set<std::string> kept;
    const auto keep = [&](const HotIndex& pack) {
        kept.insert(RecordFile(pack.release));
        for (const HotPainting& painting : *pack.art) kept.insert(ArtFile(painting));
    };
    keep(current);
    if (old) keep(*old);

    try {
        for (const std::string& name : disk.List(CacheRoot)) {
            // Names of other kinds are left alone. PackFile turns a bare name into the full path
            // that kept holds.
            if (BelongsToAPack(name) && !kept.contains(PackFile(name))) disk.Remove(PackFile(name));
        }
    } catch (const StorageError&) {
        // The next install tries again.
    }
}

std::optional<HotPainting> PackCache::Describe(std::string key, std::string_view raw) {
    // Width and height end at byte 24, so the length test must come before PngInt; the upper limit
    // keeps the size within an int.
    if (raw.size() <= 32 || raw.size() > INT32_MAX || !raw.starts_with(kPngStart)) return std::nullopt;
    return HotPainting{std::move(key), Sha256Hex(raw), static_cast<int>(raw.size()), PngInt(raw, 16), PngInt(raw, 20)};
}

bool PackCache::Matches(const HotPainting& painting, std::string_view raw) {
    // The key is merely passed through, so it is not compared; data that does not start like a PNG
    // gives nullopt and fails.
    const std::optional<HotPainting> found = Describe(painting.key, raw);
    return found && found->bytes == painting.bytes && found->width == painting.width &&
           found->height == painting.height && found->sha256 == painting.sha256;
}

}  // namespace jichuan
