#include <gmock/gmock.h>

#include "layout/canvas.h"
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

}  // namespace
}  // namespace selvane
