// The services read by the national import. The record, the table with its indexes and
// references (NumeroGroupe in the division or group table GenreGroupe chooses) and the lookups
// by subject, modality and teacher come from TableDor_ServiceGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_ServiceGEP.schema.h"

namespace qv {

class TXiServiceGEP : public TXiServiceGEP_Base {
  QV_CLASSE(TXiServiceGEP)
 public:
  using TXiServiceGEP_Base::TXiServiceGEP_Base;

  // The services given to that group (resp. that division), in number order.
  TCardinalDynArray NumerosDeGroupeGEP(Cardinal ANumeroGroupe) const;
  TCardinalDynArray NumerosDeDivisionGEP(Cardinal ANumeroDivision) const;
  // The discipline of the subject's first service (subject-group index), 0 when none.
  Cardinal DisciplineDeMatiere(Cardinal ANumeroMatiere) const;

  static bool EstGroupe(const TypeServiceGEP& AService) noexcept { return AService.GenreGroupe == EstUnGroupeGEP; }
  static void SetGenreGroupe(TypeServiceGEP& AService, TypeGenreGroupeServiceGEP AGenre) noexcept {
    AService.GenreGroupe = AGenre;
  }

 private:
  TCardinalDynArray NumerosDeGroupe(Cardinal ANumero, bool AGroupe) const;
};

}  // namespace qv
