/*
 * Builds the display-text queries of the teachers' history from its table and the civility texts
 * of the base; EnregistrerRequetes takes over the new object, and the caller receives a plain
 * pointer.
 */
#include "school/tables/assessment/RequetesVisu_ProfesseurHistorique.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/RequetesVisu_Civilite.h"
#include "school/tables/core/TableDor_ProfesseurHistorique.h"

namespace qv {

template <>
TRequetesVisuProfesseurHistorique* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuProfesseurHistorique>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuProfesseurHistorique>(Table<TXiProfesseurHistorique>(),
                                                                                 Requetes<TRequetesVisuCivilite>()));
}

}  // namespace qv
