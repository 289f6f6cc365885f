// A model held in the 16-bit animation layout is drawn, picked and played
// exactly as its packed twin: the view sees only the frame builder's corners.

#include "view_fixture.h"

namespace {

using LayoutTwins = ViewFixture;

TEST_F(LayoutTwins, SixteenBitModelDrawsPicksAndPlaysLikeItsPackedTwin)
{
    // Positions on the packed grid, so both layouts hold them exactly; frame
    // f is the grid moved f x 8 units along x.
    std::vector<FrameShapes> frames;
    for (int f = 0; f < 3; ++f) {
        FrameShapes shapes = triangleGrid(4, 3, 40.0f);
        for (Triangle& triangle : shapes)
            for (Vec3f& corner : triangle)
                corner.x += 8.0f * static_cast<float>(f);
        frames.push_back(shapes);
    }
    // Face 5 (row 1, column 1) of frame 0: centred on (-20, -4, 0).
    const auto at = project(Vec3f{-20.0f, -4.0f, 0.0f});
    const int x = static_cast<int>(at[0]);
    const int y = kHeight - static_cast<int>(at[1]);

    struct Seen {
        std::vector<unsigned char> frame0, frame1;
        std::set<int> picked;
    };
    std::vector<Seen> seen;
    for (const AnimLayout layout : {AnimLayout::Packed, AnimLayout::Int16}) {
        SCOPED_TRACE(layout == AnimLayout::Packed ? "packed" : "16-bit");
        showModel(frames, layout);
        ASSERT_EQ(store.animLayout(), layout);
        Seen s;
        s.frame0 = backBuffer();
        click(x, y);
        s.picked = owner.selected;
        view->OnAnimForward();
        EXPECT_EQ(store.currentFrame, 1);
        view->DrawScene(false);
        s.frame1 = backBuffer();
        seen.push_back(s);
        owner.ClearFaceSelection();
        owner.SyncHighlightSet();
    }
    EXPECT_EQ(seen[0].picked, std::set<int>({5}));
    EXPECT_EQ(seen[1].picked, seen[0].picked);
    EXPECT_TRUE(seen[1].frame0 == seen[0].frame0) << "frame 0 differs between the layouts";
    EXPECT_TRUE(seen[1].frame1 == seen[0].frame1) << "frame 1 differs between the layouts";
    EXPECT_FALSE(seen[0].frame1 == seen[0].frame0) << "stepping changed nothing";
}

} // namespace
