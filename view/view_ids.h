#pragma once
// Command, control and timer ids of the view window and its speed dialog.
// wx ids must stay below 32767, so the menu commands live in a block of our own.

enum ViewCommandId : int {
    ID_DISPLAY_WIREFRAME = 20008,
    ID_DISPLAY_SOLID = 20009,
    ID_DISPLAY_ANTIALIAS = 20010,
    ID_ANIM_PLAY = 20011,
    ID_ANIM_PAUSE = 20012,
    ID_ANIM_STOP = 20013,
    ID_ANIM_FORWARD = 20014,
    ID_ANIM_BACK = 20015,
    ID_ANIM_SPEED = 20016,
    ID_DISPLAY_BBOX = 20017,
    ID_DISPLAY_FRAME_MODEL = 20018,
    ID_DISPLAY_RESET_VIEW = 20019,
    ID_ANIM_SEQUENCE = 20020,
    ID_ANIM_SEQUENCE_ALL = 20021,
    ID_DISPLAY_TEXTURED = 20022,
    ID_DISPLAY_COLOUR_BY_MATERIAL = 20023,
    ID_ANIM_MESH = 20024,
    ID_ANIM_PLAY_PAUSE = 20025,
    // The meshes the package imports the pair as, the default first, from here on.
    ID_ANIM_MESH_FIRST = 20050,
    // The script's sequences, in script order, from here on.
    ID_ANIM_SEQUENCE_FIRST = 20100,
};

enum SpeedControlId : int {
    IDC_FPS_EDIT = 1029,
    IDC_FPS_SPIN = 1030,
};

// The Sequence menu lists at most this many of a script's sequences.
constexpr int kMaxSequenceItems = 1000;
// The Mesh menu lists every mesh of the pair, at most this many.
constexpr int kMaxMeshItems = 32;

constexpr int PLAYBACK_TIMER_ID = 1;
