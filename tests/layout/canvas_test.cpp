/*
 * Checks which surface a canvas draws on when the host variable that holds the surface changes
 * between calls. Each test draws inside Trial::draw, changes the variable on the way, and
 * afterwards reads from the page which texts arrived. An unbound canvas follows the variable, a
 * bound one keeps the surface it was given, and the cells of a grid row follow what an earlier
 * cell has left behind.
 */
#include <gmock/gmock.h>

#include "layout/canvas.h"
#include "layout/grid.h"
#include "support/trial.h"

namespace selvane {
namespace {

using test::Trial;
using testing::ElementsAre;
using testing::SizeIs;

TEST(Canvas, DrawsOnWhatTheSurfaceVariableHoldsAtEachCall) {
    Trial trial;
    trial.draw([&] {
        Host& host = trial.host();
        const Canvas canvas(host);
        // This copy keeps the surface at hand while the variable is null, so that it can be put
        // back.
        const std::shared_ptr<Surface> surface = host[PrzestrzenDruku];
        canvas.text({0, 1000, 600, 50}, "pierwszy");
        host.set(PrzestrzenDruku, nullptr);
        EXPECT_THROW(canvas.text({0, 900, 600, 50}, "bez powierzchni"), Error);
        host.set(PrzestrzenDruku, surface);
        canvas.text({0, 800, 600, 50}, "trzeci");
    });
    EXPECT_THAT(trial.page().lines(), ElementsAre("pierwszy", "trzeci"));
}

/// Passes everything on, and counts the reads of one variable.
class CountedVariable : public Variables {
public:
    // Both variables and name come from outside, and the real variables have to outlive this
    // object.
    CountedVariable(Variables& real, Name counted) : real_(real), counted_(counted) {}

    Value get(Name variable) override {
        if (variable == counted_) ++reads;
        return real_.get(variable);
    }
    void set(Name variable, const Value& value) override { real_.set(variable, value); }
    // Has to give the real count, since a canvas can tell from it whether the surface it has read
    // is still current.
    std::optional<std::uint64_t> setsSoFar() override { return real_.setsSoFar(); }

    int reads = 0;

private:
    Variables& real_;
    Name counted_;
};

TEST(Canvas, ReadsTheSurfaceVariableAgainOnlyOnceAVariableHasBeenSet) {
    Trial trial;
    trial.draw([&] {
        Host& real = trial.host();
        CountedVariable variables(real.variables, PrzestrzenDruku.name);
        Runtime runtime{real.areas, variables, real.clock, real.surfaces};
        Host host{runtime, real, real, real, real, real, real};
        const Canvas canvas(host);
        for (const double y : {1000, 950, 900, 850}) canvas.text({0, y, 600, 50}, "bez zmiany");
        EXPECT_EQ(variables.reads, 1);
        // This variable has nothing to do with the surface, yet setting it is enough to make the
        // canvas read again.
        host.set(DrukarkaPisz, true);
        canvas.text({0, 800, 600, 50}, "po zmianie");
        EXPECT_EQ(variables.reads, 2);
    });
    EXPECT_THAT(trial.page().lines(), SizeIs(5));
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
        // Binding needs a surface at that moment, so it fails at once and not at the first text.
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
        // The cells are drawn from left to right: the second one clears the variable while it is
        // drawn, and the text of the third then finds no surface.
        EXPECT_THROW(row.draw(page), Error);
        host.set(PrzestrzenDruku, surface);
    });
    EXPECT_THAT(trial.page().lines(), ElementsAre("przed | rysowana"));
}

}  // namespace
}  // namespace selvane
