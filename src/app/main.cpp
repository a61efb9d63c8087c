/*
 * Reads the command line, builds the engine and then the game on top of it, and runs until the
 * loop ends.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Trail.h"
#include "engine/Deployment.h"
#include "engine/Engine.h"
#include "ui/Guard.h"

using namespace jichuan;

int main(int argc, char** argv) try {
    CLI::App program("霁川拾遗卷, a role-playing game in brush and ink", "jichuan");
    program.set_version_flag("--version", JICHUAN_VERSION);
    std::string data = DefaultDataFolder("jichuan");
    std::string station;
    Deployment deployment;
    program.add_option("--data", data, "Folder for settings and downloads")->capture_default_str();
    program.add_option("--station", station, "Address of the station to preselect");
    deployment.AddOptions(program, DefaultConfigFolder("jichuan") + "/jichuan.conf");
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions of this type and end with exit code 0.
        // Real parse errors pass on to the outer handler, which prints them and returns 1.
        return program.exit(request);
    }

    // A ticket must outlive the run, so the engine's temporary folder will not do.
    if (data.empty()) throw std::runtime_error("--data needs a folder");
    Engine engine({.title = kGameTitle, .data = data, .trustedCertificate = deployment.trustedCertificate});
    // An address given here replaces the saved one; without the option the saved one stands.
    if (!station.empty()) engine.settings.SetString("server", station);
    Trail trail(engine, deployment);
    // Run is entered again whenever Guarded returns false.
    while (!Guarded("input", [&engine] { engine.Run(); })) {
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "jichuan: %s\n", error.what());
    return 1;
}
