// The discipline of the timetabling product's layouts before 16: the discipline without name
// stood there for none.
#pragma once

#include "school/tables/lists/TableDor_Discipline.h"
#include "store/NetXiDor.h"

namespace qv {

// The number of the stored discipline (AObligatoire: ident 0 is an error too), 0 when it is the
// discipline without name.
inline Cardinal DisciplineKRTAvant1600(const TNetXiDor& ATable, Cardinal AIdent, bool AObligatoire,
                                       TRef<IErreur>& AErreur, Cardinal AIdentArticle) {
  const Cardinal Discipline =
      ATable.IdentVersNumero<TXiDiscipline>(AIdent, AObligatoire, AErreur, u"IdentDiscipline", AIdentArticle);
  const auto* Disciplines = ATable.TableDeBase<TXiDiscipline>();
  return Disciplines && Discipline != Disciplines->DisciplineSansNom() ? Discipline : 0;
}

}  // namespace qv
