#pragma once
// Loads every XRC resource of the editor (the shell's and the view's); once
// at start-up, before any window exists.
void initEditorResources();
