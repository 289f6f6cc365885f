#include "playback.h"

#include "package_choice.h"

int playbackIntervalMs(int framesPerSecond)
{
    return 1000 / framesPerSecond;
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
    buildShownFrame(store, frameVertices);
}
