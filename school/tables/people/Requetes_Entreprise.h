// The companies' queries: the companies of a name, case and accents aside.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiEntreprise;

class TRequetesEntreprise : public TRequetesXi {
 public:
  // The table is not owned.
  explicit TRequetesEntreprise(TXiEntreprise* AEntreprises) : FEntreprises(AEntreprises) {}

  // The companies whose name, trimmed, equals ARaisonSociale ignoring case and accents, in the
  // name index's order (read on from the name reduced to ASCII); empty for an empty name.
  TCardinalDynArray EntreprisesDeRaisonSociale(const String& ARaisonSociale) const;

 private:
  TXiEntreprise* FEntreprises;
};

}  // namespace qv
