// The derive-input parser on a realistic 20-field struct, and the stages
// around it that every derive pays: lexing and quoting.
//
//   parse_bench [--benchmark_filter=...]
//
// Counters report time per input token, so that inputs of other sizes
// compare.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "quote/quote.h"
#include "syn/syn.h"
#include "tokens/lexer.h"

namespace {

// Twenty named fields mixing the shapes a type parser must tell apart: lifetimes, const generics,
// paths with a leading `::`, function pointers, trait objects, slices and tuples. `BM_QuoteImpl`
// writes the name `Record` and the count 20 into its template by hand, so a change here should be
// carried over there.
constexpr const char* kInput = R"(
/// A record as the service stores it.
#[derive(Serialize, Deserialize)]
#[vakto(rename_all = "camelCase", deny_unknown_fields)]
pub struct Record<'a, T: Clone + Default, const N: usize>
where
    T: std::fmt::Debug,
{
    pub id: u64,
    #[vakto(rename = "displayName")]
    pub name: String,
    pub tags: Vec<String>,
    #[vakto(default)]
    pub score: Option<f64>,
    pub owner: &'a str,
    pub(crate) parent: Option<Box<Record<'a, T, N>>>,
    #[vakto(skip_serializing_if = "Option::is_none")]
    pub note: Option<String>,
    pub map: std::collections::BTreeMap<String, Vec<(u32, i64)>>,
    pub flags: [u8; N],
    pub payload: T,
    #[vakto(with = "crate::codec::bytes")]
    pub raw: Vec<u8>,
    pub created: ::chrono::DateTime<::chrono::Utc>,
    pub handler: Option<fn(&str) -> Result<(), Error>>,
    pub shared: std::sync::Arc<dyn Send + Sync + 'a>,
    #[vakto(flatten)]
    pub extra: std::collections::HashMap<String, Value>,
    pub ratio: (f32, f32),
    pub level: Level,
    #[vakto(borrow)]
    pub slice: &'a [T],
    pub counter: std::cell::Cell<usize>,
    #[doc = "Last field."]
    pub last: PhantomData<&'a T>,
}
)";

// Throws on a lexing error, so a broken edit of `kInput` stops the run instead of timing an empty
// stream. The explicit move is needed because `r.stream` is a member, which a return statement
// would otherwise copy.
tok::TokenStream input_tokens() {
  tok::LexResult r = tok::lex(kInput, tok::Span{});
  if (r.error) throw std::runtime_error("bench input does not lex");
  return std::move(r.stream);
}

// Call it after the timing loop, when `iterations()` holds the final count. The rate is tokens per
// second and the inversion turns it into seconds per token: 300 tokens over 1000 iterations in
// 0.003 s is 100 million per second, shown as 10 ns.
void per_token(benchmark::State& state, size_t tokens) {
  state.counters["tokens"] = static_cast<double>(tokens);
  state.counters["per_token"] =
      benchmark::Counter(static_cast<double>(tokens) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ParseDeriveInput(benchmark::State& state) {
  // Lexing and sharing happen once, before the loop, so only the parser is timed.
  auto shared = syn::share(input_tokens());
  for (auto _ : state) {
    syn::Result<syn::DeriveInput> r = syn::parse_derive_input(shared);
    // Marks the run as failed, so that an early rejection is not reported as a fast parse.
    if (!r.ok()) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(r);
  }
  per_token(state, shared->size());
}
BENCHMARK(BM_ParseDeriveInput);

// Attributes are parsed again as meta items by every attribute reader.
void BM_ParseMeta(benchmark::State& state) {
  // Only the attributes on fields are parsed again, not those on the struct. One iteration covers
  // the seven attributes found there, so the time is for the set and not for a single attribute.
  auto shared = syn::share(input_tokens());
  syn::Result<syn::DeriveInput> r = syn::parse_derive_input(shared);
  const auto& fields = r->data.as_struct()->fields.fields;
  for (auto _ : state) {
    for (const syn::Field& f : fields)
      for (const syn::Attribute& a : f.attrs) {
        syn::Result<syn::Meta> m = a.parse_meta();
        benchmark::DoNotOptimize(m);
      }
  }
}
BENCHMARK(BM_ParseMeta);

// The copy is destroyed inside the loop body, so the time covers building it and tearing it down.
void BM_CopyDeriveInput(benchmark::State& state) {
  syn::Result<syn::DeriveInput> r = syn::parse_derive_input(syn::share(input_tokens()));
  for (auto _ : state) {
    syn::DeriveInput copy = *r;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyDeriveInput);

// `n` is carried out of the loop because the token count is known only from a result; the text is
// fixed, so each iteration gives the same number.
void BM_Lex(benchmark::State& state) {
  size_t n = 0;
  for (auto _ : state) {
    tok::LexResult r = tok::lex(kInput, tok::Span{});
    n = r.stream.size();
    benchmark::DoNotOptimize(r);
  }
  per_token(state, n);
}
BENCHMARK(BM_Lex);

// Each iteration starts with an empty stream, so the output does not pile up from one to the next.
void BM_PrintDeriveInput(benchmark::State& state) {
  syn::Result<syn::DeriveInput> r = syn::parse_derive_input(syn::share(input_tokens()));
  for (auto _ : state) {
    tok::TokenStream out;
    to_tokens(*r, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_PrintDeriveInput);

// Times the template together with the generics views, since the list of bindings is rebuilt in
// each iteration. The names are collected beforehand.
void BM_QuoteImpl(benchmark::State& state) {
  syn::Result<syn::DeriveInput> r = syn::parse_derive_input(syn::share(input_tokens()));
  const syn::Generics& g = r->generics;
  tok::Vec<tok::Ident> names;
  // Dereferencing `ident` relies on `Record` having named fields; a tuple struct's fields have no
  // name to read.
  for (const syn::Field& f : r->data.as_struct()->fields.fields) names.push_back(*f.ident);
  for (auto _ : state) {
    // The adjacent literals join into one template. The `#( ... )*` part repeats once per element
    // of `names`, here 20 times, using the same name for both of its places.
    tok::TokenStream ts = quote::quote(
        "impl #impl_generics _vakto::Serialize for #this #ty_generics #where_clause {"
        "  fn serialize<__S>(&self, __s: __S) -> _vakto::Result<__S::Ok, __S::Error> {"
        "    let mut __st = __s.serialize_struct(\"Record\", 20)?;"
        "    #(__st.serialize_field(stringify!(#names), &self.#names)?;)*"
        "    __st.end() } }",
        {{"impl_generics", g.impl_generics()},
         {"this", r->ident},
         {"ty_generics", g.type_generics()},
         {"where_clause", g.where_view()},
         {"names", names}});
    benchmark::DoNotOptimize(ts);
  }
}
BENCHMARK(BM_QuoteImpl);

}  // namespace
