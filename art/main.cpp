/*
 * Paints the art from the command line: the options pick the works, those out of date are painted
 * into the output folder, and a contact sheet is laid out on request. The thread count is set
 * before any painting, and the sheet comes last because it is given the same folder. An exception
 * ends the run with one line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <thread>

#include "figures/Figures.h"
#include "film/Prologue.h"
#include "pictures/Pictures.h"
#include "studio/Parallel.h"
#include "studio/Studio.h"

namespace {

using namespace jichuan::art;

// Copies the works out, since the catalogue dies on return. The result follows the order of the
// keys, repeats included, and an unknown key throws before anything is painted.
std::vector<Work> Choose(const std::vector<std::string>& keys) {
    Catalogue catalogue;
    AddPrologue(catalogue);
    AddPictures(catalogue);
    AddFigures(catalogue);
    if (keys.empty()) return catalogue.Works();

    std::vector<Work> chosen;
    for (const std::string& key : keys) {
        const auto work = std::ranges::find(catalogue.Works(), key, &Work::key);
        if (work == catalogue.Works().end()) throw std::runtime_error("nothing is called \"" + key + "\"");
        chosen.push_back(*work);
    }
    return chosen;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string folder = "build/art", contactSheet;
    std::vector<std::string> keys;
    // hardware_concurrency may return 0 when the count is unknown; that becomes one job.
    int jobs = std::max(1u, std::thread::hardware_concurrency());

    CLI::App app("Paints the game's pictures, rigs and film; only what has changed is painted again.");
    app.set_version_flag("--version", JICHUAN_VERSION);
    app.add_option("--out", folder, "The folder that holds Paint, Stage and Story")->capture_default_str();
    app.add_option("--only", keys, "Paint only these, such as items or Ali")->delimiter(',');
    app.add_option("--jobs", jobs, "How many to paint at once")->check(CLI::PositiveNumber);
    app.add_option("--contact-sheet", contactSheet, "Also lay the pictures out in this PNG, on light and on dark");
    // Returns from main here after --help, --version or a bad option, so nothing is painted.
    CLI11_PARSE(app, argc, argv);

    SetThreadCount(jobs);
    const std::vector<Work> works = Choose(keys);
    PaintStale(works, folder);
    if (!contactSheet.empty()) WriteContactSheet(works, folder, contactSheet);
} catch (const std::exception& error) {
    std::fprintf(stderr, "jichuan-paint: %s\n", error.what());
    return 1;
}
