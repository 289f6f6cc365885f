#include "editor_app.h"

wxIMPLEMENT_APP(CEditorApp);
