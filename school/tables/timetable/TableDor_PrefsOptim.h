// The timetable optimiser's preferences, one per resource. The record, TXiPrefsOptim_Base with
// its index and the resource's reference come from TableDor_PrefsOptim.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_PrefsOptim.schema.h"

namespace qv {

class TXiPrefsOptim : public TXiPrefsOptim_Base {
  QV_CLASSE(TXiPrefsOptim)
 public:
  using TXiPrefsOptim_Base::TXiPrefsOptim_Base;

  // The resource's preference: one number at most.
  TCardinalDynArray PrefsDeRessource(Cardinal ANumeroRessource, TypeGenreRessource AGenre) const {
    TypePrefsOptim LCle{};
    LCle.GenreRessource = AGenre;
    LCle.NumeroRessource = ANumeroRessource;
    return ListeNumerosDeCle(FIndexRessource, LCle);
  }
};

}  // namespace qv
