// The sub-subjects: a subject's divisions, each with a label unique within its subject. The
// record, references and indexes come from TableDor_SousMatiere.schema; the lookups by subject
// and label are here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_SousMatiere.schema.h"

namespace qv {

class TXiSousMatiere : public TXiSousMatiere_Base {
  QV_CLASSE(TXiSousMatiere)
 public:
  using TXiSousMatiere_Base::TXiSousMatiere_Base;

  // The sub-subject of that subject with exactly that label; 0 when none.
  Cardinal GetNumeroSousMatiere(Cardinal AMatiereMere, StringView ALibelle) const;
  // The same, or with ASansCasseNiAccents the first sub-subject at or after the label reduced to
  // ASCII, when it belongs to that subject and its label equals the asked one ignoring case,
  // accents and surrounding blanks.
  Cardinal GetNumeroSousMatiereDeLibelle(Cardinal AMatiereMere, StringView ALibelle, bool ASansCasseNiAccents) const;
  // The sub-subjects of a subject, by label.
  TCardinalDynArray GetListeSousMatieresDeMatiere(Cardinal AMatiereMere) const {
    return NumerosSousMatieresDeMatiere(AMatiereMere);
  }
  // The subject a sub-subject divides; 0 for a missing sub-subject.
  Cardinal GetNumeroMatiereMere(Cardinal ANumero) const;
  // The sub-subject's label; empty for a missing sub-subject.
  String GetLibelleSousMatiere(Cardinal ANumero) const;
};

}  // namespace qv
