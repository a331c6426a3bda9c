/*
 * Supplies the school base's own creation of the constraints query object, handing it seven of the
 * base's tables and registering it there.
 */
#include "school/tables/timetable/Requetes_Contraintes.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

template <>
TRequetesContraintes* TBaseXiDor::CreerRequetesReellesVlt<TRequetesContraintes>() {
  // The arguments follow the constructor's order; each points to a different table class, so a
  // swap does not compile.
  return EnregistrerRequetes(std::make_unique<TRequetesContraintes>(
      Table<TXiProfesseur>(), Table<TXiContraintesProfesseur>(), Table<TXiClasse>(), Table<TXiContraintesClasse>(),
      Table<TXiPartieDeClasse>(), Table<TXiGroupe>(), Table<TXiSalle>()));
}

}  // namespace qv
