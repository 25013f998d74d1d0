#include "host/objects/logos.h"

#include <gmock/gmock.h>

#include "host/output/cairo_support.h"
#include "host/stand_in.h"
#include "support/process.h"
#include "support/trial.h"

namespace selvane::test {
namespace {

using standin::Logos;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LogosTest : public testing::Test {
protected:
    /// Black, 40 × 10, and without an alpha channel.
    LogosTest() {
        const standin::CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 10));
        cairo_surface_write_to_png(image.get(), png.c_str());
    }

    Surface& surface() { return *trial.host()[PrzestrzenDruku]; }

    TemporaryFolder folder;
    std::filesystem::path png = folder / "logo.png";
    Trial trial;
};

TEST_F(LogosTest, FitsALogoIntoItsBoxAndReadsItOnce) {
    Logos logos(trial.standIn().printerLibrary(), {.top = png});
    trial.draw([&] {
        EXPECT_EQ(logos.drukujRozmiar(surface(), {}, {1000, 50}), (Size{200, 50}));
        EXPECT_EQ(logos.drukujRozmiar(surface(), {}, {1000, 50}, Logo::Bottom), Size{});
        std::filesystem::remove(png);
        logos.drukuj(surface(), {100, 2000}, {400, 400});
        logos.drukuj(surface(), {100, 200}, {400, 400}, Logo::Bottom);
    });

    const Page page = trial.page();
    ASSERT_EQ(page.sheet().images.size(), 1U);
    EXPECT_EQ(page.sheet().images.front().paper, (Rect{100, 2300, 500, 2400}));
    EXPECT_THAT(page.sheet().images.front().bitmap->pixels, testing::Each(0xFF000000));
}

TEST_F(LogosTest, ReadsAFileThatIsBothLogosOnce) {
    const std::filesystem::path samePng = folder / "." / "logo.png";
    Logos logos(trial.standIn().printerLibrary(), {.top = png, .bottom = samePng});
    trial.draw([&] {
        logos.drukuj(surface(), {100, 2000}, {400, 400});
        logos.drukuj(surface(), {100, 200}, {400, 400}, Logo::Bottom);
    });

    const Page page = trial.page();
    ASSERT_EQ(page.sheet().images.size(), 2U);
    EXPECT_EQ(page.sheet().images[0].bitmap, page.sheet().images[1].bitmap);
}

TEST_F(LogosTest, NamesAFileThatCannotBeRead) {
    for (const auto& file : {folder / "missing.png", folder.write("cut.png", readFile(png).substr(0, 50)),
                             folder.write("text.png", "not a picture")}) {
        Logos logos(trial.standIn().printerLibrary(), {.top = file});
        const auto measure = [&] { trial.draw([&] { logos.drukujRozmiar(surface(), {}, {100, 100}); }); };
        EXPECT_THAT(measure, ThrowsMessage<Error>(HasSubstr(file.string())));
    }
}

}  // namespace
}  // namespace selvane::test
