#include "school/tables/timetable/Requetes_ModificationRessource.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"

namespace qv {

template <>
TRequetesModificationRessource* TBaseXiDor::CreerRequetesReellesVlt<TRequetesModificationRessource>() {
  return EnregistrerRequetes(std::make_unique<TRequetesModificationRessource>(
      Table<TXiModificationRessource>(), Table<TXiRelationRessourceEleve>(), Requetes<TRequetesRessource>()));
}

}  // namespace qv
