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

/// Both are sized at once: grown a byte at a time, each would for a while take twice its room.
void split(const std::vector<std::uint32_t>& pixels, std::string& colours, std::string& alpha) {
    colours.resize(3 * pixels.size());
    alpha.resize(pixels.size());
    bool opaque = true;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t pixel = pixels[i];
        for (int at = 0; at < 3; ++at) colours[3 * i + at] = unmultiplied(pixel, 16 - 8 * at);
        alpha[i] = channel(pixel, 24);
        opaque = opaque && alpha[i] == '\xFF';
    }
    if (opaque) alpha.clear();
}

/// Room kept for the next image; what a large logo needed is given back.
void release(std::string& scratch) {
    constexpr std::size_t kept = std::size_t{1} << 20;
    if (scratch.capacity() > kept) std::string().swap(scratch);
}

/// Image data, deflated once for every document of the run.
struct PdfImage : EncodedImage {
    std::string colours;
    std::string alpha;  ///< Empty when the image is opaque.
    const char* colourSpace = "DeviceRGB";
    std::string decodeParms;  ///< For rows taken as a PNG file holds them.
};

void appendMask(std::string& entries, int mask) {
    entries += " /SMask ";
    appendInteger(entries, mask);
    entries += " 0 R";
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
    if (mask != 0) appendMask(entries, mask);
    return entries;
}

/// Predictor 15 says that each row starts with its own PNG filter byte.
std::string pngDecodeParms(const Bitmap& bitmap, int colours) {
    std::string parms = " /DecodeParms << /Predictor 15 /Colors ";
    appendInteger(parms, colours);
    parms += " /BitsPerComponent 8 /Columns ";
    appendInteger(parms, bitmap.width);
    parms += " >>";
    return parms;
}

/// The file's rows are a zlib stream already: neither decoded nor deflated again.
std::shared_ptr<const EncodedImage> storedRows(const Bitmap& bitmap) {
    auto image = std::make_shared<PdfImage>();
    image->colours = bitmap.rows->deflated;
    image->colourSpace = bitmap.rows->colours == 1 ? "DeviceGray" : "DeviceRGB";
    image->decodeParms = pngDecodeParms(bitmap, bitmap.rows->colours);
    return image;
}

const std::vector<std::uint32_t>& pixelsOf(const Bitmap& bitmap) {
    const std::vector<std::uint32_t>& pixels = bitmap.argb();
    if (std::ssize(pixels) != std::ptrdiff_t{bitmap.width} * bitmap.height) {
        throw Error("cannot paint an image: its pixels do not match its size");
    }
    return pixels;
}

}  // namespace

std::shared_ptr<const EncodedImage> ImageSet::encode(const Bitmap& bitmap) {
    if (bitmap.rows) return storedRows(bitmap);
    auto image = std::make_shared<PdfImage>();
    split(pixelsOf(bitmap), colours_, alpha_);
    image->colours = deflatedOnce(colours_);
    if (!alpha_.empty()) image->alpha = deflatedOnce(alpha_);
    release(alpha_);
    return image;
}

/// The scratch buffer `samples` deflated and let go of, where it grew large.
std::string ImageSet::deflatedOnce(std::string& samples) {
    ++compressions_;
    std::string deflated = deflater_.deflated(samples);
    release(samples);
    return deflated;
}

int ImageSet::objectOf(const std::shared_ptr<const Bitmap>& bitmap, std::string& out, Objects& objects) {
    std::vector<std::shared_ptr<const Bitmap>> unwritten;
    const int number = numberOf(bitmap, objects, unwritten);
    if (!unwritten.empty()) write(bitmap, out, objects);
    return number;
}

int ImageSet::numberOf(const std::shared_ptr<const Bitmap>& bitmap, Objects& objects,
                       std::vector<std::shared_ptr<const Bitmap>>& unwritten) {
    Numbers& numbers = written_[bitmap];
    if (numbers.image != 0) return numbers.image;
    if (!dynamic_cast<const PdfImage*>(bitmap->encoded.get())) bitmap->encoded = encode(*bitmap);
    const auto& image = static_cast<const PdfImage&>(*bitmap->encoded);
    numbers.mask = image.alpha.empty() ? 0 : objects.reserve();
    numbers.image = objects.reserve();
    unwritten.push_back(bitmap);
    return numbers.image;
}

void ImageSet::write(const std::shared_ptr<const Bitmap>& bitmap, std::string& out, Objects& objects) const {
    const Numbers& numbers = written_.at(bitmap);
    const auto& image = static_cast<const PdfImage&>(*bitmap->encoded);
    if (numbers.mask != 0) {
        objects.deflatedStream(out, numbers.mask, image.alpha, imageEntries(*bitmap, "DeviceGray", 0));
    }
    objects.deflatedStream(out, numbers.image, image.colours,
                           imageEntries(*bitmap, image.colourSpace, numbers.mask) + image.decodeParms);
}

void ImageSet::forgetUnused() {
    std::erase_if(written_, [](const auto& entry) { return entry.first.use_count() == 1; });
}

}  // namespace selvane::standin::pdf
