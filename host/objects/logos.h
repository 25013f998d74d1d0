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

/// A logo keeps its proportions. Its file is read once, at the first use, even when both logos are the same file.
class Logos : public WyborLoga {
public:
    Logos(PrinterLibrary& printer, LogoFiles files) : printer_(printer), files_(std::move(files)) {}

    Size drukujRozmiar(Surface& surface, Point corner, Size box, Logo logo = Logo::Top) override;
    void drukuj(Surface& surface, Point corner, Size box, Logo logo = Logo::Top) override;

private:
    /// Null for no logo.
    std::shared_ptr<const Bitmap> bitmap(Logo logo);
    std::shared_ptr<const Bitmap> decoded(const std::filesystem::path& file);

    PrinterLibrary& printer_;
    LogoFiles files_;
    /// By the path as given, and by the canonical one.
    std::map<std::filesystem::path, std::shared_ptr<const Bitmap>> decoded_;
};

}  // namespace selvane::standin
