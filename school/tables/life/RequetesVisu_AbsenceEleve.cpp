#include "school/tables/life/RequetesVisu_AbsenceEleve.h"

#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

// The school base's display queries of the absences, built after the absence counts.
template <>
TRequetesVisuAbsenceEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuAbsenceEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuAbsenceEleve>(
      Parametres<TParametresAnnee>(), Parametres<TParametresGrille>(), Requetes<TRequetesAbsenceEleve>(),
      Table<TXiAbsenceEleve>()));
}

}  // namespace qv
