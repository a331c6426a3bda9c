// The students' exam information, one article per student and competence level. The record,
// TXiInfosBrevetEleve_Base, its references and indexes come from TableDor_InfosBrevetEleve.schema;
// here: the lookups by student and at the level coded "P3".
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.schema.h"

namespace qv {

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
  QV_CLASSE(TXiInfosBrevetEleve)
 public:
  using TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base;

  // The student's article at that level; 0 when none, and for no student.
  Cardinal GetNumeroInfosBrevet(Cardinal AEleve, Cardinal APalier) const {
    if (AEleve == 0) return 0;
    TypeInfosBrevetEleve Cle{};
    Cle.NumeroEleve = AEleve;
    Cle.NumeroPalier = APalier;
    return NumeroDeCle(FIndexElevePalier, Cle);
  }
  // The student's articles, by level number.
  TCardinalDynArray GetListeInfosBrevetDEleve(Cardinal AEleve) const;
  // The student's article at the level coded "P3"; 0 when he has none or the base has no such
  // level.
  Cardinal GetNumeroInfosBrevetPalierP3(Cardinal AEleve) const;

  // Unique by student and level, not for the articles of no student.
  TypeModeIndexation ModeIndexationEleve(const TypeInfosBrevetEleve& AInfos) const override {
    return AInfos.NumeroEleve != 0 ? modeUnique : modeNonUnique;
  }
};

}  // namespace qv
