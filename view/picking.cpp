/*
 * Turns a mouse release into a region to pick in, and the resulting hit records into calls on the
 * owner's face list. The band flag chooses the path in both steps: a click acts on the nearest
 * face alone, a band on each face hit. Records are read at a fixed stride, which holds only while
 * each carries exactly one name.
 */
#include "picking.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t kMinDepthWord = 1;
constexpr std::size_t kNameWord = 3;

int hitFace(const std::vector<std::uint32_t>& records, int hit)
{
    return static_cast<int>(records[static_cast<std::size_t>(hit) * kWordsPerHit + kNameWord]);
}

} // namespace

PickRegion pickRegion(const ViewState& state, ViewPoint release, int viewportHeight)
{
    PickRegion region;
    // lastMouse is the band's starting corner, and the release may lie on any side of it. From
    // (10, 20) to (30, 60) in a viewport 100 high, the centre is (20, 60) and the size 20 by 40.
    if (state.bandActive) {
        const int dx = release.x - state.lastMouse.x;
        const int dy = release.y - state.lastMouse.y;
        region.centreX = state.lastMouse.x + dx / 2;
        region.centreY = viewportHeight - (state.lastMouse.y + dy / 2);
        region.width = std::max(std::abs(dx), 1);
        region.height = std::max(std::abs(dy), 1);
    } else {
        region.centreX = release.x;
        region.centreY = viewportHeight - release.y;
        region.width = kClickPickSize;
        region.height = kClickPickSize;
    }
    return region;
}

// Needs at least one hit, as record 0 is read unconditionally; applyHits returns earlier when
// there is none.
std::uint32_t nearestHitName(const std::vector<std::uint32_t>& records, int hits)
{
    int nearest = 0;
    for (int hit = 1; hit < hits; ++hit) {
        if (records[static_cast<std::size_t>(hit) * kWordsPerHit + kMinDepthWord] <
            records[static_cast<std::size_t>(nearest) * kWordsPerHit + kMinDepthWord])
            nearest = hit;
    }
    return records[static_cast<std::size_t>(nearest) * kWordsPerHit + kNameWord];
}

void applyHits(const std::vector<std::uint32_t>& records, int hits, const ViewState& state, ViewOwner& owner)
{
    // A negative count, glRenderMode's sign of an overflowed buffer, is handled like a miss. The
    // modifier keys make no difference here.
    if (hits <= 0) {
        owner.ClearFaceSelection();
        return;
    }
    if (!state.bandActive) {
        const int nearest = static_cast<int>(nearestHitName(records, hits));
        if (state.ctrlDown)
            owner.SelectFace(nearest);
        else if (state.shiftDown)
            owner.DeselectFace(nearest);
        else
            owner.SelectOnlyFace(nearest);
        owner.EnsureFaceVisible(nearest);
        return;
    }
    if (state.ctrlDown && !state.shiftDown) {
        for (int hit = 0; hit < hits; ++hit)
            owner.SelectFace(hitFace(records, hit));
    } else if (state.shiftDown && !state.ctrlDown) {
        for (int hit = 0; hit < hits; ++hit)
            owner.DeselectFace(hitFace(records, hit));
    } else {
        // The first face replaces the old selection; the loop then adds the others to it.
        owner.SelectOnlyFace(hitFace(records, 0));
        for (int hit = 0; hit < hits; ++hit)
            owner.SelectFace(hitFace(records, hit));
    }
}
