#pragma once
// The size of the current GL context's drawable as the window system has it,
// which is what the picture is made in. The toolkit tells a new size at
// once; the X server gets it later, on a loaded machine much later.

// False where it cannot be told (no GLX context current, Windows).
bool currentDrawableSize(int& width, int& height);
