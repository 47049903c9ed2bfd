/*
 * Prints a token stream on one line by flattening it into open, leaf and close events, then
 * deciding for each neighbouring pair whether a space goes between. The events are collected first
 * because one rule, for macro calls, also looks at the event after the pair.
 */
#include "tokens/printer.h"

#include "tokens/printer_internal.h"
#include "tokens/str.h"
#include "tokens/vec.h"

namespace tok {

using namespace printer_internal;

namespace {

// One line: the separator between two events depends on those two alone.
class LinePrinter {
 public:
  explicit LinePrinter(const TokenStream& s) : s_(s) {}

  tok::String run() {
    tok::Vec<Event> evs;
    evs.reserve(s_.size() + 8);
    walk(s_, [&](Event e) { evs.push_back(e); });
    for (size_t k = 0; k < evs.size(); ++k) {
      if (k > 0 && gap(evs[k - 1], evs[k], k + 1 < evs.size() ? &evs[k + 1] : nullptr)) out_ += ' ';
      print(s_, evs[k], out_);
    }
    // Moves the text out, so a printer is good for one run.
    return std::move(out_);
  }

 private:
  const TokenStream& s_;
  tok::String out_;

  bool is_open(const Event& e, Delimiter d) const { return e.ev == Ev::Open && s_[e.index].delimiter() == d; }
  bool leaf_punct(const Event& e) const { return e.ev == Ev::Leaf && s_[e.index].is_punct(); }
  bool leaf_punct(const Event& e, char c) const { return e.ev == Ev::Leaf && s_[e.index].is_punct(c); }

  // Whether a space goes between `a` and `b`.
  bool gap(const Event& a, const Event& b, const Event* after) const {
    if (a.ev == Ev::Leaf && s_[a.index].is_punct()) {
      const Token& p = s_[a.index];
      // Must come before the Joint test, which would put a space between a joint quote and its
      // name.
      if (p.is_punct('\'')) return !(b.ev == Ev::Leaf && s_[b.index].is_ident());
      if (p.spacing() == Spacing::Joint) {
        if (b.ev == Ev::Leaf && s_[b.index].is_punct()) {
          // `//` and `/*` would open a comment.
          return p.is_punct('/') && (s_[b.index].is_punct('/') || s_[b.index].is_punct('*'));
        }
        return b.ev != Ev::Close && b.ev != Ev::Open;
      }
      if (p.is_punct('#') && is_open(b, Delimiter::Bracket)) return false;
      if (p.is_punct('!') && b.ev == Ev::Open) return false;
    }
    // An empty pair is Open followed directly by Close, so `{}` gets no padding.
    if (a.ev == Ev::Open) return s_[a.index].delimiter() == Delimiter::Brace && b.ev != Ev::Close;
    if (b.ev == Ev::Close) return s_[b.index].delimiter() == Delimiter::Brace && a.ev != Ev::Open;
    // After a punctuation the space stays: `+,` would lex with the plus Joint, unlike `+ ,`.
    if ((leaf_punct(b, ',') || leaf_punct(b, ';')) && !leaf_punct(a)) return false;
    if (a.ev == Ev::Leaf && s_[a.index].is_ident() &&
        (is_open(b, Delimiter::Parenthesis) || is_open(b, Delimiter::Bracket)))
      return false;
    // Macro calls: `name!(..)`.
    if (a.ev == Ev::Leaf && s_[a.index].is_ident() && leaf_punct(b, '!') && after && after->ev == Ev::Open)
      return false;
    return true;
  }
};

}  // namespace

tok::String to_string(const TokenStream& s) { return LinePrinter(s).run(); }

}  // namespace tok
