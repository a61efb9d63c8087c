/*
 * Keeps the player's drawing as one string for each pair, where each letter stands for a cell
 * through its place in Rules::LightAlphabet. Begin picks or cuts a line, Drag moves its tip by one
 * cell, and both change it through Redraw, which first stores the whole encoded drawing for Undo.
 * `ends` maps cells to the pair of their lantern and stays fixed after construction. The same
 * encoding serves undo steps, saved drafts and the check for a solution, and Load accepts it only
 * if it fits the board.
 */
#include "features/calendar/lights/LightSketch.h"

#include <algorithm>
#include <cstdlib>

#include "base/Table.h"
#include "base/Text.h"
#include "rules/Lights.h"

namespace jichuan {

// The initialisers rely on `map` being declared before `ends` and `lines`, since both take their
// size from it. `ends` must be filled before Load, which checks against it; a refused drawing
// leaves the lines empty.
LightSketch::LightSketch(LightBoard board, std::string_view saved)
    : map(std::move(board)), ends(Cells(), kNone), lines(map.paths.size()) {
    for (int pair = 0; pair < Pairs(); ++pair) {
        ends[Pos(map.paths[pair].front())] = pair;
        ends[Pos(map.paths[pair].back())] = pair;
    }
    Load(saved);
}

int LightSketch::Pos(char letter) {
    const size_t found = Rules::LightAlphabet.find(letter);
    return found == std::string_view::npos ? kNone : static_cast<int>(found);
}

bool LightSketch::Next(int a, int b) const {
    // Row and column distances are added, so consecutive numbers across a row break don't pass:
    // with side 6, cells 5 and 6 give 1 + 5 = 6.
    return std::abs(a / map.size - b / map.size) + std::abs(a % map.size - b % map.size) == 1;
}

int LightSketch::Owner(int cell) const {
    if (ends[cell] != kNone) return ends[cell];
    for (int pair = 0; pair < Pairs(); ++pair) {
        if (lines[pair].find(Rules::LightAlphabet[cell]) != std::string::npos) return pair;
    }
    return kNone;
}

bool LightSketch::Done(int pair) const {
    // The length test matters because a line of one letter already ends on a lantern of its pair,
    // the one it started from.
    return lines[pair].size() >= 2 && ends[Pos(lines[pair].back())] == pair;
}

int LightSketch::Count() const {
    int count = 0;
    for (int pair = 0; pair < Pairs(); ++pair) count += Done(pair);
    return count;
}

int LightSketch::TotalCells() const {
    int steps = 0;
    // A line adds its cells without the first, which is among the two lanterns counted for each
    // pair below. A finished line holds both lanterns, so one more is taken off: 4 cells give 3 +
    // 2 = 5 covered if unfinished, 3 + 2 - 1 = 4 if finished. The cast comes before the
    // subtraction so that an empty line gives -1, not a huge unsigned number.
    for (const std::string& line : lines) steps += std::max(0, static_cast<int>(line.size()) - 1);
    return steps + 2 * Pairs() - Count();
}

bool LightSketch::Solved() const {
    return Rules::LightProof(map, Encode());
}

bool LightSketch::Begin(int cell) {
    End();
    if (!HasIndex(ends, cell)) return false;

    const int pair = Owner(cell);
    // A press on a free cell, or on the missing lantern next to the tip, continues the active line
    // by one step. Without the second case that lantern would restart the line from its own end.
    if (pair == kNone || Completes(cell)) {
        drawing = active != kNone;
        return Drag(cell);
    }

    // A lantern starts its line afresh; any other cell of a line cuts it back to there.
    active = pair;
    drawing = true;
    const char letter = Rules::LightAlphabet[cell];
    std::string line = ends[cell] == pair ? std::string{letter} : lines[pair].substr(0, lines[pair].find(letter) + 1);
    // Pressing the tip of a line changes nothing and so uses up no undo step. With line ABCD,
    // pressing B leaves AB.
    if (line != lines[pair]) Redraw(std::move(line));
    return true;
}

// The cell is the lantern that the active line still lacks, and one step from its tip.
bool LightSketch::Completes(int cell) const {
    if (active == kNone || ends[cell] != active || Done(active)) return false;
    return cell != Pos(lines[active].front()) && Next(cell, Pos(lines[active].back()));
}

bool LightSketch::Drag(int cell) {
    if (!drawing || active == kNone || !HasIndex(ends, cell)) return false;
    std::string line = lines[active];
    if (line.empty() || !Next(cell, Pos(line.back()))) return false;

    const char letter = Rules::LightAlphabet[cell];
    // Moving back onto the cell before the tip takes the tip off, which also works on a finished
    // line.
    if (line.size() >= 2 && line[line.size() - 2] == letter) {
        line.pop_back();
    } else {
        // Owner would report the pair's own far lantern as taken, so lanterns of the active pair
        // are judged apart: only the one the line started from is refused.
        const bool taken = ends[cell] == active ? line.front() == letter : Owner(cell) != kNone;
        if (taken || Done(active)) return false;
        line.push_back(letter);
    }
    Redraw(std::move(line));
    return true;
}

void LightSketch::End() {
    drawing = changed = false;
}

void LightSketch::Redraw(std::string line) {
    // The snapshot must be taken before the line changes. `changed` then holds back further ones
    // until End, so a whole stroke is undone at once.
    if (!changed) Remember();
    changed = true;
    lines[active] = std::move(line);
}

void LightSketch::Remember() {
    // At the limit the oldest step is dropped to make room.
    if (history.size() == kUndoSteps) history.pop_front();
    history.push_back(Encode());
}

bool LightSketch::Undo() {
    End();
    if (!CanUndo()) return false;
    const std::string earlier = std::move(history.back());
    history.pop_back();
    active = kNone;
    return Load(earlier);
}

void LightSketch::Reset() {
    End();
    // Stored directly and not through Redraw, since all lines change at once; clearing can
    // therefore be undone.
    Remember();
    active = kNone;
    for (std::string& line : lines) line.clear();
}

std::string LightSketch::Encode() const {
    return Join(lines, ".");
}

bool LightSketch::Load(std::string_view saved) {
    // Each cell can appear once and the parts need Pairs() - 1 dots between them, so 36 cells and
    // 5 pairs allow at most 40 characters.
    if (std::ssize(saved) > Cells() + Pairs() - 1) return false;
    std::vector<std::string> parts = Split(saved, '.');
    if (parts.size() != lines.size()) return false;

    std::vector<bool> covered(Cells());
    for (int pair = 0; pair < Pairs(); ++pair) {
        const std::string& part = parts[pair];
        for (size_t i = 0; i < part.size(); ++i) {
            const int cell = Pos(part[i]);
            if (!HasIndex(ends, cell) || covered[cell]) return false;
            covered[cell] = true;

            // A lantern may stand only at either end of its own pair's line. The first cell has to
            // be one, while the last may be a plain cell, so unfinished lines load too.
            const bool mayBeLantern = i == 0 || i + 1 == part.size();
            if (ends[cell] != kNone && !(mayBeLantern && ends[cell] == pair)) return false;
            if (i == 0 ? ends[cell] != pair : !Next(cell, Pos(part[i - 1]))) return false;
        }
    }
    // Assigned only after all parts have passed, so a refusal leaves the current drawing as it
    // was.
    lines = std::move(parts);
    return true;
}

}  // namespace jichuan
