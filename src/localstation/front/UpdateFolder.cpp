#include "localstation/front/UpdateFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>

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

std::optional<boost::beast::file> OpenUpdateFile(const std::string& folder, const std::string& name) try {
    if (folder.empty()) return std::nullopt;
    const fs::path inner = fs::path(folder) / "updates-v2";
    const fs::path root = fs::canonical(fs::exists(inner) ? inner : fs::path(folder));
    const fs::path file = fs::canonical(root / name);
    if (!file.string().starts_with((root / "").string()) || !fs::is_regular_file(file)) return std::nullopt;
    // Something else may have taken its place since, so what was opened is asked again where it is and what it is. A
    // pipe would hold the thread until something wrote to it.
    boost::beast::file opened;
    opened.native_handle(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (opened.native_handle() < 0 || fstat(opened.native_handle(), &status) != 0 || !S_ISREG(status.st_mode) ||
        fs::read_symlink(fmt::format("/proc/self/fd/{}", opened.native_handle())) != file) {
        return std::nullopt;
    }
    return opened;
} catch (const std::runtime_error&) {
    return std::nullopt;
}

}  // namespace jichuan::localstation
