#pragma once

#include "platform/morvik.h"

namespace selvane::standin::business {

/// Safe for outside input: no entity of a DTD is expanded or fetched, nothing recurses on the document's depth,
/// and a document that is malformed or larger than 16 MB has no elements.
std::shared_ptr<XmlNode> parseXml(const std::string& utf8);

}  // namespace selvane::standin::business
