/*
 * Gathers a frame's shapes into shared vertex and index buffers, cutting them to the open clips
 * before they are stored. After Begin, Use chooses the material and the Add methods append to the
 * last batch. Each clip puts its edges on one common stack, and a polygon is dropped, copied whole
 * or cut by those edges, depending on its bounding box. A batch records only where it starts and
 * ends where the next one begins.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Mesh.h"

namespace jichuan {
namespace {

// Tangents per rounded corner, 7.5 degrees apart, so a rounded clip has 48 edges.
constexpr int kCornerSteps = 12;
// The clear area of the screen clip: shapes that reach past the screen are kept whole, not cut.
constexpr Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

// Needs at least one point.
Rect BoundsOf(std::span<const DrawList::Vertex> points) {
    Vec2 low = points.front().position;
    Vec2 high = low;
    for (const DrawList::Vertex& point : points) {
        low = {std::min(low.x, point.position.x), std::min(low.y, point.position.y)};
        high = {std::max(high.x, point.position.x), std::max(high.y, point.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

DrawList::Vertex Between(const DrawList::Vertex& a, const DrawList::Vertex& b, float t) {
    // Adding 0.5 rounds to nearest: from 200 to 100 at t = 0.25 is 175.5, stored as 175.
    const auto mix = [t](uint8_t from, uint8_t to) { return static_cast<uint8_t>(from + (to - from) * t + 0.5f); };
    const auto mixUv = [t](float from, float to) { return std::clamp(from + (to - from) * t, 0.f, 1.f); };
    return {
        a.position + (b.position - a.position) * t,
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
        {mixUv(a.uv.x, b.uv.x), mixUv(a.uv.y, b.uv.y)}};
}

}  // namespace

// Alpha is clamped before it multiplies the channels. For example, {1, 0.5, 0, 0.5} becomes the
// bytes 128, 64, 0, 128.
Rgba DrawList::Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    return Color{color.r * alpha, color.g * alpha, color.b * alpha, alpha}.ToBytes();
}

void DrawList::Begin(Vec2 screenSize) {
    vertices.clear();
    indices.clear();
    edges.clear();
    // There must be a batch from the start, because Use and the Add methods read the last one.
    batches.assign(1, {});
    clips.assign(1, {{0, 0, screenSize.x, screenSize.y}, kEverywhere, 0});
}

// The outline is described by its tangents: four for a rectangle, and a fan of them round each rounded corner.
void DrawList::PushClip(const Transform& toScreen, Vec2 size, float cornerRadius) {
    const Rect bounds = toScreen.Bounds({0, 0, size.x, size.y});
    const bool upright = cornerRadius <= 0 && toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    const Clip outer = clips.back();
    // Only an upright rectangle fills its own bounding box. A turned or rounded clip gets an empty
    // clear area, which sends its shapes to the edge tests. The edge count taken here is what
    // PopClip cuts back to.
    clips.push_back({outer.bounds.Intersect(bounds), upright ? outer.clear.Intersect(bounds) : Rect{}, edges.size()});

    // A radius is limited to half the shorter side: 30 on a 100 by 40 box becomes 20.
    const float radius = std::max(0.f, std::min({cornerRadius, size.x / 2, size.y / 2}));
    const int steps = radius > 0 ? kCornerSteps : 1;
    // A mirroring transform turns the tangents the other way round, so the inward side must be
    // flipped with them.
    const float handedness = toScreen.Determinant() < 0 ? -1 : 1;
    const Vec2 centers[] = {
        {size.x - radius, size.y - radius}, {radius, size.y - radius}, {radius, radius}, {size.x - radius, radius}};
    for (int i = 0; i < 4 * steps; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 * i / steps;
        Vec2 outward{std::cos(angle), std::sin(angle)};
        // The four sides must be exactly straight, or a picture that lies along one is cut into slivers.
        if (i % steps == 0) outward = {std::round(outward.x), std::round(outward.y)};
        // The tangent is transformed, not the normal, because a normal would tilt wrongly under
        // uneven scaling. For the right side of an unturned box, outward (1, 0) gives along (0, 1)
        // and inward (-1, 0). The length of inward does not matter, since CutBy uses only signs
        // and ratios of depths.
        const Vec2 along = toScreen.yAxis * outward.x - toScreen.xAxis * outward.y;
        edges.push_back({toScreen.Apply(centers[i / steps] + outward * radius), Vec2{-along.y, along.x} * handedness});
    }
}

// Must match a PushClip; the screen clip at the bottom has to stay.
void DrawList::PopClip() {
    edges.resize(clips.back().firstEdge);
    clips.pop_back();
}

bool DrawList::Hidden(Rect bounds) const {
    const Rect& shown = clips.back().bounds;
    return bounds.x >= shown.Right() || bounds.Right() <= shown.x || bounds.y >= shown.Bottom() ||
           bounds.Bottom() <= shown.y || shown.Empty();
}

bool DrawList::Uncut(Rect bounds) const {
    const Rect& clear = clips.back().clear;
    return bounds.x >= clear.x && bounds.Right() <= clear.Right() && bounds.y >= clear.y &&
           bounds.Bottom() <= clear.Bottom();
}

void DrawList::Use(const Material& material) {
    if (batches.back().material == material) return;
    // A batch that received no triangles is replaced, so switching materials without drawing
    // leaves no empty batch behind.
    if (Indices(batches.back()).empty()) batches.pop_back();
    batches.push_back({material, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
}

// The colour is stored as given, so it must already be premultiplied.
void DrawList::AddQuad(const Transform& toScreen, Rect rect, Rect uv, Rgba color) {
    const Vertex corners[] = {
        {toScreen.Apply({rect.x, rect.y}), color, {uv.x, uv.y}},
        {toScreen.Apply({rect.Right(), rect.y}), color, {uv.Right(), uv.y}},
        {toScreen.Apply({rect.Right(), rect.Bottom()}), color, {uv.Right(), uv.Bottom()}},
        {toScreen.Apply({rect.x, rect.Bottom()}), color, {uv.x, uv.Bottom()}},
    };
    // With no edges, only the screen clip is open and there is nothing to cut.
    if (!edges.empty()) return AddPolygon(corners);
    // If the batch starts at vertex 8 and 12 exist, first is 4 and the quad's indices are 4, 5, 6
    // and 4, 6, 7.
    const int first = static_cast<int>(vertices.size()) - batches.back().firstVertex;
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddMesh(const Transform& toScreen, const Mesh& mesh, Color tint) {
    if (mesh.vertices.empty()) return;
    Use({});
    meshVertices.clear();
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        meshVertices.push_back({toScreen.Apply(vertex.position), Premultiplied(vertex.color * tint), {}});
    }
    // A mesh that no clip can cut keeps its shared vertices. Otherwise each triangle is clipped
    // alone, with its own copies of its corners.
    if (Uncut(BoundsOf(meshVertices))) {
        const int first = static_cast<int>(vertices.size()) - batches.back().firstVertex;
        vertices.insert(vertices.end(), meshVertices.begin(), meshVertices.end());
        for (const int index : mesh.indices) indices.push_back(first + index);
        return;
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex corners[] = {meshVertices[mesh.indices[i]], meshVertices[mesh.indices[i + 1]],
                                  meshVertices[mesh.indices[i + 2]]};
        AddPolygon(corners);
    }
}

// The batch must be an element of Batches(), not a copy, because its neighbour is found through
// its address.
std::span<const DrawList::Vertex> DrawList::Vertices(const Batch& batch) const {
    const size_t end = &batch == &batches.back() ? vertices.size() : (&batch + 1)->firstVertex;
    return std::span(vertices).subspan(batch.firstVertex, end - batch.firstVertex);
}

std::span<const int> DrawList::Indices(const Batch& batch) const {
    const size_t end = &batch == &batches.back() ? indices.size() : (&batch + 1)->firstIndex;
    return std::span(indices).subspan(batch.firstIndex, end - batch.firstIndex);
}

// The corners must form a convex outline in order, as AddFan joins them all to the first.
void DrawList::AddPolygon(std::span<const Vertex> corners) {
    const Rect bounds = BoundsOf(corners);
    if (Hidden(bounds)) return;
    if (Uncut(bounds)) return AddFan(corners);
    polygon.assign(corners.begin(), corners.end());
    // Each cut works on the result of the last, so what remains lies inside every open clip.
    for (const Edge& edge : edges) CutBy(edge);
    if (polygon.size() >= 3) AddFan(polygon);
}

void DrawList::AddFan(std::span<const Vertex> corners) {
    const int first = static_cast<int>(vertices.size()) - batches.back().firstVertex;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

// Keeps the part of `polygon` on the inner side of the edge (one pass of Sutherland-Hodgman).
void DrawList::CutBy(const Edge& edge) {
    const auto depth = [&](const Vertex& vertex) {
        const Vec2 offset = vertex.position - edge.point;
        return offset.x * edge.inward.x + offset.y * edge.inward.y;
    };
    remainder.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from);
        const float toDepth = depth(to);
        if (fromDepth >= 0) remainder.push_back(from);
        // The signs differ here, so the divisor is not zero. Depths of 3 and -1 put the new corner
        // at 3/4 of the way.
        if ((fromDepth >= 0) != (toDepth >= 0))
            remainder.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon.swap(remainder);
}

}  // namespace jichuan
