#pragma once
// Matching the faces of two held models in one frame of both.

#include "editor_ui.h"
#include "face_matching.h"
#include "model_store.h"

#include <optional>
#include <string>

// Reads the pair of the file at path as a reference: read-only, every frame
// held. False when either file could not be opened or the data file was not
// read whole; each failure is told, by the load, through errors' error box alone.
bool openReferencePair(ModelStore& reference, EditorUi& errors, const std::string& path);

// Target's faces found on reference's, comparing frame `frame` of each;
// none when either does not hold that frame.
std::optional<MirroredMatching> matchModels(const ModelStore& target, const ModelStore& reference, std::size_t frame,
                                            MirrorChoice choice);
