/*
 * Throws InternalError when checked access finds an Opt empty.
 */
#include "tokens/opt.h"

#include "tokens/token.h"

namespace tok::opt_detail {

void empty_access() { throw InternalError("access to an empty tok::Opt"); }

}  // namespace tok::opt_detail
