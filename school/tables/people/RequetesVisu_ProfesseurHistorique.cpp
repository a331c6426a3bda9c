/*
 * Builds the school base's display texts of the teachers kept in history from their table and the
 * civilities' texts, and passes the new object to EnregistrerRequetes, whose result the caller
 * receives.
 */
#include "school/tables/people/RequetesVisu_ProfesseurHistorique.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"

namespace qv {

template <>
TRequetesVisuProfesseurHistorique* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuProfesseurHistorique>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuProfesseurHistorique>(Table<TXiProfesseurHistorique>(),
                                                                                 Requetes<TRequetesVisuCivilite>()));
}

}  // namespace qv
