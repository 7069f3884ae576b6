// What a player sees of the generated objects, portraits and menu pictures:
// objects centred on their point in their owner's colours, cut-in portraits
// whose names read the right way however the battle draws them, select
// portraits and icons in the fighters' colours, menu pictures with no made-up
// words, and a generator that writes the same bytes every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/draw_world.h"
#include "battle/services.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/roster.h"
#include "harness/harness.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "shell/game_state.h"
#include "shell/archive.h"
#include "tools/placeholder/battle_data.h"
#include "tools/placeholder/fighter_colours.h"
#include "tools/placeholder/front_entry_data.h"
#include "tools/placeholder/hud_sound_data.h"
#include "tools/placeholder/labels.h"
#include "tools/placeholder/object_pictures.h"
#include "tools/placeholder/ran_data.h"
#include "tools/placeholder/replay_options_data.h"
#include "tools/placeholder/story_data.h"
#include "tools_fixture.h"

namespace {

// A palette entry as the generator stores it and the kit shows it.
uint32_t Pixel(double r, double g, double b) {
    auto byte = [](double v) { return (uint32_t)(v <= 0 ? 0 : (v >= 1 ? 255 : std::lround(v * 255))); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

// A fighter's body colour in a variant, its shade and its light trim.
std::set<uint32_t> OwnerColours(int32_t id, int variant) {
    const FighterRgb c = FigureColourTable[id][variant].body;
    return {Pixel(c.r, c.g, c.b), Pixel(c.r * 0.55, c.g * 0.55, c.b * 0.55),
            Pixel(0.5 + c.r * 0.5, 0.5 + c.g * 0.5, 0.5 + c.b * 0.5)};
}

struct Ink {
    int32_t left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    int32_t count = 0;
    int32_t owner = 0;  // pixels in the owner's colours
};

Ink InkOf(const KitImage* image, const std::set<uint32_t>& owner) {
    Ink ink;
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            const uint32_t p = KitImagePixel(image, (size_t)y * image->width + x);
            if (p == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ++ink.count;
            ink.owner += owner.count(p) ? 1 : 0;
        }
    }
    return ink;
}

// A picture whose canvas is centred on its origin shows an object.
bool CentredObject(const SpriteGeometry* g) {
    return g != nullptr && g->x_offset * 2 == -g->width && g->y_offset * 2 == -g->height;
}

// Most of an object is its owner's colours; the rest is its outline.
constexpr double OWNER_SHARE = 0.6;

TEST_F(Tools, ObjectPicturesAreCentredOnTheirPointInTheirOwnersColours) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    std::vector<int32_t> handles(FIGHTER_IMAGES);
    int32_t checked = 0;
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterHasCode(id)) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        const FighterFiles& files = FighterFileTable[(size_t)id];
        // Every fighter in its first colours, one in all four: the palette
        // rows paint the objects, not the pictures.
        for (int variant = 0; variant < (id == FIGHTER_FAN ? FIGHTER_COLOUR_VARIANTS : 1); ++variant) {
            ASSERT_GE(LoadArchiveImages(handles.data(), FIGHTER_IMAGES, files.images, files.palette, variant), 0);
            const std::set<uint32_t> owner = OwnerColours(id, variant);
            for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) {
                const SpriteGeometry* g = FindSpriteGeometry(id, s);
                if (!CentredObject(g)) continue;
                const KitImage* image = KitFindImage(handles[s]);
                ASSERT_NE(image, nullptr) << "sprite " << s;
                const Ink ink = InkOf(image, owner);
                ASSERT_GT(ink.count, 0) << "sprite " << s;
                // In half pixels: the ink's middle against the canvas middle.
                EXPECT_LE(std::abs(ink.left + ink.right + 1 - image->width), 2) << "sprite " << s;
                EXPECT_LE(std::abs(ink.top + ink.bottom + 1 - image->height), 2) << "sprite " << s;
                EXPECT_GE(ink.owner, OWNER_SHARE * ink.count) << "sprite " << s << ", variant " << variant;
                ++checked;
            }
            DeleteAllImages();
        }
    }
    EXPECT_GT(checked, 500);
    ShutdownKit();
}

// Object pictures with the box frame their object scripts show them with:
// the boxes sit on the object's point and cover most of what is drawn there,
// so an object hits where a player sees it.
struct ObjectShown {
    int32_t fighter;
    int16_t sprite;
    int16_t box;
    int box_index;  // 1 the attack box; 5 the vulnerable box of what never strikes
};

// clang-format off
constexpr ObjectShown OBJECTS_WITH_BOXES[] = {
    {FIGHTER_SEE, 300, 437, 1}, {FIGHTER_SEE, 302, 439, 1},  // the shot
    {FIGHTER_SEE, 324, 451, 1}, {FIGHTER_SEE, 330, 457, 1},  // the burst, the EX burst
    {FIGHTER_SEE, 341, 468, 1}, {FIGHTER_SEE, 340, 473, 1},  // the eruption, a staggered one
    {FIGHTER_SEE, 347, 479, 1},                              // the EX eruption
    {FIGHTER_RAY, 346, 309, 5}, {FIGHTER_RAY, 349, 314, 5},  // the heal
    {FIGHTER_RAY, 352, 331, 5},                              // the released object lying
    {FIGHTER_RAY, 354, 507, 1}, {FIGHTER_RAY, 358, 525, 1},  // the jump tosses
    {FIGHTER_RAY, 363, 546, 1}, {FIGHTER_RAY, 366, 643, 1},  // the EX jump toss, a ground toss
    {FIGHTER_RAY, 370, 651, 1},                              // the lob coming down
};
// clang-format on

TEST_F(Tools, ObjectBoxesSitOnTheirPointAndCoverTheirPicture) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    for (const ObjectShown& o : OBJECTS_WITH_BOXES) {
        SCOPED_TRACE(std::string(FighterCodeTable[o.fighter]) + " sprite " + std::to_string(o.sprite) +
                     ", box frame " + std::to_string(o.box));
        const FighterFiles& files = FighterFileTable[(size_t)o.fighter];
        const SpriteGeometry* g = FindSpriteGeometry(o.fighter, o.sprite);
        ASSERT_TRUE(CentredObject(g)) << "an object's picture is centred on its point";
        const KitImage* image = KitFindImage(LoadArchiveImage(files.images, files.palette, o.sprite, 0));
        ASSERT_NE(image, nullptr);
        const Ink ink = InkOf(image, OwnerColours(o.fighter, 0));
        ASSERT_GT(ink.count, 0);
        const int ink_half_width = (ink.right - ink.left + 1) / 2, ink_half_height = (ink.bottom - ink.top + 1) / 2;
        Fighter f{};
        LoadFighterBoxFrames(&f, o.fighter);
        const Box& box = f.box_frames[o.box].boxes[o.box_index];
        EXPECT_EQ(box.x, 0);
        EXPECT_EQ(box.y, 0);
        // Inside the drawing, and more than half its size each way.
        EXPECT_LE(box.half_width, ink_half_width);
        EXPECT_LE(box.half_height, ink_half_height);
        EXPECT_GE(box.half_width * 2, ink_half_width);
        EXPECT_GE(box.half_height * 2, ink_half_height);
        if (o.box_index == 1) {
            const Box& clash = f.box_frames[o.box].boxes[9];
            EXPECT_GT(clash.half_width, 0);
            EXPECT_LE(clash.half_width, box.half_width);
            EXPECT_LE(clash.half_height, box.half_height);
        }
        DeleteAllImages();
    }
    ShutdownKit();
}

// lit's weak spark begins on a canvas of its own that reaches back towards
// lit: the spark sits on its point and trails back to the canvas's far edge.
TEST_F(Tools, LitsFirstSparkSitsOnItsPointAndTrailsBack) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    constexpr int32_t SPARK = 364;
    const FighterFiles& files = FighterFileTable[FIGHTER_LIT];
    const SpriteGeometry* g = FindSpriteGeometry(FIGHTER_LIT, SPARK);
    ASSERT_NE(g, nullptr);
    const KitImage* image = KitFindImage(LoadArchiveImage(files.images, files.palette, SPARK, 0));
    ASSERT_NE(image, nullptr);
    const Ink ink = InkOf(image, OwnerColours(FIGHTER_LIT, 0));
    const int x = -g->x_offset, y = -g->y_offset;  // the spark's point on the canvas
    EXPECT_NE(KitImagePixel(image, (size_t)y * image->width + x), 0u);
    EXPECT_LE(std::abs(ink.top + ink.bottom + 1 - 2 * y), 2);
    EXPECT_GT(ink.right, x + 8);
    EXPECT_LE(ink.left, 2) << "reaches back";
    EXPECT_GE(ink.owner, OWNER_SHARE * ink.count);
    ShutdownKit();
}

// No word may be set into a fighter picture but the cut-in portrait's name;
// the portrait is a large head in the fighter's colours filling the band's
// height, in two views with nothing between them.
TEST_F(Tools, CutInPortraitsAreLargeHeadsWithTheirNames) {
    std::vector<std::string> texts;
    RecordTexts(&texts);
    bool written = true;
    std::set<std::string> names;
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        written = WriteFighterData(".", id) && written;
        if (FighterHasCode(id) && CutInPortraitTable[id] > 0) names.insert(CodeInCapitals(id));
    }
    written = WriteRanData(".") && written;  // over the generic set's ran, as the generator does
    RecordTexts(nullptr);
    ASSERT_TRUE(written);
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()), names);

    ASSERT_EQ(StartKit(), 0);
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterHasCode(id) || CutInPortraitTable[id] <= 0) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        const FighterFiles& files = FighterFileTable[(size_t)id];
        const KitImage* image =
            KitFindImage(LoadArchiveImage(files.images, files.palette, CutInPortraitTable[id], 0));
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->width, CUT_IN_PORTRAIT_WIDTH);
        ASSERT_EQ(image->height, CUT_IN_PORTRAIT_HEIGHT);
        const std::set<uint32_t> owner = OwnerColours(id, 0);
        const Ink ink = InkOf(image, owner);
        EXPECT_LE(ink.top, 40);
        EXPECT_EQ(ink.bottom, image->height - 1);  // the shoulders run off the band
        EXPECT_GT(ink.owner, ink.count / 10);
        // Each view as wide as a head and shoulders; the columns between them
        // (seen only while a portrait facing right slides in) stay clear.
        int32_t view_ink[2] = {0, 0}, between = 0;
        for (int32_t y = 0; y < image->height; ++y) {
            for (int32_t x = 0; x < image->width; ++x) {
                if (KitImagePixel(image, (size_t)y * image->width + x) == 0) continue;
                if (x < CUT_IN_VIEW_WIDTH) ++view_ink[0];
                else if (x >= CUT_IN_PORTRAIT_WIDTH - CUT_IN_VIEW_WIDTH) ++view_ink[1];
                else ++between;
            }
        }
        EXPECT_EQ(between, 0);
        EXPECT_EQ(view_ink[0], view_ink[1]);
        EXPECT_GT(view_ink[0], CUT_IN_VIEW_WIDTH * image->height / 5);
    }
    ShutdownKit();
}

constexpr uint32_t NAME_INK = 0xffffff;  // the cut-in name's own colour
using Pixels = std::set<std::pair<int32_t, int32_t>>;

// The screen pixels (x, y) in the name's colour.
Pixels NameOnScreen() {
    const uint32_t* screen = KitBackBuffer();
    Pixels shown;
    for (int32_t y = 0; y < KIT_SCREEN_HEIGHT; ++y) {
        for (int32_t x = 0; x < KIT_SCREEN_WIDTH; ++x) {
            if ((screen[(size_t)y * KIT_SCREEN_WIDTH + x] & 0xffffff) == NAME_INK) shown.insert({x, y});
        }
    }
    return shown;
}

// Where a super starts: both fighters moved by dx tenths of a pixel from
// where the round puts them, and the user `gap` pixels from the other unless
// gap is 0.
struct SuperPlace {
    const char* name;
    int32_t dx;
    int32_t gap;
};

// A mirror match of `id` whose side `side` has just started its first super
// with a full gauge from `place`: the screen effect runs and both fighters
// stand frozen in the poses of its flash, as the battle leaves them while the
// cut-in shows. Their pictures are loaded for those poses only, the
// portrait is the handle given; false when the super starts no screen effect.
bool StartSuper(int32_t id, int side, const SuperPlace& place, int32_t portrait) {
    HarnessStartRound(MirrorSetup(id));
    Fighter* user = &Battle.fighters[side];
    const Fighter& other = Battle.fighters[1 - side];
    for (Fighter& f : Battle.fighters) f.pos_x = (int16_t)(f.pos_x + place.dx);
    if (place.gap > 0) user->pos_x = (int16_t)(other.pos_x + (side == 0 ? -place.gap : place.gap) * 10);
    HarnessRunFights(2);
    F0()->power = F1()->power = 9000;
    CloseActionWindows(user->action_windows);
    RequestStateA(STATE_SUPER_1, user);
    constexpr int FLASH_BY = 60;  // frames the slowest super takes to its flash
    for (int i = 0; i < FLASH_BY && user->screen_effect == 0; ++i) HarnessStepFight();
    if (user->screen_effect == 0) return false;
    const FighterFiles& files = FighterFileTable[(size_t)id];
    for (Fighter& f : Battle.fighters) {
        std::fill(std::begin(f.images), std::end(f.images), -1);
        for (int32_t sprite : {f.sprite, f.overlay_sprite}) {
            if (sprite >= 0 && sprite < FIGHTER_IMAGES) {
                f.images[sprite] = LoadArchiveImage(files.images, files.palette, sprite, 0);
            }
        }
        f.images[CutInPortraitTable[id]] = portrait;
    }
    return true;
}

// The battle slides a fighter's cut-in in from its side, mirrored for a
// fighter facing left. On every frame of the slide and after it, on both
// sides, the name's pixels on screen are the name as set in the portrait's
// first view, never its mirror image, and once in place the whole name shows.
// The fighters, drawn over the band, leave it readable wherever the super
// starts: as the round began, close up, and pressed into either corner.
TEST_F(Tools, CutInNamesReadTheRightWayOnBothSides) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    constexpr int32_t IN_PLACE = 16;  // the slide's last frame
    int32_t checked = 0;
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterHasCode(id) || CutInPortraitTable[id] <= 0) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        const FighterFiles& files = FighterFileTable[(size_t)id];
        const int32_t portrait = CutInPortraitTable[id];
        const int32_t handle = LoadArchiveImage(files.images, files.palette, portrait, 0);
        const KitImage* image = KitFindImage(handle);
        ASSERT_NE(image, nullptr);
        // The name as the first view sets it, and its mirror image.
        Pixels name, mirrored;
        int32_t left = CUT_IN_VIEW_WIDTH, right = -1;
        for (int32_t y = 0; y < image->height; ++y) {
            for (int32_t x = 0; x < CUT_IN_VIEW_WIDTH; ++x) {
                if (KitImagePixel(image, (size_t)y * image->width + x) != NAME_INK) continue;
                name.insert({x, y});
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        ASSERT_FALSE(name.empty());
        for (const auto& [x, y] : name) mirrored.insert({left + right - x, y});
        ASSERT_NE(name, mirrored) << "a name that reads the same mirrored proves nothing";

        std::memset(&Battle, 0, sizeof Battle);
        std::fill(std::begin(Battle.effect_images), std::end(Battle.effect_images), -1);
        PlayerSlot slot{};
        slot.fighter_id = id;
        Fighter* f = &Battle.fighters[0];
        f->player = &slot;
        std::fill(std::begin(f->images), std::end(f->images), -1);
        f->images[portrait] = handle;
        f->screen_effect = SCREEN_EFFECT_DARKEN;
        for (int8_t facing : {1, -1}) {
            for (int32_t timer = 1; timer <= IN_PLACE + 1; ++timer) {
                SCOPED_TRACE("facing " + std::to_string(facing) + ", frame " + std::to_string(timer));
                f->facing = facing;
                f->screen_effect_timer = timer;
                SetDrawTarget(KIT_BACK_SCREEN);
                ClearDrawTarget();
                DrawSuperCutIn(&Battle);
                const Pixels shown = NameOnScreen();
                if (timer >= IN_PLACE) {
                    ASSERT_EQ(shown.size(), name.size()) << "the whole name, in place";
                }
                if (shown.empty()) continue;
                // std::set orders by x first.
                const int32_t shown_left = shown.begin()->first, shown_right = shown.rbegin()->first;
                // The name as set, shifted into the band and lined up by its
                // left or its right end (the screen's edge may cut the other).
                auto shifted = [&](int32_t dx) {
                    Pixels expected;
                    for (const auto& [x, y] : name) {
                        if (x + dx >= 0 && x + dx < KIT_SCREEN_WIDTH) expected.insert({x + dx, y + CUT_IN_BAND_TOP});
                    }
                    return expected;
                };
                EXPECT_TRUE(shown == shifted(shown_left - left) || shown == shifted(shown_right - right))
                    << "name pixels from x " << shown_left << " to " << shown_right;
                ++checked;
            }
        }

        for (int side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "super of side " << side);
            const int32_t ahead = side == 0 ? 1 : -1;  // the way the user faces, towards the other
            const SuperPlace places[] = {
                {"as the round began", 0, 0},
                {"close up", 0, 90},
                {"in the corner behind the user", -6000 * ahead, 0},
                {"close up in that corner", -6000 * ahead, 90},
                {"in the corner ahead of the user", 6000 * ahead, 0},
            };
            for (const SuperPlace& place : places) {
                SCOPED_TRACE(place.name);
                ASSERT_TRUE(StartSuper(id, side, place, handle));
                Battle.fighters[side].screen_effect_timer = IN_PLACE;
                SetDrawTarget(KIT_BACK_SCREEN);
                ClearDrawTarget();
                DrawSuperCutIn(&Battle);
                const Pixels name_shown = NameOnScreen();
                ASSERT_EQ(name_shown.size(), name.size());
                DrawFighters(&Battle, 0);
                const Pixels after = NameOnScreen();
                int32_t covered = 0;
                for (const std::pair<int32_t, int32_t>& pixel : name_shown) covered += after.count(pixel) == 0;
                EXPECT_EQ(covered, 0) << "fighters at x " << Battle.fighters[0].pos_x / 10 - Battle.camera.x << ", y "
                                      << Battle.fighters[0].pos_y / 10 - Battle.camera.y << " and x "
                                      << Battle.fighters[1].pos_x / 10 - Battle.camera.x << ", y "
                                      << Battle.fighters[1].pos_y / 10 - Battle.camera.y;
            }
        }
        DeleteAllImages();
    }
    EXPECT_GT(checked, 100);
    ShutdownKit();
}

TEST_F(Tools, SelectPortraitsAndIconsAreBustsInTheFightersColours) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    constexpr int32_t PORTRAIT = 8, ICON = 30;
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        SCOPED_TRACE(FighterCodeTable[id]);
        const std::set<uint32_t> owner = OwnerColours(id, 0);
        const uint32_t skin = Pixel(0.9, 0.74, 0.6);
        for (int32_t picture : {PORTRAIT + id, ICON + id}) {
            const KitImage* image = KitFindImage(LoadArchiveImage("data/sel.bin", "data/sel.pal", picture, 0));
            ASSERT_NE(image, nullptr);
            const Ink ink = InkOf(image, owner);
            EXPECT_GT(ink.owner, ink.count / 5) << picture;
            int32_t face = 0;
            for (int32_t i = 0; i < image->width * image->height; ++i) face += KitImagePixel(image, i) == skin;
            EXPECT_GT(face, image->width * image->height / 30) << picture;  // a face, not a speck
        }
    }
    ShutdownKit();
}

// ---- words ----

// What the placeholder pictures used to say in place of a real word.
const char* const PLACEHOLDER_PATTERNS[] = {
    "^ST\\b",      "STAGE [0-9]",  "^spare",      "^unused$",   "picture [0-9]", "line [0-9]",
    "quote [0-9]", "\\bbust\\b",   "\\bportrait\\b", "\\bband\\b", "the opening",   "speaker [0-9]",
    "text [0-9]",  "scene$",       "COLOUR [0-9]", "fighter [0-9]", "TEXT [0-9]",  "CUT-IN",
    "^[a-z]+ to [a-z]+$",
};

// The only words the select and story pictures may carry besides the
// fighters' names: the side marks, the back menu, the emblem, the prompt.
const std::set<std::string> SELECT_AND_STORY_WORDS = {"1P",  "2P", "BACK TO SELECT", "BACK TO TITLE", "VS",
                                                     "YES", "NO", "CONTINUE?",      "GAME OVER"};

void ExpectNoPlaceholderWords(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        for (const char* pattern : PLACEHOLDER_PATTERNS)
            EXPECT_FALSE(std::regex_search(text, std::regex(pattern))) << '"' << text << "\" matches " << pattern;
    }
}

TEST_F(Tools, MenuPicturesCarryOnlyTheWordsAPlayerReads) {
    ASSERT_EQ(StartKit(), 0);
    std::set<std::string> names;
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) names.insert(CodeInCapitals(id));

    std::vector<std::string> texts;
    RecordTexts(&texts);
    ASSERT_TRUE(WriteFrontEntryData("."));
    ASSERT_TRUE(WriteStoryData("."));
    RecordTexts(nullptr);
    EXPECT_FALSE(texts.empty());
    ExpectNoPlaceholderWords(texts);
    for (const std::string& text : texts)
        EXPECT_TRUE(names.count(text) || SELECT_AND_STORY_WORDS.count(text)) << '"' << text << '"';

    // The title, replay and options pages name their own entries; none may
    // be a stand-in.
    texts.clear();
    RecordTexts(&texts);
    std::vector<ByteBuffer> title;
    AddTitleCaptions(&title);
    ASSERT_TRUE(WriteReplayAndOptionsData("."));
    RecordTexts(nullptr);
    EXPECT_FALSE(texts.empty());
    ExpectNoPlaceholderWords(texts);

    // Nor does the battle's HUD show words for people checking the game: the
    // emblem is a badge, the power-up's after-phase an icon.
    texts.clear();
    RecordTexts(&texts);
    ASSERT_TRUE(WriteHudSoundData("."));
    RecordTexts(nullptr);
    EXPECT_FALSE(texts.empty());
    ExpectNoPlaceholderWords(texts);
    for (const std::string& text : texts) EXPECT_TRUE(text != "FPS" && text != "AFT") << text;
    ShutdownKit();
}

// The patterns find what they are written for.
TEST(PlaceholderWords, PatternsCatchTheOldStandIns) {
    for (const char* old : {"ST\n3", "STAGE 12", "spare 81", "unused", "ran rival talk 1, line 2", "picture 130",
                            "ran bust", "hat band", "ran to hat", "COLOUR 2", "first scene", "TEXT 8"}) {
        bool caught = false;
        for (const char* pattern : PLACEHOLDER_PATTERNS) caught = caught || std::regex_search(old, std::regex(pattern));
        EXPECT_TRUE(caught) << old;
    }
}

// ---- the same bytes every run ----

std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shared set the tests copy was written by an earlier run of the same
// generator.
TEST_F(Tools, GeneratorWritesTheSameBytesEveryRun) {
    ASSERT_TRUE(PlaceholderData("first"));
    ASSERT_EQ(Run(Program("placeholder") + " second"), 0);
    namespace fs = std::filesystem;
    int32_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator("second")) {
        if (!entry.is_regular_file()) continue;
        const fs::path earlier = "first" / fs::relative(entry.path(), "second");
        ASSERT_TRUE(fs::exists(earlier)) << earlier;
        EXPECT_TRUE(Bytes(entry.path()) == Bytes(earlier)) << entry.path();
        ++files;
    }
    for (const auto& entry : fs::recursive_directory_iterator("first")) {
        const fs::path name = fs::relative(entry.path(), "first");
        if (!entry.is_regular_file() || name == "made-by") continue;  // the set's stamp
        EXPECT_TRUE(fs::exists("second" / name)) << name;
    }
    EXPECT_GT(files, 50);
}

}  // namespace
