// The teaching disciplines of the school: a unique name (the empty name included, once), a label,
// and the imported discipline each stands for. The record and TXiDiscipline_Base with its
// indexes and reference come from TableDor_Discipline.schema.
#pragma once

#include "school/tables/lists/TableDor_Discipline.schema.h"

namespace qv {

class TXiDiscipline : public TXiDiscipline_Base {
  QV_CLASSE(TXiDiscipline)
 public:
  using TXiDiscipline_Base::TXiDiscipline_Base;

  // Exact lookup; 0 when none.
  Cardinal ChercherParNom(const String& ANom) const;

  // The discipline whose name is empty; 0 when none.
  Cardinal DisciplineSansNom() const { return ChercherParNom(String()); }
  // The disciplines that stand for that imported discipline.
  void NumerosDisciplinesDeDisciplineGEP(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
};

}  // namespace qv
