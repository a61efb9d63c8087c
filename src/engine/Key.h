#pragma once

namespace jichuan {

// The keys that mean something here, with the editing shortcuts already recognised.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

// The on-screen keyboard that a field asks for.
enum class Keyboard { Text, Numeric };

}  // namespace jichuan
