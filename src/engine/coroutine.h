#pragma once
// The C++20 coroutine library under its standard names. The browser build's
// standard library still ships it as <experimental/coroutine>; there its
// names are brought into std so that routines read the same everywhere.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
