// The query object of the students' competences: the teaching services through which a pillar of
// competence is assessed for a student. It never writes.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesServiceNotation;
class TXiPilierDeCompetence;

class TRequetesCompetenceEleve : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesCompetenceEleve(TXiPilierDeCompetence* APiliers, TRequetesServiceNotation* AServiceNotation)
      : FPiliers(APiliers), FServiceNotation(AServiceNotation) {}

  // For the "LVE-A2" pillar, the student's living-language services; for any other pillar the
  // single service 0 (the pillar is assessed through no service).
  TCardinalDynArray GetListeServicesPourPilier(Cardinal APilier, Cardinal AEleve) const;

 private:
  TXiPilierDeCompetence* FPiliers;
  TRequetesServiceNotation* FServiceNotation;
};

}  // namespace qv
