#pragma once

#include <functional>

// Gestures and touch feedback that pages attach to a node.
namespace jichuan {

class Node;

// Leaves a short ink ring where the node is pressed. Keeps a press hook that is already there.
void BrushTouch(Node& node);

// Turns a swipe of 62 units or more into one step: (+1, 0) to the left, (0, +1) upwards, and their opposites.
void FairSwipe(Node& node, std::function<void(int dx, int dy)> turn);

// Reports a horizontal drag, in canvas units, as it goes and when it ends. A plain tap releases with 0.
void InkSwipe(Node& node, std::function<void(float)> preview, std::function<void(float)> release);

}  // namespace jichuan
