// Debugging dumps of a table: its listed field names and the contents of its articles, in a
// memory block a debugging tool decodes.
//
// Block layout (little-endian):
//   offset 0  4 bytes  0xDEADBEEF
//   offset 4  4 bytes  L, the byte length of what follows
//   offset 8  L bytes  a TDebugStream: strings, each a 32-bit byte count then its UTF-8 bytes
//
// Field names: one string per field listed in mode mfStd (its text form, tables/ChampsRTTI.h).
// Contents: for each requested rank, the article's number in decimal (0 when no article is at
// that rank), then one string per listed field: the value's text, or "<>" without article.
#pragma once

#include <optional>

#include "core/base/Types.h"

namespace qv {

class TXi_;
class TIndexXi;

class TDbgXi {
 public:
  TDbgXi() = delete;

  // Nothing: always none.
  static std::optional<TBytes> Rien() { return std::nullopt; }
  // The names of the table's listed fields; none when something raised.
  static std::optional<TBytes> NomsChamps(const TXi_* AXi) noexcept;
  // The contents of ANombre articles from rank ARangDebut (from 1) of the index (the creation
  // order when none); none when something raised.
  static std::optional<TBytes> Contenus(TXi_* AXi, TIndexXi* AIndex, Integer ARangDebut, Integer ANombre) noexcept;
};

}  // namespace qv
