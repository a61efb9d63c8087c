/*
 * Turns a draft into the signed files of an edition and writes them to a site's update folder.
 * Compose works in memory and puts each part through the client's own checks, so a draft that
 * clients would refuse throws before Publish writes its first file. Files of earlier editions are
 * not removed.
 */
#include "publish/Publisher.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/Disk.h"
#include "base/Hash.h"
#include "engine/Png.h"
#include "updates/events/LuaEvents.h"
#include "updates/events/LuaPatch.h"
#include "updates/packs/PackCache.h"

namespace jichuan {
namespace {

HotPainting AddPainting(EditionFiles& files, const Draft::Painting& picture) {
    const std::optional<HotPainting> painting = PackCache::Describe(picture.key, picture.png);
    // A description alone is not enough: the picture must also decode, which finds damage further
    // inside the file.
    if (!painting || !DecodePng(picture.png)) throw InvalidData(picture.key + " is not a whole PNG file");
    files[painting->FileName()] = picture.png;
    return *painting;
}

void AddScript(EditionFiles& files, const std::string& script, int release, const SigningKey& key) {
    const LuaManifest manifest{.schema = 1,
                               .api = 1,
                               .release = release,
                               .minBuild = ClientBuild,
                               .bytes = std::ssize(script),
                               .module = "events",
                               .sha256 = Sha256Hex(script)};
    if (script.size() > LuaPatch::MaxFile || !LuaPatch::Source(manifest, script)) {
        throw InvalidData("the script must be UTF-8 source code of at most 64 KiB");
    }
    try {
        // Building the object runs the script's self-test; the object itself is not needed.
        const LuaEvents trial(script);
    } catch (const InvalidData& failure) {
        throw InvalidData(fmt::format("the script fails its self-test: {}", failure.what()));
    }

    const std::string folder = LuaManifest::ServerFolder(release);
    const std::string json = ToJson(manifest);
    files[folder + LuaManifest::kJsonFile] = json;
    // Signs the very text that is stored. Writing the JSON anew could change a byte and break the
    // signature.
    files[folder + LuaManifest::kSignatureFile] = key.Sign(json);
    files[folder + manifest.FileName()] = script;
}

}  // namespace

EditionFiles Compose(const Draft& draft, const SigningKey& key) {
    EditionFiles files;
    // An eventsRelease of 0 stands for an edition without a script.
    HotIndex index{.schema = 1,
                   .release = draft.release,
                   .build = draft.build,
                   .minBuild = draft.minBuild,
                   .eventsRelease = draft.script ? draft.release : 0,
                   .bytes = std::ssize(draft.package),
                   .version = draft.version,
                   .sha256 = Sha256Hex(draft.package),
                   .notes = draft.notes,
                   .banner = draft.banner,
                   .caption = draft.caption};
    // Makes the list present even when the draft has no paintings.
    index.art.emplace();
    for (const Draft::Painting& picture : draft.art) index.art->push_back(AddPainting(files, picture));
    // Runs after the paintings are added, so that they are checked too, and before anything is
    // signed.
    if (!HotSeal::ValidV2(index)) throw InvalidData(HotSeal::FlawV2(index));
    if (draft.script) AddScript(files, *draft.script, draft.release, key);

    const std::string& json = files["latest.json"] = ToJson(index);
    // The reference to the JSON must survive this insertion, as it does in a std::map.
    const std::string& sig = files["latest.sig"] = key.Sign(json);
    // The client is given only the modulus, so a key with another exponent signs without complaint
    // but fails here.
    if (!HotSeal(key.Modulus()).CheckIndex(json, sig)) throw InvalidData("the key's exponent is not the client's");
    return files;
}

void Publish(const Draft& draft, const SigningKey& key, const std::string& site) {
    const Disk disk;
    const std::filesystem::path root = std::filesystem::path(site) / kUpdateFolder;
    // A missing or unreadable index counts as nothing published, and then any release passes. With
    // 8 published, 7 and 8 are refused and 9 is accepted.
    const std::optional<HotIndex> current = TryFromJson<HotIndex>(disk.Read(root / "latest.json").value_or(""));
    // Clients never go back, and never fetch a release that they have.
    if (current && draft.release <= current->release) {
        throw InvalidData(fmt::format("release {} is published already: give a higher --release", current->release));
    }

    // "latest" sorts after "events" and after every digest, so nothing is announced before it is there.
    for (const auto& [name, bytes] : Compose(draft, key)) {
        const std::filesystem::path file = root / name;
        disk.MakeFolder(file.parent_path());
        disk.Write(file, bytes);
        // A web server may run as another user.
        using enum std::filesystem::perms;
        // Sets exactly these rights (0644), whatever the process's own defaults are.
        std::filesystem::permissions(file, owner_read | owner_write | group_read | others_read);
    }
}

}  // namespace jichuan
