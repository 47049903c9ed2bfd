// Value semantics of the attribute and generics nodes.
#include "syn/nodes_internal.h"

namespace syn {

VAKTO_SYN_NODE_DEFAULTS(NestedMeta)
VAKTO_SYN_NODE_DEFAULTS(Meta)
VAKTO_SYN_NODE_DEFAULTS(Attribute)

VAKTO_SYN_NODE_DEFAULTS(GenericParam)
VAKTO_SYN_NODE_DEFAULTS(WherePredicate)
VAKTO_SYN_NODE_DEFAULTS(WhereClause)
VAKTO_SYN_NODE_DEFAULTS(Generics)

}  // namespace syn
