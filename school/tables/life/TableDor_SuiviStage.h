// The follow-up entries of an internship. A letter written freely, without template, is the
// letter number CLettreLibreSuiviStage: the table's check lets it pass, any other letter number
// must name a letter template. The record, its references, indexes, list queries and stored
// layouts come from TableDor_SuiviStage.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_SuiviStage.schema.h"

namespace qv {

inline constexpr Cardinal CLettreLibreSuiviStage = 0xFFFFFFFFu;

class TXiSuiviStage : public TXiSuiviStage_Base {
  QV_CLASSE(TXiSuiviStage)
 public:
  using TXiSuiviStage_Base::TXiSuiviStage_Base;

  // The letter template: 0, the free letter, or an existing template.
  void ControlerArticle(Cardinal ANumero, const void* AEnregistrement) const override;
  // The entries naming that tutor.
  TCardinalDynArray GetListeNumerosParMaitreDeStage(Cardinal AMaitre) const {
    return ListeNumerosDeChamp(FIndexMaitre, &TypeSuiviStage::NumeroMaitreDeStage, AMaitre);
  }
};

}  // namespace qv
