// Computer zov against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last (a wall dive that never lands stays in its
// dive step), zov's impact flashes free their slots, and the same seed gives
// the same world at every frame.

#include <set>

#include "fighters/match_fixture.h"
#include "zov_fixture.h"

namespace {

using namespace match_test;

// The charged strike held to the end (433 frames) is zov's longest state; the
// super with both flashes' freezes is shorter.
constexpr MatchLimits ZOV = {.longest_state = 460, .match_frames = CLOCKED_MATCH_FRAMES, .live_objects = 12};
// A flash lives 22 frames at most, longer only while an opponent's flash
// freezes it.
constexpr int LONGEST_FLASH = 22 + 64;

bool IsZovFlash(const GameObject& o) {
    return o.type >= ZOV_OBJ_EX_STRIKE_FLASH_1 && o.type <= ZOV_OBJ_SUPER_FLASH_2 &&
           Battle.fighters[o.owner].player->fighter_id == FIGHTER_ZOV;
}

// Every frame of a match: no flash outlives its time, and the specials a zov
// enters are noted.
struct WatchZov {
    int flash_age[OBJECT_SLOTS] = {};
    std::set<int32_t>* used;

    void operator()(int frame) {
        for (int slot = 0; slot < OBJECT_SLOTS; ++slot) {
            const GameObject& o = Battle.objects[slot];
            flash_age[slot] = IsZovFlash(o) ? flash_age[slot] + 1 : 0;
            EXPECT_LE(flash_age[slot], LONGEST_FLASH) << "slot " << slot << " frame " << frame;
        }
        for (const Fighter& f : Battle.fighters) {
            if (f.player->fighter_id != FIGHTER_ZOV) continue;
            const int32_t s = f.state.current;
            if ((s >= ZOV_CHARGE_STRIKE_WEAK && s <= ZOV_AIR_STRIKE_EX) || s == STATE_SUPER_1) used->insert(s);
        }
    }
};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class ZovMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ZovMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    std::set<int32_t> used;
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 131 + (uint32_t)c.opponent * 11 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_ZOV, c.opponent, c.difficulty, seed), ZOV, WatchZov{.used = &used});
    }
    if (c.difficulty == 2) {
        // The computer reaches for its specials, not only its normals.
        EXPECT_GE(used.size(), 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndZov, ZovMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_ZOV, 0},
                                           MatchCase{FIGHTER_ZOV, 1}, MatchCase{FIGHTER_ZOV, 2}));

TEST(ZovMatches, SameSeedSameWorldAtEveryFrame) {
    std::set<int32_t> used;
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_ZOV, FIGHTER_ZOV, 2, 5151), ZOV, WatchZov{.used = &used}, [] {});
}

}  // namespace
