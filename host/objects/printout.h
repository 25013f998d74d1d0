#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/host.h"

namespace selvane::standin {

/// The passes of a print run: dialog, counting, preview and printer.
class Printout : public WYDRUK {
public:
    Printout(Host& host, Text title) : host_(host), title_(std::move(title)) {}
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;
    ~Printout() override;

    void Rozpocznij(const PrintField& field) override;
    bool Aktywny() override;
    bool Poczatek() override;
    void NastepnaStrona() override;
    double Naglowek(const Text& title, double height, Align align) override;
    void Koniec() override;

    /// For a call that opens the print jobs of some passes itself: asked as each pass begins, true leaves that pass
    /// without a job of the run's own, and without its page calls.
    void leaveJobsTo(std::function<bool()> callOpensJobs) { callOpensJobs_ = std::move(callOpensJobs); }

private:
    bool chooseMode();
    void openPass();
    void finish();
    Surface& surface() const;

    Host& host_;
    Text title_;
    PrintField field_;
    Paper paper_;
    bool running_ = false;
    bool jobOpen_ = false;
    std::shared_ptr<Surface> surface_;  // of the open pass
    std::optional<int> page_;           // nothing before the first page of a pass
    std::function<bool()> callOpensJobs_;
};

}  // namespace selvane::standin
