#pragma once
// Where Frame Model puts the camera so that the model's box fills the
// picture, without turning it, and the view a new model opens in.

#include "model_store.h"
#include "sequence_steps.h"
#include "view_state.h"

#include <optional>

struct ModelBox {
    Vec3f min;
    Vec3f max;
};

// The box around every vertex of the frames held in the range, as the view
// draws them (an unmirrored mesh mirrored in x); none without a vertex.
std::optional<ModelBox> modelBox(const ModelStore& store, FrameRange frames);

// What the view shows: the chosen sequence's frames, so a framed model stays
// in the picture while it plays; the frame on show for every frame.
FrameRange shownFrames(const ModelStore& store, const MeshSequence* sequence);

// Half the side of the reference cube drawn about the origin: the power of
// two nearest above half the framed scene's size, so it reads as a scale.
float referenceHalfSide(float sceneSize);

// The angles a new model opens with: seen from the front and one side, a
// little from above, the model's z up.
void threeQuarterView(ViewState& state);

// Moves cameraX, cameraY and cameraZ so the box, turned by the state's angles,
// is centred and its farthest-reaching corner touches the edge of a view of
// this aspect (width / height), with a small margin. The angles stay; the
// box's middle becomes the point drags turn about, its size the scene's.
void frameBox(ViewState& state, const ModelBox& box, double aspect);
