// The competence levels. The record, TXiPalier_Base and its indexes come from
// TableDor_Palier.schema.
#pragma once

#include "school/tables/assessment/TableDor_Palier.schema.h"

namespace qv {

class TXiPalier : public TXiPalier_Base {
  QV_CLASSE(TXiPalier)
 public:
  using TXiPalier_Base::TXiPalier_Base;

  // Unique for a non-empty external identifier, left out of the index when it is empty.
  TypeModeIndexation ModeIndexationIdLPC(const TypePalier& APalier) const override;

  // The levels coded "P2", "P3", "P4", "P5", "PP", 0 when the base has none. "P3" is the level
  // at which a student's exam information is kept.
  Cardinal GetNumeroPalierP2() const { return GetNumeroPalierDeCode(u"P2"); }
  Cardinal GetNumeroPalierP3() const { return GetNumeroPalierDeCode(u"P3"); }
  Cardinal GetNumeroPalierP4() const { return GetNumeroPalierDeCode(u"P4"); }
  Cardinal GetNumeroPalierP5() const { return GetNumeroPalierDeCode(u"P5"); }
  Cardinal GetNumeroPalierPP() const { return GetNumeroPalierDeCode(u"PP"); }
  // Every level, by position.
  TCardinalDynArray GetListePaliersParOrdre() const { return FIndexOrdre->ListeNumeros(); }
  // The label proposed for a new level: "Palier" and the ident the next level will take, whatever
  // the levels deleted since.
  String GetLibelleParDefaut() const;

  // Only an existing level is modifiable.
  bool EstModifiable(Cardinal ANumero) override { return GetArticle(ANumero, gaNil) != nullptr; }
};

}  // namespace qv
