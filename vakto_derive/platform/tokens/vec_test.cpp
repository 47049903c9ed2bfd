/*
 * Exercises Vec through its public members, mostly with elements that own heap memory, so that a
 * lost or doubly destroyed element shows in a comparison, a live count or a sanitizer run. Growth,
 * copying and moving, edits at positions and throwing copies are each tested in turn. join
 * flattens a vector into one string to compare, and Fragile supplies elements whose copies fail at
 * a chosen moment.
 */
#include "tokens/vec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>

namespace {

using tok::Vec;

// Past the short-string buffer, so that a lost or doubled string shows
// under the sanitizers.
std::string big(int i) { return "element number " + std::to_string(i) + " with room on the heap"; }

// A comma follows each element, the last one too, so that empty strings stay visible: two of them
// give ",,".
std::string join(const Vec<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += s + ",";
  return out;
}

TEST(Vec, GrowthKeepsNonTrivialElements) {
  Vec<Vec<std::string>> rows;
  for (int i = 0; i < 200; ++i) {
    Vec<std::string>& row = rows.emplace_back();
    for (int j = 0; j <= i % 7; ++j) row.push_back(big(i * 10 + j));
  }
  ASSERT_EQ(rows.size(), 200u);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(rows[i].size(), size_t(i % 7 + 1));
    EXPECT_EQ(rows[i].back(), big(i * 10 + i % 7));
  }

  // An element of the vector itself, pushed when the room is full.
  Vec<std::string> v{big(0)};
  // Both arguments refer into v. When the room is full, the new element is built before the old
  // room is freed, so the reference is still readable. One element plus 40 rounds of two makes 81.
  for (int i = 0; i < 40; ++i) {
    v.push_back(v.back());
    v.emplace_back(v.front());
  }
  EXPECT_EQ(v.size(), 81u);
  EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](const std::string& s) { return s == big(0); }));

  v.resize(3);
  v.resize(5);
  EXPECT_EQ(join(v), big(0) + "," + big(0) + "," + big(0) + ",,,");
  v.pop_back();
  v.clear();
  EXPECT_TRUE(v.empty());

  Vec<uint32_t> n(4);
  // reserve takes room for exactly 100, and the resize within it must neither reallocate nor leave
  // the 46 new elements unzeroed.
  n.reserve(100);
  n.resize(50);
  EXPECT_EQ(std::count(n.begin(), n.end(), 0u), 50);
  EXPECT_EQ(n.capacity(), 100u);
}

TEST(Vec, CopyMoveAndAssign) {
  Vec<Vec<std::string>> a{{big(1), big(2)}, {}, {big(3)}};
  Vec<Vec<std::string>> b = a;
  b[0][0] = "changed";
  EXPECT_EQ(a[0][0], big(1));
  EXPECT_FALSE(a == b);
  b = a;
  EXPECT_TRUE(a == b);

  const auto& same = b;
  b = same;
  EXPECT_TRUE(a == b);

  Vec<Vec<std::string>> c = std::move(b);
  EXPECT_TRUE(b.empty());
  EXPECT_TRUE(c == a);
  b = std::move(c);
  EXPECT_TRUE(c.empty());
  EXPECT_TRUE(b == a);
  c = {{"x"}};
  b = c;
  EXPECT_EQ(b.size(), 1u);

  Vec<uint8_t> bytes{1, 2, 3, 4, 5, 6};
  Vec<uint8_t> shorter{9};
  // Byte elements take the branch of operator= that clears and appends into the same room, so the
  // size must drop from 6 to 1.
  bytes = shorter;
  EXPECT_TRUE(bytes == shorter);

  // From other iterators: random access of another type, and a list.
  const std::string text = "abc";
  Vec<uint8_t> from_text(text.data(), text.data() + text.size());
  EXPECT_TRUE(from_text == (Vec<uint8_t>{'a', 'b', 'c'}));
  std::list<std::string> list{big(7), big(8)};
  // List iterators cannot be subtracted, so append does not know the length up front and adds one
  // element at a time.
  Vec<std::string> from_list(list.begin(), list.end());
  EXPECT_EQ(join(from_list), big(7) + "," + big(8) + ",");
  from_list.assign(list.rbegin(), list.rend());
  EXPECT_EQ(join(from_list), big(8) + "," + big(7) + ",");
  from_list.assign(2, big(9));
  EXPECT_EQ(join(from_list), big(9) + "," + big(9) + ",");

  Vec<int> unsorted{3, 1, 2};
  std::sort(unsorted.begin(), unsorted.end());
  EXPECT_TRUE(unsorted == (Vec<int>{1, 2, 3}));
  EXPECT_EQ(std::find(unsorted.begin(), unsorted.end(), 2), unsorted.begin() + 1);
}

TEST(Vec, InsertAndEraseAtPositions) {
  using Edit = std::function<std::string(Vec<std::string>&)>;
  // v.begin() is read in here, after the edit has run, so the index counts from the new room if
  // the insert grew it.
  auto at = [](Vec<std::string>& v, const std::string* p) { return std::to_string(p - v.begin()); };
  struct Row {
    const char* name;
    Edit edit;
    std::string expect;  // the returned position, then the elements
  };
  const Row rows[] = {
      {"insert one at front", [&](auto& v) { return at(v, v.insert(v.begin(), "x")); }, "0|x,a,b,c,d,"},
      {"insert one inside", [&](auto& v) { return at(v, v.insert(v.begin() + 2, std::string("x"))); }, "2|a,b,x,c,d,"},
      {"insert one at end", [&](auto& v) { return at(v, v.insert(v.end(), "x")); }, "4|a,b,c,d,x,"},
      {"insert own element", [&](auto& v) { return at(v, v.insert(v.begin(), v[3])); }, "0|d,a,b,c,d,"},
      {"insert a range inside",
       [&](auto& v) {
         // The range is appended, then rotated into place by three reversals: a,b,c,d,x,y,z
         // becomes a,d,c,b,x,y,z, then a,d,c,b,z,y,x, then a,x,y,z,b,c,d.
         const Vec<std::string> r{"x", "y", "z"};
         return at(v, v.insert(v.begin() + 1, r.begin(), r.end()));
       },
       "1|a,x,y,z,b,c,d,"},
      {"insert an empty range", [&](auto& v) { return at(v, v.insert(v.begin() + 1, v.end(), v.end())); },
       "1|a,b,c,d,"},
      {"insert its own elements", [&](auto& v) { return at(v, v.insert(v.begin() + 1, v.begin(), v.begin() + 3)); },
       "1|a,a,b,c,b,c,d,"},
      {"append itself", [&](auto& v) { return at(v, v.insert(v.end(), v.begin(), v.end())); },
       "4|a,b,c,d,a,b,c,d,"},
      {"erase the first", [&](auto& v) { return at(v, v.erase(v.begin())); }, "0|b,c,d,"},
      {"erase the last", [&](auto& v) { return at(v, v.erase(v.end() - 1)); }, "3|a,b,c,"},
      {"erase a range inside", [&](auto& v) { return at(v, v.erase(v.begin() + 1, v.begin() + 3)); }, "1|a,d,"},
      {"erase an empty range", [&](auto& v) { return at(v, v.erase(v.begin() + 2, v.begin() + 2)); }, "2|a,b,c,d,"},
      {"erase all", [&](auto& v) { return at(v, v.erase(v.begin(), v.end())); }, "0|"},
  };
  for (const Row& r : rows) {
    for (size_t spare : {0, 8}) {  // the room full, so that inserting grows it; and with room left
      Vec<std::string> v;
      v.reserve(4 + spare);
      for (const char* s : {"a", "b", "c", "d"}) v.push_back(s);
      // A statement of its own: inside the expression below, join(v) could be evaluated before the
      // edit.
      const std::string pos = r.edit(v);
      EXPECT_EQ(pos + "|" + join(v), r.expect) << r.name << ", spare room " << spare;
    }
  }
}

// Throws on the copy that exhausts its budget; counts live copies.
struct Fragile {
  std::string payload;
  // Tested before it is decremented: 3 lets three copies through and the fourth throws, leaving
  // -1. From -1 it only moves further from zero, so copies then succeed until a step sets it
  // again.
  int* budget;
  int* live;
  Fragile(int i, int* budget, int* live) : payload(big(i)), budget(budget), live(live) { ++*live; }
  // The count rises only after the throw, because the destructor never runs for an object whose
  // constructor failed.
  Fragile(const Fragile& o) : payload(o.payload), budget(o.budget), live(o.live) {
    if ((*budget)-- == 0) throw std::runtime_error("copy failed");
    ++*live;
  }
  // A moved-from element is still destroyed and counted down, so a move counts up like a copy. Vec
  // refuses element types whose move may throw.
  Fragile(Fragile&& o) noexcept : payload(std::move(o.payload)), budget(o.budget), live(o.live) { ++*live; }
  Fragile& operator=(const Fragile&) = delete;
  Fragile& operator=(Fragile&& o) noexcept {
    payload = std::move(o.payload);
    return *this;
  }
  ~Fragile() { --*live; }
};

TEST(Vec, ThrowingCopyLeavesNoLeakAndNoChange) {
  int budget = -1, live = 0;
  {
    Vec<Fragile> src;
    for (int i = 0; i < 10; ++i) src.emplace_back(i, &budget, &live);
    ASSERT_EQ(live, 10);

    budget = 5;
    EXPECT_THROW(Vec<Fragile> copy(src), std::runtime_error);
    EXPECT_EQ(live, 10);

    Vec<Fragile> dst;
    dst.emplace_back(100, &budget, &live);
    dst.emplace_back(101, &budget, &live);
    const std::string before = dst[0].payload + dst[1].payload;
    for (size_t at : {0, 1, 2}) {
      // Growing moves the two old elements and so spends no budget. Three copies are built behind
      // them, the fourth throws, and append destroys the three before anything is rotated, so size
      // and order hold at each position.
      budget = 3;
      EXPECT_THROW(dst.insert(dst.begin() + at, src.begin(), src.end()), std::runtime_error);
      ASSERT_EQ(dst.size(), 2u);
      EXPECT_EQ(dst[0].payload + dst[1].payload, before);
      EXPECT_EQ(live, 12);
    }

    // The filling below uses the int constructor, which leaves the budget at 0 for the push.
    budget = 0;
    while (dst.size() < dst.capacity()) dst.emplace_back(0, &budget, &live);
    const size_t full = dst.size();
    // With the room full, the copy is made before growing, so its failure leaves the old room in
    // place.
    EXPECT_THROW(dst.push_back(src[0]), std::runtime_error);
    EXPECT_EQ(dst.size(), full);
    budget = 0;
    EXPECT_THROW(dst.assign(3, src[0]), std::runtime_error);
    EXPECT_EQ(dst.size(), full);
    budget = 1;
    // The second copy throws while a separate vector is being built, before the swap that would
    // change dst.
    EXPECT_THROW(dst = src, std::runtime_error);
    EXPECT_EQ(dst.size(), full);
  }
  EXPECT_EQ(live, 0);
}

}  // namespace
