#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "host/page/sheet.h"
#include "platform/morvik.h"

namespace selvane::standin {

class PrinterLibrary;

/// PNG files; an empty path stands for no logo.
struct LogoFiles {
    std::filesystem::path top;
    std::filesystem::path bottom;
};

/// A logo keeps its proportions. Its file is read once, at the first use, even when both logos are the same file;
/// its pixels are decoded at most once, and only for a writer that cannot take the file's own rows.
class Logos : public WyborLoga {
public:
    Logos(PrinterLibrary& printer, LogoFiles files) : printer_(printer), files_(std::move(files)) {}

    Size drukujRozmiar(Surface& surface, Point corner, Size box, Logo logo = Logo::Top) override;
    void drukuj(Surface& surface, Point corner, Size box, Logo logo = Logo::Top) override;

    /// How many times a file's pixels were decoded: a PDF of a plain RGB or grey PNG needs none.
    int decodes() const { return *decodes_; }

private:
    /// Null for no logo.
    std::shared_ptr<const Bitmap> bitmap(Logo logo);
    std::shared_ptr<const Bitmap> decoded(const std::filesystem::path& file);

    PrinterLibrary& printer_;
    LogoFiles files_;
    /// By the path as given, and by the canonical one.
    std::map<std::filesystem::path, std::shared_ptr<const Bitmap>> decoded_;
    /// Shared with the bitmaps, which may be decoded after we are gone.
    std::shared_ptr<int> decodes_ = std::make_shared<int>(0);
};

}  // namespace selvane::standin
