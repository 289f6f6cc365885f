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

} // namespace

void SkinTextures::load(const PackageInfo& package)
{
    clear();
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    for (const MaterialSkin& slot : package.skins) {
        if (slot.path.empty() || slot.material < 0 || slot.material >= kMaterialNumbers)
            continue;
        if (const std::optional<SkinImage> skin = loadSkinImage(slot.path, std::max<GLint>(maxSide, 64)))
            textures_[static_cast<std::size_t>(slot.material)] = uploadTexture(*skin);
    }
}

void SkinTextures::clear()
{
    for (unsigned int& name : textures_) {
        if (name != 0)
            glDeleteTextures(1, &name);
        name = 0;
    }
}

void SkinTextures::forget()
{
    textures_.fill(0);
}
