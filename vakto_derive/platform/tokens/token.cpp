/*
 * Builds and walks token streams in their flat form, and keeps the counted blocks behind long
 * token text. Pushes add at the end; open_group leaves a group token whose extent close_group
 * fills in once the body is there. trees, last_span and body rely on those extents to step over or
 * cut out whole trees.
 */
#include "tokens/token.h"

#include <limits>
#include <new>

namespace tok {

InternalError::InternalError(Str message) : message(message) {}
InternalError::InternalError(const InternalError&) = default;
InternalError::~InternalError() = default;
const char* InternalError::what() const noexcept { return message.c_str(); }

void Text::set_shared(tok::Str s) {
  // The length is stored in 32 bits beside the pointer.
  if (s.size() > std::numeric_limits<uint32_t>::max()) throw InternalError("token text longer than 4 GiB");
  // The count comes first and the stored pointer is to the characters after it; refs steps back
  // one size_t to find the count.
  char* block = static_cast<char*>(::operator new(sizeof(size_t) + s.size()));
  *reinterpret_cast<size_t*>(block) = 1;
  std::memcpy(block + sizeof(size_t), s.data(), s.size());
  set_far(block + sizeof(size_t), s.size(), kShared);
}

void Text::release() {
  size_t* r = refs();
  if (--*r == 0) ::operator delete(static_cast<void*>(r));
}

const Token& TreeRef::token() const { return (*stream)[index]; }

TokenStream TreeRef::body() const {
  TokenStream out;
  const Token& t = token();
  // extent leaves out the group token itself. A token that is no group yields an empty stream.
  if (t.is_group()) out.append_range(*stream, index + 1, index + 1 + t.extent);
  return out;
}

TokenStream::TokenStream(const TokenStream& o) = default;
TokenStream& TokenStream::operator=(const TokenStream& o) = default;
TokenStream& TokenStream::operator=(TokenStream&& o) noexcept = default;
TokenStream::~TokenStream() = default;

void TokenStream::push_ident(tok::Str name, Span span, bool raw) {
  toks_.push_back(Token{Kind::Ident, static_cast<uint8_t>(raw ? 1 : 0), span, 0, Text(name)});
}

void TokenStream::push_punct(char ch, Spacing spacing, Span span) {
  toks_.push_back(Token{Kind::Punct, static_cast<uint8_t>(spacing), span, 0, Text(ch)});
}

void TokenStream::push_puncts(tok::Str chars, Span span) {
  for (size_t i = 0; i < chars.size(); ++i)
    push_punct(chars[i], i + 1 < chars.size() ? Spacing::Joint : Spacing::Alone, span);
}

void TokenStream::push_literal(tok::Str text, LitKind kind, Span span) {
  toks_.push_back(Token{Kind::Literal, static_cast<uint8_t>(kind), span, 0, Text(text)});
}

size_t TokenStream::open_group(Delimiter delim, Span span) {
  Token t;
  t.kind = Kind::Group;
  t.sub = static_cast<uint8_t>(delim);
  t.span = span;
  toks_.push_back(std::move(t));
  // An index, not a pointer, since later pushes may move the array.
  return toks_.size() - 1;
}

void TokenStream::close_group(size_t open_index) {
  if (open_index >= toks_.size() || !toks_[open_index].is_group())
    throw InternalError("close_group: no group open at that index");
  // Everything after the group token becomes its body: opened at 2 with 6 tokens now held, the
  // extent is 3. So an inner group must be closed before anything is added outside it.
  toks_[open_index].extent = static_cast<uint32_t>(toks_.size() - open_index - 1);
}

void TokenStream::push_group(Delimiter delim, const TokenStream& body, Span span) {
  size_t g = open_group(delim, span);
  append(body);
  close_group(g);
}

void TokenStream::append(const TokenStream& other) {
  toks_.insert(toks_.end(), other.toks_.begin(), other.toks_.end());
}

void TokenStream::append_range(const TokenStream& other, size_t from, size_t to) {
  // Only the bounds are checked; a range that cuts a group short would leave its extent counting
  // tokens that were not copied.
  if (from > to || to > other.size()) throw InternalError("append_range: range out of bounds");
  toks_.insert(toks_.end(), other.toks_.begin() + from, other.toks_.begin() + to);
}

// The results point at this stream, so they must not outlive it.
tok::Vec<TreeRef> TokenStream::trees() const {
  tok::Vec<TreeRef> out;
  for (size_t i = 0; i < toks_.size(); i = toks_[i].next(i)) out.push_back(TreeRef{this, i});
  return out;
}

Span TokenStream::first_span() const { return toks_.empty() ? Span{} : toks_.front().span; }

Span TokenStream::last_span() const {
  if (toks_.empty()) return Span{};
  size_t last = 0;
  // The array's last token may lie inside a group. For `a (b c)` the walk visits 0 and 1 and
  // returns the group's span, not that of c.
  for (size_t i = 0; i < toks_.size(); i = toks_[i].next(i)) last = i;
  return toks_[last].span;
}

bool operator==(const TokenStream& a, const TokenStream& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const Token& x = a.toks_[i];
    const Token& y = b.toks_[i];
    // Span ids count too, so equal text from different places compares unequal.
    if (x.kind != y.kind || x.sub != y.sub || x.span.id != y.span.id || x.extent != y.extent || x.text != y.text)
      return false;
  }
  return true;
}

}  // namespace tok
