// Walks over chains read from a base file (father services, need relations, mother relations):
// nothing refuses a stored chain that loops, so every walk keeps what it has visited and ends
// when it meets an article again; the table journals each cycle once, by the article the walk
// started from, as a warning of the "Base" category.
#pragma once

#include <set>

#include "core/base/Types.h"

namespace qv {

class TSignaleurCycles {
 public:
  // The first time for that article: one warning naming the table and the article.
  void Signaler(StringView ATable, Cardinal ANumero) const;

 private:
  mutable std::set<Cardinal> FSignales;
};

}  // namespace qv
