/*
 * Encodes a text with libqrencode and copies the modules into the middle of a white square bitmap,
 * the dark ones in black.
 */
#include "host/printer/qr_code.h"

#include <qrencode.h>

#include "platform/error.h"

namespace selvane::standin::lumbrant {
namespace {

constexpr std::size_t quietZone = 4;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t black = 0xFF000000;
// Zero lets libqrencode pick the smallest version that holds the payload.
constexpr int smallestVersion = 0;

}  // namespace

Bitmap qrCode(const Text& payload) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(payload.utf8().c_str(), smallestVersion, QR_ECLEVEL_M), QRcode_free);
    if (!code) throw Error("QRCODE_PRINT: no QR code holds these " + std::to_string(payload.size()) + " characters");

    const auto modules = static_cast<std::size_t>(code->width);
    // The border lies on both sides: 21 modules give 21 + 2 * 4 = 29 pixels.
    const std::size_t side = modules + 2 * quietZone;
    std::vector<std::uint32_t> pixels(side * side, white);
    for (std::size_t row = 0; row < modules; ++row) {
        for (std::size_t column = 0; column < modules; ++column) {
            // Only the lowest bit is the module's colour; the others tell what the module is for.
            const bool dark = (code->data[row * modules + column] & 1) != 0;
            if (dark) pixels[(row + quietZone) * side + column + quietZone] = black;
        }
    }
    const int size = static_cast<int>(side);
    return {.width = size, .height = size, .pixels = std::move(pixels), .smooth = false};
}

}  // namespace selvane::standin::lumbrant
