/*
 * Refuses combinations of attributes that cannot be judged one attribute at a time, and records a
 * message in the Ctxt when it finds one. The checks return no result and do not stop each other,
 * so one derive can report several problems. The container is changed in one place,
 * check_transparent, which marks the field that stands for the whole struct. The duplicate name
 * check looks only at the direction of the current derive and keeps the names in a NameClaims
 * table, which maps each name to the position of its first user.
 */
#include "internals/check.h"

#include "internals/internals.h"
#include "tokens/opt.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::check {

using ast::Style;
using attr::Identifier;

// The order of the calls is the order of the messages, since Ctxt keeps errors as they were
// recorded.
void check(const Ctxt& cx, ast::Container& cont, Derive derive) {
  check_getter(cx, cont);
  check_flatten(cx, cont);
  check_identifier(cx, cont);
  check_variant_skip_attrs(cx, cont);
  check_internal_tag_field_name_conflict(cx, cont);
  check_adjacent_tag_conflict(cx, cont);
  check_transparent(cx, cont, derive);
  check_from_and_try_from(cx, cont);
  check_duplicate_names(cx, cont, derive);
}

tok::String member_message(const ast::Member& member) {
  if (member.named) return "`" + ident_text(*member.named) + "`";
  return "#" + tok::to_string(member.index);
}

void check_getter(const Ctxt& cx, const ast::Container& cont) {
  if (!cont.data.has_getter()) return;
  // An enum is refused with or without `remote`, so it is tested first and gets just one message.
  if (cont.data.is_enum())
    cx.error_spanned_by(*cont.original, "#[vakto(getter = \"...\")] is not allowed in an enum");
  else if (!cont.attrs.remote())
    cx.error_spanned_by(*cont.original,
                        "#[vakto(getter = \"...\")] can only be used in structs that have #[vakto(remote = \"...\")]");
}

// Struct and Unit styles pass without a message; the error is placed on the field, not on the
// container.
void check_flatten_field(const Ctxt& cx, Style style, const ast::Field& field) {
  if (!field.attrs.flatten()) return;
  if (style == Style::Tuple)
    cx.error_spanned_by(*field.original, "#[vakto(flatten)] cannot be used on tuple structs");
  else if (style == Style::Newtype)
    cx.error_spanned_by(*field.original, "#[vakto(flatten)] cannot be used on newtype structs");
}

void check_flatten(const Ctxt& cx, const ast::Container& cont) {
  if (cont.data.is_enum()) {
    // In an enum the style that counts is that of the variant holding the field.
    for (const ast::Variant& v : cont.data.variants)
      for (const ast::Field& f : v.fields) check_flatten_field(cx, v.style, f);
  } else {
    for (const ast::Field& f : cont.data.fields) check_flatten_field(cx, cont.data.style, f);
  }
}

// Reports at most one error for each variant. The order of the branches matters, as later ones
// rely on what earlier ones ruled out: after the first two, an `other` variant belongs either to a
// field identifier or to a tagged enum.
void check_identifier(const Ctxt& cx, const ast::Container& cont) {
  if (!cont.data.is_enum()) return;
  const Identifier identifier = cont.attrs.identifier();
  const bool untagged = cont.attrs.tag().kind == TagType::Kind::None;
  const size_t n = cont.data.variants.size();
  for (size_t i = 0; i < n; ++i) {
    const ast::Variant& v = cont.data.variants[i];
    const bool other = v.attrs.other();
    const bool last = i + 1 == n;
    const syn::Variant& at = *v.original;
    if (identifier == Identifier::Variant && other) {
      cx.error_spanned_by(at, "#[vakto(other)] may not be used on a variant identifier");
    } else if (identifier == Identifier::No && other && untagged) {
      cx.error_spanned_by(at, "#[vakto(other)] cannot appear on untagged enum");
    } else if (other && v.style == Style::Unit) {
      // With variants A, B and C only C may carry `other`: for B, i + 1 is 2 while n is 3, so it
      // is reported.
      if (!last) cx.error_spanned_by(at, "#[vakto(other)] must be on the last variant");
    } else if (other) {
      cx.error_spanned_by(at, "#[vakto(other)] must be on a unit variant");
    } else if (identifier == Identifier::No || v.style == Style::Unit) {
      // accepted
    } else if (v.style == Style::Newtype && identifier == Identifier::Field) {
      // A field identifier may end in a newtype variant that takes the names no other variant
      // matched. check_duplicate_names leaves that variant out for the same reason.
      if (!last) cx.error_spanned_by(at, "`" + ident_text(v.ident) + "` must be the last variant");
    } else if (identifier == Identifier::Field) {
      // Only tuple and struct variants of a field identifier get here.
      cx.error_spanned_by(at, "#[vakto(field_identifier)] may only contain unit variants");
    } else {
      cx.error_spanned_by(at, "#[vakto(variant_identifier)] may only contain unit variants");
    }
  }
}

// A variant with its own function hands its fields over whole, which contradicts skipping the
// variant or one of its fields. Both directions are checked whichever derive is running. Errors
// are placed on the variant, so the message has to name the field.
void check_variant_skip_attrs(const Ctxt& cx, const ast::Container& cont) {
  if (!cont.data.is_enum()) return;
  for (const ast::Variant& v : cont.data.variants) {
    const tok::String prefix = "variant `" + ident_text(v.ident) + "` cannot have both ";
    const syn::Variant& at = *v.original;
    if (v.attrs.serialize_with()) {
      if (v.attrs.skip_serializing())
        cx.error_spanned_by(at, prefix + "#[vakto(serialize_with)] and #[vakto(skip_serializing)]");
      for (const ast::Field& f : v.fields) {
        const tok::String m = member_message(f.member);
        if (f.attrs.skip_serializing())
          cx.error_spanned_by(at, prefix + "#[vakto(serialize_with)] and a field " + m +
                                      " marked with #[vakto(skip_serializing)]");
        // Not an else branch: a field with both attributes gets both messages.
        if (f.attrs.skip_serializing_if())
          cx.error_spanned_by(at, prefix + "#[vakto(serialize_with)] and a field " + m +
                                      " marked with #[vakto(skip_serializing_if)]");
      }
    }
    if (v.attrs.deserialize_with()) {
      if (v.attrs.skip_deserializing())
        cx.error_spanned_by(at, prefix + "#[vakto(deserialize_with)] and #[vakto(skip_deserializing)]");
      for (const ast::Field& f : v.fields)
        if (f.attrs.skip_deserializing())
          cx.error_spanned_by(at, prefix + "#[vakto(deserialize_with)] and a field " + member_message(f.member) +
                                      " marked with #[vakto(skip_deserializing)]");
    }
  }
}

// The tag is written as an entry next to the variant's own fields, so a field with the same
// external name would produce that key twice. Both directions are checked whichever derive is
// running.
void check_internal_tag_field_name_conflict(const Ctxt& cx, const ast::Container& cont) {
  if (!cont.data.is_enum() || cont.attrs.tag().kind != TagType::Kind::Internal) return;
  const tok::String& tag = cont.attrs.tag().tag;
  for (const ast::Variant& v : cont.data.variants) {
    if (v.style != Style::Struct) continue;
    for (const ast::Field& f : v.fields) {
      const attr::Name& name = f.attrs.name();
      bool conflict = false;
      // The second branch is also tried when the field is written under a different name. With tag
      // `type`, a field written as `kind` but read as `type` is still a conflict.
      if (!f.attrs.skip_serializing() && name.serialize_name() == tag) {
        conflict = true;
      } else if (!f.attrs.skip_deserializing()) {
        // Every name the field is accepted under, without copying the list.
        conflict = name.deserialize_name() == tag ||
                   name.aliases().contains(tag);
      }
      if (conflict) {
        cx.error_spanned_by(*cont.original, "variant field name `" + tag + "` conflicts with internal tag");
        // The message names only the tag and points at the whole container, so further conflicts
        // would just repeat it.
        return;
      }
    }
  }
}

// Type and content are two keys of one map, so with equal names they could not be told apart.
void check_adjacent_tag_conflict(const Ctxt& cx, const ast::Container& cont) {
  const TagType& tag = cont.attrs.tag();
  if (tag.kind == TagType::Kind::Adjacent && tag.tag == tag.content)
    cx.error_spanned_by(*cont.original,
                        "enum tags `" + tag.tag + "` for type and content conflict with each other");
}

// Tells whether a field can carry the value of a transparent struct. For Deserialize, a field with
// a default is no candidate, as it can be filled without input.
bool allow_transparent(const ast::Field& field, Derive derive) {
  const syn::Type& ty = ungroup(*field.ty);
  // Only the last path segment is compared, so `PhantomData<T>` and `std::marker::PhantomData<T>`
  // both match, while an alias with another name does not.
  if (ty.kind == syn::Type::Kind::Path && !ty.path.segments.empty() &&
      ident_is(ty.path.segments.back().ident, "PhantomData"))
    return false;
  if (derive == Derive::Serialize) return !field.attrs.skip_serializing();
  return !field.attrs.skip_deserializing() && field.attrs.default_().is_none();
}

void check_transparent(const Ctxt& cx, ast::Container& cont, Derive derive) {
  if (!cont.attrs.transparent()) return;
  const syn::DeriveInput& at = *cont.original;
  // The three conversions are tested independently and do not end the function, so their messages
  // can appear together with one about the shape of the type.
  if (cont.attrs.type_from()) cx.error_spanned_by(at, "#[vakto(transparent)] is not allowed with #[vakto(from = \"...\")]");
  if (cont.attrs.type_try_from())
    cx.error_spanned_by(at, "#[vakto(transparent)] is not allowed with #[vakto(try_from = \"...\")]");
  if (cont.attrs.type_into()) cx.error_spanned_by(at, "#[vakto(transparent)] is not allowed with #[vakto(into = \"...\")]");
  if (cont.data.is_enum()) {
    cx.error_spanned_by(at, "#[vakto(transparent)] is not allowed on an enum");
    return;
  }
  if (cont.data.style == Style::Unit) {
    cx.error_spanned_by(at, "#[vakto(transparent)] is not allowed on a unit struct");
    return;
  }
  ast::Field* candidate = nullptr;
  // Take fields `value` and `cache`, where `cache` has a default. Deserialize finds only `value`
  // and marks it; Serialize finds both unless `cache` is skipped, and reports an error.
  for (ast::Field& f : cont.data.fields) {
    if (!allow_transparent(f, derive)) continue;
    if (candidate) {
      cx.error_spanned_by(at, "#[vakto(transparent)] requires struct to have at most one transparent field");
      return;
    }
    // Points into cont.data.fields, so that list must not be resized before the mark is set below.
    candidate = &f;
  }
  if (candidate) {
    candidate->attrs.mark_transparent();
  } else if (derive == Derive::Serialize) {
    cx.error_spanned_by(at, "#[vakto(transparent)] requires at least one field that is not skipped");
  } else {
    cx.error_spanned_by(at, "#[vakto(transparent)] requires at least one field that is neither skipped nor has a default");
  }
}

void check_from_and_try_from(const Ctxt& cx, const ast::Container& cont) {
  if (cont.attrs.type_from() && cont.attrs.type_try_from())
    cx.error_spanned_by(*cont.original,
                        "#[vakto(from = \"...\")] and #[vakto(try_from = \"...\")] conflict with each other");
}

namespace {

// The external names of one list of fields or variants, each with the
// position of the item that took it first. Hashed: a struct may have
// thousands of fields.
class NameClaims {
 public:
  // The position that took `name` before; none once `owner` has it.
  tok::Opt<size_t> claim(tok::Str name, size_t owner) {
    // Growing comes before the search because `find` needs a free slot to stop at. At most half of
    // the slots are ever taken: the first claim creates 16, and with 8 taken the next one doubles
    // them to 32.
    if (2 * (used_ + 1) > slots_.size()) grow();
    Slot& slot = find(name);
    // The first owner stays in place, so a third item with the same name is also reported against
    // the first one.
    if (slot.taken) return slot.owner;
    slot = Slot{name, owner, true};
    ++used_;
    return tok::none;
  }

 private:
  struct Slot {
    tok::Str name;
    size_t owner = 0;
    bool taken = false;
  };

  // Returns the slot that holds `name`, or else the free slot where it belongs. The table must not
  // be empty.
  Slot& find(tok::Str name) {
    uint64_t h = 14695981039346656037ull;
    // The cast keeps the hash the same whether char is signed or not; the product wraps, which is
    // defined for unsigned types.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Works as a remainder only because the size is a power of two: 16, doubled by each `grow`.
    const size_t mask = slots_.size() - 1;
    // Linear probing that wraps at the end of the table. Slots are never freed, so a free slot
    // proves that the name is absent.
    for (size_t i = static_cast<size_t>(h) & mask;; i = (i + 1) & mask)
      if (!slots_[i].taken || slots_[i].name == name) return slots_[i];
  }

  void grow() {
    tok::Vec<Slot> old = std::move(slots_);
    slots_ = tok::Vec<Slot>(old.empty() ? 16 : 2 * old.size());
    // Positions depend on the size, so each taken slot is placed anew. The names are distinct, so
    // `find` returns a free slot each time, and used_ stays the same.
    for (const Slot& s : old)
      if (s.taken) find(s.name) = s;
  }

  tok::Vec<Slot> slots_;
  size_t used_ = 0;
};

// The names this derive writes for an item, or every name it reads.
template <class Visit>
void each_external_name(const attr::Name& name, Derive derive, Visit visit) {
  if (derive == Derive::Serialize) {
    visit(name.serialize_name());
    return;
  }
  for (const tok::String& alias : name.aliases()) visit(alias);
  // The list of aliases may already contain the main name; the test avoids visiting it twice.
  if (!name.aliases().contains(name.deserialize_name())) visit(name.deserialize_name());
}

tok::String taken_name_message(tok::Str kind, const tok::String& name, Derive derive, const tok::String& first) {
  return kind + " name `" + name + "` is already " +
         (derive == Derive::Serialize ? "serialized" : "accepted") + " by " + kind + " " + first;
}

tok::String variant_message(const ast::Variant& v) { return "`" + ident_text(v.ident) + "`"; }

bool skipped_by(const attr::Field& f, Derive derive) {
  return derive == Derive::Serialize ? f.skip_serializing() : f.skip_deserializing();
}

// The named fields of a struct or struct variant; flattened fields have no
// name of their own.
void check_field_names(const Ctxt& cx, const tok::Vec<ast::Field>& fields, Derive derive) {
  // A new table for each list, so two struct variants may both have a field `id`.
  NameClaims claims;
  for (size_t i = 0; i < fields.size(); ++i) {
    const ast::Field& f = fields[i];
    if (f.attrs.flatten() || skipped_by(f.attrs, derive)) continue;
    each_external_name(f.attrs.name(), derive, [&](const tok::String& name) {
      const tok::Opt<size_t> first = claims.claim(name, i);
      // An item that meets its own name again is no duplicate. If field `a` has alias `id` and a
      // later field is named `id`, Deserialize reports the later one, while Serialize sees only
      // `a` and `id` and accepts both.
      if (first && *first != i)
        cx.error_spanned_by(*f.original,
                            taken_name_message("field", name, derive, member_message(fields[*first].member)));
    });
  }
}

void claim_variant_names(const Ctxt& cx, NameClaims& claims, const tok::Vec<ast::Variant>& variants, size_t i,
                         Derive derive) {
  each_external_name(variants[i].attrs.name(), derive, [&](const tok::String& name) {
    const tok::Opt<size_t> first = claims.claim(name, i);
    if (first && *first != i)
      cx.error_spanned_by(*variants[i].original,
                          taken_name_message("variant", name, derive, variant_message(variants[*first])));
  });
}

}  // namespace

void check_duplicate_names(const Ctxt& cx, const ast::Container& cont, Derive derive) {
  const attr::Container& attrs = cont.attrs;
  // These write or read another type's fields, or one field without a name.
  if (attrs.transparent()) return;
  // Only the conversion of the current direction matters: a type with `from` alone still has its
  // names checked for Serialize.
  if (derive == Derive::Serialize ? attrs.type_into() != nullptr
                                  : attrs.type_from() != nullptr || attrs.type_try_from() != nullptr)
    return;
  if (!cont.data.is_enum()) {
    // Fields of tuple and newtype structs are not written by name.
    if (cont.data.style != Style::Struct) return;
    check_field_names(cx, cont.data.fields, derive);
    // A struct's internal tag is an entry written before its fields.
    const TagType& tag = attrs.tag();
    // Flattened and skipped fields write no entry under their own name, so they cannot meet the
    // tag.
    if (derive == Derive::Serialize && tag.kind == TagType::Kind::Internal)
      for (const ast::Field& f : cont.data.fields)
        if (!f.attrs.flatten() && !f.attrs.skip_serializing() && f.attrs.name().serialize_name() == tag.tag)
          cx.error_spanned_by(*f.original, "field name `" + tag.tag + "` conflicts with internal tag");
    return;
  }
  const tok::Vec<ast::Variant>& variants = cont.data.variants;
  NameClaims claims;
  if (attrs.identifier() != Identifier::No) {
    // Serialize refuses identifiers by itself. Deserialize matches every
    // variant's names, skipped ones included, but not those of a last
    // variant that takes all unknown names.
    if (derive == Derive::Serialize) return;
    size_t matched = variants.size();
    // For A, B and a last newtype variant, `matched` drops from 3 to 2. The test for 0 comes first
    // because `back` needs an element.
    if (matched > 0 && (variants.back().attrs.other() || variants.back().style == Style::Newtype)) --matched;
    for (size_t i = 0; i < matched; ++i) claim_variant_names(cx, claims, variants, i, derive);
    return;
  }
  // An untagged enum writes and reads no variant names, but the fields of
  // its struct variants by name.
  const bool named = attrs.tag().kind != TagType::Kind::None;
  for (size_t i = 0; i < variants.size(); ++i) {
    const ast::Variant& v = variants[i];
    const bool skipped =
        derive == Derive::Serialize ? v.attrs.skip_serializing() : v.attrs.skip_deserializing();
    // A skipped variant claims no name, and its fields are not compared either.
    if (skipped) continue;
    if (named) claim_variant_names(cx, claims, variants, i, derive);
    // A variant's own function takes its fields whole.
    const bool with = derive == Derive::Serialize ? v.attrs.serialize_with() != nullptr
                                                  : v.attrs.deserialize_with() != nullptr;
    if (v.style == Style::Struct && !with) check_field_names(cx, v.fields, derive);
  }
}

}  // namespace vakto_derive::internals::check
