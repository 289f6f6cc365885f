// The GUI tests' entry: a bare wx application with the editor's resources
// loaded, then every test on the one UI thread.
#include "shell_resources.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>

namespace {

class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A wx assertion would open a modal box and stall the run: fail instead.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line) << "wx assertion in " << func << ": " << cond << " " << msg;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // A dying child re-runs this binary rather than forking a GTK process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    wxSetAssertHandler(failOnAssert);
    initEditorResources();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
