#pragma once
// Random picks and shuffles over lists and arrays (any random-access range:
// std::vector, std::array, C arrays), with the global generator or a seeded one.
// The draws are exactly these, in this order, so seeded results are stable:
// a pick makes one draw (none on an empty collection), a shuffle of n items n.

#include <iterator>
#include <ranges>

#include "game/framework/utils/global_random.h"
#include "game/framework/utils/seeded_random.h"

namespace PelkoBase::ListExtensions {

namespace detail {

template <class R, class Draw>
std::ranges::range_value_t<R> PickWith(const R& items, Draw draw) {
  const int count = static_cast<int>(std::ranges::size(items));
  if (count == 0) return {};
  return *(std::ranges::begin(items) + draw(0, count));
}

// For i ascending: swap item i with item j drawn in [i, n).
template <class R, class Draw>
void ShuffleWith(R& items, Draw draw) {
  const int count = static_cast<int>(std::ranges::size(items));
  const auto first = std::ranges::begin(items);
  for (int i = 0; i < count; ++i) std::ranges::iter_swap(first + i, first + draw(i, count));
}

}  // namespace detail

/// The item at a uniform index in [0, count); the element type's default when empty (no draw).
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> GetRandom(const R& items) {
  return detail::PickWith(items, [](int lo, int hi) { return GlobalRandom().Range(lo, hi); });
}

/// The item at random.Next(0, count); the element type's default when empty (no draw).
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> GetRandom(const R& items, SeededRandom& random) {
  return detail::PickWith(items, [&random](int lo, int hi) { return random.Next(lo, hi); });
}

/// result = GetRandom(items); false when the collection is empty.
template <std::ranges::random_access_range R>
bool TryGetRandom(const R& items, std::ranges::range_value_t<R>& result) {
  result = GetRandom(items);
  return std::ranges::size(items) > 0;
}

template <std::ranges::random_access_range R>
bool TryGetRandom(const R& items, SeededRandom& random, std::ranges::range_value_t<R>& result) {
  result = GetRandom(items, random);
  return std::ranges::size(items) > 0;
}

/// In place; the last of the n draws always gives n - 1.
template <std::ranges::random_access_range R>
void Shuffle(R& items) {
  detail::ShuffleWith(items, [](int lo, int hi) { return GlobalRandom().Range(lo, hi); });
}

template <std::ranges::random_access_range R>
void Shuffle(R& items, SeededRandom& random) {
  detail::ShuffleWith(items, [&random](int lo, int hi) { return random.Next(lo, hi); });
}

}  // namespace PelkoBase::ListExtensions

namespace PelkoBase::ArrayExtensions {
// Arrays share the list forms.
using ListExtensions::GetRandom;
using ListExtensions::Shuffle;
using ListExtensions::TryGetRandom;
}  // namespace PelkoBase::ArrayExtensions
