/*
 * Resolves the names of an item from its filled slots and remembers for each direction whether the
 * name was explicit. from_attrs settles the names first, the rename functions may then convert
 * those that were not given, and deserialize_aliases reads the names as they stand at the call.
 */
#include "internals/attr/name.h"

#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

Name::Name() = default;
Name::Name(const Name&) = default;
Name::Name(Name&&) noexcept = default;
Name& Name::operator=(Name&&) noexcept = default;
Name::~Name() = default;

// Tokens keep raw-ness as a flag beside the bare name.
tok::String unraw(const tok::Ident& ident) { return ident.name; }

Name Name::from_attrs(tok::String source_name, Attr<tok::String> ser_name,
                      Attr<tok::String> de_name) {
  Name n;
  tok::Opt<tok::String> ser = ser_name.get();
  tok::Opt<tok::String> de = de_name.get();
  n.serialize_renamed_ = ser.has_value();
  // Copies `source_name`, because the deserialize side below may still need it; the last use moves
  // it.
  n.serialize_ = ser ? std::move(*ser) : source_name;
  n.deserialize_renamed_ = de.has_value();
  n.deserialize_ = de ? std::move(*de) : std::move(source_name);
  return n;
}

Name Name::from_attrs(tok::String source_name, Attr<tok::String> ser_name,
                      Attr<tok::String> de_name, VecAttr<tok::String> de_aliases) {
  tok::Vec<tok::String> aliases = de_aliases.get();
  // Sorted, each once; a field has an alias or two.
  for (size_t i = 1; i < aliases.size(); ++i)
    for (size_t j = i; j > 0 && aliases[j] < aliases[j - 1]; --j) aliases[j].swap(aliases[j - 1]);
  size_t kept = 0;
  // Equal neighbours collapse in place: sorted a, b, b keeps the first two, skips the third, and
  // resize(2) cuts it off.
  for (size_t i = 0; i < aliases.size(); ++i)
    if (kept == 0 || !(aliases[kept - 1] == aliases[i])) aliases[kept++].swap(aliases[i]);
  aliases.resize(kept);
  Name n = from_attrs(std::move(source_name), std::move(ser_name), std::move(de_name));
  n.aliases_ = std::move(aliases);
  return n;
}

tok::Vec<tok::String> Name::deserialize_aliases() const {
  tok::Vec<tok::String> out = aliases_;
  // Appended at the end and not sorted in, so the list as a whole may be out of order.
  if (!out.contains(deserialize_)) out.push_back(deserialize_);
  return out;
}

void Name::rename_variant_by_rules(const RenameAllRules& rules) {
  // The directions are independent: with only the serialize name explicit, the deserialize name
  // still follows its rule.
  if (!serialize_renamed_) serialize_ = rules.serialize.apply_to_variant(serialize_);
  if (!deserialize_renamed_) deserialize_ = rules.deserialize.apply_to_variant(deserialize_);
}

void Name::rename_field_by_rules(const RenameAllRules& rules) {
  if (!serialize_renamed_) serialize_ = rules.serialize.apply_to_field(serialize_);
  if (!deserialize_renamed_) deserialize_ = rules.deserialize.apply_to_field(deserialize_);
}

}  // namespace vakto_derive::internals::attr
