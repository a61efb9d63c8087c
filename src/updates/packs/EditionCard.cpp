// The picture-pack tab of the updates page.
#include <fmt/core.h>

#include "engine/Engine.h"
#include "updates/UpdateServer.h"
#include "updates/packs/Editions.h"

namespace jichuan {

// Kilobytes round up, so 2049 bytes read 3 KB and a single byte still shows 1 KB. From 1048576
// bytes on there are two decimals: 1572864 gives 1.50 MB.
std::string SizeNote(int64_t size) {
    constexpr int kMegabyte = 1024 * 1024;
    if (size < kMegabyte) return fmt::format("{} KB", (size + 1023) / 1024);
    return fmt::format("{:.2f} MB", static_cast<double>(size) / kMegabyte);
}

void Editions::EditionCard() {
    // The offered pack is described in preference to the one in use; with neither, the fixed texts
    // below stand in.
    const std::optional<HotIndex>& index = available ? available : edition;
    ui.T(index ? index->banner : "山间来信", 55, 496, 613, 78, 42, Ink, Left, true);
    ui.T(index ? index->caption : "新画卷和版本消息都会送到这里。", 58, 570, 602, 96, 28, Green, Left);
    ui.Box(53, 680, 613, 2, Rule, 0);

    std::string releases = "当前画卷  " + (edition ? std::to_string(edition->release) : "随包");
    if (available) releases += "    ·    云端画卷  " + std::to_string(available->release);
    ui.T(releases, 56, 694, 610, 61, 27, Gold, Left);
    // The longest notes that an index may carry fit only in small print.
    Label& notes = ui.T(index ? index->notes : "检测失败时会保留当前画卷。", 58, 749, 604, 115, 26, Ink, Left);
    notes.SetStyle({.size = 26, .smallestSize = 16, .align = Left});

    // While a check runs, checkInfo takes the place of a leftover packInfo, which returns once
    // looking is false. During a download packInfo carries the progress.
    const bool packNews = fetching || (!packInfo.empty() && !looking);
    ui.T(packNews ? packInfo : checkInfo, 51, 873, 619, 68, 26, Green);
    DrawOffer();
}

void Editions::DrawOffer() {
    // The order decides: HasPatch stays true during a download, so fetching is tested first, and a
    // newer client goes before a pack.
    if (fetching) {
        const Action cancel = [this] { AbortDownload(); };
        ui.QuietLink("取消下载", 168, 969, 384, 94, cancel, 31);
    } else if (NewerClient()) {
        const Action open = [this] { engine.OpenAddress(server.deployment.DownloadPage()); };
        ui.Ribbon("下载安卓 " + available->version + "   " + SizeNote(available->bytes), 111, 969, 498, 92, open, 31);
    } else if (HasPatch()) {
        int64_t size = 0;
        // This counts cached paintings too, which InstallPack skips, so less may be downloaded.
        for (const HotPainting& painting : *available->art) size += painting.bytes;
        const Action install = [this] { engine.routines.Start(InstallPack()); };
        ui.Ribbon("更新画卷    " + SizeNote(size), 135, 969, 450, 92, install, 34);
    } else {
        ui.T("画卷更新只替换画面和文字，进度保存在驿站。", 54, 954, 612, 78, 23, Gold);
    }
}

}  // namespace jichuan
