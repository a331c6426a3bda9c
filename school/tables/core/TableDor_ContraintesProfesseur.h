// The timetable constraints of the teachers: one record per teacher, referenced from the
// teacher.
#pragma once

#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_Contraintes.h"

namespace qv {

#define QV_CHAMPS_TypeContraintesProfesseur(C)   \
  C(Cardinal, Ident)                             \
  C(Boolean, TravailEnDemiJournee)               \
  C(Cardinal, MaxHeuresParJour)                  \
  C(Cardinal, MaxHeuresMatin)                    \
  C(Cardinal, MaxHeuresApresMidi)                \
  C(Cardinal, MaxMatinsTravailles)               \
  C(Cardinal, MaxApresMidisTravailles)           \
  C(Cardinal, JoursLibresGarantis)               \
  C(Cardinal, DemiJoursLibresGarantis)           \
  C(Cardinal, JoursEcourtesAuPlusTotGarantis)    \
  C(Cardinal, NombreHeuresEcourteesAuPlusTot)    \
  C(Cardinal, JoursEcourtesAuPlusTardGarantis)   \
  C(Cardinal, NombreHeuresEcourteesAuPlusTard)   \
  C(TypeJoursSemaine, JoursConcernesDemiPension)
QV_ENREGISTREMENT(TypeContraintesProfesseur)

class TXiContraintesProfesseur : public TXiContraintes<TypeContraintesProfesseur> {
  QV_CLASSE(TXiContraintesProfesseur)
 public:
  using TXiContraintes<TypeContraintesProfesseur>::TXiContraintes;
};

}  // namespace qv
