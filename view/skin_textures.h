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
    unsigned int textureFor(int material) const { return textures_[static_cast<std::size_t>(material & 0xFF)]; }

private:
    // GL names, held without the GL headers so windows that own one need none.
    std::array<unsigned int, kMaterialNumbers> textures_{};
};
