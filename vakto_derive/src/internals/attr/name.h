// Serialize and deserialize names of a container, variant or field.
#pragma once

#include "internals/attr/slots.h"
#include "internals/case.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

// The identifier's text without a raw marker (`r#type` -> "type").
tok::String unraw(const tok::Ident& ident);

class Name {
 public:
  Name();
  Name(const Name&);
  Name(Name&&) noexcept;
  Name& operator=(Name&&) noexcept;
  ~Name();
  // `source_name` stands for the item when nothing renames it. The slots
  // are spent. The aliases come out sorted byte-wise without repeats.
  static Name from_attrs(tok::String source_name, Attr<tok::String> ser_name,
                         Attr<tok::String> de_name);
  static Name from_attrs(tok::String source_name, Attr<tok::String> ser_name,
                         Attr<tok::String> de_name, VecAttr<tok::String> de_aliases);

  const tok::String& serialize_name() const { return serialize_; }
  const tok::String& deserialize_name() const { return deserialize_; }
  bool serialize_renamed() const { return serialize_renamed_; }
  bool deserialize_renamed() const { return deserialize_renamed_; }
  // The sorted aliases alone.
  const tok::Vec<tok::String>& aliases() const { return aliases_; }
  // Every name a deserializer accepts: the aliases, then the deserialize
  // name when it is not one of them.
  tok::Vec<tok::String> deserialize_aliases() const;

  // `rename_by_rules` of variants and fields: each rule applies to its
  // direction's current name unless that name was given explicitly.
  // Aliases are never converted.
  void rename_variant_by_rules(const RenameAllRules& rules);
  void rename_field_by_rules(const RenameAllRules& rules);

 private:
  tok::String serialize_;
  bool serialize_renamed_ = false;
  tok::String deserialize_;
  bool deserialize_renamed_ = false;
  tok::Vec<tok::String> aliases_;
};

}  // namespace vakto_derive::internals::attr
