#include "localstation/front/UpdateFolder.h"

#include <filesystem>

#include "base/Disk.h"

namespace jichuan::localstation {

namespace fs = std::filesystem;

const char kDownloadPage[] = R"(<!doctype html>
<html lang="zh-CN">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>霁川拾遗卷</title>
<body style="max-width: 30em; margin: 4em auto; padding: 0 1em; background: #f9f3e8; color: #293a34; line-height: 1.8">
<h1>霁川拾遗卷</h1>
<p>能打开这一页，说明这台设备连得上驿站。</p>
<p>这座驿站不分发安装包。取得最新的源码后运行 <code>./play</code>，即是最新的客户端。</p>
<p>新画卷无需重装：在游戏标题页打开“更新与检测”即可下载。</p>
</body>
</html>
)";

std::optional<std::string> ReadUpdateFile(const std::string& folder, const std::string& name) try {
    if (folder.empty()) return std::nullopt;
    const fs::path inner = fs::path(folder) / "updates-v2";
    const fs::path root = fs::canonical(fs::exists(inner) ? inner : fs::path(folder));
    const fs::path file = fs::canonical(root / name);
    if (!file.string().starts_with((root / "").string()) || !fs::is_regular_file(file)) return std::nullopt;
    return Disk().Read(file);
} catch (const std::runtime_error&) {
    return std::nullopt;
}

}  // namespace jichuan::localstation
