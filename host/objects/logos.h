#pragma once

#include <filesystem>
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

/// A logo keeps its proportions. Its file is read once, at the first use.
class Logos : public WyborLoga {
public:
    Logos(PrinterLibrary& printer, LogoFiles files) : printer_(printer), files_(std::move(files)) {}

    Size drukujRozmiar(Surface& surface, Point corner, Size box, Logo logo = Logo::Top) override;
    void drukuj(Surface& surface, Point corner, Size box, Logo logo = Logo::Top) override;

private:
    const std::shared_ptr<const Bitmap>& bitmap(Logo logo);

    PrinterLibrary& printer_;
    LogoFiles files_;
    std::shared_ptr<const Bitmap> top_;
    std::shared_ptr<const Bitmap> bottom_;
};

}  // namespace selvane::standin
