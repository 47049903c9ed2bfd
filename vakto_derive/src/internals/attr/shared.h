// What variant and field attributes read alike.
#pragma once

#include "internals/attr/slots.h"
#include "internals/attr/values.h"
#include "internals/case.h"
#include "internals/ctxt.h"
#include "syn/syn.h"

namespace vakto_derive::internals::attr {

// The slots of the keywords that variants and fields share: names and
// aliases, bounds, skipping and the `with` functions. Each record owns one
// and moves the values out when it is built.
struct SharedSlots {
  explicit SharedSlots(const Ctxt& cx);

  // Reads `meta` into the slots when it is one of the shared keywords in
  // the form they take; false leaves it to the record's own keywords.
  bool read(const Ctxt& cx, const syn::Meta& meta);

  Attr<tok::String> ser_name;
  Attr<tok::String> de_name;
  VecAttr<tok::String> de_aliases;
  Attr<WherePredicates> ser_bound;
  Attr<WherePredicates> de_bound;
  BoolAttr skip_serializing;
  BoolAttr skip_deserializing;
  Attr<syn::ExprPath> serialize_with;
  Attr<syn::ExprPath> deserialize_with;
};

// `bound = "..."` and `bound(serialize = "...", deserialize = "...")`, on any
// record; false for anything else.
bool read_bound(const Ctxt& cx, const syn::Meta& meta, Attr<WherePredicates>& ser, Attr<WherePredicates>& de);

// `rename_all` of a container or variant: the rule into each given slot,
// or the unknown-rule message at the literal.
void set_rename_rule(const Ctxt& cx, const syn::Path& path, const syn::Lit& lit, Attr<RenameRule>* ser,
                     Attr<RenameRule>* de);

}  // namespace vakto_derive::internals::attr
