#pragma once

#include "invoice/runs/windows/windows.h"

namespace selvane::runs {

/// Where a window keeps each field in its array, counted from 1; 0 for one that it never has.
struct FieldOrder {
    int count = 0;
    int copies = 0;
    int copyCaption = 0;
    int transferForm = 0;
    int qrCode = 0;
    int unpaidInvoices = 0;
    int allCopiesAtOnce = 0;
    int duplicate = 0;
    int farmerStatement = 0;
    int receiver = 0;
    int issuer = 0;
    int language = 0;
};

inline constexpr const char* polish = "polski";

/// A field that is not shown is nil in the array.
PrintChoices readChoices(const Input& fields, const FieldOrder& order);

/// A mailed invoice is one copy, with a caption of its own.
void presetForMailing(Host& host);

/// The choices that stay in the working settings: the copy caption, the transfer form and the QR code.
void storeLastingChoices(Host& host, const PrintChoices& choices);

/// Stores those and the language, and runs `print` with the settings that hold for one run only.
void printWithChoices(Host& host, OutputMode mode, const PrintChoices& choices, const std::function<void()>& print);

}  // namespace selvane::runs
