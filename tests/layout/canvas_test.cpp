#include <gmock/gmock.h>

#include "layout/canvas.h"
#include "layout/grid.h"
#include "support/trial.h"

namespace selvane {
namespace {

using test::Trial;
using testing::ElementsAre;

TEST(Canvas, DrawsOnWhatTheSurfaceVariableHoldsAtEachCall) {
    Trial trial;
    trial.draw([&] {
        Host& host = trial.host();
        const Canvas canvas(host);
        const std::shared_ptr<Surface> surface = host[PrzestrzenDruku];
        canvas.text({0, 1000, 600, 50}, "pierwszy");
        host.set(PrzestrzenDruku, nullptr);
        EXPECT_THROW(canvas.text({0, 900, 600, 50}, "bez powierzchni"), Error);
        host.set(PrzestrzenDruku, surface);
        canvas.text({0, 800, 600, 50}, "trzeci");
    });
    EXPECT_THAT(trial.page().lines(), ElementsAre("pierwszy", "trzeci"));
}

TEST(Canvas, ABoundCanvasKeepsTheSurfaceThatItWasBoundTo) {
    Trial trial;
    trial.draw([&] {
        Host& host = trial.host();
        const Canvas canvas(host);
        const std::shared_ptr<Surface> surface = host[PrzestrzenDruku];
        const Canvas bound = canvas.bound();
        host.set(PrzestrzenDruku, nullptr);
        bound.text({0, 1000, 600, 50}, "związany");
        EXPECT_THROW(canvas.text({0, 900, 600, 50}, "bez powierzchni"), Error);
        EXPECT_THROW(canvas.bound(), Error);
        host.set(PrzestrzenDruku, surface);
    });
    EXPECT_THAT(trial.page().lines(), ElementsAre("związany"));
}

TEST(Grid, ATextAfterADrawnCellGoesOnTheSurfaceThatTheCellLeft) {
    const Grid grid{.columns = {{.from = 0, .to = 300}, {.from = 300, .to = 600}, {.from = 600, .to = 900}}};
    Trial trial;
    trial.draw([&] {
        Host& host = trial.host();
        Page page(host);
        const std::shared_ptr<Surface> surface = host[PrzestrzenDruku];
        const Cell ending = drawnCell(45, [&](const Canvas& canvas, TextBox box) {
            canvas.text(box, "rysowana");
            host.set(PrzestrzenDruku, nullptr);
        });
        const Row row = grid.row(page, {"przed", ending, "po"});
        EXPECT_THROW(row.draw(page), Error);
        host.set(PrzestrzenDruku, surface);
    });
    EXPECT_THAT(trial.page().lines(), ElementsAre("przed | rysowana"));
}

}  // namespace
}  // namespace selvane
