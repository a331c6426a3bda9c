#include "school/tables/timetable/Requetes_EtiquetteCours.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"

namespace qv {

template <>
TRequetesEtiquetteCours* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEtiquetteCours>() {
  return EnregistrerRequetes(std::make_unique<TRequetesEtiquetteCours>(
      Table<TXiEtiquetteCours>(), Requetes<TRequetesSubstituts>(), Table<TXiCours>()));
}

}  // namespace qv
