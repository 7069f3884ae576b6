#pragma once
// A battle for the HUD, banner and pause-menu drawing tests: the headless kit
// with every HUD slot a small picture of its own, two ran fighters at full
// life standing apart, no round call and no decision, and the drawing calls
// recorded (battle/effects_recorder.h) so each one can be read back as the
// slot it drew, where, and under which tint and blend.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "battle/effects_recorder.h"
#include "battle/hud.h"
#include "engine/battle.h"
#include "engine/gauges.h"
#include "kit/kit_test_support.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "tools/shared/joined.h"

class HudTest : public HeadlessKit {
public:
    void SetUp() override {
        HeadlessKit::SetUp();
        std::memset(&Game, 0, sizeof Game);
        std::memset(&Battle, 0, sizeof Battle);
        SeedGameRandom(1);
        Game.game_mode = MODE_VERSUS;
        Game.rounds = 1;
        Game.fps = 60;
        for (int32_t slot = 0; slot < HUD_IMAGES; ++slot) {
            const uint32_t colour = 0x010101u * static_cast<uint32_t>(slot + 1) | 0x800000u;
            Battle.hud_images[slot] = MakeImage(MakeBmp24(4, 4, [colour](int, int) { return colour; }));
        }
        Battle.round_call = ROUND_CALL_OVER;
        Battle.round_result = ROUND_UNDECIDED;
        Battle.decision_frames = DECISION_NOT_YET;
        for (int side = 0; side < 2; ++side) {
            Game.players[side].side = static_cast<uint8_t>(side);
            Game.players[side].fighter_id = FIGHTER_RAN;
            Fighter* f = &Battle.fighters[side];
            f->player = &Game.players[side];
            f->opponent = &Battle.fighters[1 - side];
            f->life = f->shown_life = f->combo_start_life = MaxLifeTable[FIGHTER_RAN];
            f->ko = KO_STANDING;
            f->guard_gauge = 10000;
            f->power_up_mode = POWER_UP_NONE;
            f->power_up_frames = f->power_up_frames_start = 0xffff;
            f->power_up_end_frames = f->power_up_end_frames_start = 0xffff;
            f->combo_display_timer = 255;
            f->combo_display_hits = 255;
            f->combo_display_damage = -1;
            f->pos_x = side == 0 ? 6600 : 9600;
            f->pos_y = 7599;
            f->facing = side == 0 ? 1 : -1;
            f->sprite = 0;
            for (PopupText& p : f->popup_messages) p = PopupText{0, 255};
        }
        Battle.camera.x = 320;
        Battle.camera.y = 320;
        OffscreenMarkerAlpha = 0;
    }

    // What one drawing pass drew: quads and pictures at their own size.
    static std::vector<DrawnQuad> Record(const std::function<void()>& pass) {
        StartRecording();
        pass();
        return QuadsOf(StopRecording(), true);
    }
    static std::vector<DrawnQuad> RecordHud() {
        return Record([] { DrawHud(&Game, &Battle); });
    }

    static int32_t SlotOf(int32_t image) {
        for (int32_t slot = 0; slot < HUD_IMAGES; ++slot) {
            if (Battle.hud_images[slot] == image) return slot;
        }
        return -1;
    }

    // "1 21,22-257,30 255,255,0" for a quad of slot 1 drawn opaque in that
    // tint, "... a175" under alpha blending with the value 175, and
    // "18 @17,449" for a picture at its own size; a fighter picture is
    // slot "F".
    static std::string Describe(const DrawnQuad& q) {
        const int32_t slot = SlotOf(q.image);
        std::string s = slot < 0 ? "F" : std::to_string(slot);
        if (q.pic == IMAGE_AT) {
            s += Joined(" @", q.x[0], ',', q.y[0]);
        } else {
            s += Joined(' ', q.x[0], ',', q.y[0], '-', q.x[2], ',', q.y[2]);
        }
        if (q.r != 255 || q.g != 255 || q.b != 255) s += Joined(' ', q.r, ',', q.g, ',', q.b);
        if (q.blend == KIT_BLEND_ALPHA) s += Joined(" a", q.value);
        if (q.blend == KIT_BLEND_ADD) s += Joined(" add", q.value);
        return s;
    }

    // The draws of the slots in [first, last], in order, described.
    static std::vector<std::string> Slots(const std::vector<DrawnQuad>& quads, int32_t first, int32_t last) {
        std::vector<std::string> out;
        for (const DrawnQuad& q : quads) {
            const int32_t slot = SlotOf(q.image);
            if (slot >= first && slot <= last) out.push_back(Describe(q));
        }
        return out;
    }
    static std::vector<std::string> All(const std::vector<DrawnQuad>& quads) {
        std::vector<std::string> out;
        for (const DrawnQuad& q : quads) out.push_back(Describe(q));
        return out;
    }
};
