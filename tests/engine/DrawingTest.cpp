/*
 * Builds small scenes, takes a screenshot and compares single pixels or pixel counts with values
 * worked out from the geometry. The Stage fixture supplies the engine, its root node and the
 * helpers that add boxes and labels. White and black stand for painted and bare, so blends show up
 * as values in between. Two tests do without the fixture: one reads the vertices of a DrawList
 * directly, the other loads PNG files from a temporary folder.
 */
#include "Stage.h"
#include "engine/DrawList.h"
#include "engine/Png.h"

namespace jichuan {
namespace {

using DrawingTest = Stage;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kLit{255, 255, 255, 255};
constexpr Rgba kUnlit{0, 0, 0, 255};

// Calls `pixel` row by row; `order` decides whether y = 0 is the top or the bottom row of the
// texture.
TexturePtr Paint(int side, const std::function<Rgba(int x, int y)>& pixel, RowOrder order = RowOrder::TopFirst) {
    std::vector<Rgba> pixels;
    for (int i = 0; i < side * side; ++i) pixels.push_back(pixel(i % side, i / side));
    return Texture::FromPixels(side, side, pixels, order);
}

template <class Test>
int CountPixels(const Bitmap& shot, Test test) {
    return static_cast<int>(std::count_if(shot.pixels.begin(), shot.pixels.end(), test));
}

TEST_F(DrawingTest, TextureRectanglesCountFromTheBottom) {
    const TexturePtr redBelow = Paint(
        16, [](int, int y) { return y < 8 ? kRed : kBlue; }, RowOrder::BottomFirst);
    AddBox(root, {0, 0, 100, 100}).SetTexture(redBelow);
    Picture& part = AddBox(root, {100, 0, 100, 100});
    part.SetTexture(redBelow);
    // The lowest quarter of the texture is red throughout, so the whole box must be red.
    part.SetUv({0, 0, 1, 0.25f});
    AddBox(root, {0, 100, 100, 100}).SetTexture(nullptr);

    const Bitmap shot = engine.Screenshot();
    EXPECT_EQ(shot.At(50, 10), kBlue);
    EXPECT_EQ(shot.At(50, 90), kRed);
    EXPECT_EQ(shot.At(150, 10), kRed);
    EXPECT_EQ(shot.At(50, 150), kUnlit);

    // The boxes keep the same texture object, so replacing its 16 * 16 pixels shows without
    // setting it again.
    redBelow->Replace(std::vector(256, kLit));
    EXPECT_EQ(engine.Screenshot().At(50, 10), kLit);
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorder) {
    Picture& frame = AddBox(root, {0, 0, 200, 100});
    frame.SetTexture(Paint(16, [](int x, int y) { return std::min({x, y, 15 - x, 15 - y}) < 4 ? kRed : kBlue; }));
    // The 4 texel border is drawn 8 pixels wide. Plain stretching would make it 4 * 12.5 = 50 wide
    // at the sides, and x = 25 would be red instead of blue.
    frame.SetSlices(4, 8);
    const Bitmap shot = engine.Screenshot();
    EXPECT_EQ(shot.At(5, 50), kRed);
    EXPECT_EQ(shot.At(100, 94), kRed);
    EXPECT_EQ(shot.At(25, 50), kBlue);
}

TEST_F(DrawingTest, SoftEdgesHaveNoDarkFringeAndSmallPicturesNoMoire) {
    AddBox(root, {0, 0, 200, 100});
    // One white and one clear column over a white box. If the clear column's black bled into the
    // blend, the middle would drop to about 191.
    AddBox(root, {0, 0, 200, 100}).SetTexture(Paint(2, [](int x, int) { return x == 0 ? kLit : Rgba{}; }));
    // Some 11 columns fall on each of the 23 pixels, so they must average to mid grey instead of
    // forming bands.
    AddBox(root, {0, 100, 23, 23}).SetTexture(Paint(256, [](int x, int) { return x % 2 == 0 ? kLit : kUnlit; }));
    const Bitmap shot = engine.Screenshot();
    EXPECT_GE(shot.At(100, 50).r, 254);
    for (int x = 0; x < 23; ++x) EXPECT_NEAR(shot.At(x, 110).r, 128, 3) << x;
}

TEST_F(DrawingTest, NestedClipsCutEvenWhenTurnedOrMirroredAndGroupsFade) {
    // Turned by 45 degrees about (100, 100), the diamond reaches 70.7 pixels up, to y = 29.3. The
    // disc shares that centre with radius 60 and reaches y = 40. So (100, 45) lies in both, and
    // white at half opacity gives 128.
    Node& diamond = root.Add("diamond", {50, 50, 100, 100});
    diamond.SetPivot({0.5f, 0.5f});
    diamond.SetRotation(45);
    diamond.SetScale({-1, 1});
    diamond.ClipChildren();
    diamond.SetOpacity(0.5f);
    Node& disc = diamond.Add("disc", {-10, -10, 120, 120});
    disc.ClipChildren(60);
    AddBox(disc, {-200, -200, 600, 600});
    // Added to the root after the clipped group, this box must be neither cut nor faded.
    AddBox(root, {0, 0, 10, 10});

    const Bitmap shot = engine.Screenshot();
    EXPECT_NEAR(shot.At(100, 45).r, 128, 1);
    EXPECT_EQ(shot.At(100, 36), kUnlit);  // inside the diamond only
    EXPECT_EQ(shot.At(61, 61), kUnlit);   // inside the disc only
    EXPECT_EQ(shot.At(5, 5), kLit);
}

TEST(DrawListTest, APictureLyingAlongAClipsSideIsNotCutIntoSlivers) {
    // With left at 0 the picture's left side lies on the clip's, and at -1440 its right side does,
    // since -1440 + 2160 = 720.
    for (const float left : {0.f, -720.f, -1440.f}) {
        DrawList list;
        list.Begin({720, 1280});
        list.PushClip({}, {720, 685}, 0);
        list.AddQuad({}, {left, -21, 2160, 720}, {0, 0, 1, 1}, kLit);
        std::vector<Vec2> corners;
        for (const DrawList::Vertex& vertex : list.Vertices(list.Batches().back())) corners.push_back(vertex.position);
        // The match demands exactly four vertices, so a doubled corner fails too.
        EXPECT_THAT(corners, testing::UnorderedElementsAre(IsAt(0, 0), IsAt(720, 0), IsAt(720, 685), IsAt(0, 685)))
            << left;
    }
}

TEST_F(DrawingTest, AMeshIsFilledOnlyOnDemandAndHasSmoothEdges) {
    Color color{1, 0, 0};
    auto& node = root.Add<MeshNode>("mesh", {20, 20, 0, 0});
    // `fill` reads `color` by reference, yet the change to blue stays unseen until Refill runs it
    // again.
    node.fill = [&](Mesh& mesh) {
        for (const Vec2 corner : {Vec2{0, 0}, {100, 0}, {0, 70}}) mesh.AddVertex(corner, color);
        mesh.AddTriangle(0, 1, 2);
    };
    // Partly red pixels are the smoothed edge.
    EXPECT_GT(CountPixels(engine.Screenshot(), [](Rgba pixel) { return pixel.r > 0 && pixel.r < 255; }), 50);
    color = {0, 0, 1};
    EXPECT_EQ(engine.Screenshot().At(30, 30), kRed);
    node.Refill();
    EXPECT_EQ(engine.Screenshot().At(30, 30), kBlue);
}

TEST_F(DrawingTest, ScaledTextIsAsSharpAsTextOfThatSize) {
    Label& label = AddLabel("霁川", {0, 0, 160, 80}, {.size = 60});
    label.SetOutline({1, 0, 0}, 4);
    const Bitmap plain = engine.Screenshot();
    EXPECT_GT(CountPixels(plain, [](Rgba pixel) { return pixel == kLit; }), 200);
    EXPECT_GT(CountPixels(plain, [](Rgba pixel) { return pixel == kRed; }), 200);

    // A quarter of each measure at scale 4 gives the same 160 by 80 box, size 60 and outline 4.
    // Equal pixels mean the glyphs were drawn at their final size, not enlarged.
    label.SetSize({40, 20});
    label.SetFontSize(15);
    label.SetOutline({1, 0, 0}, 1);
    label.SetScale(4);
    EXPECT_TRUE(engine.Screenshot().pixels == plain.pixels);
}

TEST_F(DrawingTest, TextSurvivesAFullGlyphSheet) {
    Label& label = AddLabel("霁川拾遗卷", {0, 0, 200, 200}, {.size = 30, .wraps = false});
    const Bitmap before = engine.Screenshot();
    // Fifteen sizes of five characters ask for up to 75 large glyphs. Text must show at each size,
    // and the small text must later come back pixel for pixel.
    for (int size = 380; size > 365; --size) {
        label.SetFontSize(size);
        ASSERT_GT(CountPixels(engine.Screenshot(), [](Rgba pixel) { return pixel == kLit; }), 0) << size;
    }
    label.SetFontSize(30);
    EXPECT_TRUE(engine.Screenshot().pixels == before.pixels);
}

TEST_F(DrawingTest, EnginesDrawSideBySideAndAtANewSize) {
    // The box is larger than the first view so that it still covers the one 300 wide.
    AddBox(root, {0, 0, 400, 400}, {1, 0, 0});
    EXPECT_EQ(engine.Screenshot().At(5, 5), kRed);
    {
        Engine other({.headless = true, .size = {20, 20}});
        AddBox(other.scene.Root(), {0, 0, 20, 20}, {0, 0, 1});
        EXPECT_EQ(other.Screenshot().At(5, 5), kBlue);
    }
    // The other engine is gone by now, and its end must not have taken anything this one draws
    // with.
    EXPECT_EQ(engine.Screenshot().At(5, 5), kRed);
    engine.Resize({300, 100});
    const Bitmap wide = engine.Screenshot();
    ASSERT_EQ(wide.width, 300);
    EXPECT_EQ(wide.At(290, 90), kRed);
}

TEST(TextureTest, PngFilesLoadOnceAndBadOnesAreNone) {
    const TemporaryFolder folder;
    const Disk disk;
    const Bitmap pair{2, 1, {kRed, {0, 0, 255, 40}}};
    WritePng(folder.Path("pair.png"), pair);
    disk.Write(folder.Path("damaged.png"), "not a picture");
    Textures textures(folder.Path());

    const TexturePtr loaded = textures.Load("pair");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 2);
    EXPECT_TRUE(loaded->Read().pixels == pair.pixels);
    // A second load returns the same texture object.
    EXPECT_EQ(textures.Load("pair"), loaded);
    EXPECT_FALSE(textures.Load("damaged"));
    EXPECT_FALSE(textures.Load("missing"));

    const std::string bytes = *disk.Read(folder.Path("pair.png"));
    EXPECT_TRUE(Texture::FromPng(bytes));
    // The closing IEND chunk takes 12 bytes, so cutting 20 also damages the chunk before it.
    EXPECT_FALSE(Texture::FromPng(bytes.substr(0, bytes.size() - 20)));
}

}  // namespace
}  // namespace jichuan
