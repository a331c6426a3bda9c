// The timetable constraints of the classes: one record per class, referenced from the class.
#pragma once

#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_Contraintes.h"

namespace qv {

#define QV_CHAMPS_TypeContraintesClasse(C)       \
  C(Cardinal, Ident)                             \
  C(Boolean, TravailEnDemiJournee)               \
  C(Cardinal, MaxHeuresParJour)                  \
  C(Cardinal, MaxHeuresMatin)                    \
  C(Cardinal, MaxHeuresApresMidi)                \
  C(Cardinal, MaxMatinsTravailles)               \
  C(Cardinal, MaxApresMidisTravailles)           \
  C(Cardinal, JoursEcourtesAuPlusTotGarantis)    \
  C(Cardinal, NombreHeuresEcourteesAuPlusTot)    \
  C(Cardinal, JoursEcourtesAuPlusTardGarantis)   \
  C(Cardinal, NombreHeuresEcourteesAuPlusTard)   \
  C(TypeJoursSemaine, JoursConcernesDemiPension)
QV_ENREGISTREMENT(TypeContraintesClasse)

class TXiContraintesClasse : public TXiContraintes<TypeContraintesClasse> {
  QV_CLASSE(TXiContraintesClasse)
 public:
  using TXiContraintes<TypeContraintesClasse>::TXiContraintes;
};

}  // namespace qv
