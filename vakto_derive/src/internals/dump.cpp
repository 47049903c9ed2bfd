/*
 * Turns a checked container into indented text, or recorded errors into message lines. dump_model
 * builds the container with a fresh Ctxt, then passes either the errors to render_errors or the
 * container to dump. dump and dump_field collect settings in a Line, whose chained calls append a
 * piece when a setting is present, and write adds the finished line to the output string. The
 * order of those calls is the order of the text, so moving one changes the golden files.
 */
#include "internals/dump.h"

#include "internals/attr/debug.h"
#include "tokens/printer.h"
#include "tokens/vec.h"

namespace vakto_derive::internals {
namespace {

// ScreamingSnakeCase prints as SCREAMING_SNAKE_CASE, not as its enumerator name. The switch has no
// default label, so compilers that warn about unhandled enumerators can point out a new kind;
// without a case it would print as "?".
const char* rule_text(RenameRule rule) {
  switch (rule.kind()) {
    case RenameRule::None: return "none";
    case RenameRule::LowerCase: return "lowercase";
    case RenameRule::UPPERCASE: return "UPPERCASE";
    case RenameRule::PascalCase: return "PascalCase";
    case RenameRule::CamelCase: return "camelCase";
    case RenameRule::SnakeCase: return "snake_case";
    case RenameRule::ScreamingSnakeCase: return "SCREAMING_SNAKE_CASE";
    case RenameRule::KebabCase: return "kebab-case";
    case RenameRule::ScreamingKebabCase: return "SCREAMING-KEBAB-CASE";
  }
  return "?";
}

const char* style_text(ast::Style s) {
  switch (s) {
    case ast::Style::Struct: return "struct";
    case ast::Style::Tuple: return "tuple";
    case ast::Style::Newtype: return "newtype";
    case ast::Style::Unit: return "unit";
  }
  return "?";
}

// Prints a node through its token stream. The backticks mark where the code starts and ends, since
// it may hold spaces and the pieces of a line are themselves separated by spaces.
template <class T>
tok::String code(const T& node) {
  return "`" + tok::to_string(tok::to_token_stream(node)) + "`";
}

// One output line under construction. The head is set first, and the appending methods return the
// same object so that calls can be chained; nothing reaches the output until write.
class Line {
 public:
  explicit Line(tok::String head) : text_(std::move(head)) {}
  // The space goes before the piece, so the line never ends in a separator added here.
  Line& add(const tok::String& s) {
    text_ += ' ';
    text_ += s;
    return *this;
  }
  Line& flag(bool on, const char* name) { return on ? add(name) : *this; }
  // A null node means the setting is absent and leaves no trace; otherwise the piece reads like
  // getter=`path`.
  template <class T>
  Line& opt(const char* key, const T* node) {
    return node ? add(tok::String(key) + "=" + code(*node)) : *this;
  }
  // Null and empty differ here: null predicates print nothing, while an empty list prints
  // "ser_bound=[]", so an explicitly empty bound stays visible.
  Line& bound(const char* key, const tok::Vec<syn::WherePredicate>* preds) {
    if (!preds) return *this;
    tok::String s = tok::String(key) + "=[";
    for (size_t i = 0; i < preds->size(); ++i) s += (i ? ", " : "") + code((*preds)[i]);
    return add(s + "]");
  }
  // A "!" after a name marks it as renamed, which tells a rename to the same spelling from no
  // rename at all. Containers pass false for with_aliases; variants and fields pass true and get
  // the accepted names as well.
  Line& name(const attr::Name& n, bool with_aliases) {
    add("ser=" + attr::debug_str(n.serialize_name()) + (n.serialize_renamed() ? "!" : ""));
    add("de=" + attr::debug_str(n.deserialize_name()) + (n.deserialize_renamed() ? "!" : ""));
    if (with_aliases) {
      tok::String s = "accepts=[";
      tok::Vec<tok::String> all = n.deserialize_aliases();
      for (size_t i = 0; i < all.size(); ++i) s += (i ? ", " : "") + attr::debug_str(all[i]);
      add(s + "]");
    }
    return *this;
  }
  // Left out only when both directions are None. If one is set, both print, serialize first:
  // camelCase for serializing alone gives "rename_all=camelCase/none".
  Line& rules(const RenameAllRules& r) {
    if (r.serialize == RenameRule::None && r.deserialize == RenameRule::None) return *this;
    return add(tok::String("rename_all=") + rule_text(r.serialize) + "/" + rule_text(r.deserialize));
  }
  // as_path is dereferenced last, after the none and plain default cases have returned, so it is
  // reached only for a default that names a path.
  Line& default_(const attr::Default& d) {
    if (d.is_none()) return *this;
    if (d.is_default()) return add("default");
    return add("default=" + code(*d.as_path()));
  }
  // Indents by two spaces per level, so a field of an enum variant, at depth 2, starts after four
  // spaces.
  void write(tok::String& out, int depth) const {
    out.append(2 * depth, ' ');
    out += text_;
    out += '\n';
  }

 private:
  tok::String text_;
};

// A named field prints its bare name without any raw marker, and an unnamed one prints its
// position, so the second field of a tuple struct would be "field 1" if indexes start at 0.
tok::String member_text(const ast::Member& m) {
  return m.named ? m.named->name : tok::to_string(m.index);
}

// Writes one line for the field at the given depth; dump passes 1 for struct fields and 2 for
// variant fields.
void dump_field(tok::String& out, const ast::Field& f, int depth) {
  const attr::Field& a = f.attrs;
  Line line("field " + member_text(f.member));
  line.add(code(*f.ty)).name(a.name(), true);
  line.flag(a.skip_serializing(), "skip_serializing").flag(a.skip_deserializing(), "skip_deserializing");
  line.opt("skip_serializing_if", a.skip_serializing_if()).default_(a.default_());
  line.opt("serialize_with", a.serialize_with()).opt("deserialize_with", a.deserialize_with());
  line.bound("ser_bound", a.ser_bound()).bound("de_bound", a.de_bound());
  if (!a.borrowed_lifetimes().empty()) {
    tok::String s = "borrow=[";
    // The lifetimes are walked with a range loop that gives no index, so this flag decides whether
    // a comma goes before the item.
    bool first = true;
    for (const syn::Lifetime& lt : a.borrowed_lifetimes()) {
      s += (first ? "" : ", ") + lt.to_string();
      first = false;
    }
    line.add(s + "]");
  }
  line.opt("getter", a.getter()).flag(a.flatten(), "flatten").flag(a.transparent(), "transparent");
  line.write(out, depth);
}

// Internal tagging shows the tag name, and adjacent tagging shows the content name too. Kind::None
// prints as "untagged", not "none".
tok::String tag_text(const TagType& t) {
  switch (t.kind) {
    case TagType::Kind::External: return "external";
    case TagType::Kind::Internal: return "internal(tag=" + attr::debug_str(t.tag) + ")";
    case TagType::Kind::Adjacent:
      return "adjacent(tag=" + attr::debug_str(t.tag) + ", content=" + attr::debug_str(t.content) + ")";
    case TagType::Kind::None: return "untagged";
  }
  return "?";
}

const char* identifier_text(attr::Identifier id) {
  switch (id) {
    case attr::Identifier::No: return "no";
    case attr::Identifier::Field: return "field";
    case attr::Identifier::Variant: return "variant";
  }
  return "?";
}

}  // namespace

tok::String dump(const ast::Container& cont) {
  tok::String out;
  const attr::Container& a = cont.attrs;
  Line line(tok::String(cont.data.is_enum() ? "enum " : "struct ") + cont.ident.name);
  // An enum has no single style, so its line skips this piece and each variant line carries its
  // own.
  if (!cont.data.is_enum()) line.add(style_text(cont.data.style));
  line.name(a.name(), false).rules(a.rename_all_rules());
  line.add("tag=" + tag_text(a.tag())).add(tok::String("identifier=") + identifier_text(a.identifier()));
  line.default_(a.default_());
  line.flag(a.transparent(), "transparent").flag(a.deny_unknown_fields(), "deny_unknown_fields");
  line.flag(a.has_flatten(), "has_flatten").flag(a.is_packed(), "packed");
  line.bound("ser_bound", a.ser_bound()).bound("de_bound", a.de_bound());
  line.opt("from", a.type_from()).opt("try_from", a.type_try_from()).opt("into", a.type_into());
  line.opt("remote", a.remote()).opt("crate", a.custom_vakto_path());
  line.write(out, 0);
  if (cont.data.is_enum()) {
    for (const ast::Variant& v : cont.data.variants) {
      const attr::Variant& va = v.attrs;
      Line vl("variant " + v.ident.name);
      vl.add(style_text(v.style)).name(va.name(), true).rules(va.rename_all_rules());
      vl.flag(va.skip_serializing(), "skip_serializing").flag(va.skip_deserializing(), "skip_deserializing");
      vl.flag(va.other(), "other");
      vl.opt("serialize_with", va.serialize_with()).opt("deserialize_with", va.deserialize_with());
      vl.bound("ser_bound", va.ser_bound()).bound("de_bound", va.de_bound());
      vl.write(out, 1);
      for (const ast::Field& f : v.fields) dump_field(out, f, 2);
    }
  } else {
    for (const ast::Field& f : cont.data.fields) dump_field(out, f, 1);
  }
  return out;
}

tok::String render_errors(const tok::Vec<syn::Error>& errors, const tok::SpanTable* table) {
  tok::String out;
  // One error can hold several messages, and each gets a line of its own, so the number of lines
  // may exceed the number of errors.
  for (const syn::Error& e : errors) {
    for (const syn::ErrorMessage& m : e.messages) {
      out += "error";
      const tok::SourceRange* a = table ? table->find(m.start) : nullptr;
      const tok::SourceRange* b = table ? table->find(m.end) : nullptr;
      // The call-site test comes before the table results, so such a message says "at call site"
      // with or without a table. Otherwise both ends must be found; if either is unknown, the line
      // is just "error: message".
      if (m.start.is_call_site()) {
        out += " at call site";
      } else if (a && b) {
        out += " at " + tok::to_string(a->start.line) + ":" + tok::to_string(a->start.column) + "-" +
               tok::to_string(b->end.line) + ":" + tok::to_string(b->end.column);
      }
      out += ": " + m.message + "\n";
    }
  }
  return out;
}

tok::String dump_model(const syn::DeriveInput& input, Derive derive, const tok::SpanTable* table) {
  Ctxt cx;
  tok::Opt<ast::Container> cont = ast::Container::from_ast(cx, input, derive);
  // The check must follow from_ast, which records its errors in cx. Any error wins over the
  // container, even if one was built; with neither, the result is an empty string.
  tok::Opt<tok::Vec<syn::Error>> errors = cx.check();
  if (errors) return render_errors(*errors, table);
  return cont ? dump(*cont) : tok::String();
}

}  // namespace vakto_derive::internals
