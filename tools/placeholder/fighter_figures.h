#pragma once
// A fighter's generated figure in each pose family (fighter_poses.h): a
// jointed figure of head, body, arms and legs in the fighter's own
// proportions, and the box frame that fits it. Picture and boxes come from the
// same joints, so an attack box sits where the limb reaches.
#include <cstdint>

#include "engine/records.h"
#include "tools/placeholder/placeholder.h"

// The palette entries a figure is painted with.
struct FigureInks {
    uint8_t ink;    // the outline
    uint8_t body;   // the body and the near arm
    uint8_t shade;  // the far arm
    uint8_t trim;   // the belt
    uint8_t skin;
    uint8_t legs;  // the second colour a figure is told apart by
};

// The figure with its feet at (ox, oy) on the canvas, facing right. `sprite`
// only varies the idle poses a little from picture to picture.
void DrawPosedFigure(Picture* c, int ox, int oy, int32_t fighter_id, uint8_t family, int32_t sprite,
                     const FigureInks& inks);

// The box frame of the figure in the pose (sprite pixels, facing right):
// the body around the figure but its reaching limb, the vulnerable box a
// little larger, and on an attack's active steps the attack and clash boxes
// on the reaching limb's end; on its other steps at the drawn-back hand.
BoxFrame PosedBoxFrame(int32_t fighter_id, uint8_t family);

// The box frames a fighter's table gets: the posed frame of every frame its
// states show, frame_of(k) for the others (its objects', and those no state
// shows).
BoxFrame FighterBoxFrame(int32_t fighter_id, int32_t frame, BoxFrame (*frame_of)(int32_t));
