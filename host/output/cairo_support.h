/*
 * Fits cairo's C interface to C++ scopes and exceptions. Owners release a handle through its
 * destroy function, checkCairo turns a bad status into an Error, appendToString turns an exception
 * into a status, and SavedCairoState pairs a save with its restore.
 */
#pragma once

#include <cairo.h>

#include <string>

#include "host/delivery/owned.h"
#include "platform/error.h"

namespace selvane::standin {

using CairoContext = Owned<cairo_t, cairo_destroy>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoFontFace = Owned<cairo_font_face_t, cairo_font_face_destroy>;

/// A sheet is measured in 0.1 mm.
constexpr double paperUnitsPerInch = 254;

// `task` completes the sentence "cannot ...", so it should begin with a verb.
inline void checkCairo(cairo_status_t status, const char* task) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw Error(std::string("cannot ") + task + ": " + cairo_status_to_string(status));
    }
}

/// A `cairo_write_func_t` whose closure is a std::string.
inline cairo_status_t appendToString(void* string, const unsigned char* bytes, unsigned count) noexcept {
    // An exception must not travel through cairo's C frames, and here noexcept would end the
    // process.
    try {
        static_cast<std::string*>(string)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::exception&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

/// Undoes the clipping and the transformations of a scope.
class SavedCairoState {
public:
    explicit SavedCairoState(cairo_t* context) : context_(context) { cairo_save(context_); }
    ~SavedCairoState() { cairo_restore(context_); }
    // A copy would restore twice for a single save.
    SavedCairoState(const SavedCairoState&) = delete;
    SavedCairoState& operator=(const SavedCairoState&) = delete;

private:
    cairo_t* context_;
};

}  // namespace selvane::standin
