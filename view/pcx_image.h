#pragma once
// PCX skins, decoded here rather than by the toolkit: its reader trusts the
// header's line length and loses its place when a run goes on past the end
// of a line, as some writers let it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

constexpr std::size_t kPcxHeaderBytes = 128;
constexpr std::size_t kPcxPaletteBytes = 1 + 768; // a 0x0C marker, then 256 RGB triples

struct PcxLayout {
    int width = 0;
    int height = 0;
    int planes = 0;             // 1: palette indices; 3: red, green and blue lines
    std::size_t lineBytes = 0;  // of each plane, padding included
};

// The layout a PCX header declares, when it is one this reader decodes:
// run-length coded, 8 bits a plane, one plane (with the palette at the end)
// or three; each side from 1 to kMaxSkinSide; each plane's line at least as
// long as the width and at most twice it. head holds the file's first
// bytes, size of them.
std::optional<PcxLayout> pcxLayout(const std::uint8_t* head, std::size_t size);

struct PcxImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;     // 3 bytes a pixel, rows from the top
    std::vector<std::uint8_t> indices; // 1 byte a pixel; one-plane images only
};

// The whole file decoded; none when its layout is not one of the above or
// its pixels or palette are cut short.
std::optional<PcxImage> decodePcx(const std::vector<std::uint8_t>& file);
