// Value semantics of the path and type nodes.
#include "syn/nodes_internal.h"

namespace syn {

VAKTO_SYN_NODE_DEFAULTS(GenericArgument)
VAKTO_SYN_NODE_DEFAULTS(PathArguments)
VAKTO_SYN_NODE_DEFAULTS(PathSegment)
VAKTO_SYN_NODE_DEFAULTS(Path)
VAKTO_SYN_NODE_COPY_ASSIGN(Path)
VAKTO_SYN_NODE_DEFAULTS(QSelf)

PathSegment::PathSegment(Ident ident, PathArguments arguments)
    : ident(std::move(ident)), arguments(std::move(arguments)) {}

VAKTO_SYN_NODE_DEFAULTS(TypeParamBound)
VAKTO_SYN_NODE_DEFAULTS(Type)
VAKTO_SYN_NODE_DEFAULTS(ExprPath)

}  // namespace syn
