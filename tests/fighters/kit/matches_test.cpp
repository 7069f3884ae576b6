// Whole computer matches of the fighters whose code is being moved onto the
// shared fighter kit, each pinned to the world it gives at every frame: the
// world hashes of all its frames folded into one value, recorded from the
// code as it played before the move. A change that alters any frame of any of
// these matches changes its fold.

#include <string>

#include "fighters/match_fixture.h"
#include "fighters/ray/ray.h"

namespace {

using namespace match_test;

// Every state of these fighters is shorter than a charged strike held to its end.
constexpr MatchLimits ANY = {.longest_state = 600, .match_frames = CLOCKED_MATCH_FRAMES};

struct PinnedMatch {
    int32_t fighter;
    int32_t opponent;
    uint8_t difficulty;
    uint32_t seed;
    int frames;     // the match's length
    uint64_t fold;  // FoldHashes of its frames' world hashes
};

using fight_test::FoldHashes;

class SameWorldAs : public ::testing::TestWithParam<PinnedMatch> {};

TEST_P(SameWorldAs, Recorded) {
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the recorded folds are those of the optimised build without sanitizers";
#endif
    const PinnedMatch p = GetParam();
    std::vector<uint64_t> hashes;
    const MatchEnd end = PlayMatch(ClockedMatch(p.fighter, p.opponent, p.difficulty, p.seed), ANY, &hashes);
    EXPECT_EQ(end.frames, p.frames);
    EXPECT_EQ(FoldHashes(hashes), p.fold) << "0x" << std::hex << FoldHashes(hashes);
}

std::string NameOf(const ::testing::TestParamInfo<PinnedMatch>& info) {
    const PinnedMatch& p = info.param;
    return std::string(FighterCodeTable[p.fighter]) + "_" + FighterCodeTable[p.opponent] + "_" +
           std::to_string(p.difficulty);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(KitMoves, SameWorldAs, ::testing::Values(
    PinnedMatch{FIGHTER_RAN, FIGHTER_RAN, 0, 7001, 7802, 0x197384097104b314ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_RAN, 1, 7002, 9285, 0x4d9f6c848b9cb831ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_RAN, 2, 7003, 10739, 0x9168e36bae2a42f1ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_ZOV, 0, 7011, 7802, 0x3f678b50df44df48ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_ZOV, 1, 7012, 6853, 0x5a41f8207ee4e5c1ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_ZOV, 2, 7013, 11048, 0x8138b59c5c251fc9ull},
    PinnedMatch{FIGHTER_ZOV, FIGHTER_ZOV, 0, 7021, 11123, 0xb9c0c9de22ef830aull},
    PinnedMatch{FIGHTER_ZOV, FIGHTER_ZOV, 1, 7022, 5063, 0x3cca4b1aad579b4eull},
    PinnedMatch{FIGHTER_ZOV, FIGHTER_ZOV, 2, 7023, 11140, 0xdd49a340c3cabcd9ull},
    PinnedMatch{FIGHTER_ZOV, FIGHTER_RAN, 2, 7033, 7423, 0x64202d6c16f08cccull},
    PinnedMatch{FIGHTER_HAT, FIGHTER_HAT, 0, 7041, 7802, 0x8d4443607ee86dd7ull},
    PinnedMatch{FIGHTER_HAT, FIGHTER_HAT, 1, 7042, 11703, 0xab394385d063c385ull},
    PinnedMatch{FIGHTER_HAT, FIGHTER_HAT, 2, 7043, 11703, 0x8176fb7607fb2819ull},
    PinnedMatch{FIGHTER_HAT, FIGHTER_RAN, 2, 7053, 11703, 0x19a4a6cdcc08795eull},
    PinnedMatch{FIGHTER_RAY, FIGHTER_RAY, 0, 7061, 7802, 0x7b92e7f54c7aefbull},
    PinnedMatch{FIGHTER_RAY, FIGHTER_RAY, 1, 7062, 11703, 0xf00c2b700f0cc45eull},
    PinnedMatch{FIGHTER_RAY, FIGHTER_RAY, 2, 7063, 7624, 0x6db27b84b6c6a36ull},
    PinnedMatch{FIGHTER_RAY, FIGHTER_RAN, 2, 7073, 5265, 0x55015e01c196052dull},
    PinnedMatch{FIGHTER_MAR, FIGHTER_MAR, 2, 7083, 7802, 0x675d96e899234091ull},
    PinnedMatch{FIGHTER_MAR, FIGHTER_RAN, 1, 7092, 11325, 0x49b8528b7dc0401full},
    PinnedMatch{FIGHTER_SAT, FIGHTER_HAT, 2, 7103, 7802, 0x5e19b79be01d8f21ull},
    PinnedMatch{FIGHTER_DEM, FIGHTER_DEM, 0, 7201, 11703, 0xe0110b1e36db6950ull},
    PinnedMatch{FIGHTER_DEM, FIGHTER_DEM, 1, 7202, 7802, 0x51693fdfbb119a39ull},
    PinnedMatch{FIGHTER_DEM, FIGHTER_DEM, 2, 7203, 7802, 0x78cd088ccf28f400ull},
    PinnedMatch{FIGHTER_DEM, FIGHTER_RAN, 2, 7213, 7802, 0x4de80c646e8064f2ull}),
    NameOf);
// clang-format on

}  // namespace

// ray's and mar's own states entered one by one through the fight frame
// against ran, close by and farther off, in each of ray's forms and with and
// without its power-up, with the opponent idle and with it striking now and
// then, each run 300 frames: the world hashes of all the frames of a group of
// states folded into one value, recorded before their moves onto the kit. It
// reaches the specials, supers and objects the computer matches above leave
// out.
namespace {

struct PinnedStates {
    int32_t fighter;
    int32_t first;  // states first..last
    int32_t last;
    uint64_t fold;
};

class SameStatesAs : public fight_test::FighterFight, public ::testing::WithParamInterface<PinnedStates> {
protected:
    SameStatesAs() : FighterFight(FIGHTER_RAY) {}
    void SetUp() override {}

    uint64_t Sweep(const PinnedStates& p) {
        constexpr int FRAMES = 300;
        constexpr int STRIKE_EVERY = 16;
        uint64_t fold = 0xcbf29ce484222325ull;
        own_id = p.fighter;
        const bool ray = p.fighter == FIGHTER_RAY;
        for (int32_t state = p.first; state <= p.last; ++state) {
            for (int run = 0; run < (ray ? 16 : 4); ++run) {
                const bool strikes = (run & 1) != 0;
                const int gap = (run & 2) != 0 ? 300 : 80;
                const int form = (run >> 2) & 1;
                const bool powered = (run & 8) != 0;
                Start(FIGHTER_RAN);
                Hold(0, 2);
                Close(gap);
                if (ray) SetRayForm(F0(), form);
                if (powered) F0()->power_up_mode = POWER_UP_COST_1000;
                Enter(state);
                for (int i = 0; i < FRAMES; ++i) {
                    HarnessPad[1] = strikes && i % STRIKE_EVERY == 0 ? PAD_A : 0;
                    Hold(0);
                    const uint64_t h = fight_test::WorldHash();
                    fold = fight_test::HashWords(fold, reinterpret_cast<const unsigned char*>(&h),
                                                 reinterpret_cast<const unsigned char*>(&h + 1));
                }
                HarnessPad[1] = 0;
            }
        }
        return fold;
    }
};

TEST_P(SameStatesAs, Recorded) {
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the recorded folds are those of the optimised build without sanitizers";
#endif
    const PinnedStates p = GetParam();
    const uint64_t fold = Sweep(p);
    EXPECT_EQ(fold, p.fold) << "0x" << std::hex << fold;
}

std::string StatesName(const ::testing::TestParamInfo<PinnedStates>& info) {
    const PinnedStates& p = info.param;
    return std::string(FighterCodeTable[p.fighter]) + "_" + std::to_string(p.first) + "_" + std::to_string(p.last);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(KitMoves, SameStatesAs, ::testing::Values(
    PinnedStates{FIGHTER_RAY, 10, 12, 0xabd4385571915e5dull},     // jumps and their falls
    PinnedStates{FIGHTER_RAY, 80, 99, 0xfbe43a90958d756dull},     // normals and throws
    PinnedStates{FIGHTER_RAY, 100, 102, 0xf1eb690d406ee96dull},   // D moves, the heal object
    PinnedStates{FIGHTER_RAY, 103, 105, 0x8e4bea8cee71c20cull},   // leaps, the grab and its throw
    PinnedStates{FIGHTER_RAY, 106, 108, 0x71df2b1c6126e3c1ull},
    PinnedStates{FIGHTER_RAY, 109, 111, 0x20f4fc3351584e05ull},   // tosses and their objects
    PinnedStates{FIGHTER_RAY, 112, 114, 0xe02294902523935ull},
    PinnedStates{FIGHTER_RAY, 115, 117, 0x52cc7d4a52fe44dull},
    PinnedStates{FIGHTER_RAY, 118, 120, 0x295e465479881381ull},
    PinnedStates{FIGHTER_RAY, 130, 130, 0x97f026e270d372edull},   // the super
    PinnedStates{FIGHTER_MAR, 80, 99, 0xf5362c66e4263fd4ull},
    PinnedStates{FIGHTER_MAR, 100, 102, 0xb2693092d1a0d417ull},
    PinnedStates{FIGHTER_MAR, 103, 105, 0x8a0f2dc26bb8455aull},
    PinnedStates{FIGHTER_MAR, 106, 108, 0x877eeb009e08bd79ull},
    PinnedStates{FIGHTER_MAR, 109, 111, 0xeb3cca8b61a65921ull},
    PinnedStates{FIGHTER_MAR, 112, 114, 0x6678c6add982f57full},
    PinnedStates{FIGHTER_MAR, 115, 117, 0xc7db7894a19e108bull},
    PinnedStates{FIGHTER_MAR, 118, 120, 0xe117610ee508d60dull},
    PinnedStates{FIGHTER_MAR, 121, 129, 0x3213ab143903404dull},
    PinnedStates{FIGHTER_MAR, 130, 130, 0x3274111c679ca651ull}),
    StatesName);
// clang-format on

}  // namespace

// fan and nal, whose shared moves run on one family of the kit: their whole
// matches and their states entered one by one, recorded before the move.
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(FanNal, SameWorldAs, ::testing::Values(
    PinnedMatch{FIGHTER_FAN, FIGHTER_FAN, 0, 7501, 7802, 0xf094eb57f7568a55ull},
    PinnedMatch{FIGHTER_FAN, FIGHTER_FAN, 1, 7502, 7802, 0x39b72be115eb9544ull},
    PinnedMatch{FIGHTER_FAN, FIGHTER_FAN, 2, 7503, 11703, 0xa200dc27698a26c5ull},
    PinnedMatch{FIGHTER_FAN, FIGHTER_NAL, 2, 7513, 11703, 0x5e00943b6ecd3daeull},
    PinnedMatch{FIGHTER_FAN, FIGHTER_RAN, 2, 7523, 7802, 0xfc37fd683d0c2688ull},
    PinnedMatch{FIGHTER_NAL, FIGHTER_NAL, 0, 7531, 7802, 0xc0ddb3c8c6be8acdull},
    PinnedMatch{FIGHTER_NAL, FIGHTER_NAL, 1, 7532, 7802, 0xf3b5f5bc1eda5d2bull},
    PinnedMatch{FIGHTER_NAL, FIGHTER_NAL, 2, 7533, 7802, 0x30bd93c1ca5cbdc2ull},
    PinnedMatch{FIGHTER_NAL, FIGHTER_FAN, 2, 7543, 7802, 0xe2662a21db5fac07ull},
    PinnedMatch{FIGHTER_NAL, FIGHTER_RAN, 2, 7553, 10686, 0xb19a1d00fa0de656ull}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(FanNal, SameStatesAs, ::testing::Values(
    PinnedStates{FIGHTER_FAN, 1, 9, 0x4fadc2c2e292571aull},       // intro, standing, walking, crouching
    PinnedStates{FIGHTER_FAN, 10, 28, 0x1b6b065e3c010167ull},     // jumps, falls, dashes, air dashes
    PinnedStates{FIGHTER_FAN, 80, 99, 0xd03f1e81f88823ddull},     // normals and throws
    PinnedStates{FIGHTER_FAN, 100, 102, 0x419e40e2ed9e7002ull},   // D moves
    PinnedStates{FIGHTER_FAN, 103, 111, 0x2043f984935146deull},   // shots and blasts
    PinnedStates{FIGHTER_FAN, 112, 123, 0x8b96d2eaf5e5b0e6ull},
    PinnedStates{FIGHTER_FAN, 130, 136, 0x1657f4bcb4a79dd3ull},   // the super, the half power cancels, the win
    PinnedStates{FIGHTER_NAL, 1, 9, 0x31b79e54a77e9779ull},
    PinnedStates{FIGHTER_NAL, 10, 28, 0x6af5f489ebe712b8ull},
    PinnedStates{FIGHTER_NAL, 80, 99, 0x121b762d42050042ull},
    PinnedStates{FIGHTER_NAL, 100, 102, 0x8524f9c13ce80da5ull},
    PinnedStates{FIGHTER_NAL, 136, 136, 0xcbab9bf3e0ed1a91ull}),
    StatesName);
// clang-format on

}  // namespace

// mik, lit and mak, whose shared moves are being put on the kit: whole
// matches, and mik's and lit's own states (and mak's basic and D moves)
// entered one by one, recorded before the move.
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(ShotLunge, SameWorldAs, ::testing::Values(
    PinnedMatch{FIGHTER_MIK, FIGHTER_MIK, 0, 7301, 11703, 0x564cb9aaa91ca1edull},
    PinnedMatch{FIGHTER_MIK, FIGHTER_MIK, 1, 7302, 7802, 0x900d9a462db6819aull},
    PinnedMatch{FIGHTER_MIK, FIGHTER_MIK, 2, 7303, 7802, 0x30c27928fb14cc22ull},
    PinnedMatch{FIGHTER_MIK, FIGHTER_RAN, 2, 7313, 7802, 0x50c94316066e8cf1ull},
    PinnedMatch{FIGHTER_LIT, FIGHTER_LIT, 0, 7321, 7802, 0xe104f54a7102305cull},
    PinnedMatch{FIGHTER_LIT, FIGHTER_LIT, 1, 7322, 7802, 0x9128279ea43a90e9ull},
    PinnedMatch{FIGHTER_LIT, FIGHTER_LIT, 2, 7323, 11703, 0x2616dee9201b58b2ull},
    PinnedMatch{FIGHTER_LIT, FIGHTER_MIK, 2, 7333, 7802, 0xda66f680ee507ecull},
    PinnedMatch{FIGHTER_LIT, FIGHTER_RAN, 2, 7343, 7802, 0xfad5121e5d8b8394ull},
    PinnedMatch{FIGHTER_MAK, FIGHTER_MAK, 0, 7351, 7802, 0x90665b1092da8b89ull},
    PinnedMatch{FIGHTER_MAK, FIGHTER_MAK, 1, 7352, 6720, 0x4be21f37b6009858ull},
    PinnedMatch{FIGHTER_MAK, FIGHTER_MAK, 2, 7353, 11703, 0x2ccbb6d26b08e11cull},
    PinnedMatch{FIGHTER_MAK, FIGHTER_LIT, 2, 7363, 7802, 0xabae2b59bc17cc60ull},
    PinnedMatch{FIGHTER_MAK, FIGHTER_RAN, 2, 7373, 7742, 0xe063195bf286e41ull}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(ShotLunge, SameStatesAs, ::testing::Values(
    PinnedStates{FIGHTER_MIK, 1, 25, 0xd58b944b22098d8aull},       // basic moves
    PinnedStates{FIGHTER_MIK, 80, 99, 0x3f785dea00e904d7ull},      // normals and throws
    PinnedStates{FIGHTER_MIK, 100, 102, 0x5d3c0e57155e93b4ull},    // D moves
    PinnedStates{FIGHTER_MIK, 103, 108, 0x2eb2b8d0fcc6f087ull},    // shots and lunges
    PinnedStates{FIGHTER_MIK, 109, 114, 0xc8fd52751acc2259ull},    // strikes and pillars
    PinnedStates{FIGHTER_MIK, 115, 117, 0x55bf23ae71d52b15ull},    // air lunges
    PinnedStates{FIGHTER_MIK, 130, 130, 0x80d7c129d88b9d6eull},    // the super
    PinnedStates{FIGHTER_LIT, 1, 27, 0x7ab00c534eab49a0ull},
    PinnedStates{FIGHTER_LIT, 80, 99, 0xe44aed2122a560b5ull},
    PinnedStates{FIGHTER_LIT, 100, 102, 0x15d4887e28195de0ull},
    PinnedStates{FIGHTER_LIT, 103, 108, 0x469c9516f35c9fabull},
    PinnedStates{FIGHTER_LIT, 109, 114, 0xb4118cbd6ea9fa0full},
    PinnedStates{FIGHTER_LIT, 115, 117, 0x4ebafd0b9b679cd4ull},
    PinnedStates{FIGHTER_LIT, 130, 130, 0x32e7cec4236d659full},
    PinnedStates{FIGHTER_MAK, 1, 25, 0x37ea90b7b2313752ull},
    PinnedStates{FIGHTER_MAK, 100, 102, 0xb60e36151202945eull}),
    StatesName);
// clang-format on

}  // namespace

// han's and tad's matches and states, recorded before their shared moves went
// into one kit family.
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(HanTad, SameWorldAs, ::testing::Values(
    PinnedMatch{FIGHTER_HAN, FIGHTER_HAN, 0, 7401, 7802, 0x2fd4c3484366547ull},
    PinnedMatch{FIGHTER_HAN, FIGHTER_HAN, 1, 7402, 7802, 0x33a94d76eabadb17ull},
    PinnedMatch{FIGHTER_HAN, FIGHTER_HAN, 2, 7403, 11703, 0x812854a9ea3e44d4ull},
    PinnedMatch{FIGHTER_HAN, FIGHTER_TAD, 2, 7413, 7802, 0xc1e5374c351a236ull},
    PinnedMatch{FIGHTER_HAN, FIGHTER_RAN, 2, 7423, 5717, 0x3c5cf709ccb20bbfull},
    PinnedMatch{FIGHTER_TAD, FIGHTER_TAD, 0, 7451, 7802, 0x848a816271cf2fb2ull},
    PinnedMatch{FIGHTER_TAD, FIGHTER_TAD, 1, 7452, 7802, 0xb314021f67d54e12ull},
    PinnedMatch{FIGHTER_TAD, FIGHTER_TAD, 2, 7453, 11703, 0xad157059d7b4a567ull},
    PinnedMatch{FIGHTER_TAD, FIGHTER_HAN, 2, 7463, 7802, 0xdf0c3ddb5ccb3af0ull},
    PinnedMatch{FIGHTER_TAD, FIGHTER_RAN, 2, 7473, 7802, 0x873dead0b585acc4ull}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(HanTad, SameStatesAs, ::testing::Values(
    PinnedStates{FIGHTER_HAN, 1, 28, 0x46658a00630ad0bbull},      // intro and basic moves
    PinnedStates{FIGHTER_HAN, 80, 99, 0x8a6e248f8e542aeaull},     // normals and throws (dash C on its own box frames)
    PinnedStates{FIGHTER_HAN, 100, 102, 0x23eed8a284b5b119ull},   // D moves
    PinnedStates{FIGHTER_HAN, 103, 105, 0x657a57e1c4232178ull},   // aimed rushes
    PinnedStates{FIGHTER_HAN, 106, 108, 0x4157bf45ffcaa2eeull},   // summons
    PinnedStates{FIGHTER_HAN, 109, 111, 0x58a3fb1fe48b9016ull},   // shots
    PinnedStates{FIGHTER_HAN, 112, 114, 0x66a67ce101ac04ffull},   // air aimed rushes
    PinnedStates{FIGHTER_HAN, 115, 117, 0x37c33cc541d2f421ull},   // anti-air shots
    PinnedStates{FIGHTER_HAN, 118, 120, 0xaf8f7adcb76ae621ull},   // charge strikes
    PinnedStates{FIGHTER_HAN, 130, 130, 0x3c07c0c4df9ce500ull},   // the roulette super
    PinnedStates{FIGHTER_HAN, 136, 136, 0xfd7692497cf86da0ull},   // the win pose
    PinnedStates{FIGHTER_TAD, 1, 28, 0x255e179c09f181e2ull},
    PinnedStates{FIGHTER_TAD, 80, 99, 0xd43091b0e3bde1b3ull},  // dash C on its own box frames
    PinnedStates{FIGHTER_TAD, 100, 102, 0xf76d844f6c4c6a99ull},
    PinnedStates{FIGHTER_TAD, 103, 105, 0xfad6cb86ca22f599ull},
    PinnedStates{FIGHTER_TAD, 106, 108, 0x8b31a25558787cb3ull},
    PinnedStates{FIGHTER_TAD, 109, 111, 0x323c458c200c7252ull},
    PinnedStates{FIGHTER_TAD, 112, 114, 0xabd3efde034af980ull},
    PinnedStates{FIGHTER_TAD, 115, 117, 0x6b7dd700b2ba7b4dull},   // rising shots
    PinnedStates{FIGHTER_TAD, 118, 120, 0x15abe5514d9f072full},
    PinnedStates{FIGHTER_TAD, 121, 123, 0xb365c5d7db4897c5ull},   // air shots
    PinnedStates{FIGHTER_TAD, 130, 130, 0x8fa49d64ccbf6df4ull},
    PinnedStates{FIGHTER_TAD, 136, 136, 0x6c8a79c05e3c9074ull}),
    StatesName);
// clang-format on

}  // namespace

// The D-button moves (heal, heal end and power-up) entered one by one, and a
// whole match against ran of each fighter not pinned above, recorded before
// those moves were put on the kit's shared rows.
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(DMoves, SameWorldAs, ::testing::Values(
    PinnedMatch{FIGHTER_PAT, FIGHTER_RAN, 2, 7603, 6891, 0x3e39cd8ef5398e16ull},
    PinnedMatch{FIGHTER_SEE, FIGHTER_RAN, 2, 7613, 5210, 0x9cf60e03fe6100b5ull},
    PinnedMatch{FIGHTER_SHI, FIGHTER_RAN, 2, 7623, 7802, 0xa6600d05467224bfull},
    PinnedMatch{FIGHTER_TIG, FIGHTER_RAN, 2, 7633, 4533, 0xbb93b5cc1b57335bull},
    PinnedMatch{FIGHTER_MEN, FIGHTER_RAN, 2, 7643, 11703, 0xd7b323b4d9ff30c8ull},
    PinnedMatch{FIGHTER_ESC, FIGHTER_RAN, 2, 7653, 7258, 0xa922f574ac66479dull}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(DMoves, SameStatesAs, ::testing::Values(
    PinnedStates{FIGHTER_PAT, 100, 102, 0xf11cb8a47c359567ull},   // heal, heal end, power-up
    PinnedStates{FIGHTER_SEE, 100, 102, 0xea73e8b7006923ddull},
    PinnedStates{FIGHTER_SHI, 100, 102, 0xf98a1a0c7a61ee01ull},
    PinnedStates{FIGHTER_TIG, 100, 102, 0x878e4cd0d624c874ull},
    PinnedStates{FIGHTER_MEN, 100, 102, 0x16a78b100f0d9587ull},
    PinnedStates{FIGHTER_ESC, 100, 102, 0x6eb01272e68cd669ull},
    PinnedStates{FIGHTER_HAT, 100, 102, 0x884ce7e31267637full},
    PinnedStates{FIGHTER_SAT, 100, 102, 0xa9ef79d81b28a0bcull},
    PinnedStates{FIGHTER_DEM, 100, 102, 0xe7ff4d6b48254b70ull},
    PinnedStates{FIGHTER_ZOV, 100, 102, 0x83526508e0f74070ull},
    PinnedStates{FIGHTER_RAN, 100, 102, 0x8427bc933489eff7ull}),
    StatesName);
// clang-format on

}  // namespace

// tig's and men's whole matches, and the states whose code went into the kit
// beside other fighters' (dashes, throws, basic moves, command throws, men's
// specials), entered one by one, recorded before the move.
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(Basics, SameWorldAs, ::testing::Values(
    PinnedMatch{FIGHTER_TIG, FIGHTER_TIG, 0, 7701, 7802, 0x63edf8cc0da91919ull},
    PinnedMatch{FIGHTER_TIG, FIGHTER_TIG, 1, 7702, 8233, 0x279380dbcf8126e8ull},
    PinnedMatch{FIGHTER_TIG, FIGHTER_TIG, 2, 7703, 7685, 0x1a5abb5dd9d1155aull},
    PinnedMatch{FIGHTER_TIG, FIGHTER_RAN, 2, 7713, 5404, 0x90557d13d77af698ull},
    PinnedMatch{FIGHTER_MEN, FIGHTER_MEN, 0, 7751, 11703, 0xc1ed8ff66bb34022ull},
    PinnedMatch{FIGHTER_MEN, FIGHTER_MEN, 1, 7752, 11703, 0xd2486cbd4b2f1a57ull},
    PinnedMatch{FIGHTER_MEN, FIGHTER_MEN, 2, 7753, 11703, 0xe9d6da89887118a3ull},
    PinnedMatch{FIGHTER_MEN, FIGHTER_RAN, 2, 7763, 7604, 0xc9373471b9b3678ull}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(Basics, SameStatesAs, ::testing::Values(
    PinnedStates{FIGHTER_TIG, 1, 28, 0xa2e00cd19c2e852full},      // intro and basic moves
    PinnedStates{FIGHTER_TIG, 98, 99, 0x65cd0df62f9a96a6ull},     // throws
    PinnedStates{FIGHTER_SAT, 1, 28, 0x955eb14ac84f5497ull},
    PinnedStates{FIGHTER_ZOV, 98, 99, 0x776ab721abd4be9cull},
    PinnedStates{FIGHTER_RAN, 1, 28, 0x23784a3e9fd60d27ull},
    PinnedStates{FIGHTER_DEM, 1, 28, 0xde295abbb546e504ull},
    PinnedStates{FIGHTER_MAK, 109, 111, 0x67febf44236b26b7ull},   // command throws
    PinnedStates{FIGHTER_MEN, 103, 111, 0x7d7857dd512cba00ull},   // ground specials
    PinnedStates{FIGHTER_MEN, 112, 120, 0x5bf51a0103a459d4ull}),  // air specials and hops
    StatesName);
// clang-format on

}  // namespace
