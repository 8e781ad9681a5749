#pragma once

#include "tools/art/canvas.h"

// The drawing of each icon, white on transparent in a 128-unit square.
namespace fd::art::icons {

/// The colour every icon is drawn in.
inline const Rgba kWhite{1, 1, 1, 1};

/// A question mark.
void Question(Canvas& c);
/// A clock with a backwards arrow.
void History(Canvas& c);
/// A gear.
void Options(Canvas& c);
/// A light bulb.
void Hint(Canvas& c);
/// A cross.
void Close(Canvas& c);
/// A tick.
void Check(Canvas& c);
/// A circle struck through.
void Cancel(Canvas& c);
/// A padlock.
void Lock(Canvas& c);
/// An arrow pointing left.
void Back(Canvas& c);
/// A video camera.
void Video(Canvas& c);
/// A coin with a star.
void Coin(Canvas& c);
/// A treasure chest.
void Chest(Canvas& c);
/// A prize wheel with its pointer.
void Roulette(Canvas& c);
/// A filled star.
void Star(Canvas& c);
/// The outline of a star.
void StarEmpty(Canvas& c);
/// Two joined music notes.
void Music(Canvas& c);
/// A loudspeaker with sound waves.
void Sfx(Canvas& c);
/// A globe.
void Language(Canvas& c);
/// One person.
void Players1(Canvas& c);
/// Two people.
void Players2(Canvas& c);
/// A face framed by long hair, for the hair questions.
void CategoryHair(Canvas& c);
/// An eye, for the eye questions.
void CategoryEyes(Canvas& c);
/// A pair of glasses, for the accessory questions.
void CategoryAccessories(Canvas& c);
/// A face with a moustache, for the other questions.
void CategoryOther(Canvas& c);

}  // namespace fd::art::icons
