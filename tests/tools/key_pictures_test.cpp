// The key configuration's button pictures in the generated data name each
// button by its joypad number and the keyboard key the kit gives its bit,
// so a player sees "1 / Z" where a bare "BUTTON 1" told them nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "shell/archive.h"
#include "tools/placeholder/labels.h"
#include "tools_fixture.h"

namespace {

constexpr int BUTTON_PICTURES = 39;  // options pictures 39..48: buttons 1..10

// The pixels of a picture that hold the colour of its text, as a mask laid
// out like TextMask's.
std::vector<uint8_t> InkOf(const KitImage* image, uint32_t ink) {
    std::vector<uint8_t> mask((size_t)image->width * image->height);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = KitImagePixel(image, i) == ink;
    return mask;
}

TEST_F(Tools, KeyConfigButtonPicturesNameTheJoypadButtonAndTheKeyboardKey) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    for (int b = 0; b < 10; ++b) {
        std::string key = KeyName(KEYBOARD_BUTTON_KEYS[b]);
        for (char& c : key) c = (char)std::toupper((unsigned char)c);
        const std::string want = std::to_string(b + 1) + " / " + key;
        SCOPED_TRACE(want);
        const KitImage* image = KitFindImage(LoadArchiveImage("data\\opt.bin", "data\\opt.pal", BUTTON_PICTURES + b, 0));
        ASSERT_NE(image, nullptr);
        const std::vector<uint8_t> text = TextMask(want.c_str(), 16, image->width, image->height);
        const std::vector<uint8_t> old = TextMask(("BUTTON " + std::to_string(b + 1)).c_str(), 16, image->width,
                                                  image->height);
        // The text's colour is the one under the first inked pixel of the name.
        size_t first = 0;
        while (first < text.size() && !text[first]) ++first;
        ASSERT_LT(first, text.size());
        const std::vector<uint8_t> ink = InkOf(image, KitImagePixel(image, first));
        EXPECT_EQ(ink, text);
        EXPECT_NE(ink, old);
    }
    EXPECT_EQ(std::string(KeyName(KEYBOARD_BUTTON_KEYS[0])), "Z");
    ShutdownKit();
}

}  // namespace
