// Keywords of the attribute grammar.
#pragma once

#include "syn/syn.h"

namespace vakto_derive {

// Compares a keyword with a parsed attribute path, so attribute code can write `path ==
// symbol::RENAME` in either operand order.
struct Symbol {
  tok::Str text;
  // A path is a keyword only when it is that one plain identifier: no
  // leading `::`, one segment, no generic arguments, not raw (`r#rename`
  // spells a different identifier).
  friend bool operator==(const Symbol& s, const syn::Path& p) {
    // The tests run left to right, and the segment count is checked before segments[0] is read, so
    // a path without segments compares unequal instead of being indexed out of range.
    return !p.leading_colon && p.segments.size() == 1 &&
           p.segments[0].arguments.kind == syn::PathArguments::Kind::None &&
           !p.segments[0].ident.raw && p.segments[0].ident.name == s.text;
  }
  // Swapping the operands selects the overload above, so the rule is kept in one place and this
  // does not call itself.
  friend bool operator==(const syn::Path& p, const Symbol& s) { return s == p; }
};

namespace symbol {
// These are inline so that each including source file shares one object per keyword.
inline constexpr Symbol ALIAS{"alias"};
inline constexpr Symbol BORROW{"borrow"};
inline constexpr Symbol BOUND{"bound"};
inline constexpr Symbol CONTENT{"content"};
inline constexpr Symbol CRATE{"crate"};
inline constexpr Symbol DEFAULT{"default"};
inline constexpr Symbol DENY_UNKNOWN_FIELDS{"deny_unknown_fields"};
inline constexpr Symbol DESERIALIZE{"deserialize"};
inline constexpr Symbol DESERIALIZE_WITH{"deserialize_with"};
inline constexpr Symbol FIELD_IDENTIFIER{"field_identifier"};
inline constexpr Symbol FLATTEN{"flatten"};
inline constexpr Symbol FROM{"from"};
inline constexpr Symbol GETTER{"getter"};
inline constexpr Symbol INTO{"into"};
inline constexpr Symbol OTHER{"other"};
inline constexpr Symbol REMOTE{"remote"};
inline constexpr Symbol RENAME{"rename"};
inline constexpr Symbol RENAME_ALL{"rename_all"};
inline constexpr Symbol VAKTO{"vakto"};
inline constexpr Symbol SERIALIZE{"serialize"};
inline constexpr Symbol SERIALIZE_WITH{"serialize_with"};
// Names are compared whole, so `skip`, `skip_serializing` and `skip_serializing_if` stay distinct
// despite the common prefix, and their order here does not matter.
inline constexpr Symbol SKIP{"skip"};
inline constexpr Symbol SKIP_DESERIALIZING{"skip_deserializing"};
inline constexpr Symbol SKIP_SERIALIZING{"skip_serializing"};
inline constexpr Symbol SKIP_SERIALIZING_IF{"skip_serializing_if"};
inline constexpr Symbol TAG{"tag"};
inline constexpr Symbol TRANSPARENT{"transparent"};
inline constexpr Symbol TRY_FROM{"try_from"};
inline constexpr Symbol UNTAGGED{"untagged"};
inline constexpr Symbol VARIANT_IDENTIFIER{"variant_identifier"};
inline constexpr Symbol WITH{"with"};
}  // namespace symbol

}  // namespace vakto_derive
