/*
 * Builds rectangles from triangles and keeps a node's mesh between frames: `Refill` only marks it
 * stale, and the next `GetMesh` clears and fills it.
 */
#include "engine/Mesh.h"

#include "engine/DrawList.h"
#include "engine/Hook.h"

namespace jichuan {

void Mesh::AddRect(Rect rect, Color color) {
    const int first = AddVertex(rect.Origin(), color);
    AddVertex({rect.Right(), rect.y}, color);
    AddVertex({rect.Right(), rect.Bottom()}, color);
    AddVertex({rect.x, rect.Bottom()}, color);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void MeshNode::Refill() {
    stale = true;
    Repaint();
}

const Mesh& MeshNode::GetMesh() {
    // The flag drops before the filling, so a `Refill` called from within `Fill` still counts for
    // the next time.
    if (std::exchange(stale, false)) {
        filled.Clear();
        Fill(filled);
    }
    return filled;
}

void MeshNode::Draw(DrawList& list, const Transform& toScreen, float alpha) {
    list.AddMesh(toScreen, GetMesh(), DrawnColor(alpha));
}

void MeshNode::Fill(Mesh& mesh) {
    CallHook(fill, mesh);
}

}  // namespace jichuan
