#include "tokens/printer.h"

namespace tok {

namespace {

enum class Ev : uint8_t { Open, Close, Leaf };

struct Event {
  Ev ev;
  size_t index;  // of the token (the group's, for Open and Close)
};

const char* open_text(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return "(";
    case Delimiter::Brace: return "{";
    case Delimiter::Bracket: return "[";
    case Delimiter::None: return "";
  }
  return "";
}

const char* close_text(Delimiter d) {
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
  std::vector<Frame> stack;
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
      size_t end = std::min(t.next(i), stack.empty() ? n : stack.back().end);
      stack.push_back(Frame{end, i});
      if (t.delimiter() != Delimiter::None) emit(Event{Ev::Open, i});
    } else {
      emit(Event{Ev::Leaf, i});
    }
  }
}

void append_token(std::string& out, const Token& t) {
  if (t.raw()) out += "r#";
  out += t.text;
}

class Printer {
 public:
  Printer(const TokenStream& s, bool pretty) : s_(s), pretty_(pretty) { ctx_.push_back(Ctx{Delimiter::Brace, false}); }

  std::string run() {
    // Events are gathered first: the layout looks one event ahead.
    std::vector<Event> evs;
    evs.reserve(s_.size() + 8);
    walk(s_, [&](Event e) { evs.push_back(e); });
    for (size_t k = 0; k < evs.size(); ++k) {
      const Event& e = evs[k];
      if (k > 0) separate(evs[k - 1], e, k + 1 < evs.size() ? &evs[k + 1] : nullptr);
      print(e);
      closed_attribute_ = false;
      if (e.ev == Ev::Open) ctx_.push_back(Ctx{s_[e.index].delimiter(), attr_pending_});
      if (e.ev == Ev::Close && ctx_.size() > 1) {
        closed_attribute_ = ctx_.back().attribute;
        ctx_.pop_back();
      }
      attr_pending_ = false;
      if (pretty_ && e.ev == Ev::Leaf) count_angles(evs, k);
      if (pretty_ && e.ev == Ev::Leaf && block_level() && k + 1 < evs.size()) {
        const Token& t = s_[e.index];
        // `#[..]` or `#![..]` on a line of its own.
        const Event& nx = evs[k + 1];
        if (t.is_punct('#') && nx.ev == Ev::Leaf && s_[nx.index].is_punct('!') && k + 2 < evs.size() &&
            is_open(evs[k + 2], Delimiter::Bracket)) {
          attr_after_bang_ = true;
        } else if ((t.is_punct('#') || (t.is_punct('!') && attr_after_bang_)) && is_open(nx, Delimiter::Bracket)) {
          attr_pending_ = true;
          attr_after_bang_ = false;
        } else {
          attr_after_bang_ = false;
        }
      }
    }
    return std::move(out_);
  }

 private:
  struct Ctx {
    Delimiter delim;
    bool attribute;
    int angle = 0;  // open `<` of generics, so their commas stay on the line
  };
  const TokenStream& s_;
  bool pretty_;
  std::string out_;
  std::vector<Ctx> ctx_;
  size_t indent_ = 0;
  bool attr_pending_ = false;
  bool attr_after_bang_ = false;
  bool closed_attribute_ = false;  // the group just closed was `#[..]`

  bool is_open(const Event& e, Delimiter d) const { return e.ev == Ev::Open && s_[e.index].delimiter() == d; }
  bool is_close(const Event& e, Delimiter d) const { return e.ev == Ev::Close && s_[e.index].delimiter() == d; }
  bool block_level() const { return ctx_.back().delim == Delimiter::Brace; }
  bool empty_group(const Event& e) const { return s_[e.index].extent == 0; }

  void print(const Event& e) {
    const Token& t = s_[e.index];
    if (e.ev == Ev::Open) {
      out_ += open_text(t.delimiter());
    } else if (e.ev == Ev::Close) {
      out_ += close_text(t.delimiter());
    } else {
      append_token(out_, t);
    }
  }

  bool leaf_punct(const Event& e) const { return e.ev == Ev::Leaf && s_[e.index].is_punct(); }
  bool leaf_punct(const Event& e, char c) const { return e.ev == Ev::Leaf && s_[e.index].is_punct(c); }

  // Whether `a` and `b` must touch (no whitespace may go between them),
  // whether they may touch, or neither.
  enum class Gap { Glue, Tight, Space };

  Gap gap(const Event& a, const Event& b, const Event* after) const {
    if (a.ev == Ev::Leaf && s_[a.index].is_punct()) {
      const Token& p = s_[a.index];
      if (p.is_punct('\'')) {
        if (b.ev == Ev::Leaf && s_[b.index].is_ident()) return Gap::Glue;
        return Gap::Space;
      }
      if (p.spacing() == Spacing::Joint) {
        if (b.ev == Ev::Leaf && s_[b.index].is_punct()) {
          // `//` and `/*` would open a comment.
          if (p.is_punct('/') && (s_[b.index].is_punct('/') || s_[b.index].is_punct('*'))) return Gap::Space;
          return Gap::Glue;
        }
        if (b.ev == Ev::Close || b.ev == Ev::Open) return Gap::Tight;
        return Gap::Space;
      }
      if (p.is_punct('#') && is_open(b, Delimiter::Bracket)) return Gap::Tight;
      if (p.is_punct('!') && b.ev == Ev::Open) return Gap::Tight;
    }
    if (a.ev == Ev::Open) {
      if (s_[a.index].delimiter() == Delimiter::Brace && b.ev != Ev::Close) return Gap::Space;
      return Gap::Tight;
    }
    if (b.ev == Ev::Close) {
      if (s_[b.index].delimiter() == Delimiter::Brace && a.ev != Ev::Open) return Gap::Space;
      return Gap::Tight;
    }
    if ((leaf_punct(b, ',') || leaf_punct(b, ';')) && !leaf_punct(a)) return Gap::Tight;
    if (a.ev == Ev::Leaf && s_[a.index].is_ident() &&
        (is_open(b, Delimiter::Parenthesis) || is_open(b, Delimiter::Bracket)))
      return Gap::Tight;
    // Macro calls: `name!(..)`.
    if (a.ev == Ev::Leaf && s_[a.index].is_ident() && leaf_punct(b, '!') && after && after->ev == Ev::Open)
      return Gap::Tight;
    return Gap::Space;
  }

  // Generic brackets, told apart from `->`, `=>`, `<=`, `>=` and shifts.
  void count_angles(const std::vector<Event>& evs, size_t k) {
    const Token& t = s_[evs[k].index];
    Ctx& c = ctx_.back();
    if (t.is_punct(';')) {
      c.angle = 0;
      return;
    }
    if (!t.is_punct('<') && !t.is_punct('>')) return;
    const Token* prev = k > 0 && evs[k - 1].ev == Ev::Leaf ? &s_[evs[k - 1].index] : nullptr;
    const Token* next = k + 1 < evs.size() && evs[k + 1].ev == Ev::Leaf ? &s_[evs[k + 1].index] : nullptr;
    bool joint_prev = prev && prev->is_punct() && prev->spacing() == Spacing::Joint;
    bool joint_next = next && t.spacing() == Spacing::Joint && next->is_punct();
    if (t.is_punct('<')) {
      if ((joint_prev && prev->is_punct('<')) || (joint_next && (next->is_punct('=') || next->is_punct('<')))) return;
      ++c.angle;
    } else {
      if (joint_prev && (prev->is_punct('-') || prev->is_punct('='))) return;
      if (joint_next && next->is_punct('=')) return;
      --c.angle;
    }
  }

  void newline() {
    out_ += '\n';
    out_.append(indent_ * 4, ' ');
  }

  void separate(const Event& a, const Event& b, const Event* after) {
    Gap g = gap(a, b, after);
    if (!pretty_ || g == Gap::Glue) {
      if (g == Gap::Space) out_ += ' ';
      return;
    }
    bool brk = false;
    if (is_open(a, Delimiter::Brace) && !empty_group(a)) {
      ++indent_;
      brk = true;
    }
    if (is_close(b, Delimiter::Brace) && !empty_group(b)) {
      if (indent_ > 0) --indent_;
      brk = true;
    }
    if (block_level() && a.ev == Ev::Leaf && s_[a.index].spacing() == Spacing::Alone &&
        (s_[a.index].is_punct(';') || (s_[a.index].is_punct(',') && ctx_.back().angle <= 0)))
      brk = true;
    if (block_level() && a.ev == Ev::Close) {
      if (closed_attribute_) brk = true;
      if (is_close(a, Delimiter::Brace)) {
        bool joins = (b.ev == Ev::Leaf && (s_[b.index].is_punct(',') || s_[b.index].is_punct(';') ||
                                           s_[b.index].is_punct('.') || s_[b.index].is_punct('?') ||
                                           s_[b.index].is_ident("else"))) ||
                     b.ev == Ev::Close;
        if (!joins) brk = true;
      }
    }
    if (brk) {
      newline();
    } else if (g == Gap::Space) {
      out_ += ' ';
    }
  }

};

}  // namespace

std::string to_string(const TokenStream& s) { return Printer(s, false).run(); }

std::string pretty(const TokenStream& s) { return Printer(s, true).run(); }

namespace {

const char* kind_name(LitKind k) {
  switch (k) {
    case LitKind::Str: return "Str";
    case LitKind::RawStr: return "RawStr";
    case LitKind::ByteStr: return "ByteStr";
    case LitKind::RawByteStr: return "RawByteStr";
    case LitKind::CStr: return "CStr";
    case LitKind::RawCStr: return "RawCStr";
    case LitKind::Char: return "Char";
    case LitKind::Byte: return "Byte";
    case LitKind::Int: return "Int";
    case LitKind::Float: return "Float";
    case LitKind::Err: return "Err";
  }
  return "?";
}

const char* delim_name(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return "Parenthesis";
    case Delimiter::Brace: return "Brace";
    case Delimiter::Bracket: return "Bracket";
    case Delimiter::None: return "None";
  }
  return "?";
}

void append_span(std::string& out, Span sp, const SpanTable* table) {
  const SourceRange* r = table ? table->find(sp) : nullptr;
  if (!r) {
    out += '#';
    out += std::to_string(sp.id);
    return;
  }
  out += std::to_string(r->start.line) + ':' + std::to_string(r->start.column) + '-' +
         std::to_string(r->end.line) + ':' + std::to_string(r->end.column);
}

}  // namespace

std::string dump(const TokenStream& s, const SpanTable* table) {
  std::string out;
  std::vector<size_t> ends;
  for (size_t i = 0; i < s.size(); ++i) {
    while (!ends.empty() && ends.back() <= i) ends.pop_back();
    const Token& t = s[i];
    out.append(ends.size() * 2, ' ');
    switch (t.kind) {
      case Kind::Ident:
        out += "Ident ";
        append_token(out, t);
        break;
      case Kind::Punct:
        out += "Punct ";
        out += t.text;
        out += t.spacing() == Spacing::Joint ? " Joint" : " Alone";
        break;
      case Kind::Literal:
        out += "Literal ";
        out += kind_name(t.lit_kind());
        out += ' ';
        out += t.text;
        break;
      case Kind::Group:
        out += "Group ";
        out += delim_name(t.delimiter());
        ends.push_back(t.next(i));
        break;
    }
    out += ' ';
    append_span(out, t.span, table);
    out += '\n';
  }
  return out;
}

}  // namespace tok
