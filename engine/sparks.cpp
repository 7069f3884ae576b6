/*
 * Turns a hit's strength, spark kind and variant into a spark: an optional main effect, a run of
 * particle effects and an optional sound, all at one point and direction. SpawnHitSpark fills a
 * Spark record from per-kind fixed ids and tier-based offsets, then Emit spawns it through the
 * battle services. Strength picks a tier from 1 to 4, and for several kinds it also gates the
 * particles. Kinds 12..20 also depend on the variant through VariantSlot and VariantParticles.
 * Unknown kinds spawn and play nothing.
 */
#include "engine/sparks.h"

#include "battle/services.h"

namespace {

// Strength tier 1..4 used for the sizes of effects and sounds.
int32_t StrengthTier(uint8_t strength) {
    // Example: strengths 0..2 give tier 1 and 5 gives tier 3; anything above 6, including 9..255,
    // gives tier 4.
    if (strength <= 2) return 1;
    if (strength <= 4) return 2;
    if (strength <= 6) return 3;
    return 4;
}

// Larger particle bursts are reserved for the declared strengths 1..8.
bool InParticleRange(uint8_t strength) { return strength >= 1 && strength <= 8; }

// Slot of a spark variant for kinds 12..20; -1 when the variant has no effects.
int32_t VariantSlot(int32_t variant) {
    // Variant 1 takes slot 0 and variants 4..10 take slots 1..7, while variants 0, 2, 3 and any
    // above 10 give -1.
    if (variant == 1) return 0;
    if (variant >= 4 && variant <= 10) return variant - 3;
    return -1;
}

// Particle kind and count of a variant slot at a tier.
void VariantParticles(int32_t slot, int32_t tier, int32_t* kind, int32_t* count) {
    // clang-format off
    switch (slot) {
        case 0: *kind = 89 + tier; *count = 10; break;   // 90..93
        case 1: *kind = 142 + tier; *count = 10; break;  // 143..146
        case 2: *kind = 147 + tier; *count = 10; break;  // 148..151
        case 3: *kind = 152 + tier; *count = 10; break;  // 153..156
        case 4: *kind = 157 + tier; *count = 10; break;  // 158..161
        case 5: *kind = 162 + tier; *count = 10; break;  // 163..166
        // Slots 0..5 choose a kind per tier with ten particles each. Slots 6 and 7 keep one kind
        // and scale the count, so tier 3 gives 12 particles.
        case 6: *kind = 172; *count = 4 * tier; break;
        case 7: *kind = 167; *count = 4 * tier; break;
        default: *kind = 0; *count = 0; break;
    }
    // clang-format on
}

// Built fresh for each hit. Each case sets only the parts its kind has, and the defaults keep the
// rest silent.
struct Spark {
    int32_t main = 0;      // 0 = no main effect
    int32_t particle = 0;  // 0 = no particles
    int32_t count = 0;
    int32_t sound = -1;  // -1 = silent
};

void Emit(const Spark& s, int8_t direction, int16_t x, int16_t y) {
    if (s.main != 0) SpawnEffect(s.main, direction, x, y);
    // A particle spawns only when both the count and the particle kind are non-zero, and each
    // particle is a separate effect at the same point.
    for (int32_t i = 0; i < s.count && s.particle != 0; ++i) SpawnEffect(s.particle, direction, x, y);
    if (s.sound >= 0) PlayEffectSound(s.sound);
}

// Kinds 23..26 burst twice as many particles at the top tier.
int32_t WideBurst(int32_t tier) { return tier == 4 ? 20 : 10; }

}  // namespace

void SpawnHitSpark(uint8_t strength, int32_t spark_kind, int32_t variant, int8_t direction, int16_t x, int16_t y) {
    int32_t tier = StrengthTier(strength);
    bool particles = InParticleRange(strength);
    Spark s;
    // clang-format off
    switch (spark_kind) {
        case 2: s.main = 35; s.sound = 32; break;
        case 3: s.main = 36; s.sound = 33; break;
        case 4: s.main = 37; s.sound = 33; break;
        case 5: s.main = 38; s.sound = 34; break;
        // Strength 5 (tier 3) gives main effect 43. Kind 7 also adds particle 47 and sound 39, but
        // its particles appear only for strengths 1..8.
        case 6: s.main = 40 + tier; s.sound = 36; break;
        case 7:
            s.main = 40 + tier;
            if (particles) { s.particle = 44 + tier; s.count = 10; }
            s.sound = 36 + tier;
            break;
        case 8:
            s.main = 49;
            if (particles) { s.particle = 49 + tier; s.count = 10; }
            s.sound = 41;
            break;
        case 9: s.sound = 36 + tier; break;
        case 10: s.sound = 41; break;
        case 11: s.main = 54; s.particle = 55; s.count = 10; s.sound = 31; break;
        case 12: case 13: case 14: case 15: {
            s.sound = 41 + tier;
            int32_t slot = VariantSlot(variant);
            if (slot >= 0) {
                // Example: kind 13 with variant 5 (slot 2) gives main effect 58 + 1 + 8 = 67. The
                // tier-based sound plays even when the variant has no slot.
                s.main = 58 + (spark_kind - 12) + 4 * slot;
                if (particles) VariantParticles(slot, tier, &s.particle, &s.count);
            }
            break;
        }
        case 16: case 17: case 18: case 19: case 20: {
            // These kinds ignore the strength: each has its own fixed tier.
            static const int32_t kMainBase[5] = {94, 102, 110, 118, 126};
            static const int32_t kTier[5] = {1, 2, 3, 2, 4};
            static const int32_t kFirstVariantParticle[5] = {134, 135, 136, 135, 137};
            static const int32_t kSound[5] = {46, 47, 48, 47, 49};
            // k indexes the five tables, so kind 19 takes index 3 and repeats kind 17's tier 2 and
            // sound 47.
            int32_t k = spark_kind - 16;
            s.sound = kSound[k];
            int32_t slot = VariantSlot(variant);
            if (slot >= 0) {
                s.main = kMainBase[k] + slot;
                // Particles here do not require strength 1..8. Slot 0 keeps VariantParticles'
                // count of 10 but swaps in the kind's own particle.
                VariantParticles(slot, kTier[k], &s.particle, &s.count);
                if (slot == 0) s.particle = kFirstVariantParticle[k];
            }
            break;
        }
        case 21:
            // Kind 21 has no main effect, so outside strengths 1..8 it only plays sound 50.
            if (particles) { s.particle = 137 + tier; s.count = 20; }
            s.sound = 50;
            break;
        case 22:
            s.main = 142;
            if (particles) { s.particle = 142 + tier; s.count = 20; }
            s.sound = 51;
            break;
        case 23: case 24: case 25: case 26: {
            int32_t base = 147 + 5 * (spark_kind - 23);  // 147, 152, 157, 162
            s.main = base;
            // Kind 24 at strength 7 (tier 4) gives particle 156 with a burst of 20.
            if (particles) { s.particle = base + tier; s.count = WideBurst(tier); }
            s.sound = 52 + (spark_kind - 23);
            break;
        }
        case 27: case 28:
            // Kinds 27 and 28 depend wholly on strength: outside 1..8 they emit nothing, not even
            // a sound.
            if (particles) {
                s.main = 167 + tier;
                s.particle = spark_kind == 27 ? 172 : 173;
                s.count = 4 * tier;
            }
            break;
        case 29: s.main = 174; s.particle = 92; s.count = 10; s.sound = 44; break;
        case 30: s.main = 175; s.particle = 92; s.count = 10; s.sound = 44; break;
        case 31: s.main = 176; s.particle = 177; s.count = 5; s.sound = 48; break;
        case 32: s.main = 180; s.particle = 181; s.count = 10; s.sound = 56; break;
        case 33: s.main = 182; s.particle = 183; s.count = 10; s.sound = 58; break;
        case 34: s.main = 184; s.particle = 185; s.count = 10; s.sound = 58; break;
        case 35: s.main = 186; s.particle = 187; s.count = 10; s.sound = 45; break;
        // Unlisted kinds, including 0 and 1, return before Emit.
        default: return;
    }
    // clang-format on
    Emit(s, direction, x, y);
}
