// The calendar events published on the web. The record and TXiInternetEvenement_Base with its
// indexes (the events of a kind by start date, those of a council session) come from
// TableDor_InternetEvenement.schema. The class councils imported from the timetabling product
// are events of kind GIE_ConseilDeClasse, titled and coloured alike.
#pragma once

#include "school/tables/communication/TableDor_InternetEvenement.schema.h"

namespace qv {

class TXiInternetEvenement : public TXiInternetEvenement_Base {
  QV_CLASSE(TXiInternetEvenement)
 public:
  using TXiInternetEvenement_Base::TXiInternetEvenement_Base;

  // The events of one author, by the index (GenreIndividu, NumeroIndividu).
  TCardinalDynArray GetListeNumerosParIndividu(Cardinal ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
  TCardinalDynArray GetListeNumerosConseilsDeClasse() const { return GetListeNumerosParGenre(GIE_ConseilDeClasse); }
  // The class councils' colour (0x00BBGGRR: red 255, green 160, blue 172) and translated title.
  static constexpr Integer GetCouleurConseilDeClasse() noexcept { return 0x00ACA0FF; }
  static String GetTitreConseilDeClasse();
};

}  // namespace qv
