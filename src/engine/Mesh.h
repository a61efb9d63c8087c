#pragma once

#include <vector>

#include "engine/Node.h"

namespace jichuan {

// Vertex-coloured triangles in a node's local space (origin top left, y downwards). Either winding is drawn.
struct Mesh {
    struct Vertex {
        Vec2 position;
        Color color;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Returns the new vertex's index.
    int AddVertex(Vec2 position, Color color) {
        vertices.push_back({position, color});
        return VertexCount() - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void AddRect(Rect rect, Color color);
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// Shows a mesh that is filled when first needed and again after each `Refill`. Either set `fill` or override `Fill`.
// The mesh may reach outside the node's rectangle.
class MeshNode : public Graphic {
public:
    using Graphic::Graphic;

    std::function<void(Mesh&)> fill;

    void Refill();
    // The mesh as it would be drawn now.
    const Mesh& GetMesh();

    void Draw(DrawList& list, const Transform& toScreen, float alpha) override;

protected:
    // `mesh` arrives empty.
    virtual void Fill(Mesh& mesh);

private:
    Mesh filled;
    bool stale = true;
};

}  // namespace jichuan
