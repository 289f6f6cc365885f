// A click in the view reaches the face list and back: the picked row is
// selected and scrolled into sight, and the view has drawn it red before
// the click's handler returns.
#include "shell_fixture.h"

#include "anim_format.h"
#include "byte_order.h"
#include "gl_headers.h"
#include "model_view_dialog.h"

#include <wx/glcanvas.h>

#include <fstream>

namespace {

constexpr int kFaces = 500;
constexpr int kPickedFace = 450;

// Every face but one is a small triangle in the lower left; the one covers
// the upper right quarter of the view's middle.
std::string writeOneFaceUpRight(const std::string& folder)
{
    std::vector<FaceSpec> faces(kFaces, FaceSpec{0, 1, 2, 0, 0});
    faces[kPickedFace] = FaceSpec{3, 4, 5, 0, 0};
    const std::string dataPath = writeModelPair(folder, "upright", faces, 6);
    const Vec3f corners[] = {{-90, -90, 0}, {-80, -90, 0}, {-90, -80, 0}, {5, 5, 0}, {95, 5, 0}, {5, 95, 0}};
    std::vector<std::uint8_t> anim(4 + 4 * 6);
    writeU16LE(&anim[0], 1);
    writeU16LE(&anim[2], 4 * 6);
    for (std::size_t v = 0; v < 6; ++v) {
        const PackedVertex packed = encodePackedVertex(corners[v]);
        for (std::size_t byte = 0; byte < 4; ++byte)
            anim[4 + 4 * v + byte] = static_cast<std::uint8_t>(packed >> (8 * byte));
    }
    std::ofstream(folder + "/upright_a.3d", std::ios::binary)
        .write(reinterpret_cast<const char*>(anim.data()), static_cast<std::streamsize>(anim.size()));
    return dataPath;
}

void sendMouse(wxWindow& canvas, wxEventType type, wxPoint at, bool leftDown)
{
    wxMouseEvent event(type);
    event.SetEventObject(&canvas);
    event.SetPosition(at);
    event.m_leftDown = leftDown;
    canvas.HandleWindowEvent(event);
}

TEST_F(ShellTest, ClickInTheViewSelectsScrollsToAndDrawsTheFace)
{
    CMainDialog& main = startEditor();
    openModel(writeOneFaceUpRight(testFolder("view_pick")));
    // The starting camera, straight above: the face lies where it was placed.
    main.viewWindow().OnDisplayResetView();
    wxGLCanvas& canvas = *main.viewWindow().Canvas();
    const wxSize size = canvas.GetClientSize();
    const wxPoint at(size.x / 2 + size.x / 8, size.y / 2 - size.y / 8);

    sendMouse(canvas, wxEVT_LEFT_DOWN, at, true);
    int pictures = 0;
    main.viewWindow().SetSwapWatcher([&pictures] { ++pictures; });
    sendMouse(canvas, wxEVT_LEFT_UP, at, false);
    EXPECT_EQ(pictures, 1);
    EXPECT_FALSE(main.viewWindow().RedrawPending());
    main.viewWindow().SetSwapWatcher({});
    pumpEvents();

    EXPECT_EQ(main.selectedFaces(), std::vector<int>{kPickedFace});
    const long top = main.faceList().GetTopItem();
    EXPECT_LE(top, kPickedFace);
    EXPECT_LT(kPickedFace, top + main.faceList().GetCountPerPage());

    unsigned char rgb[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(at.x, size.y - 1 - at.y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    EXPECT_GT(rgb[0], 2 * rgb[2]) << int(rgb[0]) << " " << int(rgb[1]) << " " << int(rgb[2]);
}

} // namespace
