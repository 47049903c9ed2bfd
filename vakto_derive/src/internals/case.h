// Case conventions of `rename_all`.
#pragma once

#include <cstdint>

#include "tokens/opt.h"
#include "tokens/str.h"

namespace vakto_derive::internals {

// Variant names are converted from PascalCase, field names from snake_case.
// Case mapping is ASCII-only; characters (not bytes) are the unit.
class RenameRule {
 public:
  enum Kind : uint8_t {
    None,
    LowerCase,
    UPPERCASE,
    PascalCase,
    CamelCase,
    SnakeCase,
    ScreamingSnakeCase,
    KebabCase,
    ScreamingKebabCase,
  };
  constexpr RenameRule(Kind k = None) : kind_(k) {}
  constexpr Kind kind() const { return kind_; }
  friend constexpr bool operator==(RenameRule a, RenameRule b) { return a.kind_ == b.kind_; }

  // Exactly one of the eight spellings ("lowercase", "UPPERCASE",
  // "PascalCase", "camelCase", "snake_case", "SCREAMING_SNAKE_CASE",
  // "kebab-case", "SCREAMING-KEBAB-CASE"); nothing spells None.
  static tok::Opt<RenameRule> from_str(tok::Str text);
  // What the attribute parsers report for a text that from_str refuses:
  // unknown rename rule for #[vakto(rename_all = "text")].
  static tok::String unknown_rule_message(tok::Str text);

  tok::String apply_to_variant(tok::Str name) const;
  tok::String apply_to_field(tok::Str name) const;

 private:
  Kind kind_;
};

// One rule per direction; both None unless `rename_all` sets them.
struct RenameAllRules {
  RenameRule serialize;
  RenameRule deserialize;
};

}  // namespace vakto_derive::internals
