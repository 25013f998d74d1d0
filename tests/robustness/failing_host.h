#pragma once

#include <functional>
#include <memory>

#include "platform/host.h"

namespace selvane::test {

/// A host that passes everything on to another, and runs `onCall`, which may throw, at each call. It leaves out the
/// windows, the objects that the host hands out, and the services that only read an accounting record.
class FailingHost {
public:
    FailingHost(Host& real, std::function<void()> onCall);
    ~FailingHost();

    Host& host();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace selvane::test
