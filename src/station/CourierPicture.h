#pragma once

#include "ui/Kit.h"

namespace jichuan {

// The courier painting holds two banners: above, the mail has arrived; below, it is still on its way.
inline void CourierPicture(Kit& ui, bool arrived, float y, float height) {
    ui.Raw(ui.ReadPainting("courier"), 0, y, 720, height, {0, arrived ? 0.506f : 0.006f, 1, 0.488f});
}

}  // namespace jichuan
