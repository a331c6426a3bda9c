// The display texts of the students' exam information: the object keeps it, the head teacher's
// opinions and the services' texts for marks, and has no operation of its own.
#pragma once

#include "school/tables/assessment/RequetesConservees.h"

namespace qv {

class TXiInfosBrevetEleve;
class TXiAvisChefDEtablissement;
class TRequetesVisuServiceNotation;

class TRequetesVisuInfosBrevetEleve
    : public TRequetesConservees<TRequetesVisu, TXiInfosBrevetEleve, TXiAvisChefDEtablissement,
                                 TRequetesVisuServiceNotation> {
 public:
  using TRequetesConservees::TRequetesConservees;
};

}  // namespace qv
