#pragma once
/// The curtain of a level change, as both playable modes draw it: the fight camera's start
/// place, the loading overlay's white image faded in and out over a level load, and the
/// fight interface's input switched off while a level changes.
#include "engine/scene/routine.h"

namespace game {

class FightCurtain {
public:
    /// Where the fight camera starts every level.
    static void PlaceCamera();
    /// Opens the curtain at alpha 0 and raises it to 1 over `seconds` of frame time.
    static engine::Routine FadeIn(float seconds);
    /// Lowers the curtain from 1 to 0 over `seconds` of frame time, then hides it.
    static engine::Routine FadeOut(float seconds);
    /// Hides the curtain at once.
    static void Hide();
    /// Lets (true) or stops the fight interface's canvas take touches.
    static void SetCanvasInput(bool on);
};

}  // namespace game
