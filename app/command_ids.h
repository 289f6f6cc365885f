#pragma once
// Command and control ids of the main window and its dialogs. wx menu ids
// must stay below 32767, so the menu commands take the stock ids, or a block
// of our own beside the view's; control ids keep their template numbers.

#include <wx/defs.h>

enum MainCommandId : int {
    ID_FILE_OPEN = wxID_OPEN,
    ID_FILE_SAVE = wxID_SAVE,
    ID_FILE_SAVEAS = wxID_SAVEAS,
    ID_FILE_EXIT = wxID_EXIT,
    ID_EDIT_UNDO = wxID_UNDO,
    ID_EDIT_REDO = wxID_REDO,
    ID_EDIT_SELECT_ALL = wxID_SELECTALL,
    ID_HELP_CONTENTS = wxID_HELP_CONTENTS,
    ID_HELP_ABOUT = wxID_ABOUT,
    // Our own block, beside the view's.
    ID_MODEL_CHECK = 21400,
    ID_EDIT_COPY_ATTRIBUTES = 21490,
    ID_FILE_RECENT = 21500,
    ID_FILE_OPEN_PACKAGE = 21499,
    // The recent pairs, newest first, from here on.
    ID_FILE_RECENT_FIRST = 21501,
    ID_EDIT_SELECT_BY = 21520,
    ID_EDIT_SELECT_SAME_MATERIAL = 21521,
    ID_EDIT_INVERT_SELECTION = 21522,
};

enum ShellControlId : int {
    IDC_POLY_COUNT = 1001,
    IDC_VERTEX_COUNT = 1002,
    IDC_FACE_LIST = 1004,
    IDC_TYPE_NORMAL = 1005,
    IDC_TYPE_TWOSIDED = 1006,
    IDC_TYPE_TRANSLUCENT = 1007,
    IDC_TYPE_MASKED = 1008,
    IDC_TYPE_MODULATED = 1009,
    IDC_TYPE_WEAPON = 1010,
    IDC_FX_UNLIT = 1011,
    IDC_FX_FLAT = 1012,
    IDC_FX_ENVMAP = 1013,
    IDC_FX_NOSMOOTH = 1014,
    IDC_EDIT_FACES = 1017,
    IDC_WEB_BUTTON = 1020,
    IDC_MATERIAL_SPIN = 1024,
    IDC_MATERIAL_EDIT = 1025,
    // The Select Faces dialog.
    IDC_SELECT_KIND = 1031,
    IDC_SELECT_MATERIAL = 1032,
    IDC_SELECT_STYLE = 1033,
    IDC_SELECT_FLAG = 1034,
    IDC_SELECT_ADD = 1035,
};

// Makes the XRC names of these ids stand for the values above; must run
// before any resource is loaded.
void registerShellIds();
