/*
 * Checks colour parsing and mixing, then image rescaling. The rescale tests use a generated image
 * whose colours encode each pixel's position, so a result value tells directly which source column
 * or row it was sampled from. Refused input is checked twice, by the empty result and by the
 * number of errors in the captured log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture.h"
#include "engine/testing/EngineTest.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/ImageUtils.h"

using Engine::Color;
using Engine::Color32;
using Tavrick::Utils::ColorUtils;
using Tavrick::Utils::ImageUtils;

class ColorUtilsTest : public Engine::EngineTest {};

TEST_F(ColorUtilsTest, HexTextToColour) {
    struct Case {
        const char* text;
        std::optional<Color32> expected;
    };
    const Case cases[] = {
        {"#FF000080", Color32(255, 0, 0, 128)},
        {"0x00FF00", Color32(0, 255, 0, 255)},
        {"#0x0a0B0c", Color32(10, 11, 12, 255)},
        {"123456789", Color32(0x12, 0x34, 0x56, 255)},  // 9 digits: no alpha pair
        {"#FFF", std::nullopt},
        {"", std::nullopt},
        {"GG0000", std::nullopt},
        {"FF0000ZZ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorUtils::ConvertHexToColor(c.text), c.expected) << c.text;
    // Each of the four refused texts logs one error. FF0000ZZ is among them: a bad alpha pair
    // refuses the whole colour instead of falling back to opaque.
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 4) << logs.Dump();
    // The packed number holds alpha in its top byte, then red, green and blue.
    EXPECT_EQ(ColorUtils::ConvertUintToColor(0x80FF2001u), Color32(0xFF, 0x20, 0x01, 0x80));
}

// The two colours bound each channel in either order: red is given as 0.8 then 0.2. Alpha is not
// drawn between 0.1 and 0.3 but comes out as 1.
TEST_F(ColorUtilsTest, RandomColoursStayBetweenTheChannels) {
    for (int i = 0; i < 100; ++i) {
        const Color c =
            ColorUtils::GetRandomColor(Color(0.8f, 0.2f, 0.5f, 0.1f), Color(0.2f, 0.4f, 0.5f, 0.3f));
        EXPECT_GE(c.r, 0.2f);
        EXPECT_LE(c.r, 0.8f);
        EXPECT_GE(c.g, 0.2f);
        EXPECT_LE(c.g, 0.4f);
        EXPECT_FLOAT_EQ(c.b, 0.5f);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
    // The factor is not clamped to 1: 0 + (1 - 0) x 2 = 2.
    EXPECT_EQ(ColorUtils::ColorLerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 2.0f), Color(2, 2, 2, 2));
}

namespace {
// A texture whose pixel (x, y) has red = x and green = y.
std::unique_ptr<Engine::Texture2D> Ramp(int w, int h) {
    auto tex = std::make_unique<Engine::Texture2D>(w, h);
    std::vector<Color32> pixels;
    // Pixels go in row by row, so (x, y) sits at index y * w + x, the layout the tests use to
    // index results. Coordinates are stored in a byte and would wrap from 256 on.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.emplace_back(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255);
    tex->SetPixels32(pixels);
    return tex;
}
}  // namespace

// The target size picks the filter: 40 is less than half of 100 and is blended, 60 is not and
// takes the nearest pixel.
TEST_F(ColorUtilsTest, RescaleSamplesBilinearWhenShrinkingBelowHalf) {
    const auto tex = Ramp(100, 100);
    const auto small = ImageUtils::Rescale(*tex, 40, 40);
    ASSERT_EQ(small.size(), 1600u);
    // Bilinear: column 38 lies at 38 x 99 / 40 = 94.05 in the source (nearest would take 95).
    EXPECT_EQ(small[38].r, 94);
    EXPECT_EQ(small[40 * 4].g, 10);  // row 4 at 9.9, blended up

    const auto larger = ImageUtils::Rescale(*tex, 60, 60);
    ASSERT_EQ(larger.size(), 3600u);
    // Nearest: column 59 at 59 x 100 / 60 = 98.3 takes column 98 (bilinear would blend to 97).
    EXPECT_EQ(larger[2].r, 3);
    // This column tells the filters apart. Column 2 above does not, since 3.33 and 3.3 both end up
    // as 3.
    EXPECT_EQ(larger[59].r, 98);
    EXPECT_EQ(larger[60 * 59].g, 98);
}

TEST_F(ColorUtilsTest, RescaleOfOneRowAndOfNothingDoesNotReadOutside) {
    // A single row has no second row to blend with, so the vertical neighbour must stay within row
    // 0.
    const auto row = ImageUtils::Rescale(*Ramp(10, 1), 4, 1);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[3].r, 7);  // 3 x 9 / 4 = 6.75, blended between 6 and 7
    EXPECT_TRUE(ImageUtils::Rescale(*Ramp(4, 4), 0, 3).empty());
    // The one error comes from the zero width; the one-row image logs none.
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 1);
}
