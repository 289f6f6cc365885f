#pragma once
// The package's skins as textures of the view's GL context, one per
// material number that has a skin file that loads.

#include "package_script.h"

#include <array>
#include <cstdint>

constexpr int kMaterialNumbers = 256;

// What the skins of one model may take of GL's memory together; a skin past
// it is drawn smaller.
constexpr std::uint64_t kSkinTextureBudget = std::uint64_t{256} << 20;

class SkinTextures {
public:
    // Replaces the textures with the package's skins; the context is current.
    void load(const PackageInfo& package);
    // Deletes the textures; the context is current.
    void clear();
    // The textures went with their context: only the names are dropped.
    void forget();
    // The GL texture name; 0 when the material has no skin that loaded.
    // masked: the copy for masked faces, whose see-through texels are black
    // as well, so filtering blends no index-0 colour into the edges of the
    // holes (the same texture when the skin has no see-through texel).
    unsigned int textureFor(int material, bool masked = false) const
    {
        const std::size_t slot = static_cast<std::size_t>(material & 0xFF);
        return masked && maskedTextures_[slot] != 0 ? maskedTextures_[slot] : textures_[slot];
    }

private:
    // GL names, held without the GL headers so windows that own one need none.
    std::array<unsigned int, kMaterialNumbers> textures_{};
    std::array<unsigned int, kMaterialNumbers> maskedTextures_{};
};
