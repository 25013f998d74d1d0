#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/output/pdf_syntax.h"
#include "host/page/sheet.h"

namespace selvane::standin::pdf {

/// The bitmaps of a document as image objects, each written once however many sheets show it, and each deflated
/// once however many documents of the run show it.
class ImageSet {
public:
    /// Writes the bitmap's object into `out` the first time that it is shown.
    int objectOf(const std::shared_ptr<const Bitmap>& bitmap, std::string& out, Objects& objects);
    /// The number of the bitmap's object, reserved the first time that it is shown, when the bitmap is added to
    /// `unwritten`: `write` must write it before the table.
    int numberOf(const std::shared_ptr<const Bitmap>& bitmap, Objects& objects,
                 std::vector<std::shared_ptr<const Bitmap>>& unwritten);
    void write(const std::shared_ptr<const Bitmap>& bitmap, std::string& out, Objects& objects) const;
    /// Bitmaps that only we still hold cannot come again.
    void forgetUnused();
    /// How many times this set has deflated pixels.
    int compressions() const { return compressions_; }

private:
    std::shared_ptr<const EncodedImage> encode(const Bitmap& bitmap);
    std::string deflatedOnce(std::string& samples);

    struct Numbers {
        int image = 0;
        int mask = 0;
    };

    std::map<std::shared_ptr<const Bitmap>, Numbers> written_;
    std::string colours_;
    std::string alpha_;
    Deflater deflater_{Deflater::imageLevel};
    int compressions_ = 0;
};

}  // namespace selvane::standin::pdf
