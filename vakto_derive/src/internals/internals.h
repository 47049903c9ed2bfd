// Helpers shared by the model, the checks and the generators.
#pragma once

#include "syn/syn.h"

namespace vakto_derive::internals {

// Looks through invisible-delimiter groups (as macros leave them) to the
// type inside.
const syn::Type& ungroup(const syn::Type& ty);

}  // namespace vakto_derive::internals
