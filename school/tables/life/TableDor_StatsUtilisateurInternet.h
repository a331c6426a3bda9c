// The days each user of a web space connected on: one record per space, user and rank, the user
// required in the table the base's genre map gives his space (unchecked for a space without one).
// The record, TXiStatsUtilisateurInternet_Base, the lookup by key (GetNumeroStatistique) and the
// indexes come from TableDor_StatsUtilisateurInternet.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.schema.h"

namespace qv {

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
  QV_CLASSE(TXiStatsUtilisateurInternet)
 public:
  using TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base;

  // The records of that user in that space, every rank, in ascending number order.
  TCardinalDynArray GetListeNumerosParUtilisateur(TypeGenreEspace AEspace, Cardinal ANumeroUtilisateur) const;
};

}  // namespace qv
