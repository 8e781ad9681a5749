/*
 * Places the parts of a face by fixed offsets from the head's centre, so painters share one set of
 * positions. Only chin and ears follow the head's size; eyes, brows, nose and mouth stay put. With
 * the centre at y = 150 the eyes sit at 152, the brows at 127 and the mouth at 197.
 */
#include "tools/art/face_geometry.h"

#include "tools/art/card_frame.h"
#include "tools/art/primitives.h"

namespace fd::art {

Shape FaceGeometry::Head() const {
    switch (shape) {
        case 1:
            return Ellipse(centre, rx + 3, ry - 3);
        case 2:
            return Union(Ellipse(centre, rx, ry),
                         RoundedRect({centre.x - rx * 0.94f, centre.y, centre.x + rx * 0.94f,
                                      centre.y + ry * 0.97f},
                                     rx * 0.5f));
        default:
            return Ellipse(centre, rx, ry);
    }
}

FaceGeometry FaceFor(const PortraitTraits& traits) {
    FaceGeometry f;
    f.centre = {kCardWidth / 2.0f, 150};
    f.rx = traits.headRx;
    f.ry = traits.headRy;
    f.shape = traits.faceShape;
    const float eyeY = f.centre.y + 2;
    f.eyeLeft = {f.centre.x - 25, eyeY};
    f.eyeRight = {f.centre.x + 25, eyeY};
    f.browY = eyeY - 25;
    f.noseY = eyeY + 25;
    f.mouthY = eyeY + 45;
    // Face shape 1 is 3 units wider and shorter in Head, so the chin rises and the ears move out
    // to match.
    f.chinY = f.centre.y + f.ry - (traits.faceShape == 1 ? 3 : 0);
    const float earX = f.rx + (traits.faceShape == 1 ? 3 : 0);
    f.earLeft = {f.centre.x - earX, eyeY + 8};
    f.earRight = {f.centre.x + earX, eyeY + 8};
    f.hatLine = f.browY - 16;
    return f;
}

}  // namespace fd::art
