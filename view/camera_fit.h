#pragma once
// Where Frame Model puts the camera so that the model's box fills the
// picture, without turning it.

#include "model_store.h"
#include "view_state.h"

#include <optional>

struct ModelBox {
    Vec3f min;
    Vec3f max;
};

// The box around every vertex of every frame held, so that a framed model
// stays in the picture while it plays; none without a vertex.
std::optional<ModelBox> modelBox(const ModelStore& store);

// Moves cameraX, cameraY and cameraZ so the box, turned by the state's angles,
// is centred and its farthest-reaching corner touches the edge of a view of
// this aspect (width / height), with a small margin. The angles stay.
void frameBox(ViewState& state, const ModelBox& box, double aspect);
