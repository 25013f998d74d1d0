#pragma once

#include "exports/exported_class.h"
#include "invoice/text/table/content.h"

namespace selvane::exports {

/// `IGLOWATABELATRESC`, for the classes that hold such a table.
const ExportedClass<textmode::IglowaTabelaTresc>& textTableClass();

}  // namespace selvane::exports
