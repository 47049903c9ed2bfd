// What the one-line printer and the layout of generated code share: the
// walk of a stream as open, leaf and close events, and the text of each.
#pragma once

#include <cstdint>

#include "tokens/token.h"
#include "tokens/vec.h"

namespace tok::printer_internal {

enum class Ev : uint8_t { Open, Close, Leaf };

struct Event {
  Ev ev;
  size_t index;  // of the token (the group's, for Open and Close)
};

inline const char* open_text(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return "(";
    case Delimiter::Brace: return "{";
    case Delimiter::Bracket: return "[";
    case Delimiter::None: return "";
  }
  return "";
}

inline const char* close_text(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return ")";
    case Delimiter::Brace: return "}";
    case Delimiter::Bracket: return "]";
    case Delimiter::None: return "";
  }
  return "";
}

// Walks the flat array as open/leaf/close events, without recursion.
// Invisible groups print as their bodies. Extents that overrun the stream
// (a hand-built stream gone wrong) are clamped rather than trusted.
template <class F>
void walk(const TokenStream& s, F&& emit) {
  struct Frame {
    size_t end, group;
  };
  tok::Vec<Frame> stack;
  const size_t n = s.size();
  for (size_t i = 0;; ++i) {
    while (!stack.empty() && stack.back().end <= i) {
      size_t g = stack.back().group;
      stack.pop_back();
      if (s[g].delimiter() != Delimiter::None) emit(Event{Ev::Close, g});
    }
    if (i >= n) break;
    const Token& t = s[i];
    if (t.is_group()) {
      const size_t limit = stack.empty() ? n : stack.back().end;
      const size_t end = t.next(i) < limit ? t.next(i) : limit;
      stack.push_back(Frame{end, i});
      if (t.delimiter() != Delimiter::None) emit(Event{Ev::Open, i});
    } else {
      emit(Event{Ev::Leaf, i});
    }
  }
}

inline void append_token(tok::String& out, const Token& t) {
  if (t.raw()) out += "r#";
  out += t.text;
}

inline void print(const TokenStream& s, const Event& e, tok::String& out) {
  const Token& t = s[e.index];
  if (e.ev == Ev::Open) {
    out += open_text(t.delimiter());
  } else if (e.ev == Ev::Close) {
    out += close_text(t.delimiter());
  } else {
    append_token(out, t);
  }
}

}  // namespace tok::printer_internal
