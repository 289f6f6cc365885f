#pragma once
// What a user does to the editor, fired at the real windows: mouse events on
// the face list and the view's canvas, menu commands, and the controls of the
// modal F/X and speed dialogs while they are up.

#include <random>
#include <string>

class CMainDialog;

using Random = std::mt19937;

enum class Modifier { None, Ctrl, Shift };

// A left click on a row of the face list (scrolled into view first).
void clickListRow(CMainDialog& main, long row, Modifier modifier);
// Up or Down pressed in the face list.
void pressListArrow(CMainDialog& main, bool down, Modifier modifier);

// Client coordinates of the view's canvas: origin top left, y down.
void clickView(CMainDialog& main, int x, int y, Modifier modifier);
void bandInView(CMainDialog& main, int x1, int y1, int x2, int y2, Modifier modifier);
// A right drag: turns the model, or with both buttons moves the camera.
void dragRightInView(CMainDialog& main, int x1, int y1, int x2, int y2, bool leftToo);

// The F/X answers a run of the dialog gave.
struct FxAnswers {
    bool shown = false;
    bool accepted = false;
};
// Presses Edit (the button or Enter) with faces selected, and in the F/X
// dialog picks a random style, flips random flags, steps the material and
// ends with OK or Cancel.
FxAnswers editWithRandomAnswers(CMainDialog& main, Random& random, bool byEnter);

struct SpeedAnswers {
    bool shown = false;
    bool accepted = false;
    int position = 0; // where the arrows left the up-down
};
// Animation > Speed: steps the up-down to a random rate, then OK or Cancel.
SpeedAnswers changeSpeed(CMainDialog& main, Random& random);

// A command from the main window's or the view window's menu.
void mainMenu(CMainDialog& main, int id);
void viewMenu(CMainDialog& main, int id);

std::string modifierName(Modifier modifier);
