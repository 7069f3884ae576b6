// Contact sheet of the battle's drawing, for checking the looks by eye: one
// fighter's sprites as the fighter pass draws them (with their shadows, the
// origin marked by a red cross and the geometry's rectangle in yellow), and
// the four super-move backgrounds with the band and cut-in at a few timer
// values, on the battle stage. Drawn by the game's own passes from the data
// of a folder.
//
//   contact_sheet [--dir FOLDER] [--fighter ID] [--first SPRITE] [--poses] SHEET.png
//   contact_sheet [--dir FOLDER] --meet MEETINGS SHEET.png
//
// FOLDER (default: the current folder) holds the battle data as the
// placeholder generator writes it; ID (default 0, ran) is a fighter with
// code of its own; the sheet shows 24 sprite numbers from SPRITE (default 0),
// an empty geometry entry as a labelled empty cell (or the cut-in portrait).
// With --poses it shows instead the fighter's pictures by what its states do
// when they show them: a row per pose family (standing, crouching, guarding,
// striking, lying...), the family's first pictures in it.
// With --meet it shows fighters meeting on the stage in their colour
// variants, a cell per meeting: MEETINGS is "mirrors" (every fighter with
// code, colour 0 against colour 1) or a comma-separated list of ID.C-ID.C,
// side 0's fighter and colour (0..3) against side 1's, e.g. 0.0-4.2,5.1-6.1.
// Exits 1 when the data cannot be read or the sheet cannot be written, 2 on
// a usage error.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/draw_world.h"
#include "battle/effects.h"
#include "battle/services.h"
#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "tools/placeholder/fighter_poses.h"
#include "tools/shared/arguments.h"
#include "tools/shared/sheet.h"

namespace {

constexpr int SPRITES = 24;
constexpr int SPRITES_PER_ROW = 8;
// A sprite cell shows the screen around the fighter's origin, halved.
constexpr int ORIGIN_X = 320;
constexpr int ORIGIN_Y = 440;
constexpr int SPRITE_VIEW_X = ORIGIN_X - 160;
constexpr int SPRITE_VIEW_W = 320;
constexpr int SPRITE_SHRINK = 2;
// An effect cell shows the whole screen, quartered.
constexpr int EFFECT_SHRINK = 4;
constexpr int EFFECT_TIMERS[] = {1, 8, 16, 40};
// The pose sheet: the cell shows the screen from POSE_VIEW_Y down, halved; a
// row of up to POSES_PER_ROW pictures under the family's name.
constexpr int POSE_SHRINK = 2;
constexpr int POSE_VIEW_Y = 150;
constexpr int POSES_PER_ROW = 8;
constexpr int LABEL_H = 14;
constexpr int GAP = 6;
// The meeting sheet: both fighters MEET_APART tenths of a pixel either side
// of the stage middle, the cell the screen around them, halved.
constexpr int16_t MEET_APART = 1000;
constexpr int MEET_VIEW_X = ORIGIN_X - 200;
constexpr int MEET_VIEW_Y = 150;
constexpr int MEET_VIEW_W = 400;
constexpr int MEET_SHRINK = 2;
constexpr int MEETINGS_PER_ROW = 4;
constexpr uint32_t BACKDROP = 0x506070;
constexpr uint32_t SHEET_BACKGROUND = 0x202020;

// A line of white text above a cell of the given width.
void Caption(Sheet* sheet, int left, int top, int width, const char* text) {
    SheetCaption(sheet, left, top, width, LABEL_H, text);
}

void Backdrop() {
    SetBlendKind(BLEND_NONE, 255);
    SetDrawTint(255, 255, 255);
    DrawBoxInclusive(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1, BACKDROP, 1);
}

// Sprite `sprite` of side 0 standing on the floor with its origin at
// (ORIGIN_X, ORIGIN_Y), drawn by the fighter pass, into the cell.
void DrawSpriteCell(Sheet* sheet, int32_t fighter_id, int32_t sprite, int left, int top, int shrink = SPRITE_SHRINK,
                    int view_y = 0) {
    Fighter* f = &Battle.fighters[0];
    f->sprite = sprite;
    f->facing = 1;
    f->pos_x = 8000;
    f->pos_y = 7599;
    Battle.camera = Camera{(int16_t)(800 - ORIGIN_X), (int16_t)(759 - ORIGIN_Y), 0, 0};
    Backdrop();
    DrawFighters(&Battle, 0);
    const SpriteGeometry* g = FindSpriteGeometry(fighter_id, sprite);
    char text[48];
    if (g != nullptr) {
        DrawBoxInclusive(ORIGIN_X + 2 * g->x_offset, ORIGIN_Y + 2 * g->y_offset,
                         ORIGIN_X + 2 * (g->x_offset + g->width) - 1, ORIGIN_Y + 2 * (g->y_offset + g->height) - 1,
                         MakeRgb(255, 220, 0), 0);
        std::snprintf(text, sizeof text, "%d: %dx%d %d,%d", sprite, g->width, g->height, g->x_offset, g->y_offset);
    } else {
        // The pictures carry no labels; the sheet says what the cell holds.
        const bool portrait = sprite == CutInPortraitTable[fighter_id];
        std::snprintf(text, sizeof text, "%d: %s", sprite, portrait ? "cut-in portrait" : "none");
    }
    DrawLineInclusive(ORIGIN_X - 6, ORIGIN_Y, ORIGIN_X + 6, ORIGIN_Y, MakeRgb(255, 40, 40));
    DrawLineInclusive(ORIGIN_X, ORIGIN_Y - 6, ORIGIN_X, ORIGIN_Y + 6, MakeRgb(255, 40, 40));
    CopyScreenToSheet(sheet, left, top + LABEL_H, SPRITE_VIEW_X, view_y, SPRITE_VIEW_W, KIT_SCREEN_HEIGHT - view_y,
                      shrink);
    Caption(sheet, left, top, SPRITE_VIEW_W / shrink, text);
}

// The fighter's pictures by pose family: a row per family its states show,
// the family's name over the row's first cell.
Sheet PoseSheet(int32_t fighter_id) {
    const FighterPoses& poses = FighterPosesOf(fighter_id);
    std::vector<std::vector<int32_t>> rows;
    std::vector<uint8_t> families;
    for (uint8_t family = POSE_STAND; family < POSE_FAMILIES; ++family) {
        std::vector<int32_t> sprites;
        for (int32_t s = 0; s < FIGHTER_IMAGES && (int)sprites.size() < POSES_PER_ROW; ++s) {
            if (poses.sprite_family[s] == family) sprites.push_back(s);
        }
        if (sprites.empty()) continue;
        rows.push_back(sprites);
        families.push_back(family);
    }
    const int cell_w = SPRITE_VIEW_W / POSE_SHRINK + GAP;
    const int cell_h = 2 * LABEL_H + (KIT_SCREEN_HEIGHT - POSE_VIEW_Y) / POSE_SHRINK + GAP;
    Sheet sheet{GAP + POSES_PER_ROW * cell_w, GAP + (int)rows.size() * cell_h, {}};
    sheet.px.assign((size_t)sheet.w * sheet.h, SHEET_BACKGROUND);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int top = GAP + (int)r * cell_h;
        Caption(&sheet, GAP, top, cell_w - GAP, PoseFamilyName(families[r]));
        for (size_t i = 0; i < rows[r].size(); ++i) {
            DrawSpriteCell(&sheet, fighter_id, rows[r][i], GAP + (int)i * cell_w, top + LABEL_H, POSE_SHRINK,
                           POSE_VIEW_Y);
        }
    }
    return sheet;
}

// Two figures that can meet: side 0's and side 1's fighter and colour
// variant, and the picture each shows standing.
struct Meeting {
    int32_t fighter[2];
    int32_t colour[2];
    int32_t standing[2];
};

bool ReadMeeting(const char* text, Meeting* m) {
    char* end = nullptr;
    const char* p = text;
    for (int side = 0; side < 2; ++side) {
        const long id = std::strtol(p, &end, 10);
        if (end == p || *end != '.') return false;
        p = end + 1;
        const long colour = std::strtol(p, &end, 10);
        if (end == p || *end != (side == 0 ? '-' : '\0')) return false;
        p = end + 1;
        if (id < 0 || id >= FIGHTER_IDS || !FighterHasCode((int32_t)id) || colour < 0 || colour >= COLOUR_VARIANTS)
            return false;
        m->fighter[side] = (int32_t)id;
        m->colour[side] = (int32_t)colour;
    }
    return true;
}

bool ReadMeetings(const std::string& text, std::vector<Meeting>* out) {
    if (text == "mirrors") {
        for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
            if (FighterHasCode(id)) out->push_back(Meeting{{id, id}, {0, 1}, {0, 0}});
        }
        return true;
    }
    size_t from = 0;
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        Meeting m{};
        if (!ReadMeeting(text.substr(from, comma - from).c_str(), &m)) return false;
        out->push_back(m);
        from = comma + 1;
    }
    return !out->empty();
}

// The fighter's first picture of standing idle (picture 0 if none is seen).
int32_t StandingPicture(int32_t fighter_id) {
    const FighterPoses& poses = FighterPosesOf(fighter_id);
    for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) {
        if (poses.sprite_family[s] == POSE_STAND) return s;
    }
    return 0;
}

// The meeting's two fighters standing on the stage facing each other, each
// with its pictures in its colour variant, drawn by the stage and fighter
// passes. Each meeting loads its own pictures.
bool DrawMeetingCell(Sheet* sheet, const Meeting& m, int left, int top) {
    DeleteAllImages();
    LoadStageImage(&Battle);
    if (Battle.stage_image < 0) return false;
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &Battle.fighters[side];
        const FighterFiles& files = FighterFileTable[(size_t)m.fighter[side]];
        if (LoadArchiveImages(f->images, FIGHTER_IMAGES, files.images, files.palette, m.colour[side]) < 0) return false;
        Game.players[side].fighter_id = m.fighter[side];
        f->sprite = m.standing[side];
        f->facing = side == 0 ? 1 : -1;
        f->pos_x = (int16_t)(8000 + (side == 0 ? -MEET_APART : MEET_APART));
        f->pos_y = 7599;
    }
    Battle.camera = Camera{(int16_t)(800 - ORIGIN_X), (int16_t)(759 - ORIGIN_Y), 0, 0};
    Backdrop();
    DrawStage(&Battle);
    DrawFighters(&Battle, 0);
    CopyScreenToSheet(sheet, left, top + LABEL_H, MEET_VIEW_X, MEET_VIEW_Y, MEET_VIEW_W,
                      KIT_SCREEN_HEIGHT - MEET_VIEW_Y, MEET_SHRINK);
    char text[48];
    std::snprintf(text, sizeof text, "%s %d : %s %d", FighterCodeTable[m.fighter[0]], m.colour[0],
                  FighterCodeTable[m.fighter[1]], m.colour[1]);
    Caption(sheet, left, top, MEET_VIEW_W / MEET_SHRINK, text);
    return true;
}

Sheet MeetingSheet(const std::vector<Meeting>& meetings, bool* drawn) {
    const int cell_w = MEET_VIEW_W / MEET_SHRINK + GAP;
    const int cell_h = LABEL_H + (KIT_SCREEN_HEIGHT - MEET_VIEW_Y) / MEET_SHRINK + GAP;
    const int columns = std::min((int)meetings.size(), MEETINGS_PER_ROW);
    const int rows = ((int)meetings.size() + MEETINGS_PER_ROW - 1) / MEETINGS_PER_ROW;
    Sheet sheet{GAP + columns * cell_w, GAP + rows * cell_h, {}};
    sheet.px.assign((size_t)sheet.w * sheet.h, SHEET_BACKGROUND);
    *drawn = true;
    for (size_t i = 0; i < meetings.size() && *drawn; ++i) {
        *drawn = DrawMeetingCell(&sheet, meetings[i], GAP + (int)(i % MEETINGS_PER_ROW) * cell_w,
                                 GAP + (int)(i / MEETINGS_PER_ROW) * cell_h);
    }
    return sheet;
}

// The super-move background `kind` of side 0, run from its start to `timer`
// frame by frame as a battle does, with the stage, the band and the fighter.
void DrawEffectCell(Sheet* sheet, int32_t kind, int timer, int left, int top) {
    Fighter* f = &Battle.fighters[0];
    f->sprite = 0;
    f->facing = 1;
    f->pos_x = 7200;
    f->pos_y = 7599;
    f->screen_effect = kind;
    f->screen_effect_timer = 0;
    Battle.camera = Camera{490, 319, 0, 0};
    SeedGameRandom((uint32_t)kind);
    for (int t = 1; t <= timer; ++t) {
        UpdateScreenEffects(&Battle);
        Backdrop();
        DrawStage(&Battle);
        DrawScreenEffects(&Battle);  // the streaks, bubbles and beams move as they are drawn
        DrawSuperCutIn(&Battle);
        DrawFighters(&Battle, t);
    }
    CopyScreenToSheet(sheet, left, top + LABEL_H, 0, 0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, EFFECT_SHRINK);
    char text[32];
    std::snprintf(text, sizeof text, "kind %d, frame %d", kind, timer);
    Caption(sheet, left, top, KIT_SCREEN_WIDTH / EFFECT_SHRINK, text);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: contact_sheet [--dir FOLDER] [--fighter ID] [--first SPRITE] [--poses] SHEET.png\n"
                 "       contact_sheet [--dir FOLDER] --meet MEETINGS SHEET.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = ".";
    std::string out;
    long fighter_id = FIGHTER_RAN;
    long first = 0;
    bool by_pose = false;
    std::vector<Meeting> meetings;
    for (int i = 1; i < argc; ++i) {
        const bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--dir") == 0 && has_value) dir = argv[++i];
        else if (std::strcmp(argv[i], "--fighter") == 0 && has_value) {
            if (!ReadWholeNumber(argv[++i], 0, FIGHTER_IDS - 1, &fighter_id)) {
                std::fprintf(stderr, "contact_sheet: --fighter takes a fighter id, 0 to %d\n", FIGHTER_IDS - 1);
                return Usage();
            }
            // Ids without fighter code exist only as rows of the game's tables.
            if (!FighterHasCode((int32_t)fighter_id)) {
                std::fprintf(stderr, "contact_sheet: fighter %ld has no code and no pictures of its own\n", fighter_id);
                return Usage();
            }
        } else if (std::strcmp(argv[i], "--first") == 0 && has_value) {
            if (!ReadWholeNumber(argv[++i], 0, FIGHTER_IMAGES - SPRITES, &first)) return Usage();
        } else if (std::strcmp(argv[i], "--poses") == 0) {
            by_pose = true;
        } else if (std::strcmp(argv[i], "--meet") == 0 && has_value) {
            if (!ReadMeetings(argv[++i], &meetings)) return Usage();
        } else if (out.empty() && argv[i][0] != '-') {
            out = argv[i];
        } else {
            return Usage();
        }
    }
    if (out.empty()) return Usage();
    out = std::filesystem::absolute(out).string();
    if (chdir(dir.c_str()) != 0) {
        std::fprintf(stderr, "contact_sheet: cannot enter %s\n", dir.c_str());
        return 1;
    }
    // The poses are learnt by playing the fighter's states in the battle
    // records, before the sheet's own set-up goes into them.
    if (by_pose) FighterPosesOf((int32_t)fighter_id);
    for (Meeting& m : meetings) {
        for (int side = 0; side < 2; ++side) m.standing[side] = StandingPicture(m.fighter[side]);
    }
    KitSelectHeadless();
    if (StartKit() != 0) return 1;
    SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
    SetTextSize(12);

    Game.players[0].fighter_id = (int32_t)fighter_id;
    Game.players[1].side = 1;
    Battle.fighters[0].player = &Game.players[0];
    Battle.fighters[1].player = &Game.players[1];
    Battle.fighters[0].opponent = &Battle.fighters[1];
    Battle.fighters[1].opponent = &Battle.fighters[0];
    Battle.fighters[0].flash_kind = FLASH_NONE;
    Battle.fighters[0].overlay_sprite = -1;
    Battle.fighters[1].sprite = -1;
    Battle.fighters[1].overlay_sprite = -1;
    Game.stage = BATTLE_STAGE;
    // A meeting sheet loads each meeting's pictures itself.
    if (!meetings.empty()) {
        bool drawn = false;
        const Sheet sheet = MeetingSheet(meetings, &drawn);
        const int written = drawn ? KitWritePng(out.c_str(), sheet.px.data(), sheet.w, sheet.h) : 0;
        ShutdownKit();
        if (!drawn) return 1;  // the reader has said why
        if (written != 0) std::fprintf(stderr, "contact_sheet: %s cannot be written\n", out.c_str());
        return written != 0 ? 1 : 0;
    }

    const FighterFiles* files = &FighterFileTable[(size_t)fighter_id];
    const bool loaded =
        LoadArchiveImages(Battle.fighters[0].images, FIGHTER_IMAGES, files->images, files->palette, 0) >= 0 &&
        LoadArchiveImages(Battle.effect_images, EFFECT_IMAGES, "data/eft.bin", "data/eft.pal", 0) >= 0 &&
        (LoadStageImage(&Battle), Battle.stage_image >= 0);
    if (!loaded) {
        ShutdownKit();
        return 1;  // the reader has said why
    }

    if (by_pose) {
        const Sheet sheet = PoseSheet((int32_t)fighter_id);
        const int written = KitWritePng(out.c_str(), sheet.px.data(), sheet.w, sheet.h);
        ShutdownKit();
        if (written != 0) std::fprintf(stderr, "contact_sheet: %s cannot be written\n", out.c_str());
        return written != 0 ? 1 : 0;
    }

    const int sprite_w = SPRITE_VIEW_W / SPRITE_SHRINK + GAP;
    const int sprite_h = LABEL_H + KIT_SCREEN_HEIGHT / SPRITE_SHRINK + GAP;
    const int effect_w = KIT_SCREEN_WIDTH / EFFECT_SHRINK + GAP;
    const int effect_h = LABEL_H + KIT_SCREEN_HEIGHT / EFFECT_SHRINK + GAP;
    const int timers = (int)(sizeof EFFECT_TIMERS / sizeof EFFECT_TIMERS[0]);
    const int sprite_rows = (SPRITES + SPRITES_PER_ROW - 1) / SPRITES_PER_ROW;
    Sheet sheet{GAP + std::max(SPRITES_PER_ROW * sprite_w, timers * effect_w), 0, {}};
    sheet.h = GAP + sprite_rows * sprite_h + 4 * effect_h;
    sheet.px.assign((size_t)sheet.w * sheet.h, SHEET_BACKGROUND);
    for (int i = 0; i < SPRITES; ++i) {
        DrawSpriteCell(&sheet, (int32_t)fighter_id, (int32_t)(first + i), GAP + (i % SPRITES_PER_ROW) * sprite_w,
                       GAP + (i / SPRITES_PER_ROW) * sprite_h);
    }
    for (int32_t kind = SCREEN_EFFECT_DARKEN; kind <= SCREEN_EFFECT_YELLOW; ++kind) {
        for (int t = 0; t < timers; ++t) {
            DrawEffectCell(&sheet, kind, EFFECT_TIMERS[t], GAP + t * effect_w,
                           GAP + sprite_rows * sprite_h + (kind - SCREEN_EFFECT_DARKEN) * effect_h);
        }
    }
    const int written = KitWritePng(out.c_str(), sheet.px.data(), sheet.w, sheet.h);
    ShutdownKit();
    if (written != 0) {
        std::fprintf(stderr, "contact_sheet: %s cannot be written\n", out.c_str());
        return 1;
    }
    return 0;
}
