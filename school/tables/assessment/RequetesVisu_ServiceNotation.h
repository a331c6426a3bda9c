// The display texts of the teaching services for marks: the object keeps the services, the
// subjects, the sub-subjects and the teachers' display texts, and has no operation of its own.
#pragma once

#include "school/tables/assessment/RequetesConservees.h"

namespace qv {

class TXiService;
class TXiMatiere;
class TXiSousMatiere;
class TRequetesVisuProfesseur;

class TRequetesVisuServiceNotation
    : public TRequetesConservees<TRequetesVisu, TXiService, TXiMatiere, TXiSousMatiere, TRequetesVisuProfesseur> {
 public:
  using TRequetesConservees::TRequetesConservees;
};

}  // namespace qv
