#pragma once

#include "platform/host.h"

namespace selvane::standin {

/// Tables, print runs and form fields, all made of the printer library's plain calls.
class StandInPrinterObjects : public PrinterObjects {
public:
    explicit StandInPrinterObjects(Host& host) : host_(host) {}

    std::unique_ptr<DRUKARKATABELA> newTable() override;
    std::unique_ptr<WYDRUK> newPrintout(const Text& title) override;
    void ProstePole(const FormField& field) override;

private:
    Host& host_;
};

}  // namespace selvane::standin
