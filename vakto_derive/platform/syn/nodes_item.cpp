// Value semantics of the item nodes.
#include "syn/nodes_internal.h"

namespace syn {

VAKTO_SYN_NODE_DEFAULTS(Field)
VAKTO_SYN_NODE_DEFAULTS(Fields)
VAKTO_SYN_NODE_DEFAULTS(Variant)
VAKTO_SYN_NODE_DEFAULTS(DataStruct)
VAKTO_SYN_NODE_DEFAULTS(DataEnum)
VAKTO_SYN_NODE_DEFAULTS(DataUnion)
VAKTO_SYN_NODE_DEFAULTS(DeriveInput)

}  // namespace syn
