/*
 * Builds the display-text queries of the services for marks from three tables and the teachers'
 * texts, all asked of the base; EnregistrerRequetes takes over the object, so the caller has
 * nothing to free.
 */
#include "school/tables/assessment/RequetesVisu_ServiceNotation.h"

#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

template <>
TRequetesVisuServiceNotation* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuServiceNotation>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuServiceNotation>(
      Table<TXiService>(), Table<TXiMatiere>(), Table<TXiSousMatiere>(), Requetes<TRequetesVisuProfesseur>()));
}

}  // namespace qv
