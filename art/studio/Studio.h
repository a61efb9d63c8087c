#pragma once

#include <filesystem>
#include <vector>

#include "studio/Catalogue.h"

namespace jichuan::art {

// Makes those of the works that are missing from `folder`, or whose drawings or painting code have changed since.
// Returns how many that were.
int PaintStale(const std::vector<Work>& works, const std::filesystem::path& folder);

// Lays out the finished pictures among the works on light and on dark, for judging them side by side.
void WriteContactSheet(const std::vector<Work>& works, const std::filesystem::path& folder,
                       const std::filesystem::path& png);

}  // namespace jichuan::art
