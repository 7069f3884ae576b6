// The battle load and the box frames of the fighters.
#include "battle/battle_load.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle_scene.h"
#include "battle/battle_sound.h"
#include "battle/draw_world.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/services.h"
#include "engine/learning.h"
#include "fighters/roster.h"
#include "shell/archive.h"
#include "shell/archive_format.h"
#include "shell/draw.h"
#include "shell/file_util.h"
#include "shell/game_state.h"

static_assert(sizeof(BoxFrame) == BOX_FRAME_WORDS * sizeof(int16_t));

namespace {

void ClearHandles(int32_t* handles, int32_t count) {
    for (int32_t i = 0; i < count; ++i) handles[i] = -1;
}

// Handle tables start empty, so nothing of an earlier battle survives a
// load that fails or an archive with fewer entries than its table.
void ClearAllHandles(BattleWorld* world) {
    ClearHandles(world->hud_images, HUD_IMAGES);
    ClearHandles(world->system_sounds, SYSTEM_SOUNDS);
    ClearHandles(world->announcer_sounds, ANNOUNCER_SOUNDS);
    ClearHandles(world->effect_images, EFFECT_IMAGES);
    ClearHandles(&world->effect_sounds[0][0], EFFECT_SOUND_KINDS * EFFECT_SOUND_VARIANTS);
    world->stage_image = -1;
    for (Fighter& f : world->fighters) {
        ClearHandles(f.images, FIGHTER_IMAGES);
        ClearHandles(f.voice_sounds, FIGHTER_VOICES);
    }
}

// The side's pictures in its colour variant: the colour is the palette row.
void LoadFighterImages(Fighter* f, const PlayerSlot* slot) {
    const FighterFiles* files = &FighterFileTable[static_cast<size_t>(slot->fighter_id)];
    LoadArchiveImages(f->images, FIGHTER_IMAGES, files->images, files->palette, slot->colour);
}

// Each voice takes the voice volume of its fighter id.
void LoadFighterVoices(Fighter* f, int32_t id) {
    LoadArchiveSounds(f->voice_sounds, FIGHTER_VOICES, FighterFileTable[id].voices);
    for (int32_t j = 0; j < VoiceCountTable[id]; ++j) ApplyVolumeSetting(id, f->voice_sounds[j]);
}

void PlayFightMusic(const GameState* game) {
    switch (game->game_mode) {
    case MODE_STORY: PlayMusicTrack(MUSIC_FIGHT + game->players[1].fighter_id); break;  // the opponent's track
    case MODE_ARCADE:
    case MODE_VERSUS:
    case MODE_TRAINING:
    case MODE_REPLAY:
    case MODE_DEMO: PlayMusicTrack(MUSIC_FIGHT + game->stage); break;
    default: break;  // the music plays on
    }
}

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// Word i of a frame in the order the files give them: box 0 x, y, half
// width, half height, box 1 x, and so on.
void SetFrameWord(BoxFrame* frame, int i, int16_t value) {
    Box* box = &frame->boxes[i / 4];
    switch (i % 4) {
    case 0: box->x = value; break;
    case 1: box->y = value; break;
    case 2: box->half_width = value; break;
    default: box->half_height = value; break;
    }
}

}  // namespace

// clang-format off
const uint16_t BoxFrameCountTable[FIGHTER_IDS] = {
    426,  // ran
    383,  // hat
    649,  // pat
    484,  // see
    697,  // ray
    558,  // zov
    407,  // mar
    491,  // shi
    663,  // fan
    564,  // mik
    539,  // men
    532,  // han
    502,  // sat
    515,  // tig
    570,  // esc
    486,  // mak
    0,    // qiv: no fighter code
    661,  // nal
    534,  // dem
    564,  // lit
    532,  // tad
    0,    // fna: no fighter code
};

const uint8_t VoiceCountTable[FIGHTER_IDS] = {
    51,  // ran
    52,  // hat
    72,  // pat
    48,  // see
    59,  // ray
    56,  // zov
    63,  // mar
    59,  // shi
    51,  // fan
    66,  // mik
    69,  // men
    65,  // han
    52,  // sat
    99,  // tig
    69,  // esc
    66,  // mak
    0,   // qiv: no fighter code
    51,  // nal
    51,  // dem
    66,  // lit
    65,  // tad
    0,   // fna: no fighter code
};
// clang-format on

bool FighterHasBoxFile(int32_t fighter_id) { return FighterHasCode(fighter_id) && fighter_id != FIGHTER_NAL; }

bool BoxFilePath(int32_t fighter_id, char* out, size_t size) {
    if (fighter_id < 0 || fighter_id >= FIGHTER_IDS) return false;
    const int n = std::snprintf(out, size, "boc/%s_box.txt", FighterCodeTable[fighter_id]);
    return n > 0 && static_cast<size_t>(n) < size;
}

int32_t ReadBoxFileText(BoxFrame* frames, int32_t frame_limit, const uint8_t* text, size_t size) {
    size_t pos = 0;
    int32_t frame = 0;
    while (frame < frame_limit) {
        // Everything up to the next "{" is ignored; each "{" starts a frame.
        while (pos < size && text[pos] != '{') ++pos;
        if (pos >= size) break;
        ++pos;
        BoxFrame* target = &frames[frame];
        for (int i = 0; i < BOX_FRAME_WORDS; ++i) {
            while (pos < size && text[pos] != '-' && !IsDigit(text[pos])) ++pos;
            if (pos >= size) {
                // A frame cut off by the end of the text: the rest of it is 0.
                for (int k = i; k < BOX_FRAME_WORDS; ++k) SetFrameWord(target, k, 0);
                return frame + 1;
            }
            const bool negative = text[pos] == '-';
            if (negative) ++pos;  // a "-" not followed by a digit reads as 0
            uint32_t value = 0;   // 32 bits, wrapping like the original accumulator
            while (pos < size && IsDigit(text[pos])) value = value * 10 + (text[pos++] - '0');
            if (negative) value = 0u - value;
            SetFrameWord(target, i, static_cast<int16_t>(static_cast<uint16_t>(value & 0xffff)));
        }
        // The character right after a frame's last number is taken unread, so
        // a "{" standing there starts no frame.
        if (pos < size) ++pos;
        ++frame;
    }
    return frame;
}

void LoadFighterBoxFrames(Fighter* fighter, int32_t fighter_id) {
    // Frames the box table does not cover are zero, never an earlier battle's.
    std::memset(fighter->box_frames, 0, sizeof fighter->box_frames);
    const int32_t count = BoxFrameCountTable[fighter_id];
    LoadMaskedWordTable(&fighter->box_frames[0].boxes[0].x, FighterFileTable[fighter_id].box_table, count);

    char path[64];
    if (FighterHasBoxFile(fighter_id) && BoxFilePath(fighter_id, path, sizeof path)) {
        FILE* file = OpenGameFile(path, "r");
        if (file != nullptr) {
            const long size = FileSizeOf(file);
            uint8_t* text = size > 0 ? static_cast<uint8_t*>(std::calloc(static_cast<size_t>(size), 1)) : nullptr;
            if (size > 0 && text == nullptr)
                std::fprintf(stderr, "%s: out of memory; the box file is not read\n", path);
            const size_t got = text != nullptr ? std::fread(text, 1, static_cast<size_t>(size), file) : 0;
            std::fclose(file);
            ReadBoxFileText(fighter->box_frames, BOX_FRAMES, text, got);
            std::free(text);
        }
    }
    // The box file overrides only frames below the table's count.
    for (int32_t k = count; k < BOX_FRAMES; ++k) fighter->box_frames[k] = BoxFrame{};
}

void LoadBattle(GameState* game, BattleWorld* world) {
    if (!CheckMatchSetUp(game, "battle load")) return;
    ClearAllHandles(world);
    LoadHudImages(world);
    game->stage = BATTLE_STAGE;
    LoadStageImage(world);
    LoadEffectImages(world);
    for (int side = 0; side < 2; ++side) LoadFighterImages(&world->fighters[side], &game->players[side]);
    for (int side = 0; side < 2; ++side) {
        LoadFighterBoxFrames(&world->fighters[side], game->players[side].fighter_id);
    }
    LoadSystemSounds(world);
    LoadEffectSounds(world);
    for (int side = 0; side < 2; ++side) LoadFighterVoices(&world->fighters[side], game->players[side].fighter_id);
    // A table still held from an earlier battle is released first; with both
    // sides on one fighter the second call finds the pair's table loaded.
    const int32_t id0 = game->players[0].fighter_id;
    const int32_t id1 = game->players[1].fighter_id;
    EmptyLearningTables();
    LoadLearningTable(id0, id1);
    LoadLearningTable(id1, id0);
    PlayFightMusic(game);
    SetBattlePhase(game, BATTLE_PHASE_MATCH_INIT);
}
