/*
 * Checks which byte strings count as UTF-8 and how the others are made fit to show.
 */
#include "display_text.h"

#include <gtest/gtest.h>

TEST(DisplayText, StrayBytesShowAsReplacementCharacters)
{
    struct Row {
        const char* name;
        std::string bytes;
        bool valid;
        std::string shown;
    };
    // U+FFFD in UTF-8. One stands for each stray byte, not for each broken sequence, so the three
    // bytes of a surrogate give three.
    const std::string r = "\xEF\xBF\xBD";
    // "\x80" and "a" are separate literals because a hex escape would take the a as another digit.
    const Row rows[] = {
        {"ASCII", "/m/robot_d.3d", true, "/m/robot_d.3d"},
        {"UTF-8 e acute", "caf\xC3\xA9_d.3d", true, "caf\xC3\xA9_d.3d"},
        {"four-byte character", "\xF0\x9F\x99\x82", true, "\xF0\x9F\x99\x82"},
        {"Latin-1 e acute", "caf\xE9_d.3d", false, "caf" + r + "_d.3d"},
        {"cut short at the end", "ab\xE2\x82", false, "ab" + r + r},
        {"lone continuation byte", "\x80" "a", false, r + "a"},
        {"overlong slash", "\xC0\xAF", false, r + r},
        {"surrogate", "\xED\xA0\x80", false, r + r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, r + r + r + r},
        {"empty", "", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isValidUtf8(row.bytes), row.valid);
        EXPECT_EQ(displayableUtf8(row.bytes), row.shown);
        EXPECT_TRUE(isValidUtf8(displayableUtf8(row.bytes)));
    }
}
