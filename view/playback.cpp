/*
 * Turns rates into timer intervals, reads a sequence's rate text, and moves the shown frame one
 * step within a sequence.
 */
#include "playback.h"

#include "package_choice.h"

#include <algorithm>
#include <cctype>
#include <cmath>

int playbackIntervalMs(int framesPerSecond)
{
    // Whole milliseconds: 60 frames a second gives 16, 30 gives 33. A rate of 0 would divide by
    // zero.
    return 1000 / framesPerSecond;
}

int sequenceFramesPerSecond(const MeshSequence& sequence)
{
    const std::string& text = sequence.rate;
    std::size_t i = 0;
    double value = 0.0;
    bool digits = false;
    // The cap keeps a long row of digits within what lround can return.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, digits = true)
        value = std::min(value * 10.0 + (text[i] - '0'), 1e9);
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, digits = true) {
            value += (text[i] - '0') * scale;
            scale /= 10.0;
        }
    }
    // Text left over, such as a sign or a space, voids the whole rate.
    if (!digits || i != text.size())
        return 0;
    // "12.5" becomes 13, "0" is raised to 1 and "100" is lowered to 60.
    const long rounded = std::lround(value);
    return static_cast<int>(std::clamp<long>(rounded, kMinFramesPerSecond, kMaxFramesPerSecond));
}

void stepFrame(ModelStore& store, FrameVertexBuffer& frameVertices, FrameStep step, const MeshSequence* sequence)
{
    switch (step) {
    case FrameStep::Next:
        nextFrameIn(store, sequence);
        break;
    case FrameStep::Previous:
        previousFrameIn(store, sequence);
        break;
    case FrameStep::First:
        firstFrameIn(store, sequence);
        break;
    }
    // Comes after the step, so that the vertices are built from the new frame.
    buildShownFrame(store, frameVertices);
}
