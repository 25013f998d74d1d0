#include "host/output/pdf_images.h"

#include <algorithm>

#include "platform/error.h"

namespace selvane::standin::pdf {
namespace {

char channel(std::uint32_t pixel, int shift) {
    return static_cast<char>((pixel >> shift) & 0xFFU);
}

/// The pixels are premultiplied; an image and its soft mask are not.
char unmultiplied(std::uint32_t pixel, int shift) {
    const unsigned alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xFF) return channel(pixel, shift);
    const unsigned value = (pixel >> shift) & 0xFFU;
    return static_cast<char>(std::min(0xFFU, (value * 0xFFU + alpha / 2) / alpha));
}

void split(const Bitmap& bitmap, std::string& colours, std::string& alpha) {
    colours.clear();
    alpha.clear();
    for (const std::uint32_t pixel : bitmap.pixels) {
        for (const int shift : {16, 8, 0}) colours += unmultiplied(pixel, shift);
        alpha += channel(pixel, 24);
    }
    if (std::all_of(alpha.begin(), alpha.end(), [](char a) { return a == '\xFF'; })) alpha.clear();
}

std::string imageEntries(const Bitmap& bitmap, const char* colourSpace, int mask) {
    std::string entries = " /Type /XObject /Subtype /Image /Width ";
    appendInteger(entries, bitmap.width);
    entries += " /Height ";
    appendInteger(entries, bitmap.height);
    entries += " /ColorSpace /";
    entries += colourSpace;
    // Left alone, a viewer may blur the edges of a QR code's modules.
    entries += bitmap.smooth ? " /BitsPerComponent 8 /Interpolate true" : " /BitsPerComponent 8 /Interpolate false";
    if (mask != 0) {
        entries += " /SMask ";
        appendInteger(entries, mask);
        entries += " 0 R";
    }
    return entries;
}

}  // namespace

int ImageSet::objectOf(const std::shared_ptr<const Bitmap>& bitmap, std::string& out, Objects& objects) {
    int& image = written_[bitmap];
    if (image != 0) return image;
    if (std::ssize(bitmap->pixels) != std::ptrdiff_t{bitmap->width} * bitmap->height) {
        throw Error("cannot paint an image: its pixels do not match its size");
    }
    split(*bitmap, colours_, alpha_);
    const int mask = alpha_.empty() ? 0 : objects.reserve();
    if (mask != 0) objects.stream(out, mask, alpha_, imageEntries(*bitmap, "DeviceGray", 0));
    image = objects.reserve();
    objects.stream(out, image, colours_, imageEntries(*bitmap, "DeviceRGB", mask));
    return image;
}

void ImageSet::forgetUnused() {
    std::erase_if(written_, [](const auto& entry) { return entry.first.use_count() == 1; });
}

}  // namespace selvane::standin::pdf
