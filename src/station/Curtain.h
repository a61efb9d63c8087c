#pragma once

#include "engine/Handle.h"

namespace jichuan {

class Kit;
class Node;

// A layer over the whole page for as long as an exchange lasts. It fades in only after a moment, so that a station
// that answers at once causes no flicker. A rebuild takes it away with the page.
Node& AddCurtain(Kit& ui);
void RemoveCurtain(const Handle<Node>& curtain);

}  // namespace jichuan
