#pragma once

#include "ui/Kit.h"

namespace jichuan {

// The belly of the furnace icon, without its lid: the craft painter draws the fire and the lid's dance over it.
inline void DrawStove(Kit& ui, float x, float y, float w, float h) {
    ui.Raw(ui.Paint("items"), x, y, w, h, {0.546f, 0.753f, 0.156f, 0.103f});
}

}  // namespace jichuan
