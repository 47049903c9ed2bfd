// Rules that need the container, its variants and its fields together.
#pragma once

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "tokens/str.h"

namespace vakto_derive::internals::check {

// Every check below, always, in this order. Marks the transparent field of a
// transparent struct, which may differ between the two derives.
void check(const Ctxt& cx, ast::Container& cont, Derive derive);

// `` `name` `` for a named field, `#0` for an unnamed one.
tok::String member_message(const ast::Member& member);
bool allow_transparent(const ast::Field& field, Derive derive);

void check_getter(const Ctxt& cx, const ast::Container& cont);
void check_flatten(const Ctxt& cx, const ast::Container& cont);
void check_flatten_field(const Ctxt& cx, ast::Style style, const ast::Field& field);
void check_identifier(const Ctxt& cx, const ast::Container& cont);
void check_variant_skip_attrs(const Ctxt& cx, const ast::Container& cont);
void check_internal_tag_field_name_conflict(const Ctxt& cx, const ast::Container& cont);
void check_adjacent_tag_conflict(const Ctxt& cx, const ast::Container& cont);
void check_transparent(const Ctxt& cx, ast::Container& cont, Derive derive);
void check_from_and_try_from(const Ctxt& cx, const ast::Container& cont);
// Two fields, or two variants, that this derive would write under one name,
// or that would both be read under one name: the later one is reported.
void check_duplicate_names(const Ctxt& cx, const ast::Container& cont, Derive derive);

}  // namespace vakto_derive::internals::check
