#pragma once

#include "platform/runtime.h"

namespace selvane::standin {

/// Gives every variable and setting of "platform/variables.h" the value that it has in a newly installed application.
/// The accounting period and the data folder are left for whoever knows the date and the folder.
void setDefaults(Variables& variables);

/// The part of that which makes the settings objects.
void setDefaultSettings(Variables& variables);

}  // namespace selvane::standin
