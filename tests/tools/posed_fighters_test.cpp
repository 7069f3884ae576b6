// The generated fighters are drawn and boxed in the pose of what they do:
// checked on the generated pictures and box tables against what the
// fighters' own states show, for every fighter with code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/draw_world.h"
#include "battle/services.h"
#include "engine/gauges.h"
#include "engine/reactions.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/roster.h"
#include "harness/harness.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "shell/archive.h"
#include "tools/placeholder/fighter_poses.h"
#include "tools_fixture.h"

namespace {

// Where the figure's pixels lie on a picture, in sprite pixels around the
// fighter's origin (y up as negative).
struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    bool empty() const { return left > right; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Extent FigureExtent(const KitImage* image, const SpriteGeometry* g) {
    Extent e;
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            if (KitImagePixel(image, (size_t)y * image->width + x) == 0) continue;
            e.left = std::min(e.left, x + g->x_offset);
            e.right = std::max(e.right, x + g->x_offset);
            e.top = std::min(e.top, y + g->y_offset);
            e.bottom = std::max(e.bottom, y + g->y_offset);
        }
    }
    return e;
}

// Whether the picture has figure ink at a point around the origin.
bool InkAt(const KitImage* image, const SpriteGeometry* g, int x, int y) {
    const int px = x - g->x_offset, py = y - g->y_offset;
    if (px < 0 || py < 0 || px >= image->width || py >= image->height) return false;
    return KitImagePixel(image, (size_t)py * image->width + px) != 0;
}

bool Overlap(const Box& a, const Box& b) {
    return std::abs(a.x - b.x) < a.half_width + b.half_width && std::abs(a.y - b.y) < a.half_height + b.half_height;
}

// Sprites the fighter's own states show, played through the headless fight
// frame against itself: standing, crouching, and lying after a launch.
struct Shown {
    int32_t stand = -1;
    int32_t crouch = -1;
    int32_t lying = -1;
};

Shown ShownByStates(int32_t id) {
    Shown shown;
    HarnessStartRound(MirrorSetup(id));
    Fighter* f = F0();
    HarnessRunFights(3);
    if (f->state.current == STATE_STAND) shown.stand = f->sprite;
    HarnessPad[0] = PAD_DOWN;
    for (int i = 0; i < 30 && shown.crouch < 0; ++i) {
        HarnessRunFights(1);
        if (f->state.current == STATE_CROUCH) shown.crouch = f->sprite;
    }
    HarnessPad[0] = 0;
    HarnessRunFights(20);
    f->state.stun = 8;
    f->state.knockback = 4;
    f->state.knockback_dir = -1;
    f->state.launch = 6;
    ApplyReaction(f, REACTION_LAUNCH_FIRST);
    for (int i = 0; i < 200 && shown.lying < 0; ++i) {
        HarnessRunFights(1);
        if (f->state.current == STATE_DOWN && f->state.step == 0) shown.lying = f->sprite;
    }
    return shown;
}

// The pictures a fighter's own states show while it presents itself: the
// round intro, the win pose at full life and at half (where some fighters
// take another), and its showing-off moves on D (the heal, the heal's early
// end, the power-up), each with a state that shows it; `entered` gets the
// states the fighter was seen in.
std::map<int32_t, int32_t> PresentedSprites(int32_t id, std::set<int32_t>* entered) {
    struct Take {
        int32_t state;
        bool worn;
    };
    constexpr Take TAKES[] = {{STATE_INTRO, false}, {STATE_WIN, false},      {STATE_WIN, true},
                              {STATE_HEAL, false},  {STATE_HEAL_END, false}, {STATE_POWER_UP, false}};
    constexpr int LONGEST_TAKE = 200;  // the longest intro runs 195 frames
    std::map<int32_t, int32_t> shown;
    for (const Take& take : TAKES) {
        HarnessSetup setup = MirrorSetup(id);
        setup.entry_state = take.state;
        HarnessStartRound(setup);
        Fighter* f = F0();
        if (take.worn) f->life = (uint16_t)(MaxLifeTable[id] / 2);
        int32_t step = 0;
        for (int i = 0; i < LONGEST_TAKE; ++i) {
            HarnessRunFights(1);
            // Over when the state ends or its steps loop back.
            if (f->state.current != take.state || f->state.step < step) break;
            step = f->state.step;
            shown[f->sprite] = take.state;
            entered->insert(take.state);
        }
    }
    return shown;
}

constexpr uint32_t SKIN = 0xe6bd99;  // the figures' faces and hands

class PosedFighters : public Tools {
protected:
    void SetUp() override {
        Tools::SetUp();
        ASSERT_TRUE(PlaceholderData("."));
    }

    // The fighter's pictures (palette row 0) and box frames as the battle loads them.
    void Load(int32_t id) {
        const FighterFiles& files = FighterFileTable[(size_t)id];
        handles.assign(FIGHTER_IMAGES, -1);
        ASSERT_GE(LoadArchiveImages(handles.data(), FIGHTER_IMAGES, files.images, files.palette, 0), 0);
        LoadFighterBoxFrames(&boxes, id);
    }
    const KitImage* Image(int32_t sprite) const { return KitFindImage(handles[(size_t)sprite]); }

    std::vector<int32_t> handles;
    Fighter boxes{};
};

TEST_F(PosedFighters, CrouchingIsLowerAndLyingIsWiderThanTall) {
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterHasCode(id)) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        const Shown shown = ShownByStates(id);
        ASSERT_GE(shown.stand, 0);
        ASSERT_GE(shown.crouch, 0);
        ASSERT_GE(shown.lying, 0);
        ASSERT_EQ(StartKit(), 0);
        Load(id);
        auto extent = [&](int32_t sprite) {
            const KitImage* image = Image(sprite);
            const SpriteGeometry* g = FindSpriteGeometry(id, sprite);
            EXPECT_NE(image, nullptr) << sprite;
            EXPECT_NE(g, nullptr) << sprite;
            return image && g ? FigureExtent(image, g) : Extent{};
        };
        const Extent stand = extent(shown.stand), crouch = extent(shown.crouch), lying = extent(shown.lying);
        ASSERT_FALSE(stand.empty() || crouch.empty() || lying.empty());
        // The top of the figure: a crouch is well below a stand.
        EXPECT_GT(crouch.top, stand.top + 10) << "crouch " << shown.crouch << ", stand " << shown.stand;
        EXPECT_GT(lying.width(), lying.height()) << "lying " << shown.lying;
        EXPECT_GE(lying.top, stand.top + stand.height() / 2) << "lying " << shown.lying << " on the floor";
        ShutdownKit();
    }
}

// On every active step of every attack the fighter's states make, the
// attack box lies clear of the body box, ahead of it, and every picture shown
// with it has the reaching limb at the attack box's middle.
TEST_F(PosedFighters, AttackBoxesSitOnTheReachingLimbOutsideTheBody) {
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterHasCode(id)) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        const FighterPoses& poses = FighterPosesOf(id);
        EXPECT_GT(poses.active.size(), 8u) << "every fighter has strikes";
        ASSERT_EQ(StartKit(), 0);
        Load(id);
        std::set<int16_t> frames;
        for (const ActivePair& p : poses.active) frames.insert(p.box);
        for (int16_t k : frames) {
            SCOPED_TRACE("box frame " + std::to_string(k));
            const BoxFrame& frame = boxes.box_frames[k];
            const Box& body = frame.boxes[0];
            const Box& attack = frame.boxes[1];
            ASSERT_GT(attack.half_width, 0);
            ASSERT_GT(body.half_width, 0);
            EXPECT_FALSE(Overlap(attack, body));
            EXPECT_GT(attack.x, body.x) << "ahead of the body";
            for (const ActivePair& p : poses.active) {
                if (p.box != k) continue;
                const KitImage* image = Image(p.sprite);
                const SpriteGeometry* g = FindSpriteGeometry(id, p.sprite);
                ASSERT_NE(image, nullptr) << p.sprite;
                ASSERT_NE(g, nullptr) << p.sprite;
                EXPECT_TRUE(InkAt(image, g, attack.x, attack.y)) << "picture " << p.sprite;
            }
        }
        ShutdownKit();
    }
}

// A lying body box is low and wide; the posed pictures hold nothing but the
// figure's few flat colours: no label or text, which the battle would mirror.
TEST_F(PosedFighters, LyingBoxesAreLowAndPicturesHoldOnlyTheFigure) {
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterHasCode(id)) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        const FighterPoses& poses = FighterPosesOf(id);
        ASSERT_EQ(StartKit(), 0);
        Load(id);
        int lying_frames = 0;
        for (int32_t k = 0; k < BOX_FRAMES; ++k) {
            if (poses.box_family[k] != POSE_LYING) continue;
            ++lying_frames;
            const Box& body = boxes.box_frames[k].boxes[0];
            EXPECT_GT(body.half_width, body.half_height) << "box frame " << k;
            EXPECT_GE(body.y - body.half_height, -40) << "box frame " << k << " near the floor";
        }
        EXPECT_GT(lying_frames, 0);
        for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) {
            if (poses.sprite_family[s] == POSE_UNSEEN) continue;
            const KitImage* image = Image(s);
            ASSERT_NE(image, nullptr) << s;
            std::set<uint32_t> colours;
            for (int32_t i = 0; i < image->width * image->height; ++i) {
                if (KitImagePixel(image, i) != 0) colours.insert(KitImagePixel(image, i));
            }
            // The outline, body, far arm, belt, skin and legs.
            EXPECT_LE(colours.size(), 6u) << "sprite " << s;
            EXPECT_EQ(colours.count(0xffffffu), 0u) << "sprite " << s;
        }
        ShutdownKit();
    }
}

// A fighter presenting itself is seen as itself: every picture of its intro,
// win poses and showing-off moves is its figure, standing on the floor as
// tall as a fighter with a face, never an object's picture centred on the
// fighter's feet.
TEST_F(PosedFighters, IntroWinAndShowingOffPicturesAreTheFighter) {
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterHasCode(id)) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        std::set<int32_t> entered;
        const std::map<int32_t, int32_t> presented = PresentedSprites(id, &entered);
        EXPECT_EQ(entered.count(STATE_INTRO), 1u);
        EXPECT_EQ(entered.count(STATE_WIN), 1u);
        ASSERT_EQ(StartKit(), 0);
        const FighterFiles& files = FighterFileTable[(size_t)id];
        for (const auto& [s, state] : presented) {
            SCOPED_TRACE("picture " + std::to_string(s) + " in state " + std::to_string(state));
            const SpriteGeometry* g = FindSpriteGeometry(id, s);
            const KitImage* image = KitFindImage(LoadArchiveImage(files.images, files.palette, s, 0));
            EXPECT_NE(g, nullptr) << "a place around the fighter";
            EXPECT_NE(image, nullptr) << "a picture that loads";
            if (image == nullptr || g == nullptr) continue;
            const Extent e = FigureExtent(image, g);
            EXPECT_FALSE(e.empty());
            EXPECT_LE(e.bottom, 2) << "on the floor";
            EXPECT_LE(e.top, -60) << "as tall as a fighter";
            int32_t face = 0;
            for (int32_t i = 0; i < image->width * image->height; ++i) face += KitImagePixel(image, (size_t)i) == SKIN;
            EXPECT_GT(face, 100) << "a face";
        }
        ShutdownKit();
    }
}

}  // namespace
