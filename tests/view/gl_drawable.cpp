/*
 * Reads the current drawable's size from GLX; the Windows branch always answers false.
 */
#include "gl_drawable.h"

#ifdef _WIN32

bool currentDrawableSize(int&, int&)
{
    return false;
}

#else

#include <GL/glx.h>

bool currentDrawableSize(int& width, int& height)
{
    Display* const display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    // With no GLX context current, both outputs keep the values the caller gave them.
    if (!display || !drawable)
        return false;
    unsigned w = 0, h = 0;
    glXQueryDrawable(display, drawable, GLX_WIDTH, &w);
    glXQueryDrawable(display, drawable, GLX_HEIGHT, &h);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

#endif
