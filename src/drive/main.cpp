/*
 * Command-line program that reads options, builds one Player and answers each line of standard
 * input that is not blank with one line of JSON. A failed command is reported in its answer and
 * the loop goes on; exceptions that reach main end the program with a message and status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/Text.h"
#include "drive/Commands.h"
#include "drive/Player.h"

using namespace jichuan;

namespace {

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    // Split gives at least one piece, so front and back exist; for "720" they are the same piece,
    // hence the test for two. An unreadable side becomes 0 and fails the lower limit.
    const int width = ParseInteger(sides.front()).value_or(0);
    const int height = ParseInteger(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > 8192) {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, each from 1 to 8192");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App program("The game without a window, worked through standard input", "jichuan-drive");
    program.set_version_flag("--version", JICHUAN_VERSION);
    program.footer(kCommandHelp);
    Player::Options options;
    std::string size = "720x1280";
    program.add_option("--data", options.data, "Folder for settings and downloads")->required();
    program.add_option("--station", options.station, "Address of the station to preselect");
    program.add_option("--size", size, "Size of the window in pixels")->capture_default_str();
    options.deployment.AddOptions(program);
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return program.exit(request);
    }
    options.size = ParseSize(size);

    Player player(options);
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes, so a program at the other end of a pipe gets each answer before it
        // sends the next line.
        if (!IsBlank(line)) std::cout << RunCommand(player, line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "jichuan-drive: " << error.what() << '\n';
    return 1;
}
