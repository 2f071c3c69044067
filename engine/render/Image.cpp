/*
 * Holds RGBA pixels in one tightly packed buffer and converts them to and from PNG with libpng's
 * simplified interface. The constructor and the PNG reader get their size through resize(), which
 * keeps the buffer at exactly width * height * 4 bytes, or empty with both sides 0. The file
 * versions of load and save wrap the in-memory ones and pass their error text on.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/SafeFile.h"

namespace engine {

namespace {
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
// At the largest side a row is 65536 bytes and the whole image 1 GiB, so the int stride and the
// size_t products do not overflow.
bool validSize(int w, int h) { return w > 0 && h > 0 && w <= Image::kMaxSide && h <= Image::kMaxSide; }
}  // namespace

Image::Image(int width, int height, Rgba8 fill) { resize(width, height, fill); }

void Image::resize(int width, int height, Rgba8 fill) {
    if (!validSize(width, height)) {
        width_ = height_ = 0;
        pixels_.clear();
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * size_t(height) * 4, 0);
    // `this->` is needed because the parameter hides the method of the same name.
    this->fill(fill);
}

Rgba8 Image::pixel(int x, int y) const {
    if (!contains(x, y)) return {};
    const uint8_t* p = row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Rgba8 c) {
    if (!contains(x, y)) return;
    uint8_t* p = row(y) + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(Rgba8 c) {
    if (pixels_.empty()) return;
    // Four equal bytes, as in transparent black or opaque white, can be set in one memset; opaque
    // black (0, 0, 0, 255) takes the loop below.
    if (c.r == c.g && c.g == c.b && c.b == c.a) {
        std::memset(pixels_.data(), c.r, pixels_.size());
        return;
    }
    uint8_t px[4] = {c.r, c.g, c.b, c.a};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

// Looks at each fourth byte, the alpha, and stops at the first that is not 0. An empty image
// counts as blank.
bool Image::isBlank() const {
    for (size_t i = 3; i < pixels_.size(); i += 4)
        if (pixels_[i] != 0) return false;
    return true;
}

std::vector<uint8_t> Image::encodePng(std::string* error) const {
    if (empty()) {
        setError(error, "cannot encode an empty image as PNG");
        return {};
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(width_);
    img.height = png_uint_32(height_);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first pass writes nothing and only asks how much memory the PNG needs; the second fills
    // a buffer of that size.
    if (!png_image_write_get_memory_size(img, size, 0, pixels_.data(), stride(), nullptr)) {
        setError(error, std::string("PNG encoding failed: ") + img.message);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, pixels_.data(), stride(), nullptr)) {
        setError(error, std::string("PNG encoding failed: ") + img.message);
        return {};
    }
    // The write sets `size` to the bytes really used, so any unused tail is cut off.
    out.resize(size);
    return out;
}

bool Image::savePng(const std::filesystem::path& file, std::string* error) const {
    std::vector<uint8_t> bytes = encodePng(error);
    // Even the smallest PNG has bytes, so an empty result means failure, and encodePng() has
    // already filled the error.
    if (bytes.empty()) return false;
    // Written beside the target and renamed, so a failed write never leaves half a picture behind.
    return writeFileSafely(file, bytes, Replace::Allowed, 0644, error);
}

std::optional<Image> Image::loadPng(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        setError(error, "PNG data is empty");
        return std::nullopt;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        setError(error, std::string("not a readable PNG: ") + img.message);
        png_image_free(&img);
        return std::nullopt;
    }
    // The sides are unsigned 32-bit numbers from the file, so they are capped at 16385 before the
    // cast: 3000000000 would not fit an int, but becomes 16385 and is refused. This happens before
    // memory for the pixels is taken.
    if (!validSize(int(std::min<png_uint_32>(img.width, Image::kMaxSide + 1)),
                   int(std::min<png_uint_32>(img.height, Image::kMaxSide + 1)))) {
        setError(error, "PNG is too large (" + std::to_string(img.width) + "x" + std::to_string(img.height) + ")");
        png_image_free(&img);
        return std::nullopt;
    }
    // Set after the header is read, because that step stores the file's own format here; the new
    // value asks libpng to convert to RGBA.
    img.format = PNG_FORMAT_RGBA;
    Image out(int(img.width), int(img.height));
    if (!png_image_finish_read(&img, nullptr, out.data(), out.stride(), nullptr)) {
        setError(error, std::string("PNG decoding failed: ") + img.message);
        png_image_free(&img);
        return std::nullopt;
    }
    return out;
}

std::optional<Image> Image::loadPng(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + file.string());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The reason is caught in a local first, so that the file's name can be put before it.
    std::string why;
    auto img = loadPng(bytes, &why);
    if (!img) setError(error, file.string() + ": " + why);
    return img;
}

}  // namespace engine
