/*
 * Writes the view's bytes unformatted, so stream width and fill are ignored.
 */
#include <ostream>

#include "tokens/str.h"

namespace tok {

std::ostream& operator<<(std::ostream& os, Str s) { return os.write(s.data(), static_cast<std::streamsize>(s.size())); }

}  // namespace tok
