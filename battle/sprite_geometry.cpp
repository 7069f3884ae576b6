// Where each fighter's pictures sit around its origin. The generated picture
// sets draw their figures from this table, so pictures and geometry agree.
#include <array>

#include "battle/draw_world.h"
#include "battle/ran_sprites.h"

namespace {

// ran's set runs to 420 entries, the last picture being sprite 348; ray's
// objects reach sprite 372. Every other set runs as far as ran's and places
// its pictures on ran's pose canvases until its own picture set arrives. The
// fighter's cut-in portrait has no place around the fighter.
constexpr int32_t FIGHTER_SPRITES = RAN_SPRITES;
constexpr int32_t LAST_PICTURE = RAN_LAST_PICTURE;
constexpr int32_t RAY_LAST_PICTURE = 372;

using FighterSprites = std::array<SpriteGeometry, FIGHTER_SPRITES>;

// The shared layout up to the set's last picture, with the entry of the
// fighter's portrait emptied; most portraits lie past the last picture, where
// every entry is empty anyway.
constexpr FighterSprites MakeFighterSprites(int32_t last_picture, int32_t portrait) {
    FighterSprites sprites{};
    for (int32_t s = 0; s < FIGHTER_SPRITES; ++s) {
        if (s > last_picture || s == portrait) sprites[s] = ran_sprites::NO_PICTURE;
        else sprites[s] = ran_sprites::PoseCanvas(s);
    }
    return sprites;
}

constexpr int32_t Portrait(int32_t id) { return CutInPortraitTable[id]; }
constexpr FighterSprites kShared = MakeFighterSprites(LAST_PICTURE, -1);
constexpr FighterSprites kRayPoses = MakeFighterSprites(RAY_LAST_PICTURE, Portrait(FIGHTER_RAY));
constexpr FighterSprites kPat = MakeFighterSprites(LAST_PICTURE, Portrait(FIGHTER_PAT));
static_assert(kShared[0].width == 128 && kShared[0].y_offset == -118);
static_assert(kShared[5].height == 256 && kShared[5].y_offset == -188);

constexpr SpriteGeometrySet Set(const FighterSprites& sprites) { return {sprites.data(), FIGHTER_SPRITES}; }
constexpr SpriteGeometrySet SHARED = Set(kShared);

// hat: its moves' pictures to 360 on the shared canvases, its objects'
// pictures (bursts 361..366, the EX breaker's flurry 367..379, the aura 384)
// centred on the object; its cut-in portrait 385 has no place around it.
constexpr int32_t HAT_SPRITES = 386;
constexpr int32_t HAT_LAST_MOVE = 360;
constexpr int32_t HAT_LAST_FLURRY = 379;
constexpr int32_t HAT_AURA = 384;
constexpr SpriteGeometry OBJECT = {96, 96, -48, -48};
constexpr SpriteGeometry AURA = {128, 128, -64, -64};

constexpr std::array<SpriteGeometry, HAT_SPRITES> MakeHatSprites() {
    std::array<SpriteGeometry, HAT_SPRITES> sprites{};
    for (int32_t s = 0; s < HAT_SPRITES; ++s) {
        if (s <= HAT_LAST_MOVE) sprites[s] = ran_sprites::PoseCanvas(s);  // past ran's last picture too
        else if (s <= HAT_LAST_FLURRY) sprites[s] = OBJECT;
        else if (s == HAT_AURA) sprites[s] = AURA;
        else sprites[s] = ran_sprites::NO_PICTURE;
    }
    return sprites;
}

constexpr std::array<SpriteGeometry, HAT_SPRITES> kHatSprites = MakeHatSprites();
constexpr SpriteGeometrySet HAT_SET = {kHatSprites.data(), HAT_SPRITES};
static_assert(kHatSprites[349].width == 128 && kHatSprites[355].y_offset == -188 && kHatSprites[361].width == 96);
static_assert(CutInPortraitTable[FIGHTER_HAT] >= HAT_SPRITES ||
              kHatSprites[CutInPortraitTable[FIGHTER_HAT]].width == 0);

// A fighter's set of `count` pictures: its moves' to last_move on the shared
// canvases (also past ran's last picture), then its objects' to last_object
// centred on the object, and no place for the rest.
template <int32_t count>
constexpr std::array<SpriteGeometry, count> MovesThenObjects(int32_t last_move, int32_t last_object) {
    std::array<SpriteGeometry, count> sprites{};
    for (int32_t s = 0; s < count; ++s) {
        if (s <= last_move) sprites[s] = ran_sprites::PoseCanvas(s);
        else if (s <= last_object) sprites[s] = OBJECT;
        else sprites[s] = ran_sprites::NO_PICTURE;
    }
    return sprites;
}

// zov: its moves' pictures to 313 on the shared canvases, its impact
// flashes 314..360 centred on the flash; its cut-in portrait 361 has no
// place around it.
constexpr int32_t ZOV_SPRITES = 362;
constexpr int32_t ZOV_LAST_MOVE = 313;
constexpr int32_t ZOV_LAST_FLASH = 360;

constexpr std::array<SpriteGeometry, ZOV_SPRITES> kZovSprites =
    MovesThenObjects<ZOV_SPRITES>(ZOV_LAST_MOVE, ZOV_LAST_FLASH);
constexpr SpriteGeometrySet ZOV_SET = {kZovSprites.data(), ZOV_SPRITES};
static_assert(kZovSprites[CutInPortraitTable[FIGHTER_ZOV]].width == 0);
// nal: 74 pictures of its own sizes: its poses 0..63 on one canvas, the
// objects' 64..73 centred on the object (the dust 65, the flashes 66..73).
// nal has no cut-in portrait.
constexpr int32_t NAL_SPRITES = 74;
constexpr int32_t NAL_LAST_POSE = 63;
constexpr SpriteGeometry NAL_POSE = {128, 128, -65, -121};
constexpr SpriteGeometry NAL_SMALL = {128, 128, -64, -64};  // 64
constexpr SpriteGeometry NAL_WIDE = {256, 256, -128, -128};  // 65, 68, 69
constexpr SpriteGeometry NAL_TALL = {128, 256, -64, -128};   // 66, 70..73
constexpr SpriteGeometry NAL_THIN = {32, 256, -16, -128};    // 67

constexpr std::array<SpriteGeometry, NAL_SPRITES> MakeNalSprites() {
    std::array<SpriteGeometry, NAL_SPRITES> sprites{};
    for (int32_t s = 0; s <= NAL_LAST_POSE; ++s) sprites[s] = NAL_POSE;
    sprites[64] = NAL_SMALL;
    sprites[65] = sprites[68] = sprites[69] = NAL_WIDE;
    sprites[66] = sprites[70] = sprites[71] = sprites[72] = sprites[73] = NAL_TALL;
    sprites[67] = NAL_THIN;
    return sprites;
}
constexpr std::array<SpriteGeometry, NAL_SPRITES> kNalSprites = MakeNalSprites();
constexpr SpriteGeometrySet NAL_SET = {kNalSprites.data(), NAL_SPRITES};
static_assert(kNalSprites[0].width == 128 && kNalSprites[0].x_offset == -65 && kNalSprites[63].y_offset == -121);
static_assert(kNalSprites[64].x_offset == -64 && kNalSprites[64].y_offset == -64 && kNalSprites[64].height == 128);
static_assert(kNalSprites[65].width == 256 && kNalSprites[68].x_offset == -128 && kNalSprites[69].y_offset == -128);
static_assert(kNalSprites[66].width == 128 && kNalSprites[66].height == 256 && kNalSprites[73].x_offset == -64);
static_assert(kNalSprites[67].width == 32 && kNalSprites[67].x_offset == -16 && kNalSprites[67].y_offset == -128);

// fan: its moves' pictures to 307 on the shared canvases, and so the
// overlays drawn over it (the stand C trail 350..353, the blasts' 378, 379,
// 383, 384, the super's 389..394); its objects' pictures (shots and strikes
// 308..343, the sparkle 349, bursts 354..372, blasts 380..382 and 385..388)
// centred on the object; its cut-in portrait 395 has no place around it.
constexpr int32_t FAN_SPRITES = 395;
enum FanPicture : uint8_t { FAN_POSE, FAN_OBJECT, FAN_NONE };
struct FanRange {
    int16_t first;
    int16_t last;
    FanPicture picture;
};
// clang-format off
constexpr FanRange FAN_PICTURES[] = {
    {0, 307, FAN_POSE},     {308, 343, FAN_OBJECT}, {344, 348, FAN_NONE},   {349, 349, FAN_OBJECT},
    {350, 353, FAN_POSE},   {354, 372, FAN_OBJECT}, {373, 377, FAN_NONE},   {378, 379, FAN_POSE},
    {380, 382, FAN_OBJECT}, {383, 384, FAN_POSE},   {385, 388, FAN_OBJECT}, {389, 394, FAN_POSE},
};
// clang-format on

constexpr std::array<SpriteGeometry, FAN_SPRITES> MakeFanSprites() {
    std::array<SpriteGeometry, FAN_SPRITES> sprites{};
    for (const FanRange& r : FAN_PICTURES) {
        for (int32_t s = r.first; s <= r.last; ++s) {
            sprites[s] = r.picture == FAN_POSE     ? ran_sprites::PoseCanvas(s)
                         : r.picture == FAN_OBJECT ? OBJECT
                                                   : ran_sprites::NO_PICTURE;
        }
    }
    return sprites;
}

constexpr std::array<SpriteGeometry, FAN_SPRITES> kFanSprites = MakeFanSprites();
constexpr SpriteGeometrySet FAN_SET = {kFanSprites.data(), FAN_SPRITES};
static_assert(CutInPortraitTable[FIGHTER_FAN] >= FAN_SPRITES);
constexpr SpriteGeometrySet NO_SET = {nullptr, 0};

// A set with the pictures first..last centred on their objects.
constexpr FighterSprites WithObjects(FighterSprites sprites, int32_t first, int32_t last) {
    for (int32_t s = first; s <= last; ++s) sprites[s] = OBJECT;
    return sprites;
}

// see: its moves' pictures on the shared canvases; its objects' pictures
// centred on the object: the shot 300..302, the bursts and eruptions
// 323..349, the shot's burst, the flurry's overlay and the super's finishing
// effects 350..365. Its cut-in portrait 366 has no place around it.
constexpr int32_t SEE_FIRST_SHOT = 300;
constexpr int32_t SEE_LAST_SHOT = 302;
constexpr int32_t SEE_FIRST_OBJECT = 323;
constexpr int32_t SEE_LAST_OBJECT = 365;
constexpr FighterSprites kSee =
    WithObjects(WithObjects(kShared, SEE_FIRST_SHOT, SEE_LAST_SHOT), SEE_FIRST_OBJECT, SEE_LAST_OBJECT);
static_assert(kSee[301].x_offset == -48 && kSee[323].y_offset == -48 && kSee[315].height == 256);
static_assert(CutInPortraitTable[FIGHTER_SEE] > SEE_LAST_OBJECT);

// ray: its moves' pictures to 345 on the shared canvases; its objects'
// pictures (the heal 346..351, the released object lying 352 and flying
// 353..372) centred on the object; its cut-in portrait 373 has no place.
constexpr int32_t RAY_FIRST_OBJECT = 346;
constexpr FighterSprites kRay = WithObjects(kRayPoses, RAY_FIRST_OBJECT, RAY_LAST_PICTURE);
static_assert(kRay[345].height == 256 && kRay[346].x_offset == -48 && kRay[372].y_offset == -48);
static_assert(CutInPortraitTable[FIGHTER_RAY] > RAY_LAST_PICTURE);

// men: its moves' pictures on the shared canvases; its objects' pictures (the
// shots, their wind-ups and vanishing shapes, 324..346) centred on the
// object; its cut-in portrait 347 has no place around it.
constexpr int32_t MEN_FIRST_OBJECT = 324;
constexpr int32_t MEN_LAST_OBJECT = 346;
constexpr FighterSprites kMen =
    WithObjects(MakeFighterSprites(LAST_PICTURE, Portrait(FIGHTER_MEN)), MEN_FIRST_OBJECT, MEN_LAST_OBJECT);
static_assert(CutInPortraitTable[FIGHTER_MEN] > MEN_LAST_OBJECT);

// mar: its moves' pictures on the shared canvases; its objects' pictures
// (bursts, shots, blasts, the super shot and its burst, the hit flash,
// 158..186) centred on the object; its cut-in portrait 187 has no place.
constexpr int32_t MAR_FIRST_OBJECT = 158;
constexpr int32_t MAR_LAST_OBJECT = 186;
constexpr FighterSprites kMar =
    WithObjects(MakeFighterSprites(LAST_PICTURE, Portrait(FIGHTER_MAR)), MAR_FIRST_OBJECT, MAR_LAST_OBJECT);
static_assert(CutInPortraitTable[FIGHTER_MAR] > MAR_LAST_OBJECT);

// sat: its moves' pictures on the shared canvases; its objects' pictures (the
// shot 233, the mine 234, the bombs' flight 235..238, the homing shots' flight
// 263..264, the wave 277..278, the shot's end 279, the bursts 281..285, the
// trails, burst pictures, delayed bursts and the super's picture 286..299)
// centred on the object; its cut-in portrait 300 has no place around it.
constexpr int32_t SAT_FIRST_OBJECT = 233;
constexpr int32_t SAT_LAST_FLIGHT = 238;
constexpr int32_t SAT_FIRST_HOMING = 263;
constexpr int32_t SAT_LAST_HOMING = 264;
constexpr int32_t SAT_FIRST_BURST = 277;
constexpr int32_t SAT_LAST_BURST = 299;
constexpr FighterSprites kSat = WithObjects(
    WithObjects(WithObjects(MakeFighterSprites(LAST_PICTURE, Portrait(FIGHTER_SAT)), SAT_FIRST_OBJECT, SAT_LAST_FLIGHT),
                SAT_FIRST_HOMING, SAT_LAST_HOMING),
    SAT_FIRST_BURST, SAT_LAST_BURST);
static_assert(CutInPortraitTable[FIGHTER_SAT] > SAT_LAST_BURST);

// tig: its moves' pictures on the shared canvases, and so the EX orb's glow
// drawn over it (311..316); its objects' pictures (bursts, the shot, orbs and
// the gliding shot, 275..310) centred on the object; its cut-in portrait 317
// has no place around it.
constexpr int32_t TIG_FIRST_OBJECT = 275;
constexpr int32_t TIG_LAST_OBJECT = 310;
constexpr FighterSprites kTig =
    WithObjects(MakeFighterSprites(LAST_PICTURE, Portrait(FIGHTER_TIG)), TIG_FIRST_OBJECT, TIG_LAST_OBJECT);
static_assert(CutInPortraitTable[FIGHTER_TIG] > TIG_LAST_OBJECT);

// shi: its moves' pictures to 299 on the shared canvases, its objects'
// pictures (shots, bursts, blasts, barriers, the super's zone, hit flashes and
// the strike's shock, 300..355) centred on the object; its cut-in portrait 356
// has no place around it.
constexpr int32_t SHI_SPRITES = 357;
constexpr int32_t SHI_LAST_MOVE = 299;
constexpr int32_t SHI_LAST_OBJECT = 355;

constexpr std::array<SpriteGeometry, SHI_SPRITES> kShiSprites =
    MovesThenObjects<SHI_SPRITES>(SHI_LAST_MOVE, SHI_LAST_OBJECT);
constexpr SpriteGeometrySet SHI_SET = {kShiSprites.data(), SHI_SPRITES};
static_assert(CutInPortraitTable[FIGHTER_SHI] >= SHI_SPRITES ||
              kShiSprites[CutInPortraitTable[FIGHTER_SHI]].width == 0);

// mik: its moves' pictures to 363 on the shared canvases (the heal, the
// power-up and the win pose past ran's last picture), its objects' pictures
// (the shots and their flashes, the pillars and the orb, 364..415) centred on
// the object; its cut-in portrait 417 has no place around it.
constexpr int32_t MIK_SPRITES = 416;
constexpr int32_t MIK_LAST_MOVE = 363;
constexpr int32_t MIK_LAST_OBJECT = 415;

constexpr std::array<SpriteGeometry, MIK_SPRITES> kMikSprites =
    MovesThenObjects<MIK_SPRITES>(MIK_LAST_MOVE, MIK_LAST_OBJECT);
constexpr SpriteGeometrySet MIK_SET = {kMikSprites.data(), MIK_SPRITES};
static_assert(CutInPortraitTable[FIGHTER_MIK] >= MIK_SPRITES);

// mak: the canvases its archive fixes for the intro's and two poses' pictures
// (0..5, 77, 78, 200, 201); its other moves' pictures to 327 on the shared
// canvases; its objects' pictures
// (the super's drop 328..331, the thrown object 332..334 and its burst
// 348..350, the dash C shots 335..338, the bursts 339..347, the puff 352)
// centred on the object; its cut-in portrait 353 lies past the set.
constexpr int32_t MAK_SPRITES = 353;
constexpr int32_t MAK_LAST_MOVE = 327;
constexpr int32_t MAK_LAST_OBJECT = 350;
constexpr int32_t MAK_PUFF = 352;
constexpr SpriteGeometry MAK_TALL = {128, 256, -91, -254};   // sprites 0..5
constexpr SpriteGeometry MAK_POSE = {128, 128, -75, -120};   // sprites 77, 78
constexpr SpriteGeometry MAK_ENTRY = {128, 128, -57, -120};  // sprites 200, 201

constexpr std::array<SpriteGeometry, MAK_SPRITES> MakeMakSprites() {
    std::array<SpriteGeometry, MAK_SPRITES> sprites{};
    for (int32_t s = 0; s < MAK_SPRITES; ++s) {
        if (s <= 5) sprites[s] = MAK_TALL;
        else if (s == 77 || s == 78) sprites[s] = MAK_POSE;
        else if (s == 200 || s == 201) sprites[s] = MAK_ENTRY;
        else if (s <= MAK_LAST_MOVE) sprites[s] = kShared[s];
        else if (s <= MAK_LAST_OBJECT || s == MAK_PUFF) sprites[s] = OBJECT;
        else sprites[s] = ran_sprites::NO_PICTURE;
    }
    return sprites;
}

constexpr std::array<SpriteGeometry, MAK_SPRITES> kMakSprites = MakeMakSprites();
constexpr SpriteGeometrySet MAK_SET = {kMakSprites.data(), MAK_SPRITES};
static_assert(kMakSprites[0].height == 256 && kMakSprites[5].x_offset == -91 && kMakSprites[5].y_offset == -254);
static_assert(kMakSprites[78].width == 128 && kMakSprites[78].x_offset == -75 && kMakSprites[78].y_offset == -120);
static_assert(kMakSprites[201].height == 128 && kMakSprites[201].x_offset == -57);
static_assert(CutInPortraitTable[FIGHTER_MAK] >= MAK_SPRITES);

// han: its moves' pictures to 272 and those of its heal and win poses
// (279..293) on the shared canvases, its objects' pictures (the gauge
// 273..278, the summons 294..354, the shots 355..388, the super's 389..394
// and 409..411, the flashes 395..408) centred on the object; its cut-in
// portrait 412 has no place around it.
constexpr int32_t HAN_SPRITES = 413;
constexpr int32_t HAN_LAST_MOVE = 272;
constexpr int32_t HAN_FIRST_HEAL_POSE = 279;
constexpr int32_t HAN_LAST_WIN_POSE = 293;
constexpr int32_t HAN_LAST_OBJECT = 411;

constexpr std::array<SpriteGeometry, HAN_SPRITES> MakeHanSprites() {
    std::array<SpriteGeometry, HAN_SPRITES> sprites = MovesThenObjects<HAN_SPRITES>(HAN_LAST_MOVE, HAN_LAST_OBJECT);
    for (int32_t s = HAN_FIRST_HEAL_POSE; s <= HAN_LAST_WIN_POSE; ++s) sprites[s] = ran_sprites::PoseCanvas(s);
    return sprites;
}

constexpr std::array<SpriteGeometry, HAN_SPRITES> kHanSprites = MakeHanSprites();
constexpr SpriteGeometrySet HAN_SET = {kHanSprites.data(), HAN_SPRITES};
static_assert(kHanSprites[278].x_offset == -48 && kHanSprites[279].y_offset == -118 && kHanSprites[294].width == 96);
static_assert(kHanSprites[CutInPortraitTable[FIGHTER_HAN]].width == 0);

// dem: its moves' pictures to 285 on the shared canvases, its objects'
// pictures (the figures, the giant, the charges, orbs and their flashes, the
// blasts, 286..368) centred on the object; its cut-in portrait 369 lies past
// the set.
constexpr int32_t DEM_SPRITES = 369;
constexpr int32_t DEM_LAST_MOVE = 285;
constexpr int32_t DEM_LAST_OBJECT = 368;

constexpr std::array<SpriteGeometry, DEM_SPRITES> kDemSprites =
    MovesThenObjects<DEM_SPRITES>(DEM_LAST_MOVE, DEM_LAST_OBJECT);
constexpr SpriteGeometrySet DEM_SET = {kDemSprites.data(), DEM_SPRITES};
static_assert(CutInPortraitTable[FIGHTER_DEM] >= DEM_SPRITES);

// esc: its moves' pictures to 360 on the shared canvases (the win poses past
// ran's last picture), and so the EX grab's overlays drawn over the victim
// (370, 371); its objects' pictures (the shots 361..363 and their ends
// 372..374, the burst 364..369) centred on the object; its cut-in portrait
// 375 lies past the set.
constexpr int32_t ESC_SPRITES = 375;
constexpr int32_t ESC_LAST_MOVE = 360;
constexpr int32_t ESC_LAST_OBJECT = 374;
constexpr int32_t ESC_FIRST_OVERLAY = 370;
constexpr int32_t ESC_LAST_OVERLAY = 371;

constexpr std::array<SpriteGeometry, ESC_SPRITES> MakeEscSprites() {
    std::array<SpriteGeometry, ESC_SPRITES> sprites = MovesThenObjects<ESC_SPRITES>(ESC_LAST_MOVE, ESC_LAST_OBJECT);
    for (int32_t s = ESC_FIRST_OVERLAY; s <= ESC_LAST_OVERLAY; ++s) sprites[s] = ran_sprites::PoseCanvas(s);
    return sprites;
}

constexpr std::array<SpriteGeometry, ESC_SPRITES> kEscSprites = MakeEscSprites();
constexpr SpriteGeometrySet ESC_SET = {kEscSprites.data(), ESC_SPRITES};
static_assert(kEscSprites[361].x_offset == -48 && kEscSprites[374].y_offset == -48 && kEscSprites[369].width == 96);
static_assert(CutInPortraitTable[FIGHTER_ESC] >= ESC_SPRITES);

// lit: its moves' pictures to 363 and its objects' (the sparks and shots,
// the pillars and the blast, 364..415) laid out as mik's, but for the
// pictures its archive fixes: the intro's first three, stand A's first, the
// heal's first and the win pose on one tall canvas, the crouch turn, the
// take-off and the landing on their own, and the weak spark's first picture
// reaching back towards lit. Its cut-in portrait 417 has no place around it.
constexpr SpriteGeometry LIT_TALL = {64, 128, -32, -123};     // 0..2, 149, 330, 354..363
constexpr SpriteGeometry LIT_LOW = {64, 64, -32, -60};        // 77
constexpr SpriteGeometry LIT_LIFT = {64, 128, -32, -128};     // 78, 88
constexpr SpriteGeometry LIT_SPARK = {128, 64, -106, -32};    // 364

constexpr std::array<SpriteGeometry, MIK_SPRITES> MakeLitSprites() {
    std::array<SpriteGeometry, MIK_SPRITES> sprites = MovesThenObjects<MIK_SPRITES>(MIK_LAST_MOVE, MIK_LAST_OBJECT);
    for (int32_t s : {0, 1, 2, 149, 330}) sprites[s] = LIT_TALL;
    for (int32_t s = 354; s <= 363; ++s) sprites[s] = LIT_TALL;
    sprites[77] = LIT_LOW;
    sprites[78] = LIT_LIFT;
    sprites[88] = LIT_LIFT;
    sprites[364] = LIT_SPARK;
    return sprites;
}

constexpr std::array<SpriteGeometry, MIK_SPRITES> kLitSprites = MakeLitSprites();
constexpr SpriteGeometrySet LIT_SET = {kLitSprites.data(), MIK_SPRITES};
static_assert(kLitSprites[2].width == 64 && kLitSprites[2].height == 128 && kLitSprites[2].y_offset == -123);
static_assert(kLitSprites[363].x_offset == -32 && kLitSprites[330].y_offset == -123);
static_assert(kLitSprites[77].height == 64 && kLitSprites[77].y_offset == -60);
static_assert(kLitSprites[88].height == 128 && kLitSprites[78].y_offset == -128);
static_assert(kLitSprites[364].width == 128 && kLitSprites[364].x_offset == -106 && kLitSprites[364].y_offset == -32);
static_assert(CutInPortraitTable[FIGHTER_LIT] >= MIK_SPRITES);

// Every portrait but those of the own sets is past the last picture.
constexpr bool PortraitsHaveNoPlace() {
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        const int32_t portrait = CutInPortraitTable[id];
        const bool own_set = id == FIGHTER_RAY || id == FIGHTER_PAT || id == FIGHTER_MAR || id == FIGHTER_MEN ||
                             id == FIGHTER_SAT || id == FIGHTER_TIG;
        if (portrait > 0 && !own_set && portrait <= LAST_PICTURE) return false;
    }
    return true;
}
static_assert(PortraitsHaveNoPlace());

}  // namespace

// clang-format off
const SpriteGeometrySet SpriteGeometryTable[FIGHTER_IDS] = {
    RanSpriteGeometry,  // ran
    HAT_SET,    // hat
    Set(kPat),  // pat
    Set(kSee),  // see
    Set(kRay),  // ray
    ZOV_SET,    // zov
    Set(kMar),  // mar
    SHI_SET,    // shi
    FAN_SET,    // fan
    MIK_SET,    // mik
    Set(kMen),  // men
    HAN_SET,    // han
    Set(kSat),  // sat
    Set(kTig),  // tig
    ESC_SET,    // esc
    MAK_SET,    // mak
    NO_SET,     // qiv: no fighter code
    NAL_SET,    // nal
    DEM_SET,    // dem
    LIT_SET,    // lit
    HAN_SET,    // tad: han's layout of pictures
    NO_SET,     // fna: no fighter code
};
// clang-format on

const SpriteGeometry* FindSpriteGeometry(int32_t fighter_id, int32_t sprite) {
    if (fighter_id < 0 || fighter_id >= FIGHTER_IDS) return nullptr;
    const SpriteGeometrySet* set = &SpriteGeometryTable[fighter_id];
    if (sprite < 0 || sprite >= set->count) return nullptr;
    const SpriteGeometry* g = &set->sprites[sprite];
    return g->width > 0 && g->height > 0 ? g : nullptr;
}
