/*
 * Lays a book slip, a chestnut and a roll call over the film's picture and shows each for its own
 * range of shot frames. CreateFilmArt must run first, as it makes the nodes that Show uses. Show
 * hides the picture when there is none, fits a new texture to the page, then sets the lettering
 * and the zoom from the frame number alone, so frames may be skipped or repeated.
 */
#include "features/journey/origin/FilmArt.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Table.h"
#include "ui/Kit.h"
#include "ui/Names.h"

namespace jichuan {
namespace {

// Shot frames.
constexpr int kSlipFalls = 120;
constexpr int kNutFalls = 134;
constexpr int kSlipLeaves = 230;
constexpr int kRollCallEnds = 330;
constexpr int kZoomBegins = 470;
constexpr int kZoomEnds = 578;

// The top of the slip and the middle of the chestnut, frame by frame as each falls.
constexpr std::array<float, 3> kSlipTops{-55, 247, 264};
constexpr std::array<Vec2, 6> nutCentres{{{636, 379}, {600, 429}, {575, 478}, {549, 519}, {528, 564}, {504, 617}}};
constexpr Vec2 kWindow{136, 126};

constexpr std::array kRoles{"烧火", "挑水", "跑腿", "记账"};

}  // namespace

Rect FilmZoom(int shotFrame) {
    // Closeness reaches 1 six frames after the zoom begins, at 476, and falls from 1 at 573 to 0
    // at 578; outside the zoom it is negative.
    const float closeness = std::min((shotFrame - kZoomBegins) / 6.f, (kZoomEnds - shotFrame) / 5.f);
    const float cut = SmoothStep(0, 0.27f, closeness);
    // Width and height shrink alike, so nothing is stretched. The right edge stays put: a cut of
    // 0.27 gives {0.27, 0.116, 0.73, 0.73}.
    return {cut, 0.43f * cut, 1 - cut, 1 - cut};
}

void FilmArt::CreateFilmArt(Kit& ui) {
    filmPicture = ui.Raw(nullptr, 0, 0, 720, 1280);
    filmMatte = ui.R("片中题签", 0, 0, 720, 1280, filmPicture.Get());
    filmMatte->ClipChildren();
    // While `matte` lives, what is drawn goes into the film's frame. The slip comes first, so the
    // chestnut passes in front of it.
    const Kit::Inside matte(ui, *filmMatte);
    DrawBookSlip(ui);
    chestnut = ui.R("栗子", 0, 0, kWindow.x, kWindow.y);
    chestnut->ClipChildren(kWindow.y / 2);
    movingNut = ui.Raw(nullptr, 0, 0, kWindow.x, kWindow.y);
    movingNut->MoveTo(*chestnut);
    DrawRollCall(ui);
}

void FilmArt::DrawBookSlip(Kit& ui) {
    bookSlip = ui.R("名册题签", 594, 264, 132, 306);
    bookSlip->SetRotation(-24);
    const Kit::Inside slip(ui, *bookSlip);
    ui.Box(-2, 3, 136, 308, Color::FromBytes(66, 46, 33, 160), 0);
    ui.Box(0, 0, 132, 306, Color::FromBytes(242, 220, 190), 0);
    ui.Box(6, 6, 120, 294, Color::FromBytes(109, 76, 58), 0);
    ui.Box(9, 9, 114, 288, Color::FromBytes(247, 229, 203), 0);
    ui.T("山\n场\n名\n册", 15, 12, 102, 280, 54, Ink, Mid, true);
}

void FilmArt::DrawRollCall(Kit& ui) {
    constexpr Color kCard = Color::FromBytes(248, 240, 223);
    rollCall = ui.R("灶房名册", 0, 604, 720, 676);
    const Kit::Inside card(ui, *rollCall);
    ui.Box(0, 0, 720, 676, kCard, 0);
    ui.InkDab(-80, -20, 880, 50, kCard);
    ui.Box(43, 78, 157, 1, Rule, 0);
    ui.Box(520, 78, 157, 1, Rule, 0);
    ui.T("灶 房 名 册", 201, 25, 318, 103, 43, Red, Mid, true);
    // One number picks the actor, the name and the role, so kRoles must keep the actors' order.
    for (int helper = 0; helper < std::ssize(kRoles); ++helper) {
        const float x = 111 + 166.f * helper;
        const bool flies = helper == Figure::Bluewing;
        ui.Actor(helper, x, flies ? 259 : 286, 134, !flies, 0);
        ui.T(KitchenNames[helper], x - 80, 307, 160, 70, 36, Ink, Mid, true);
        ui.T(kRoles[helper], x - 80, 383, 160, 55, 27, Gold);
    }
    ui.InkDab(31, 462, 658, 4, Rule);
}

void FilmArt::Show(const TexturePtr& picture, int shotFrame) {
    // A size of zero would make Fit divide by zero.
    const bool shown = picture && picture->Width() > 0 && picture->Height() > 0;
    filmPicture->SetActive(shown);
    if (!shown) return;
    if (filmPicture->GetTexture() != picture) Fit(picture);
    filmPicture->Refresh();
    SetFilmArt(shotFrame);
}

void FilmArt::Fit(const TexturePtr& picture) {
    // The smaller scale shows the whole picture: 1280 x 720 gives 0.5625, so 720 x 405 at y =
    // 437.5.
    const float scale = std::min(720.f / picture->Width(), 1280.f / picture->Height());
    const float w = scale * picture->Width();
    const float h = scale * picture->Height();
    filmPicture->SetRect({(720 - w) / 2, (1280 - h) / 2, w, h});
    filmPicture->SetTexture(picture);
    movingNut->SetTexture(picture);
    // Scaled with the picture, the lettering can keep its 720 x 1280 coordinates.
    filmMatte->SetScale({w / 720, h / 1280});
}

void FilmArt::SetFilmArt(int shotFrame) {
    bookSlip->SetActive(shotFrame >= kSlipFalls && shotFrame <= kSlipLeaves);
    bookSlip->SetPosition({594, AtClamped(kSlipTops, shotFrame - kSlipFalls)});

    chestnut->SetActive(HasIndex(nutCentres, shotFrame - kNutFalls));
    const Vec2 corner = AtClamped(nutCentres, shotFrame - kNutFalls) - kWindow * 0.5f;
    chestnut->SetPosition(corner);
    // The vertical texture coordinate runs upwards, hence the subtraction from 1. The window shows
    // the very part of the film under it: at frame 134 its corner is (568, 316), giving (0.789,
    // 0.655).
    movingNut->SetUv({corner.x / 720, 1 - (corner.y + kWindow.y) / 1280, kWindow.x / 720, kWindow.y / 1280});

    // Starts at 231, the frame after the slip's last.
    rollCall->SetActive(shotFrame > kSlipLeaves && shotFrame < kRollCallEnds);
    filmPicture->SetUv(FilmZoom(shotFrame));
}

}  // namespace jichuan
