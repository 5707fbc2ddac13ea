#pragma once

#include <QString>
#include <string>

namespace lexigrid {

// A caption as Qt marks its access key: "&" before the key's first
// occurrence, and "&&" for an "&" of the caption's own.
QString MenuCaption(const std::string& caption, char accessKey);

}  // namespace lexigrid
