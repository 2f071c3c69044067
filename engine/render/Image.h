#pragma once
// An RGBA8 pixel buffer: rows top to bottom, no padding, 4 bytes a pixel in the order
// R, G, B, A (whatever the machine's byte order), straight (not premultiplied) alpha.
// The canvas draws into one; textures and glyphs are kept as ones; PNG in and out.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Image {
public:
    // Refuses (as a decoding error) anything larger, so a hostile file cannot ask for gigabytes.
    static constexpr int kMaxSide = 16384;

    Image() = default;
    // A width x height image filled with `fill`; a non-positive or too large side gives an empty image.
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Bytes per row (always width * 4).
    int stride() const { return width_ * 4; }

    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* row(int y) { return pixels_.data() + size_t(y) * size_t(stride()); }
    const uint8_t* row(int y) const { return pixels_.data() + size_t(y) * size_t(stride()); }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Outside the image: reads give transparent black, writes are ignored.
    Rgba8 pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba8 p);

    void fill(Rgba8 p);
    void clear() { fill({}); }
    // Drops the pixels and takes the new size (contents filled with `fill`).
    void resize(int width, int height, Rgba8 fill = {});

    // True when every pixel has alpha 0.
    bool isBlank() const;
    bool operator==(const Image&) const = default;

    // PNG out. On failure returns false / an empty vector and, if given, fills *error.
    bool savePng(const std::filesystem::path& file, std::string* error = nullptr) const;
    std::vector<uint8_t> encodePng(std::string* error = nullptr) const;
    // PNG in (any PNG colour type, converted to RGBA8). Empty on failure, with *error set.
    static std::optional<Image> loadPng(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Image> loadPng(const std::filesystem::path& file, std::string* error = nullptr);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
