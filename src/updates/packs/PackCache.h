#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "updates/HotSeal.h"

namespace jichuan {

class Disk;

// The picture packs on the device: a file for each painting, named by its digest, and a signed record for each pack.
// Whatever is read back is verified again, and a file that cannot be read counts as absent.
class PackCache {
public:
    PackCache(const Disk& disk, const std::string& dataFolder, const HotSeal& seal);

    std::string ArtFile(const HotPainting& painting) const { return PackFile(painting.FileName()); }
    std::string RecordFile(int release) const { return PackFile("index-" + std::to_string(release) + ".bin"); }

    // The pack, if this client may use it and every painting of it is whole.
    std::optional<HotIndex> ReadRecord(int number) const;
    std::optional<std::string> LocalAsset(const HotPainting& painting) const;
    bool CommitFile(const std::string& destination, std::string_view data) const;
    // Deletes the files of every pack but these two.
    void CleanPacks(const HotIndex& current, const std::optional<HotIndex>& old) const;

    // Describes a PNG file from its header, without decoding it.
    static std::optional<HotPainting> Describe(std::string key, std::string_view raw);
    static bool Matches(const HotPainting& painting, std::string_view raw);

private:
    std::string PackFile(const std::string& name) const { return CacheRoot + "/" + name; }
    std::optional<std::string> Read(const std::string& path, int maxBytes) const;

    const Disk& disk;
    const HotSeal& seal;
    const std::string CacheRoot;
};

}  // namespace jichuan
