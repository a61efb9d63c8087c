/*
 * Keeps signed script releases on disk, one folder each, and checks them again on every load.
 * `Install` takes a release that is newer than those cached, tries it, writes it to a staging
 * folder, reads it back and moves it into place before pruning older ones. `TryLoad` goes from
 * newest to oldest until a release both passes its checks and is accepted. `loaded` links the two:
 * it tells the pruning which release is in use.
 */
#include "updates/events/LuaPatch.h"

#include <algorithm>
#include <filesystem>

#include "base/Disk.h"
#include "base/Hash.h"
#include "base/SecureRandom.h"
#include "base/Text.h"
#include "updates/HotSeal.h"

namespace jichuan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = "release-";
constexpr char kBytecodeMark = 0x1B;
constexpr int kSpares = 2;

bool BelongsToARelease(std::string_view name) {
    return name == LuaManifest::kJsonFile || name == LuaManifest::kSignatureFile ||
           (name.ends_with(".lua") && HotSeal::Digest(name.substr(0, name.size() - 4)));
}

// A judge that throws has refused the script, so one bad release does not end the search for
// another.
bool Passes(const LuaPatch::Judge& judge, const std::string& text) {
    try {
        return judge(text);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

LuaPatch::LuaPatch(const Disk& disk, const std::string& root, int build, Verifier verify)
    : disk(disk), build(build), verify(std::move(verify)) {
    if (IsBlank(root)) throw std::invalid_argument("root");
    if (!this->verify) throw std::invalid_argument("verify");
    // Made absolute so that a later change of working directory cannot move the cache.
    this->root = fs::absolute(root);
}

std::string LuaPatch::Name(int release) {
    return std::string(Prefix) + std::to_string(release);
}

// --- Checks ---

std::optional<LuaManifest> LuaPatch::Signed(std::string_view json, std::string_view sig) const {
    // The signature is verified over the raw bytes before any parsing, so unsigned JSON does not
    // reach the parser.
    if (json.empty() || json.size() > MaxJson || sig.size() != HotSeal::SignatureBytes) return std::nullopt;
    if (!verify(json, sig) || !IsUtf8(json)) return std::nullopt;
    const std::optional<LuaManifest> m = TryFromJson<LuaManifest>(json);
    // `minBuild` may not exceed this client's build: a script for build 12 is refused by build 11.
    const bool valid = m && m->schema == 1 && m->module == "events" && m->api == 1 && m->release > 0 &&
                       m->minBuild > 0 && m->minBuild <= build && m->bytes >= 1 && m->bytes <= MaxFile &&
                       HotSeal::Digest(m->sha256);
    return valid ? m : std::nullopt;
}

// The signature covers only the manifest. Its length and hash extend that to the script, which
// must match both exactly and be plain text rather than a precompiled chunk.
std::optional<std::string> LuaPatch::Source(const LuaManifest& manifest, std::string_view data) {
    const bool text = !data.starts_with(kBytecodeMark) && data.find('\0') == data.npos && IsUtf8(data);
    if (!text || std::ssize(data) != manifest.bytes || Sha256Hex(data) != manifest.sha256) return std::nullopt;
    return std::string(data);
}

std::optional<LuaManifest> LuaPatch::Inspect(std::string_view json, std::string_view sig) const try {
    const std::optional<LuaManifest> manifest = Signed(json, sig);
    if (!manifest) return std::nullopt;
    const std::vector<int> cached = Releases();
    // Only a release above the highest cached one passes: with 5 and 7 present, 7 is refused and 8
    // accepted. Folders count by name here, even if their contents no longer check out.
    return cached.empty() || cached.front() < manifest->release ? manifest : std::nullopt;
} catch (const StorageError&) {
    return std::nullopt;
}

// --- Reading ---

std::vector<int> LuaPatch::Releases() const {
    std::vector<int> releases;
    for (const std::string& name : disk.List(root)) {
        const int release = name.starts_with(Prefix) ? ParseInteger(name.substr(Prefix.size())).value_or(0) : 0;
        std::error_code ignored;
        // The name must be spelled just as `Name` would write it, so `release-07` is not taken for
        // release 7.
        if (release > 0 && Name(release) == name && fs::is_directory(Folder(release), ignored)) {
            releases.push_back(release);
        }
    }
    // Newest first. `Inspect` and `Install` take the front as the highest, and `TryLoad` and
    // `Prune` rely on the order too.
    std::ranges::sort(releases, std::greater());
    return releases;
}

// Empty for a file that is missing, unreadable or too long.
std::string LuaPatch::Read(const std::string& folder, const std::string& file, int64_t limit) const try {
    return disk.Read(folder + "/" + file, limit).value_or("");
} catch (const std::runtime_error&) {
    return {};
}

std::optional<std::string> LuaPatch::Restore(const std::string& folder, int release) const {
    const std::string json = Read(folder, LuaManifest::kJsonFile, MaxJson);
    const std::optional<LuaManifest> m =
        Signed(json, Read(folder, LuaManifest::kSignatureFile, HotSeal::SignatureBytes));
    // The folder's name is not signed, so a release copied into a folder of another number is
    // refused.
    if (!m || m->release != release) return std::nullopt;
    return Source(*m, Read(folder, m->FileName(), m->bytes));
}

std::optional<int> LuaPatch::TryLoad(const Judge& accept, int before) try {
    for (const int release : Releases()) {
        // `before` is itself allowed: with 6, release 7 is skipped and 6 is tried.
        if (release > before) continue;
        const std::optional<std::string> text = Restore(Folder(release), release);
        if (text && Passes(accept, *text)) return loaded = release;
    }
    return std::nullopt;
} catch (const StorageError&) {
    return std::nullopt;
}

// --- Writing ---

void LuaPatch::Write(const std::string& folder, const std::string& file, std::string_view data) const {
    disk.WriteNew(folder + "/" + file, data);
}

bool LuaPatch::Install(std::string_view json, std::string_view sig, std::string_view source,
                       const Judge& validate) const {
    const std::optional<LuaManifest> m = Inspect(json, sig);
    const std::optional<std::string> text = m ? Source(*m, source) : std::nullopt;
    if (!text || !Passes(validate, *text)) return false;

    // The name lacks the release prefix, so `Releases` overlooks a folder left half-written by an
    // interruption.
    const std::string staging = root + "/pending-" + RandomId();
    try {
        disk.MakeFolder(staging);
        Write(staging, LuaManifest::kJsonFile, json);
        Write(staging, LuaManifest::kSignatureFile, sig);
        Write(staging, m->FileName(), source);
        // Another client on the same data may have been quicker.
        const std::vector<int> older = Releases();
        // Compares what the disk returns with what was validated, and checks that this release is
        // still the newest.
        if (Restore(staging, m->release) == text && (older.empty() || older.front() < m->release)) {
            disk.MoveNew(staging, Folder(m->release));
            // `older` was listed before the move, so the new release is not among those that may
            // be removed.
            Prune(older);
            return true;
        }
    } catch (const StorageError&) {
    }
    Remove(staging);
    return false;
}

// Keeps two whole releases to fall back on. Any that is newer than the one in use has been passed over, and goes.
void LuaPatch::Prune(const std::vector<int>& older) const {
    // Zero means that no usable release is loaded, and then there is no upper limit. With 5 loaded
    // and 7, 6, 5, 4, 3 on disk, 7 and 6 go, 5 and 4 stay as the two spares, and 3 goes.
    const int keep = loaded >= 1 && Restore(Folder(loaded), loaded) ? loaded : 0;
    int kept = 0;
    for (const int release : older) {
        if (kept < kSpares && (keep == 0 || release <= keep) && Restore(Folder(release), release)) {
            ++kept;
        } else {
            Remove(Folder(release));
        }
    }
}

// Touches nothing that the cache did not write, and follows no link.
void LuaPatch::Remove(const std::string& folder) const try {
    if (fs::is_symlink(folder)) return;
    for (const std::string& name : disk.List(folder)) {
        if (BelongsToARelease(name)) disk.Remove(folder + "/" + name);
    }
    // Removes the folder only if it is empty. A file under any other name was skipped above, so
    // the folder stays and the exception ends here.
    fs::remove(folder);
} catch (const std::runtime_error&) {
    // What is left is never loaded.
}

}  // namespace jichuan
