// The layouts of the class orientation statistics list. The record, TXiModeleOrientation_Base
// and its indexes come from TableDor_ModeleOrientation.schema.
#pragma once

#include "school/tables/assessment/TableDor_ModeleOrientation.schema.h"

namespace qv {

// The columns' titles, in the order of the columns.
extern const char16_t* const cTitresColonnesStatOrientationClasse[15];
// A new layout's widths of each column, in the order of the size kinds.
extern const TypeTableauLargeurColonnesOrientation cLargeursColonnesOrientationParDefaut;

class TXiModeleOrientation : public TXiModeleOrientation_Base {
  QV_CLASSE(TXiModeleOrientation)
 public:
  using TXiModeleOrientation_Base::TXiModeleOrientation_Base;

  // A user layout with every column shown, in the columns' order, at its default widths.
  void InitialiserContenu(TypeModeleOrientation& AModele) override;

  // The built-in layout a label names, trimmed and ignoring case: "Standard", "CSP", "Secteur";
  // the user's origin for any other.
  static TypeOrigineCreationModeleOrientation OrigineDeLibelle(StringView ALibelle);
};

}  // namespace qv
