/*
 * Asks the server for a signed index, downloads the paintings it lists and makes them the pack in
 * use. A check hands the index and its signature to Consider, which refuses bad or older ones and
 * otherwise keeps them for InstallPack. Activate then stores the record, reads it back and saves
 * its release in the settings, where RestorePack finds it at the next start. The flags looking and
 * fetching keep checks and installs apart, since both use the same stored index.
 */
#include "updates/packs/Editions.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Engine.h"
#include "station/StationClient.h"
#include "updates/UpdateServer.h"
#include "updates/events/EventScripts.h"

namespace jichuan {
namespace {

constexpr char ActivePackKey[] = "edition.v2.active";
constexpr char PreviousPackKey[] = "edition.v2.previous";
constexpr char HighWater[] = "edition.v2.watermark";

constexpr int kIndexSeconds = 8;
constexpr int kPaintingSeconds = 65;

}  // namespace

Editions::Editions(const Context& context, const UpdateServer& server, StationClient& station, EventScripts& scripts)
    : Context(context),
      server(server),
      station(station),
      scripts(scripts),
      cache(engine.disk, engine.dataFolder, server.seal) {}

PageHooks::Editions Editions::Hooks() {
    const auto check = [this] { engine.routines.Start(CheckEdition()); };
    const auto checkUnlessKnown = [this, check] {
        if (!available) check();
    };
    return {.updateTag = [this] { return UpdateTag(); },
            .editionCard = [this] { EditionCard(); },
            .tabOpened = checkUnlessKnown,
            .checkEdition = check,
            .newerOffered = [this] { return HasPatch() || NewerClient(); },
            .fetching = [this] { return fetching; },
            .abortDownload = [this] { AbortDownload(); },
            .upgradeRequired = [this] { return UpgradeRequired(); }};
}

bool Editions::HasPatch() const {
    // With release 12 in use, an offered 12 is no patch and 13 is. With no pack in use
    // ActiveEdition is 0, so release 1 already counts.
    return available && available->minBuild <= ClientBuild && available->release > ActiveEdition();
}

bool Editions::UpgradeRequired() const {
    return server.OnAndroid() && available && available->minBuild > ClientBuild;
}

bool Editions::NewerClient() const {
    // This compares build, not minBuild: client 40 offered build 42 with minBuild 38 gets the
    // link, while UpgradeRequired stays false.
    return server.OnAndroid() && available && available->build > ClientBuild;
}

std::string Editions::UpdateTag() const {
    if (fetching) return "下载中";
    if (looking) return "查询中";
    if (UpgradeRequired()) return "新版本";
    return HasPatch() ? "新画卷" : "检测";
}

void Editions::PackRefresh() {
    station.title.RefreshUpdateTag();
    if (station.networkCheck.ShowsEditions()) shell.Draw();
}

// --- The pack in use ---

void Editions::RestorePack() {
    const int active = engine.settings.GetInt(ActivePackKey);
    std::optional<HotIndex> pack = cache.ReadRecord(active);
    // Without a stored release there is nothing to fall back from, hence no note. If the previous
    // record fails too, edition stays empty.
    if (active > 0 && !pack) {
        pack = cache.ReadRecord(engine.settings.GetInt(PreviousPackKey));
        packInfo = "本地资源不完整，已回退。可重新下载。";
    }
    SwitchPack(std::move(pack));
}

void Editions::SwitchPack(std::optional<HotIndex> pack) {
    changedArt.clear();
    edition = std::move(pack);
}

TexturePtr Editions::ChangedArt(std::string_view key) {
    if (!edition) return nullptr;
    if (const auto known = changedArt.find(key); known != changedArt.end()) return known->second;
    const auto painting = std::ranges::find(*edition->art, key, &HotPainting::key);
    if (painting == edition->art->end()) return nullptr;

    TexturePtr texture = Texture::FromPng(cache.LocalAsset(*painting).value_or(""));
    if (texture && (texture->Width() != painting->width || texture->Height() != painting->height)) texture = nullptr;
    // Null is stored too, so an unusable painting is not read and decoded again while this pack is
    // in use.
    return changedArt[painting->key] = texture;
}

// --- Checking ---

void Editions::CheckAtStart() {
    engine.routines.Start(CheckEdition(Note::Keep));
}

Routine Editions::CheckEdition(Note note) {
    // A check during a download could replace signedIndex and indexSignature, which Activate has
    // yet to write for the pack being fetched.
    if (looking || fetching) co_return;
    looking = true;
    if (note == Note::Clear) packInfo.clear();
    checkInfo = "正在查询新版本…";
    PackRefresh();

    StationLink index = server.Fetch("latest.json", kIndexSeconds, HotSeal::MaxJson);
    StationLink signature = server.Fetch("latest.sig", kIndexSeconds, HotSeal::SignatureBytes);
    co_await index.Send();
    if (index.Answered()) co_await signature.Send();

    looking = false;
    checkInfo = signature.Answered() ? Consider(index.Data(), signature.Data())
                                     : LinkIssue(index.Answered() ? signature : index);
    PackRefresh();
}

std::string Editions::Consider(std::string json, std::string sig) {
    std::optional<HotIndex> index = server.seal.CheckIndex(json, sig);
    if (!index) return "未通过发布签名校验，保留当前资源。";
    // An old index keeps its good signature for ever, so anyone on the way could replay it.
    if (index->release < std::max(ActiveEdition(), engine.settings.GetInt(HighWater))) {
        return "收到较早的版本，保留当前资源。";
    }

    // The text is kept as received because the signature covers exactly these bytes; Activate
    // writes both into the record.
    signedIndex = std::move(json);
    indexSignature = std::move(sig);
    available = std::move(index);
    engine.settings.SetInt(HighWater, available->release);
    engine.settings.TryFlush();
    // The index stays in available even so, since UpgradeRequired and NewerClient read it.
    if (available->minBuild > ClientBuild) return "请先更新游戏客户端。";

    const int release = available->eventsRelease;
    // Evaluated when called, so a later check that announces another events release turns this
    // false.
    const auto stillAnnounced = [this, release] { return available->eventsRelease == release; };
    engine.routines.Start(scripts.CheckEventModule(release, stillAnnounced));
    return HasPatch() ? "发现新画卷，可按需下载。" : "已是最新资源。";
}

// --- Installing ---

Routine Editions::InstallPack() {
    if (fetching || looking || !HasPatch()) co_return;
    fetching = true;
    const HotIndex wanted = *available;

    std::string issue;
    for (size_t i = 0; i < wanted.art->size() && issue.empty(); ++i) {
        const HotPainting& painting = (*wanted.art)[i];
        packInfo = fmt::format("正在下载画卷  {} / {}", i + 1, wanted.art->size());
        PackRefresh();
        // Paintings shared with an earlier pack or left by a broken-off download are reused.
        if (cache.LocalAsset(painting)) continue;

        StationLink link = server.Fetch(painting.FileName(), kPaintingSeconds, painting.bytes);
        // AbortDownload reaches the link through this pointer, which must be cleared before the
        // link is destroyed at the end of the round.
        currentFile = &link;
        co_await link.Send();
        currentFile = nullptr;
        issue = Keep(painting, link);
    }
    if (issue.empty()) issue = Activate(wanted);

    fetching = false;
    packInfo = issue.empty() ? "签名与图片校验通过，无需重启。" : issue + "，已保留旧版。";
    PackRefresh();
}

void Editions::AbortDownload() {
    if (currentFile) currentFile->Abort();
}

std::string Editions::Keep(const HotPainting& painting, const StationLink& link) const {
    if (!link.Answered()) return LinkIssue(link);
    if (!PackCache::Matches(painting, link.Data())) return "图片校验失败";
    return cache.CommitFile(cache.ArtFile(painting), link.Data()) ? "" : "设备存储不足或不可写";
}

// The record is written last and the whole pack read back, so the settings never name a pack that is not all there.
std::string Editions::Activate(const HotIndex& wanted) {
    // ReadRecord splits the record at a fixed length, so the signature goes first. Remember runs
    // only if the read-back succeeded.
    const bool stored = cache.CommitFile(cache.RecordFile(wanted.release), indexSignature + signedIndex) &&
                        cache.ReadRecord(wanted.release) && Remember(wanted.release);
    if (!stored) return "未能保存完整画卷";

    // Copied before SwitchPack overwrites edition, so that CleanPacks spares the pack to fall back
    // on.
    const std::optional<HotIndex> old = edition;
    SwitchPack(wanted);
    cache.CleanPacks(wanted, old);
    checkInfo = "新画卷已生效";
    return {};
}

// A pack that the next start would not find is not installed.
bool Editions::Remember(int release) {
    Settings& settings = engine.settings;
    const int active = settings.GetInt(ActivePackKey);
    const int previous = settings.GetInt(PreviousPackKey);
    // Takes the pack really in use, not the old active key: if 9 was broken and RestorePack fell
    // back to 8, installing 10 records 8 as previous.
    settings.SetInt(PreviousPackKey, ActiveEdition());
    settings.SetInt(ActivePackKey, release);
    if (settings.TryFlush()) return true;

    // Both values are put back in memory, or a later flush would save a release that was reported
    // as not installed.
    settings.SetInt(PreviousPackKey, previous);
    settings.SetInt(ActivePackKey, active);
    return false;
}

}  // namespace jichuan
