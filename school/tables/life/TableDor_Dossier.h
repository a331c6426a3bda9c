// The students' dossiers. The record, TXiDossier_Base, its references and indexes come from
// TableDor_Dossier.schema; here: the behaviour dossiers more than a year old.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_Dossier.schema.h"

namespace qv {

class TXiDossier : public TXiDossier_Base {
  QV_CLASSE(TXiDossier)
 public:
  using TXiDossier_Base::TXiDossier_Base;

  // The behaviour dossiers whose date, twelve calendar months later (the month's last day when
  // that day does not exist), is before today by the clock; ascending.
  TCardinalDynArray GetListeDossiersComportementDePlusDUnAn() const;
};

}  // namespace qv
