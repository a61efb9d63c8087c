#include "studio/Studio.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "brush/Sources.h"
#include "studio/Parallel.h"

namespace jichuan::art {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

// What a work was made from: a fingerprint of this program and the drawings, then the drawings' names.
std::string Stamp(const std::set<std::string>& drawings) {
    static const uint64_t program = Fingerprint(Contents("/proc/self/exe"));
    std::string contents = std::to_string(program), names;
    for (const std::string& name : drawings) {
        contents += Contents(Sources::Locate(name));
        names += ' ' + name;
    }
    return std::to_string(Fingerprint(contents)) + names;
}

bool IsCurrent(const std::string& stamp) {
    std::istringstream words(stamp);
    std::string word;
    words >> word;
    std::set<std::string> drawings;
    while (words >> word) drawings.insert(word);
    return stamp == Stamp(drawings);
}

void Make(const Work& work, const fs::path& output, const fs::path& stampFile) {
    const auto start = std::chrono::steady_clock::now();
    fs::remove(stampFile);  // an interrupted work must not pass for a finished one
    fs::create_directories(output.parent_path());
    Sources sources;
    Sources::current = &sources;
    try {
        work.make(output);
    } catch (const std::exception& error) {
        throw std::runtime_error(work.key + ": " + error.what());
    }
    Sources::current = nullptr;
    std::ofstream(stampFile) << Stamp(sources.Files());
    const std::chrono::duration<float> taken = std::chrono::steady_clock::now() - start;
    fmt::print("painted {} in {:.1f} s\n", work.key, taken.count());
}

}  // namespace

int PaintStale(const std::vector<Work>& works, const fs::path& folder) {
    const fs::path stamps = folder / ".stamps";
    fs::create_directories(stamps);
    std::atomic<int> painted = 0;
    Parallel(std::ssize(works), [&](int index) {
        const Work& work = works[index];
        if (fs::exists(folder / work.output) && IsCurrent(Contents(stamps / work.key))) return;
        Make(work, folder / work.output, stamps / work.key);
        ++painted;
    });
    return painted;
}

void WriteContactSheet(const std::vector<Work>& works, const fs::path& folder, const fs::path& png) {
    constexpr int kCellWidth = 480, kCellHeight = 360, kColumns = 5;
    std::vector<fs::path> pictures;
    for (const Work& work : works) {
        if (work.output.extension() == ".png") pictures.push_back(folder / work.output);
    }
    const int count = std::ssize(pictures), columns = std::clamp(count, 1, kColumns);
    const int rows = std::max(1, (count + columns - 1) / columns);

    Canvas sheet(columns * kCellWidth, 2 * rows * kCellHeight);
    for (int half = 0; half < 2; ++half) {
        const Canvas::Scope scope(sheet);
        sheet.Enter(sheet.Bounds().Cell(1, 2, half));
        sheet.Fill(half == 0 ? kPaper : Hex(0x24382d));
        for (int i = 0; i < count; ++i) {
            const Canvas picture = Canvas::Load(pictures[i]);
            const Rect cell = sheet.Bounds().Cell(columns, 2 * rows, i).Grown(-8);
            const float zoom = std::min(cell.width / picture.Width(), cell.height / picture.Height());
            sheet.Paste(picture, {cell.x, cell.y, zoom * picture.Width(), zoom * picture.Height()});
        }
    }
    sheet.Save(png);
}

}  // namespace jichuan::art
