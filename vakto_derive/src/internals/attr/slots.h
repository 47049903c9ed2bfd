// Slots that collect one keyword's values while the items of one container,
// variant or field are read in source order.
#pragma once

#include <utility>

#include "internals/ctxt.h"
#include "internals/symbol.h"
#include "tokens/opt.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

// "duplicate vakto attribute `name`" at `tokens`.
void report_duplicate(const Ctxt& cx, Symbol name, const tok::TokenStream& tokens);

// A keyword that takes one value. A repeat is reported at its own keyword
// and the first value stays, so later conflict messages can point at the
// keyword that was actually accepted.
template <class T>
class Attr {
 public:
  Attr(const Ctxt& cx, Symbol name) : cx_(&cx), name_(name) {}
  static Attr none(const Ctxt& cx, Symbol name) { return Attr(cx, name); }

  // `obj` is the keyword of this occurrence (anything with ADL to_tokens).
  template <class O>
  void set(const O& obj, T value) {
    tok::TokenStream tokens = tok::to_token_stream(obj);
    if (value_) {
      report_duplicate(*cx_, name_, tokens);
      return;
    }
    tokens_ = std::move(tokens);
    value_ = std::move(value);
  }
  template <class O>
  void set_opt(const O& obj, tok::Opt<T> value) {
    if (value) set(obj, std::move(*value));
  }
  // Implied values: silent, and recorded without tokens.
  void set_if_none(T value) {
    if (!value_) value_ = std::move(value);
  }

  bool has_value() const { return value_.has_value(); }
  Symbol name() const { return name_; }

  // Both move the value out; the slot is spent afterwards.
  tok::Opt<T> get() { return std::exchange(value_, tok::none); }
  tok::Opt<std::pair<tok::TokenStream, T>> get_with_tokens() {
    if (!value_) return tok::none;
    tok::Opt<std::pair<tok::TokenStream, T>> out;
    out.emplace(std::move(tokens_), std::move(*value_));
    value_.reset();
    return out;
  }

 private:
  const Ctxt* cx_;
  Symbol name_;
  tok::TokenStream tokens_;
  tok::Opt<T> value_;
};

// A flag; a repeated flag is a duplicate like any other value.
class BoolAttr {
 public:
  BoolAttr(const Ctxt& cx, Symbol name) : inner_(cx, name) {}
  static BoolAttr none(const Ctxt& cx, Symbol name) { return BoolAttr(cx, name); }

  template <class O>
  void set_true(const O& obj) {
    inner_.set(obj, Unit{});
  }
  // Does not consume.
  bool get() const { return inner_.has_value(); }
  // The keyword tokens of the accepted occurrence, when set; spends the slot.
  tok::Opt<tok::TokenStream> get_with_tokens() {
    auto v = inner_.get_with_tokens();
    if (!v) return tok::none;
    return std::move(v->first);
  }

 private:
  struct Unit {};
  Attr<Unit> inner_;
};

// A keyword whose occurrences are gathered. Inserting never reports; only
// `at_most_one` turns a repeat into an error, at the first repeat.
template <class T>
class VecAttr {
 public:
  VecAttr(const Ctxt& cx, Symbol name) : cx_(&cx), name_(name) {}
  static VecAttr none(const Ctxt& cx, Symbol name) { return VecAttr(cx, name); }

  template <class O>
  void insert(const O& obj, T value) {
    if (values_.size() == 1) first_dup_tokens_ = tok::to_token_stream(obj);
    values_.push_back(std::move(value));
  }

  // Outer nullopt: two or more values, one duplicate reported, nothing kept.
  // Otherwise the only value, or an empty inner optional.
  tok::Opt<tok::Opt<T>> at_most_one() {
    if (values_.size() > 1) {
      report_duplicate(*cx_, name_, first_dup_tokens_);
      values_.clear();
      return tok::none;
    }
    tok::Opt<T> one;
    if (!values_.empty()) one = std::move(values_.front());
    values_.clear();
    return tok::Opt<tok::Opt<T>>(std::move(one));
  }
  // Every value in insertion order; spends the slot.
  tok::Vec<T> get() { return std::exchange(values_, {}); }

  size_t size() const { return values_.size(); }
  Symbol name() const { return name_; }

 private:
  const Ctxt* cx_;
  Symbol name_;
  tok::TokenStream first_dup_tokens_;
  tok::Vec<T> values_;
};

}  // namespace vakto_derive::internals::attr
