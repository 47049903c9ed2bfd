#include "internals/attr/name.h"
#include "tokens/vec.h"

#include <algorithm>

namespace vakto_derive::internals::attr {

// Tokens keep raw-ness as a flag beside the bare name.
std::string unraw(const tok::Ident& ident) { return ident.name; }

Name Name::from_attrs(std::string source_name, Attr<std::string> ser_name,
                      Attr<std::string> de_name) {
  Name n;
  tok::Opt<std::string> ser = ser_name.get();
  tok::Opt<std::string> de = de_name.get();
  n.serialize_renamed_ = ser.has_value();
  n.serialize_ = ser ? std::move(*ser) : source_name;
  n.deserialize_renamed_ = de.has_value();
  n.deserialize_ = de ? std::move(*de) : std::move(source_name);
  return n;
}

Name Name::from_attrs(std::string source_name, Attr<std::string> ser_name,
                      Attr<std::string> de_name, VecAttr<std::string> de_aliases) {
  tok::Vec<std::string> aliases = de_aliases.get();
  std::sort(aliases.begin(), aliases.end());
  aliases.erase(std::unique(aliases.begin(), aliases.end()), aliases.end());
  Name n = from_attrs(std::move(source_name), std::move(ser_name), std::move(de_name));
  n.aliases_ = std::move(aliases);
  return n;
}

tok::Vec<std::string> Name::deserialize_aliases() const {
  tok::Vec<std::string> out = aliases_;
  if (std::find(out.begin(), out.end(), deserialize_) == out.end()) out.push_back(deserialize_);
  return out;
}

void Name::rename_variant_by_rules(const RenameAllRules& rules) {
  if (!serialize_renamed_) serialize_ = rules.serialize.apply_to_variant(serialize_);
  if (!deserialize_renamed_) deserialize_ = rules.deserialize.apply_to_variant(deserialize_);
}

void Name::rename_field_by_rules(const RenameAllRules& rules) {
  if (!serialize_renamed_) serialize_ = rules.serialize.apply_to_field(serialize_);
  if (!deserialize_renamed_) deserialize_ = rules.deserialize.apply_to_field(deserialize_);
}

}  // namespace vakto_derive::internals::attr
