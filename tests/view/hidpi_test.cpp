// At 200 % (GDK_SCALE=2) the toolkit measures the canvas in units of two
// pixels: the picture must still fill the canvas, and a click pick the face
// under the pointer. Run by the view_gui_hidpi test with GDK_SCALE=2.
#include "gl_headers.h"
#include "view_fixture.h"

#include <wx/glcanvas.h>

namespace {

using HiDpi = ViewFixture;

// A square face of half-size s at (x, y, 20), as one triangle covering its centre.
Triangle faceAt(float x, float y, float s)
{
    return Triangle{Vec3f{x - s, y - s, 20}, Vec3f{x + s, y - s, 20}, Vec3f{x, y + s, 20}};
}

TEST_F(HiDpi, ThePictureFillsTheCanvasAndAClickPicksTheFaceUnderIt)
{
    const double scale = view->Canvas()->GetContentScaleFactor();
    if (scale < 2.0)
        GTEST_SKIP() << "the display is not scaled (run with GDK_SCALE=2)";
    const wxSize pixels = view->Canvas()->ToPhys(view->Canvas()->GetClientSize());
    ASSERT_EQ(pixels, wxSize(2 * kWidth, 2 * kHeight));

    viewState.boundingBoxOn = 0;
    viewState.wireframeOn = 0;
    // Lower left and upper right: at the old half-size viewport the second is off its place.
    const Vec3f lowerLeft{-60, -40, 20};
    const Vec3f upperRight{60, 40, 20};
    showModel({{faceAt(lowerLeft.x, lowerLeft.y, 15), faceAt(upperRight.x, upperRight.y, 15)}});

    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], pixels.x);
    EXPECT_EQ(viewport[3], pixels.y);
    for (const Vec3f& centre : {lowerLeft, upperRight}) {
        const auto at = project(Vec3f{centre.x, centre.y - 3, centre.z}, pixels);
        const Rgb lit = pixelAt(static_cast<int>(at[0]), static_cast<int>(at[1]));
        EXPECT_GT(lit[2], 100) << "face at " << centre.x << ", " << centre.y;
    }

    // The pointer's position comes in the toolkit's units.
    const auto at = project(Vec3f{upperRight.x, upperRight.y - 3, upperRight.z}, pixels);
    click(static_cast<int>(at[0] / scale), static_cast<int>((pixels.y - at[1]) / scale));
    EXPECT_EQ(owner.selected, std::set<int>({1}));
}

} // namespace
