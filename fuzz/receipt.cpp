// The XML of a filing receipt, read as its printout reads it, on a host with the sample company's data.

#include <cstdint>

#include "accounting/notes/receipt.h"
#include "host/stand_in.h"

namespace {

using namespace selvane;

/// Reading prints nothing.
struct NoOutput : standin::Output {
    std::unique_ptr<standin::DocumentSink> open(const Text& /*name*/, standin::Destination /*destination*/) override {
        throw Error("nothing is printed here");
    }
    std::unique_ptr<standin::MailSink> openMail(const Text& /*name*/) override {
        throw Error("nothing is mailed here");
    }
    void printText(const Text& /*name*/, const standin::TextPages& /*pages*/) override {
        throw Error("nothing is printed here");
    }
};

Host& sampleHost() {
    static NoOutput output;
    static standin::StandIn standIn({.dataFolder = std::filesystem::path(SELVANE_SOURCE_DIR) / "demo/company"}, output);
    return standIn.host();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host& host = sampleHost();
    // The receipt comes as the bytes of the file, which the host hands over unconverted.
    notes::readReceipt(host, Text::fromBytes(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
