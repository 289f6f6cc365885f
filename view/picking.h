#pragma once
// The pick region of a click or a band, and how GL's hit records become
// changes of the face list's selection.

#include "view_owner.h"
#include "view_state.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One name on the stack while faces are drawn: count, min depth, max depth, name.
constexpr std::size_t kWordsPerHit = 4;
constexpr int kClickPickSize = 3;

// Centre in GL window coordinates (y up) and size in pixels, for gluPickMatrix.
struct PickRegion {
    double centreX = 0.0;
    double centreY = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// A band of zero width or height counts as one pixel, so it never becomes the
// whole view.
PickRegion pickRegion(const ViewState& state, ViewPoint release, int viewportHeight);

// The record with the smallest minimum depth; the first one wins a tie.
std::uint32_t nearestHitName(const std::vector<std::uint32_t>& records, int hits);

// hits as glRenderMode returned it. A click: Ctrl adds, else Shift removes,
// else the face alone; the list is scrolled to it. A band: Ctrl adds, Shift
// removes, both (or neither) replace.
void applyHits(const std::vector<std::uint32_t>& records, int hits, const ViewState& state, ViewOwner& owner);
