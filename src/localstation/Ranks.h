#pragma once

#include <algorithm>
#include <vector>

namespace jichuan::localstation {

// Sorts rows by `points`, best first, and numbers their `rank`. Equal scores share a rank and keep their order.
template <class Row>
void RankByPoints(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.points > b.points; });
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i].rank = i > 0 && rows[i].points == rows[i - 1].points ? rows[i - 1].rank : i + 1;
    }
}

// The first rows of a list, as many as are shown or kept.
template <class Row>
std::vector<Row> Head(std::vector<Row> rows, size_t most) {
    if (rows.size() > most) rows.erase(rows.begin() + most, rows.end());
    return rows;
}

}  // namespace jichuan::localstation
