/*
 * Counts the ways to join a board's pairs so that the lines cover every cell, by depth-first
 * search over sets of cells held as bits. Only the ends of each path are used, so the board's own
 * lines give no hint.
 */
#include "Solver.h"

#include <bit>
#include <cstdint>

#include "rules/Lights.h"

namespace jichuan::boards {
namespace {

using Cells = uint64_t;  // a bit for each cell

Cells CellOf(char letter) {
    return Cells{1} << Rules::LightAlphabet.find(letter);
}

// Keeps the lowest set bit: 12 (1100) gives 4 (0100), and 0 gives 0.
Cells Lowest(Cells cells) {
    return cells & -cells;
}

// Draws the lines one after another, and gives up at the second solution.
class Search {
public:
    explicit Search(const LightBoard& board) {
        for (int cell = 0; cell < board.size * board.size; ++cell) {
            Cells around = 0;
            for (const int next : Neighbours(cell, board.size)) around |= Cells{1} << next;
            beside.push_back(around);
        }
        // The shift needs fewer than 64 cells, so a board can be at most 7 by 7.
        Cells free = (Cells{1} << beside.size()) - 1;
        for (const std::string& path : board.paths) {
            pairs.push_back({CellOf(path.front()), CellOf(path.back())});
            free &= ~(pairs.back().start | pairs.back().goal);
        }
        Extend(0, pairs[0].start, free);
    }

    int Solutions() const { return solutions; }

private:
    struct Pair {
        Cells start;
        Cells goal;
    };

    Cells Beside(Cells cell) const { return beside[std::countr_zero(cell)]; }

    // A free cell needs one way in and one way out.
    bool LeavesDeadEnd(size_t pair, Cells head, Cells free) const {
        // Collects all cells a line can still come from or go to: free ones, the head, this goal
        // and both ends of later pairs.
        Cells open = free | head | pairs[pair].goal;
        for (size_t later = pair + 1; later < pairs.size(); ++later) open |= pairs[later].start | pairs[later].goal;
        for (Cells rest = free; rest; rest ^= Lowest(rest)) {
            if (std::popcount(Beside(Lowest(rest)) & open) < 2) return true;
        }
        return false;
    }

    void Extend(size_t pair, Cells head, Cells free) {
        if (solutions > 1 || LeavesDeadEnd(pair, head, free)) return;
        // Ending the line here is one choice; the loop below also tries longer ways to the same
        // goal.
        if (Beside(head) & pairs[pair].goal) {
            if (pair + 1 < pairs.size()) {
                Extend(pair + 1, pairs[pair + 1].start, free);
            } else if (free == 0) {
                ++solutions;
            }
        }
        for (Cells steps = Beside(head) & free; steps; steps ^= Lowest(steps)) {
            Extend(pair, Lowest(steps), free ^ Lowest(steps));
        }
    }

    std::vector<Cells> beside;
    std::vector<Pair> pairs;
    int solutions = 0;
};

}  // namespace

std::vector<int> Neighbours(int cell, int size) {
    std::vector<int> cells;
    if (cell >= size) cells.push_back(cell - size);
    // The column tests stop a wrap to another row: at size 3, cell 3 gets 0, 4 and 6 but not 2.
    if (cell % size > 0) cells.push_back(cell - 1);
    if (cell % size < size - 1) cells.push_back(cell + 1);
    if (cell < size * (size - 1)) cells.push_back(cell + size);
    return cells;
}

bool HasOneSolution(const LightBoard& board) {
    return Search(board).Solutions() == 1;
}

}  // namespace jichuan::boards
