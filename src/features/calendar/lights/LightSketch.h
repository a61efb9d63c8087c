#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Records.h"

namespace jichuan {

// The player's drawing on one lantern board. A line starts on a lantern of its pair, moves between neighbouring cells
// and shares none with another. Whatever is refused returns false and changes no line.
class LightSketch {
public:
    static constexpr int kNone = -1;
    static constexpr size_t kUndoSteps = 64;

    // A saved drawing that does not fit the board is ignored.
    explicit LightSketch(LightBoard board, std::string_view saved = {});

    // The cell that a letter stands for, or kNone.
    static int Pos(char letter);
    bool Next(int a, int b) const;

    const LightBoard& Map() const { return map; }
    int Cells() const { return map.size * map.size; }
    int Pairs() const { return static_cast<int>(lines.size()); }
    // The pair whose lantern stands on the cell, or kNone.
    int Lantern(int cell) const { return ends[cell]; }
    // The pair whose lantern or line is on the cell, or kNone.
    int Owner(int cell) const;
    const std::string& Line(int pair) const { return lines[pair]; }
    int Active() const { return active; }

    bool Done(int pair) const;
    int Count() const;       // of finished lines
    int TotalCells() const;  // that lines and lanterns cover
    bool Solved() const;

    // One press is `Begin`, `Drag` for each cell entered, and `End`. It makes at most one undo step.
    bool Begin(int cell);
    bool Drag(int cell);
    void End();

    bool CanUndo() const { return !history.empty(); }
    bool Undo();
    void Reset();

    std::string Encode() const;
    bool Load(std::string_view saved);

private:
    bool Completes(int cell) const;
    void Redraw(std::string line);
    void Remember();

    LightBoard map;
    std::vector<int> ends;
    std::vector<std::string> lines;
    std::deque<std::string> history;
    int active = kNone;
    bool drawing = false;
    bool changed = false;  // this press has made its undo step
};

}  // namespace jichuan
