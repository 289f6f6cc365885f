#include "view_fixture.h"

namespace {

using Redraw = ViewFixture;

const Triangle kFrontFace{Vec3f{-40, -40, 20}, Vec3f{40, -40, 20}, Vec3f{0, 40, 20}};

bool redAt(const Rgb& colour)
{
    return colour[0] > 2 * colour[2];
}

// The highlight sync only marks the picture out of date; it is drawn once the
// event loop has nothing else to do.
TEST_F(Redraw, HighlightSyncDrawsWhenTheLoopIsIdle)
{
    viewState.boundingBoxOn = 0;
    viewState.wireframeOn = 0;
    showModel({{kFrontFace}});
    ASSERT_FALSE(redAt(pixelAt(kWidth / 2, kHeight / 2)));

    selectInList({0});
    EXPECT_FALSE(redAt(pixelAt(kWidth / 2, kHeight / 2))) << "drawn inside the sync";
    pumpEvents(20);
    EXPECT_TRUE(redAt(pixelAt(kWidth / 2, kHeight / 2)));
}

} // namespace
