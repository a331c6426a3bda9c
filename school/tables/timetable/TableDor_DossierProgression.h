// The folders of the progressions, each at a position in its progression (two folders may share
// one). The record, TXiDossierProgression_Base with its table, index and reference come from
// TableDor_DossierProgression.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_DossierProgression.schema.h"

namespace qv {

class TXiDossierProgression : public TXiDossierProgression_Base {
  QV_CLASSE(TXiDossierProgression)
 public:
  using TXiDossierProgression_Base::TXiDossierProgression_Base;

  // By ascending position.
  TCardinalDynArray NumerosDossiersDeProgression(Cardinal ANumeroProgression) const {
    return ListeNumerosDeChamp(FIndexProgressionOrdre, &TypeDossierProgression::NumeroProgression, ANumeroProgression);
  }
  // 0 when the folder does not exist.
  Integer GetOrdre(Cardinal ANumero) const;
  // The last folder's position; 0 for a progression without folders.
  Integer OrdreMax(Cardinal ANumeroProgression) const;
  // The folders of a position above 0.
  TCardinalDynArray NumerosDossiersOrdonnesDeProgression(Cardinal ANumeroProgression) const {
    return NumerosDossiersDeProgressionAPartirDe(ANumeroProgression, 1);
  }
  // Among those, the folders at AOrdre or after.
  TCardinalDynArray NumerosDossiersDeProgressionAPartirDe(Cardinal ANumeroProgression, Integer AOrdre) const;
};

}  // namespace qv
