#include "playback.h"

int playbackIntervalMs(int framesPerSecond)
{
    return 1000 / framesPerSecond;
}

void stepFrame(ModelStore& store, FrameVertexBuffer& frameVertices, FrameStep step)
{
    switch (step) {
    case FrameStep::Next:
        nextFrame(store);
        break;
    case FrameStep::Previous:
        previousFrame(store);
        break;
    case FrameStep::First:
        firstFrame(store);
        break;
    }
    buildFrameVertices(store, frameVertices);
}
