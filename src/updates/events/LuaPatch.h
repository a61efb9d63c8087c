#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace jichuan {

class Disk;

// The signed description of one release of the event script.
struct LuaManifest {
    static constexpr char kJsonFile[] = "manifest.json";
    static constexpr char kSignatureFile[] = "manifest.sig";

    int schema = 0;
    int api = 0;
    int release = 0;
    int minBuild = 0;
    int64_t bytes = 0;
    std::string module;
    std::string sha256;

    std::string FileName() const { return sha256 + ".lua"; }
    // Within updates-v2/ on the server.
    static std::string ServerFolder(int release) { return "events/" + std::to_string(release) + "/"; }

    JICHUAN_RECORD(schema, api, release, minBuild, bytes, module, sha256)
};

// The releases of the event script on the device, a folder for each. A folder appears only whole, and is verified
// again whenever it is read. The cache knows nothing of Lua: its caller says whether a text is usable.
class LuaPatch {
public:
    using Verifier = std::function<bool(std::string_view json, std::string_view sig)>;
    // May also refuse by throwing.
    using Judge = std::function<bool(const std::string& text)>;

    static constexpr int MaxJson = 4096;
    static constexpr int MaxFile = 65536;

    // Throws std::invalid_argument for a blank root or a missing verifier.
    LuaPatch(const Disk& disk, const std::string& root, int build, Verifier verify);

    // The manifest, if it is signed, valid and newer than every cached release.
    std::optional<LuaManifest> Inspect(std::string_view json, std::string_view sig) const;
    // Stores a release and prunes the older ones. False leaves the cache as it was.
    bool Install(std::string_view json, std::string_view sig, std::string_view source, const Judge& validate) const;
    // Offers the releases up to `before`, newest first, and returns the first that is accepted.
    std::optional<int> TryLoad(const Judge& accept, int before);

    // Newest first. Throws StorageError.
    std::vector<int> Releases() const;
    std::string Folder(int release) const { return root + "/" + Name(release); }

    // The script's text, if the bytes are those of the manifest and are source code.
    static std::optional<std::string> Source(const LuaManifest& manifest, std::string_view data);

private:
    static std::string Name(int release);

    std::optional<LuaManifest> Signed(std::string_view json, std::string_view sig) const;
    std::string Read(const std::string& folder, const std::string& file, int64_t limit) const;
    std::optional<std::string> Restore(const std::string& folder, int release) const;
    void Write(const std::string& folder, const std::string& file, std::string_view data) const;
    void Remove(const std::string& folder) const;
    void Prune(const std::vector<int>& older) const;

    const Disk& disk;
    std::string root;
    int build;
    Verifier verify;
    int loaded = 0;  // the release that `TryLoad` last found
};

}  // namespace jichuan
