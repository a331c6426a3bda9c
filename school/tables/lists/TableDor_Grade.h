// The teachers' grades: a unique label; the built-in grades are known by their origin. The record
// and TXiGrade_Base with its label index come from TableDor_Grade.schema.
#pragma once

#include "school/tables/lists/TableDor_Grade.schema.h"

namespace qv {

class TXiGrade : public TXiGrade_Base {
  QV_CLASSE(TXiGrade)
 public:
  TXiGrade();

  // Zeroed, the user's origin.
  void InitialiserContenu(TypeGrade& AEnregistrement) override;
  // The grade exists and is built in.
  bool EstPredefini(Cardinal ANumero) const;
  bool EstModifiable(Cardinal ANumero) override { return !EstPredefini(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstPredefini(ANumero); }

  // OrigineCreation unique among the built-in grades, the others left out.
  TIndexComparaison<TypeGrade>* FIndexOrigine;
};

}  // namespace qv
