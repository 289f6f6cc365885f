#include "skin_textures.h"

#include "gl_headers.h"
#include "skin_image.h"

#include <algorithm>

static_assert(sizeof(GLuint) == sizeof(unsigned int), "texture names are held as unsigned int");

namespace {

GLuint uploadTexture(const SkinImage& skin)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Models are mostly small in the view: smaller copies keep a far skin from shimmering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, skin.width, skin.height, GL_RGBA, GL_UNSIGNED_BYTE, skin.rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

// The skin with its see-through texels transparent black; none when it has none.
std::optional<SkinImage> maskedCopy(const SkinImage& skin)
{
    SkinImage masked = skin;
    bool any = false;
    for (std::size_t texel = 0; texel + 3 < masked.rgba.size(); texel += 4) {
        if (masked.rgba[texel + 3] != 0)
            continue;
        any = true;
        masked.rgba[texel] = masked.rgba[texel + 1] = masked.rgba[texel + 2] = 0;
    }
    if (!any)
        return std::nullopt;
    return masked;
}

} // namespace

void SkinTextures::load(const PackageInfo& package)
{
    clear();
    GLint glMaxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &glMaxSide);
    const int maxSide = std::clamp<GLint>(glMaxSide, 64, kMaxSkinSide);
    std::uint64_t budget = kSkinTextureBudget;
    for (const MaterialSkin& slot : package.skins) {
        if (slot.path.empty() || slot.material < 0 || slot.material >= kMaterialNumbers)
            continue;
        const std::optional<SkinFile> file = readSkinFile(slot.path);
        if (!file)
            continue;
        // Past the budget a skin is drawn smaller, decoded at its own size all the same.
        const int side = sideWithinBudget(file->header.width, file->header.height, maxSide, budget);
        if (side == 0)
            continue;
        if (const std::optional<SkinImage> skin = decodeSkinImage(*file, side)) {
            budget -= textureBytes({skin->width, skin->height});
            textures_[static_cast<std::size_t>(slot.material)] = uploadTexture(*skin);
            // The masked copy within what is left; past it masked faces take the plain one.
            const std::optional<SkinImage> masked = maskedCopy(*skin);
            if (masked && textureBytes({skin->width, skin->height}) <= budget) {
                budget -= textureBytes({skin->width, skin->height});
                maskedTextures_[static_cast<std::size_t>(slot.material)] = uploadTexture(*masked);
            }
        }
    }
}

void SkinTextures::clear()
{
    for (auto* names : {&textures_, &maskedTextures_}) {
        for (unsigned int& name : *names) {
            if (name != 0)
                glDeleteTextures(1, &name);
            name = 0;
        }
    }
}

void SkinTextures::forget()
{
    textures_.fill(0);
    maskedTextures_.fill(0);
}
