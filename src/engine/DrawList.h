#pragma once

#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace jichuan {

class Texture;
struct Mesh;

// What a run of triangles is painted with: a texture, the glyph atlas, or (neither) plain colour.
struct Material {
    Texture* texture = nullptr;
    int level = 0;  // how many times the texture is halved
    bool glyphs = false;

    bool operator==(const Material&) const = default;
};

// One frame as triangles in screen pixels, already clipped, so that clipping works under any rotation and never splits
// a batch. Its buffers are reused from frame to frame.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Rgba color;  // premultiplied
        Vec2 uv;     // origin top left
    };
    // Its indices count from its first vertex.
    struct Batch {
        Material material;
        int firstVertex = 0;
        int firstIndex = 0;
    };

    static Rgba Premultiplied(Color color);

    void Begin(Vec2 screenSize);
    void PushClip(const Transform& toScreen, Vec2 size, float cornerRadius);
    void PopClip();
    // Nothing inside this screen box could be seen.
    bool Hidden(Rect bounds) const;

    void Use(const Material& material);
    void AddQuad(const Transform& toScreen, Rect rect, Rect uv, Rgba color);
    void AddMesh(const Transform& toScreen, const Mesh& mesh, Color tint);

    const std::vector<Batch>& Batches() const { return batches; }
    std::span<const Vertex> Vertices(const Batch& batch) const;
    std::span<const int> Indices(const Batch& batch) const;

private:
    struct Edge {
        Vec2 point;
        Vec2 inward;
    };
    struct Clip {
        Rect bounds;  // nothing outside it shows
        Rect clear;   // nothing inside it is cut
        size_t firstEdge;
    };

    bool Uncut(Rect bounds) const;
    void AddPolygon(std::span<const Vertex> corners);
    void AddFan(std::span<const Vertex> corners);
    void CutBy(const Edge& edge);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Clip> clips;  // the first is the screen, which has no edges
    std::vector<Edge> edges;  // of all open clips together
    std::vector<Vertex> meshVertices;
    std::vector<Vertex> polygon;
    std::vector<Vertex> remainder;
};

}  // namespace jichuan
