#pragma once

#include "platform/host.h"

// The lines that an invoice adds to the host's diagnostic trace.
namespace selvane::composer {

/// About the steps of the summary.
inline void traceStep(Host& host, const Text& line) {
    host.application.trace("Faktura[Druk]: " + line);
}

/// About the progress of each page. Without a host it is silent.
struct PageTrace {
    void operator()(const Text& line) const {
        if (host) host->application.trace("[Faktura] " + line);
    }

    Host* host = nullptr;
};

}  // namespace selvane::composer
