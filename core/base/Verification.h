// Invariants of the kernel, checked below every other layer.
//
// QV_DCHECK(condition) states what the code around it guarantees. In a debug build (NDEBUG not
// defined) a false condition writes "file:line: invariant rompu : condition" on the standard
// error stream and aborts: a broken invariant is a fault of the program, not an error to handle.
// A release build does not evaluate the condition.
//
// MessageException gives an exception's message; SignalerExceptionIgnoree says, in one line, an
// exception that a place may not let through.
//
// It needs nothing of ours, so that the lowest files may use it. QV_ASSERT
// (core/config/IntercepteurAssertion.h) is the program's assertion, whose failures the assertion
// interceptor handles as its option says; it is not for the kernel's own invariants.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace qv::detail {
[[noreturn]] inline void InvariantRompu(const char* ACondition, const char* AFichier, int ALigne) noexcept {
  std::fprintf(stderr, "%s:%d: invariant rompu : %s\n", AFichier, ALigne, ACondition);
  std::fflush(stderr);
  std::abort();
}
}  // namespace qv::detail

namespace qv {
// The message of an exception in UTF-8 (what() of a standard exception, which for ours is its
// message), ASiInconnue for an exception of no known type or none.
inline std::string MessageException(std::exception_ptr AException, const char* ASiInconnue) {
  try {
    if (AException) std::rethrow_exception(AException);
  } catch (const std::exception& E) {
    return E.what();
  } catch (...) {
    // An exception of no known type: ASiInconnue says so.
  }
  return ASiInconnue;
}

// Called in a catch block of a place that must not let an exception through (a destructor, a
// release, a finaliser): one line "<place> : exception ignorée : <message>" on the standard
// error stream, so that nothing is lost without a word.
inline void SignalerExceptionIgnoree(const char* ALieu) noexcept {
  try {
    std::fprintf(stderr, "%s : exception ignorée : %s\n", ALieu,
                 MessageException(std::current_exception(), "exception inconnue").c_str());
  } catch (...) {
    std::fprintf(stderr, "%s : exception ignorée\n", ALieu);  // no memory left for the message
  }
  std::fflush(stderr);
}
}  // namespace qv

#ifdef NDEBUG
#define QV_DCHECK(CONDITION) static_cast<void>(sizeof(!(CONDITION)))
#else
#define QV_DCHECK(CONDITION) \
  ((CONDITION) ? static_cast<void>(0) : ::qv::detail::InvariantRompu(#CONDITION, __FILE__, __LINE__))
#endif
