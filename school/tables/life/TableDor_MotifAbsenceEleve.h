// The reasons of the students' absences: the school's own and eighteen built-in ones, one article
// per built-in origin, each label once. The record, TXiMotifAbsenceEleve_Base and its indexes come
// from TableDor_MotifAbsenceEleve.schema; the references to the letter and SMS templates (0
// allowed) and the built-in labels are here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.schema.h"

namespace qv {

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
  QV_CLASSE(TXiMotifAbsenceEleve)
 public:
  // The templates' tables are taken as any table of the base: the letters' and the SMS ones
  // live in a folder this one does not reach.
  TXiMotifAbsenceEleve(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);

  void DeclarerReferences() override;

  // The built-in reason a label names: the label compared with the built-in labels ignoring case
  // (accents and blanks count, nothing trimmed); the user's origin for any other.
  static TypeOrigineCreationMotifAbsenceEleve OrigineDeLibelle(StringView ALibelle);
  // The label ("INFIRMERIE" ...) and code ("99" ...) of a built-in origin; empty for the user's.
  static String LibellePredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine);
  static String CodePredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine);

 private:
  TXiClientServeur_* FLettresTypes;
  TXiClientServeur_* FSMSTypes;
};

}  // namespace qv
