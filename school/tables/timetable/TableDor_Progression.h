// The progressions: a teaching plan for one level and one subject, never the built-in empty
// subject. The record, TXiProgression_Base with its tables, indexes and references come from
// TableDor_Progression.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_Progression.schema.h"

namespace qv {

class TXiProgression : public TXiProgression_Base {
  QV_CLASSE(TXiProgression)
 public:
  using TXiProgression_Base::TXiProgression_Base;

  // The subjects' built-in empty subject is refused.
  void DeclarerValeursInterdites() override;

  // In index order, then by number.
  TCardinalDynArray NumerosProgressionsDeMatiere(Cardinal ANumeroMatiere) const {
    return ListeNumerosDeChamp(FIndexMatiere, &TypeProgression::NumeroMatiere, ANumeroMatiere);
  }
  TCardinalDynArray NumerosProgressionsDeNiveau(Cardinal ANumeroNiveau) const {
    return ListeNumerosDeChamp(FIndexNiveauMatiere, &TypeProgression::NumeroNiveau, ANumeroNiveau);
  }
  TCardinalDynArray NumerosProgressionsDeNiveauEtMatiere(Cardinal ANumeroNiveau, Cardinal ANumeroMatiere) const {
    TypeProgression LCle{};
    LCle.NumeroNiveau = ANumeroNiveau;
    LCle.NumeroMatiere = ANumeroMatiere;
    return ListeNumerosDeCle(FIndexNiveauMatiere, LCle);
  }
};

}  // namespace qv
