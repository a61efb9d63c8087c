#pragma once

#include "engine/Handle.h"
#include "engine/Picture.h"

namespace jichuan {

class Kit;

// The part of the film that shows at a shot frame: all of it, except while the camera closes in on the lamp.
Rect FilmZoom(int shotFrame);

// The film's picture, and the lettering that is laid over it in time with its shots.
class FilmArt {
public:
    void CreateFilmArt(Kit& ui);
    // Shows nothing while `picture` is null.
    void Show(const TexturePtr& picture, int shotFrame);

private:
    void DrawBookSlip(Kit& ui);
    void DrawRollCall(Kit& ui);
    void Fit(const TexturePtr& picture);
    void SetFilmArt(int shotFrame);

    Handle<Picture> filmPicture;
    Handle<Node> filmMatte;  // the film's own 720 x 1280 frame, whatever the size of its pictures
    Handle<Node> bookSlip;
    Handle<Node> rollCall;
    Handle<Node> chestnut;  // a round window through which the falling chestnut passes in front of the slip
    Handle<Picture> movingNut;
};

}  // namespace jichuan
