#include "material_pass.h"

#include "gl_headers.h"
#include "material_colours.h"
#include "scene_buffers.h"

#include <algorithm>

namespace {

// How a face's pixels meet what is behind them, in drawing order: the opaque
// kinds first, so the blended ones land on them.
enum Kind { Opaque, Masked, Translucent, Modulated, kKinds };

constexpr std::uint8_t kStyleTwoSided = 1;
constexpr std::uint8_t kStyleTranslucent = 2;
constexpr std::uint8_t kStyleMasked = 3;
constexpr std::uint8_t kStyleModulated = 4;
constexpr std::uint8_t kStyleWeapon = 8;

constexpr GLfloat kWeaponOutline[] = {1.0f, 0.85f, 0.0f};
constexpr GLfloat kWhite[] = {1.0f, 1.0f, 1.0f};
// Texture coordinates: 0 ... 255 across the skin.
constexpr float kSkinUnits = 256.0f;
// A masked skin's see-through pixels have alpha 0, the others 1.
constexpr GLfloat kMaskThreshold = 0.5f;

std::size_t bucketOf(int kind, bool twoSided, bool unlit, int material)
{
    return static_cast<std::size_t>((((kind * 2) + (twoSided ? 1 : 0)) * 2 + (unlit ? 1 : 0)) * kMaterialNumbers +
                                    material);
}

// The named two-sided styles, and everything else drawn like Normal.
int kindOf(std::uint8_t style, bool& twoSided)
{
    twoSided = style >= kStyleTwoSided && style <= kStyleModulated;
    switch (style) {
    case kStyleTranslucent: return Translucent;
    case kStyleMasked: return Masked;
    case kStyleModulated: return Modulated;
    default: return Opaque;
    }
}

void pushFace(std::vector<std::uint32_t>& into, std::size_t face)
{
    const auto first = static_cast<std::uint32_t>(3 * face);
    into.insert(into.end(), {first, first + 1, first + 2});
}

void setKindState(int kind)
{
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    switch (kind) {
    case Masked:
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, kMaskThreshold);
        break;
    case Translucent:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glDepthMask(GL_FALSE); // what lies behind still shows through later faces
        break;
    case Modulated:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glDepthMask(GL_FALSE);
        break;
    default:
        break;
    }
}

void drawIndices(GLenum mode, const std::vector<std::uint32_t>& indices)
{
    glDrawElements(mode, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
}

} // namespace

void MaterialPass::sortFaces(std::size_t faces, const MaterialScene& scene, bool textured)
{
    buckets_.resize(bucketOf(kKinds, false, false, 0));
    for (std::vector<std::uint32_t>& bucket : buckets_)
        bucket.clear();
    selected_.clear();
    weaponEdges_.clear();
    if (textured)
        texCoords_.resize(faces * 6);
    for (std::size_t face = 0; face < faces; ++face) {
        const MeshTriangle& triangle = scene.triangles[face];
        if (textured) {
            for (int corner = 0; corner < 3; ++corner) {
                float* st = &texCoords_[6 * face + 2 * static_cast<std::size_t>(corner)];
                st[0] = static_cast<float>(triangle.u(corner)) / kSkinUnits;
                st[1] = static_cast<float>(triangle.v(corner)) / kSkinUnits; // rows go down the skin, as uploaded
            }
        }
        if (scene.highlights.contains(face)) {
            pushFace(selected_, face);
            continue;
        }
        const std::uint8_t style = triangle.polyType() & kStyleMask;
        if (style == kStyleWeapon) {
            const auto a = static_cast<std::uint32_t>(3 * face);
            weaponEdges_.insert(weaponEdges_.end(), {a, a + 1, a + 1, a + 2, a + 2, a});
            continue;
        }
        // Flat colours show which faces share a material: none blends or hides.
        bool twoSided = true;
        const int kind = textured ? kindOf(style, twoSided) : Opaque;
        const bool unlit = (triangle.polyType() & kFlagUnlit) != 0;
        pushFace(buckets_[bucketOf(kind, twoSided, unlit, triangle.materialIndex())], face);
    }
}

void MaterialPass::drawBuckets(int kind, const MaterialScene& scene, bool textured)
{
    setKindState(kind);
    for (const bool twoSided : {false, true}) {
        if (twoSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        for (const bool unlit : {false, true}) {
            if (unlit)
                glDisable(GL_LIGHTING);
            else
                glEnable(GL_LIGHTING);
            for (int material = 0; material < kMaterialNumbers; ++material) {
                const std::vector<std::uint32_t>& faces = buckets_[bucketOf(kind, twoSided, unlit, material)];
                if (faces.empty())
                    continue;
                const GLuint texture = textured ? scene.skins.textureFor(material, kind == Masked) : 0;
                if (texture != 0) {
                    glEnable(GL_TEXTURE_2D);
                    glBindTexture(GL_TEXTURE_2D, texture);
                    glColor3fv(kWhite); // the skin's own colours, lit or not
                } else {
                    glDisable(GL_TEXTURE_2D);
                    glColor3fv(materialColour(material).data());
                }
                drawIndices(GL_TRIANGLES, faces);
            }
        }
    }
}

void MaterialPass::draw(const float* normals, std::size_t faces, const MaterialScene& scene, bool textured)
{
    faces = std::min(faces, scene.triangles.size());
    sortFaces(faces, scene, textured);

    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, normals);
    if (textured) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords_.data());
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    glEnable(GL_DEPTH_TEST);
    // The game shows the side from which a face's corners A, B, C run
    // counter-clockwise in its own coordinates; the view's x is mirrored, so
    // here that side is the clockwise one. An unmirrored mesh is mirrored once
    // more, and its side is the counter-clockwise one again.
    glFrontFace(scene.windReversed ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
    for (int kind = Opaque; kind < kKinds; ++kind)
        drawBuckets(kind, scene, textured);
    setKindState(Opaque);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_CULL_FACE);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);

    // The weapon triangle is a marker, not a surface: an outline that
    // nothing hides.
    glDisable(GL_LIGHTING);
    if (!weaponEdges_.empty()) {
        glDisable(GL_DEPTH_TEST);
        glColor3fv(kWeaponOutline);
        drawIndices(GL_LINES, weaponEdges_);
        glEnable(GL_DEPTH_TEST);
    }
    // Selected faces last, unlit and from both sides, so neither the light
    // nor a blended face in front dims or tints their red.
    if (!selected_.empty()) {
        glColor3fv(solidColourOf(true).rgb);
        drawIndices(GL_TRIANGLES, selected_);
    }
    glEnable(GL_LIGHTING);
    glDisableClientState(GL_NORMAL_ARRAY);
}
