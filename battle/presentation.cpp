#include "battle/draw_world.h"
#include "battle/services.h"

// The setters only store what the state functions declare; drawing reads it.

static void ClearOverlay(Fighter* f) {
    f->overlay_sprite = -1;
    f->overlay_x = -1;
    f->overlay_y = -1;
    f->overlay_blend = 0;
    f->overlay_alpha = 255;
}

void SetSprite(Fighter* fighter, int32_t sprite, int32_t layer, int32_t box_frame) {
    fighter->sprite = sprite;
    if (layer != 3) fighter->draw_layer = layer;  // 3 keeps the current layer
    ClearOverlay(fighter);
    fighter->box_frame = (uint16_t)box_frame;
}

void SetOverlaySprite(Fighter* fighter, int32_t sprite, int16_t x, int16_t y, int32_t blend, uint8_t alpha) {
    fighter->overlay_sprite = sprite;
    fighter->overlay_x = x;
    fighter->overlay_y = y;
    fighter->overlay_blend = blend;
    fighter->overlay_alpha = alpha;
}

void SetVibrate(Fighter* fighter, uint8_t value) { fighter->vibrate = value; }

void SetFlash(Fighter* fighter, int32_t kind) {
    fighter->flash_kind = kind;
    fighter->flash_timer = 0;
}

void SetAfterImage(Fighter* fighter, int32_t mode, uint8_t frames) {
    fighter->after_image_mode = mode;
    fighter->after_image_frames = frames;
    for (AfterImage& a : fighter->after_images) {
        a.x = 0;
        a.y = 0;
        a.facing = 0;
        a.sprite = -1;  // the entry's mode is left as it was
    }
}

void PushPopupText(Fighter* fighter, int32_t text) {
    PopupText* slots = fighter->popup_messages;
    // One push per text until the HUD has shown it once.
    for (int i = 0; i < POPUP_SLOTS; ++i) {
        if (slots[i].timer == 1 && slots[i].text == text) return;
    }
    int highest = -1;
    for (int i = 0; i < POPUP_SLOTS; ++i) {
        if (slots[i].timer != 0) highest = i;
    }
    int target;
    if (highest == POPUP_SLOTS - 1) {
        for (int i = 0; i < POPUP_SLOTS - 1; ++i) slots[i] = slots[i + 1];  // the oldest is dropped
        target = POPUP_SLOTS - 1;
    } else {
        target = highest + 1;
    }
    slots[target].timer = 1;
    slots[target].text = text;
}

void ClearPopupTexts(Fighter* fighter) {
    for (PopupText& p : fighter->popup_messages) {
        p.timer = 0;
        p.text = 255;
    }
}

// A frozen fighter keeps its look through a hit stop; an exempt one declares anew.
static bool Declares(const Fighter* f) { return f->freeze == 0 || f->freeze_exempt > 0; }

void ClearSprites(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (!Declares(&f)) continue;
        f.sprite = -1;
        ClearOverlay(&f);
        f.box_frame = -1;
    }
}

void ClearVibrate(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (Declares(&f)) f.vibrate = 0;
    }
}

void DefaultUnsetSprites(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (f.sprite == -1) f.sprite = 0;  // the box frame stays -1
    }
}

// Shifts each running fighter's after-image history and records this frame's
// pose while its mode is on; a timed mode switches itself off when its frames
// run out. A frozen fighter's trail stands still. A mode outside the table
// is taken as off.
void RecordAfterImages(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (!Declares(&f)) continue;
        for (int i = AFTER_IMAGES - 1; i > 0; --i) f.after_images[i] = f.after_images[i - 1];
        if (AfterImageModeOn(f.after_image_mode) && f.after_image_frames != 255) {
            f.after_image_frames -= 1;
            if (f.after_image_frames == 0) {
                f.after_image_mode = AFTER_IMAGE_OFF;
                f.after_image_frames = 255;
            }
        }
        AfterImage* a = &f.after_images[0];
        if (AfterImageModeOn(f.after_image_mode)) {
            *a = AfterImage{f.pos_x, f.pos_y, f.facing, f.sprite, f.after_image_mode};
        } else {
            *a = AfterImage{0, 0, 0, -1, 0};
        }
    }
}
