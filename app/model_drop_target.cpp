#include "model_drop_target.h"

#include "dropped_files.h"
#include "main_dialog.h"

#include <string>
#include <vector>

bool ModelDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    std::vector<std::string> paths;
    for (const wxString& name : names)
        paths.push_back(name.utf8_string());
    const std::optional<std::string> model = droppedModelFile(paths);
    if (!model)
        return false;
    // The program the files came from waits until the drop returns: the
    // question and the Open come after it.
    CMainDialog& main = main_;
    main.CallAfter([&main, path = *model] { main.OpenPickedFile(path); });
    return true;
}
