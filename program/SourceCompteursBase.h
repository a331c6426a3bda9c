// The counter printout's rows read from a school base: for each of its tables, the class name,
// the identifier counter, the largest identifier among the records and the record count.
#pragma once

#include "print/SourceCompteurs.h"

namespace qv {

class TBaseXi;

class TSourceCompteursBase : public ISourceCompteurs {
 public:
  explicit TSourceCompteursBase(const TBaseXi& ABase) : FBase(ABase) {}
  Integer NombreTables() override;
  std::optional<TLigneCompteur> Ligne(Integer AIndice) override;

 private:
  const TBaseXi& FBase;
};

}  // namespace qv
