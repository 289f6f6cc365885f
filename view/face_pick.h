#pragma once
// Picking without the renderer: every face of the frame on show is tested
// against the pick region through the matrices the view draws with, and the
// faces it touches come back as the hit records GL's selection mode writes.

#include "frame_geometry.h"
#include "picking.h"
#include "view_state.h"

#include <cstdint>
#include <vector>

// One record per face the region touches, in face order (count 1, minimum
// and maximum window depth scaled to 32 bits, the face), and returns their
// number. Hidden faces count too: there is no depth test.
int pickFacesInRegion(const FrameVertexBuffer& vertices, const ViewState& state, const PickRegion& region, int width,
                      int height, std::vector<std::uint32_t>& records);
