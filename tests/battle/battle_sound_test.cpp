// Battle sound against the headless kit's sound log, which records every
// start, halt and volume call; a sound counts as playing for the length of
// its samples on the virtual clock. Voice requests by chance, voices against
// the one still sounding, effect sounds with their variant rotor, the
// announcer's schedule and the announcer voice. Then a battle on a sound
// device: its sounds made ready at the load, none on their first start.
#include "battle/battle_sound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/generated_battle.h"
#include "battle/hud_fixture.h"
#include "battle/services.h"
#include "bench/battle_setup.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "fighters/ran/ran.h"
#include "kit/kit_test_support.h"
#include "kit/sound_device.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "tools/shared/joined.h"

namespace {

constexpr int VOICE_MS = 100;

// Two ran fighters (battle/hud_fixture.h) with eight voices each, the
// announcer's calls and every effect sound, sound on and every volume at 5.
class BattleSound : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Game.sound_on = 1;
        for (uint8_t& v : Game.settings.values) v = 5;
        const std::vector<uint8_t> wave = MakeWave(VOICE_MS);
        auto sound = [&wave] { return CreateSoundFromMemory(wave.data(), static_cast<int>(wave.size()), -1); };
        for (Fighter& f : Battle.fighters) {
            for (int32_t& v : f.voice_sounds) v = -1;
            for (int v = 0; v < 8; ++v) f.voice_sounds[v] = sound();
            f.voice_request = f.voice_playing = -1;
        }
        for (int32_t& h : Battle.announcer_sounds) h = sound();
        for (auto& kind : Battle.effect_sounds)
            for (int32_t& h : kind) h = sound();
        EffectSoundVariant = 0;
        KitClearAudioLog();
    }

    // The log since the last clear as "start H" and "halt H" lines, H the
    // handle's name: "v2" for voice 2 of side 0, "a7" for announcer call 7,
    // "e10.1" for variant 1 of effect kind 10.
    static std::vector<std::string> Log() {
        std::vector<std::string> out;
        for (int i = 0; i < KitAudioLogCount(); ++i) {
            const KitAudioEvent* e = KitAudioLogEntry(i);
            if (e->call == KIT_AUDIO_SOUND_START) out.push_back("start " + Name(e->handle));
            if (e->call == KIT_AUDIO_SOUND_HALT) out.push_back("halt " + Name(e->handle));
        }
        KitClearAudioLog();
        return out;
    }

    static std::string Name(int32_t handle) {
        for (int v = 0; v < FIGHTER_VOICES; ++v)
            if (handle == Battle.fighters[0].voice_sounds[v]) return Joined('v', v);
        for (int k = 0; k < ANNOUNCER_SOUNDS; ++k)
            if (handle == Battle.announcer_sounds[k]) return Joined('a', k);
        for (int k = 0; k < EFFECT_SOUND_KINDS; ++k)
            for (int v = 0; v < EFFECT_SOUND_VARIANTS; ++v)
                if (handle == Battle.effect_sounds[k][v]) return Joined('e', k, '.', v);
        return Joined('?', handle);
    }
};

using Strings = std::vector<std::string>;

// Taken when rand() % (100 / chance) is 0: any chance above 50 always, 40
// on even draws, 10 on every tenth; 0 or less never and without a draw, 100
// or more always. A voice past ran's 51 is not requested, but its draw is made.
TEST_F(BattleSound, RequestVoiceByChance) {
    enum Taken { NEVER, ALWAYS, EVEN, TENTH };
    struct Case {
        int32_t chance, voice;
        Taken taken;
        bool draws;
    };
    const Case cases[] = {
        {0, 3, NEVER, false},    {-5, 3, NEVER, false},   {75, 3, ALWAYS, true},  {51, 3, ALWAYS, true},
        {100, 3, ALWAYS, true},  {250, 3, ALWAYS, true},  {40, 3, EVEN, true},    {50, 3, EVEN, true},
        {10, 3, TENTH, true},    {100, 50, ALWAYS, true}, {100, 51, NEVER, true}, {100, -1, NEVER, true},
        {100, 100, NEVER, true},
    };
    Fighter* f = &Battle.fighters[0];
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeedGameRandom(seed);
            const int draw = GameRandom();
            const uint32_t after_draw = GameRandomState();
            bool want = c.taken == ALWAYS;
            if (c.taken == EVEN) want = draw % 2 == 0;
            if (c.taken == TENTH) want = draw % 10 == 0;
            SeedGameRandom(seed);
            const uint32_t before = GameRandomState();
            f->voice_request = -1;
            f->voice_request_priority = 0;
            RequestVoice(f, 4, c.voice, c.chance);
            EXPECT_EQ(f->voice_request, want ? c.voice : -1) << c.chance << " " << c.voice << " seed " << seed;
            EXPECT_EQ(f->voice_request_priority, want ? 4 : 0);
            EXPECT_EQ(GameRandomState(), c.draws ? after_draw : before) << c.chance;
        }
    }
    // A later request in the frame replaces an earlier one of any priority;
    // the frame's clear drops whatever is left.
    RequestVoice(f, 9, 3, 100);
    RequestVoice(f, 1, 4, 100);
    EXPECT_EQ(f->voice_request, 4);
    EXPECT_EQ(f->voice_request_priority, 1);
    ClearVoiceRequests(&Battle);
    EXPECT_EQ(f->voice_request, -1);
    EXPECT_EQ(f->voice_request_priority, 0);
}

// The request against the voice last started: equal or higher priority
// stops it and starts over; lower is dropped while it still sounds.
TEST_F(BattleSound, VoicesAgainstTheOneStillSounding) {
    struct Case {
        const char* what;
        int32_t playing, playing_priority;
        bool sounding;
        int32_t priority;
        uint8_t volume;
        int32_t sound_on;
        Strings log;
        int32_t now_playing;
    };
    const Case cases[] = {
        {"nothing playing", -1, 0, false, 3, 5, 1, {"halt v5", "start v5"}, 5},
        {"higher", 2, 3, true, 4, 5, 1, {"halt v2", "halt v5", "start v5"}, 5},
        {"equal", 2, 3, true, 3, 5, 1, {"halt v2", "halt v5", "start v5"}, 5},
        {"lower while sounding", 2, 3, true, 2, 5, 1, {}, 2},
        {"lower after it ended", 2, 3, false, 2, 5, 1, {"halt v5", "start v5"}, 5},
        {"voice volume 0", 2, 3, false, 9, 0, 1, {}, 2},
        {"sound off", 2, 3, false, 9, 5, 0, {}, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        Game.sound_on = c.sound_on;
        Game.settings.values[SETTING_VOICE_VOLUME + int{FIGHTER_RAN}] = c.volume;
        Fighter* f = &Battle.fighters[0];
        f->voice_playing = c.playing;
        f->voice_playing_priority = c.playing_priority;
        if (c.playing >= 0) {
            StartSound(f->voice_sounds[c.playing], 1, 1);
            if (!c.sounding) KitAdvanceClock(VOICE_MS);
        }
        Log();
        f->voice_request = 5;
        f->voice_request_priority = c.priority;
        PlayRequestedVoices(&Battle);
        EXPECT_EQ(Log(), c.log) << c.what;
        EXPECT_EQ(f->voice_playing, c.now_playing) << c.what;
        if (c.now_playing == 5) {
            EXPECT_EQ(f->voice_playing_priority, c.priority) << c.what;
        }
        EXPECT_EQ(f->voice_request, 5) << "the request is not cleared here";
    }
}

// A dropped request is gone, even if the voice ends a frame later; the next
// request after the end plays.
TEST_F(BattleSound, ALowerRequestPlaysOnlyAfterTheVoiceEnded) {
    Fighter* f = &Battle.fighters[0];
    f->voice_request = 2;
    f->voice_request_priority = 8;
    PlayRequestedVoices(&Battle);
    ClearVoiceRequests(&Battle);
    Log();
    f->voice_request = 6;
    f->voice_request_priority = 1;
    PlayRequestedVoices(&Battle);
    EXPECT_EQ(Log(), Strings{});
    ClearVoiceRequests(&Battle);
    KitAdvanceClock(VOICE_MS);
    PlayRequestedVoices(&Battle);  // nothing requested this frame
    EXPECT_EQ(Log(), Strings{});
    f->voice_request = 6;
    f->voice_request_priority = 1;
    PlayRequestedVoices(&Battle);
    EXPECT_EQ(Log(), (Strings{"halt v6", "start v6"}));
    EXPECT_EQ(f->voice_playing, 6);
}

// Each kind plays once per frame; the variant rotor is shared by every kind,
// so three kinds in a frame get variants 0, 1 and 2 and a fourth 0 again.
TEST_F(BattleSound, EffectSoundsRotateTheirVariants) {
    for (int kind : {10, 10, 11, 12, 13}) PlayEffectSound(kind);
    EXPECT_EQ(Log(), (Strings{"halt e10.0", "halt e10.0", "start e10.0", "halt e11.1", "halt e11.1", "start e11.1",
                              "halt e12.2", "halt e12.2", "start e12.2", "halt e13.0", "halt e13.0", "start e13.0"}));
    for (int kind : {66, -1, 1000}) PlayEffectSound(kind);  // no such kind
    EXPECT_EQ(Log(), Strings{});
    EXPECT_EQ(EffectSoundVariant, 1);
    ClearEffectSoundFlags(&Battle);  // the next frame
    PlayEffectSound(10);
    EXPECT_EQ(Log(), (Strings{"halt e10.1", "halt e10.1", "start e10.1"}));

    // With sound off, or a variant that failed to load, the kind is still
    // marked and the rotor still turns.
    ClearEffectSoundFlags(&Battle);
    Game.sound_on = 0;
    PlayEffectSound(20);
    Battle.effect_sounds[21][0] = -1;
    Game.sound_on = 1;
    PlayEffectSound(21);
    EXPECT_EQ(Log(), Strings{"halt e20.2"});
    EXPECT_EQ(Battle.effect_sound_played[20], 1);
    EXPECT_EQ(Battle.effect_sound_played[21], 1);
    EXPECT_EQ(EffectSoundVariant, 1);
}

// The calls by round-call frame and at the decision: the round number at 1
// (the wins of both sides added), the opening word at 90 and the start at
// 153 in the first round, the start at 90 in later rounds; KO, double KO or
// perfect on the deciding frame.
TEST_F(BattleSound, AnnouncerSchedule) {
    struct Case {
        const char* what;
        uint8_t wins0, wins1;
        uint16_t call, decision;
        uint8_t result, was_hit;
        uint16_t life;
        Strings log;
    };
    constexpr uint16_t OVER = ROUND_CALL_OVER, NOT_YET = DECISION_NOT_YET;
    constexpr uint8_t UNDECIDED = ROUND_UNDECIDED;
    const Case cases[] = {
        {"first round, frame 1", 0, 0, 1, NOT_YET, UNDECIDED, 0, 11000, {"halt a0", "start a0"}},
        {"first round, frame 2", 0, 0, 2, NOT_YET, UNDECIDED, 0, 11000, {}},
        {"first round, frame 90", 0, 0, 90, NOT_YET, UNDECIDED, 0, 11000, {"halt a5", "start a5"}},
        {"first round, frame 153", 0, 0, 153, NOT_YET, UNDECIDED, 0, 11000, {"halt a6", "start a6"}},
        {"second round", 1, 0, 1, NOT_YET, UNDECIDED, 0, 11000, {"halt a1", "start a1"}},
        {"third round of a two-win match", 1, 1, 1, NOT_YET, UNDECIDED, 0, 11000, {"halt a2", "start a2"}},
        {"fifth round of a three-win match", 2, 2, 1, NOT_YET, UNDECIDED, 0, 11000, {"halt a4", "start a4"}},
        {"later round, frame 90", 0, 1, 90, NOT_YET, UNDECIDED, 0, 11000, {"halt a6", "start a6"}},
        {"later round, frame 153", 0, 1, 153, NOT_YET, UNDECIDED, 0, 11000, {}},
        {"double KO", 0, 0, OVER, 1, ROUND_DOUBLE_KO, 0, 11000, {"halt a8", "start a8"}},
        {"perfect", 0, 0, OVER, 1, 0, 0, 11000, {"halt a9", "start a9"}},
        {"KO", 0, 0, OVER, 1, 1, 1, 11000, {"halt a7", "start a7"}},
        {"never hit but chipped: KO", 0, 0, OVER, 1, 0, 0, 10999, {"halt a7", "start a7"}},
        {"decided a frame ago", 0, 0, OVER, 2, 0, 0, 11000, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Battle.fighters[0].round_wins = c.wins0;
        Battle.fighters[1].round_wins = c.wins1;
        Battle.round_call = c.call;
        Battle.decision_frames = c.decision;
        Battle.round_result = c.result;
        if (c.result <= 1) {
            Battle.fighters[c.result].was_hit = c.was_hit;
            Battle.fighters[c.result].life = c.life;
        }
        PlayAnnouncer(&Battle);
        EXPECT_EQ(Log(), c.log) << c.what;
    }
    // No announcer calls while the extra voice volume is 0.
    SetUp();
    Game.settings.values[SETTING_EXTRA_VOICE_VOLUME] = 0;
    Battle.round_call = 1;
    PlayAnnouncer(&Battle);
    EXPECT_EQ(Log(), Strings{});
}

// The settings' voice, or a random start moving on to the first available
// fighter 0..17, wrapping after 17; voice 0 when none is.
TEST_F(BattleSound, AnnouncerVoice) {
    SeedGameRandom(9);
    const int32_t start = GameRandom() % ANNOUNCER_VOICES;  // where a random choice with seed 9 begins
    struct Case {
        uint8_t setting;
        std::vector<int> available;
        int32_t voice;
        bool draws;
    };
    const Case cases[] = {
        {7, {}, 7, false},
        {17, {0}, 17, false},
        {ANNOUNCER_RANDOM, {start}, start, true},
        {ANNOUNCER_RANDOM, {(start + 2) % 18, (start + 5) % 18}, (start + 2) % 18, true},
        {ANNOUNCER_RANDOM, {(start + 17) % 18}, (start + 17) % 18, true},  // round past 17
        {ANNOUNCER_RANDOM, {}, 0, true},
        {ANNOUNCER_RANDOM, {18, 19, 20, 21}, 0, true},  // fighters without a voice do not count
    };
    for (const Case& c : cases) {
        Game.settings.values[SETTING_ANNOUNCER] = c.setting;
        std::memset(Game.flags, 0, sizeof Game.flags);
        for (int id : c.available) Game.flags[FLAG_FIGHTER + id] = 1;
        SeedGameRandom(9);
        const uint32_t before = GameRandomState();
        EXPECT_EQ(ChooseAnnouncerVoice(), c.voice) << int(c.setting) << " from " << start;
        EXPECT_EQ(GameRandomState() != before, c.draws);
    }
}

// ---- on a sound device ----

// ran against hat on the generated data, with SDL's silent sound device
// open: the load turns each of the battle's sounds into what the kit mixes,
// and nothing after it turns another, neither the round call nor the first
// frames of a super, when a fighter's voice and the effect sounds start for
// the first time. The device's thread mixes nothing here (kit/sound_device.h),
// so the voices still sounding, and so which sounds start, are the same in
// every run.
class BattleSoundOnDevice : public GeneratedBattle {};

int SoundStarts() {
    int starts = 0;
    for (int i = 0; i < KitAudioLogCount(); ++i) starts += KitAudioLogEntry(i)->call == KIT_AUDIO_SOUND_START;
    KitClearAudioLog();
    return starts;
}

void FirstSuperConvertsNoSound() {
    SetUpVersusMatch(4);
    const int before = KitConvertedSoundCount();
    RunBattleScene(&Game);  // load
    CHILD_EXPECT(Game.exit_code == EXIT_RUNNING);
    const int loaded = KitConvertedSoundCount();
    CHILD_EXPECT(loaded - before == KitLiveSoundCount());
    CHILD_EXPECT(KitLiveSoundCount() > EFFECT_SOUND_KINDS * EFFECT_SOUND_VARIANTS);
    KitClearAudioLog();
    for (int frame = 0; frame < 100 && Game.phase != BATTLE_PHASE_FIGHT; ++frame) RunBattleScene(&Game);
    CHILD_EXPECT(Game.phase == BATTLE_PHASE_FIGHT);
    CHILD_EXPECT(SoundStarts() > 0);  // an intro voice of the fighters' own code
    Battle.fighters[0].power = 9000;
    RequestStateA(RAN_SUPER, &Battle.fighters[0]);
    for (int frame = 0; frame < 20; ++frame) RunBattleScene(&Game);
    CHILD_EXPECT(Battle.fighters[0].state.current == RAN_SUPER);
    CHILD_EXPECT(SoundStarts() > 0);
    CHILD_EXPECT(KitConvertedSoundCount() == loaded);
}

TEST_F(BattleSoundOnDevice, FirstSuperConvertsNoSound) {
    EXPECT_EQ(FailuresOnSilentSoundDevice(FirstSuperConvertsNoSound), "");
}

}  // namespace
