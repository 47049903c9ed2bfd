// Value semantics of the item nodes.
#include "syn/nodes_internal.h"

namespace syn {

VAKTO_SYN_NODE_DEFAULTS(Field)
VAKTO_SYN_NODE_DEFAULTS(Fields)
VAKTO_SYN_NODE_DEFAULTS(Variant)
VAKTO_SYN_NODE_DEFAULTS(DataStruct)
VAKTO_SYN_NODE_DEFAULTS(DataEnum)
VAKTO_SYN_NODE_DEFAULTS(DataUnion)
VAKTO_SYN_NODE_DEFAULTS(Data)
VAKTO_SYN_NODE_DEFAULTS(DeriveInput)

Data::Data(DataStruct s) : kind_(Kind::Struct), struct_data(std::move(s)) {}
Data::Data(DataEnum e) : kind_(Kind::Enum), enum_data(std::move(e)) {}
Data::Data(DataUnion u) : kind_(Kind::Union), union_data(std::move(u)) {}

}  // namespace syn
