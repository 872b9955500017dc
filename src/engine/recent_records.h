#pragma once
// Records of what the stand-ins and the headless audio did (sounds played,
// advert requests, analytics events, alerts) are there for tests and the
// driver to look back on. A game left running for days must not keep all of
// them, so each record keeps only the recent ones: once it holds twice
// kKeptRecords, the oldest half goes. Any test sees everything it caused.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

inline constexpr std::size_t kKeptRecords = 256;

template <class T>
void appendRecord(std::vector<T>& records, T record, std::size_t keep = kKeptRecords) {
  if (records.size() >= 2 * keep) records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(keep - 1));
  records.push_back(std::move(record));
}

}  // namespace engine
