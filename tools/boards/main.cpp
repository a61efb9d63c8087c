// Prints sets 1 to 24 of the lantern atlas (src/rules/LightAtlas.cpp). A board is a random walk over every cell, cut
// into lines. It is kept when it has exactly one solution, no pair of lanterns side by side and at most one straight
// line, and when it is no turn or mirror image of an earlier board.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <random>
#include <set>

#include "Solver.h"
#include "rules/Lights.h"

namespace jichuan::boards {
namespace {

using Rules::LightAlphabet;

constexpr int kShortestLine = 3;

int CellOf(char letter) {
    return static_cast<int>(LightAlphabet.find(letter));
}

// Tells boards apart by where their lanterns stand, whichever way the board is turned.
std::set<std::string> Layout(const LightBoard& board) {
    std::set<std::set<std::string>> turns;
    for (int symmetry = 0; symmetry < Rules::kLightSymmetries; ++symmetry) {
        std::set<std::string> pairs = {std::to_string(board.size)};
        for (const std::string& path : Rules::LightTurn(board, symmetry).paths) {
            pairs.insert({std::min(path.front(), path.back()), std::max(path.front(), path.back())});
        }
        turns.insert(pairs);
    }
    return *turns.begin();
}

bool LooksWorthSolving(const LightBoard& board) {
    int straight = 0;
    for (const std::string& path : board.paths) {
        const int rows = std::abs(CellOf(path.front()) / board.size - CellOf(path.back()) / board.size);
        const int cols = std::abs(CellOf(path.front()) % board.size - CellOf(path.back()) % board.size);
        if (rows + cols == 1) return false;
        if (std::max(rows, cols) + 1 == std::ssize(path)) ++straight;
    }
    return straight <= 1;
}

class Generator {
public:
    explicit Generator(unsigned seed) : random(seed) {}

    // False when such a board is already taken.
    bool Take(const LightBoard& board) { return taken.insert(Layout(board)).second; }

    LightBoard Next(int size, int pairs) {
        std::string walk = Serpent(size);
        while (true) {
            for (int i = 0; i < size * size * size; ++i) Bite(walk, size);
            LightBoard board{size, Cut(walk, pairs)};
            if (LooksWorthSolving(board) && HasOneSolution(board) && Take(board)) return board;
        }
    }

private:
    // Not a standard distribution, whose results differ between libraries.
    size_t Below(size_t limit) { return random() % limit; }

    static std::string Serpent(int size) {
        std::string walk(LightAlphabet.substr(0, size * size));
        for (int row = 1; row < size; row += 2)
            std::reverse(walk.begin() + row * size, walk.begin() + (row + 1) * size);
        return walk;
    }

    // Joins one end of the walk to a neighbour and opens the loop again, which gives another walk over all cells.
    void Bite(std::string& walk, int size) {
        if (Below(2)) std::reverse(walk.begin(), walk.end());
        const std::vector<int> around = Neighbours(CellOf(walk.front()), size);
        std::reverse(walk.begin(), std::find(walk.begin(), walk.end(), LightAlphabet[around[Below(around.size())]]));
    }

    // The lines come shortest first, so that their order does not give the walk away.
    std::vector<std::string> Cut(const std::string& walk, int pairs) {
        std::vector<size_t> marks = {0, walk.size() - pairs * kShortestLine};
        while (std::ssize(marks) <= pairs) marks.push_back(Below(marks[1] + 1));
        std::sort(marks.begin(), marks.end());
        std::vector<std::string> lines;
        for (int i = 0; i < pairs; ++i) {
            lines.push_back(walk.substr(marks[i] + i * kShortestLine, marks[i + 1] - marks[i] + kShortestLine));
        }
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        return lines;
    }

    std::mt19937 random;
    std::set<std::set<std::string>> taken;
};

// The first and the last set are fixed, and the first gives each lane its size and its number of pairs.
void PrintSets(unsigned seed) {
    constexpr int kLastSet = Rules::kLightSets - 1;
    Generator generator(seed);
    for (int lane = 0; lane < Rules::LightBoardsPerWeek; ++lane) {
        generator.Take(Rules::LightAtlasBoard(0, lane));
        generator.Take(Rules::LightAtlasBoard(kLastSet, lane));
    }
    for (int set = 1; set < kLastSet; ++set) {
        fmt::print("    // Set {}\n", set);
        for (int lane = 0; lane < Rules::LightBoardsPerWeek; ++lane) {
            const LightBoard model = Rules::LightAtlasBoard(0, lane);
            const LightBoard board = generator.Next(model.size, static_cast<int>(model.paths.size()));
            fmt::print("    \"{}\",\n", fmt::join(board.paths, "."));
        }
    }
}

}  // namespace
}  // namespace jichuan::boards

int main(int argc, char** argv) try {
    CLI::App app("Prints the generated sets of the lantern atlas.", "jichuan-boards");
    unsigned seed = 1;
    app.add_option("--seed", seed, "Seed of the random walks; the default gives the released boards");
    app.set_version_flag("--version", JICHUAN_VERSION);
    CLI11_PARSE(app, argc, argv);
    jichuan::boards::PrintSets(seed);
} catch (const std::exception& error) {
    std::fprintf(stderr, "jichuan-boards: %s\n", error.what());
    return 1;
}
