// The subject constraints of the classes. The record, TXiContrainteMatiereClasse_Base with its
// indexes, references, refused built-in articles and the lookups by class and by subject come
// from TableDor_ContrainteMatiereClasse.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.schema.h"

namespace qv {

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
  QV_CLASSE(TXiContrainteMatiereClasse)
 public:
  using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;

  // The rows naming the subject first or second, ascending, each once.
  TCardinalDynArray ContraintesDeMatiere(Cardinal ANumeroMatiere) const;
  // The row of that full key; 0 and False when none.
  bool Chercher(Cardinal ANumeroClasse, Cardinal ANumeroMatiere1, Cardinal ANumeroMatiere2,
                TypeIncompatibiliteMatiereClasse AIncompatibilite, Cardinal& ANumero) const;
  bool Existe(Cardinal ANumeroClasse, Cardinal ANumeroMatiere1, Cardinal ANumeroMatiere2,
              TypeIncompatibiliteMatiereClasse AIncompatibilite) const {
    Cardinal N = 0;
    return Chercher(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, N);
  }
  // The row stating the same unordered constraint with the two subjects swapped; False (and 0)
  // for one subject with itself and for the kinds whose subjects play different roles.
  bool ChercherSymetrique(const TypeContrainteMatiereClasse& AContrainte, Cardinal& ANumero) const;
};

}  // namespace qv
