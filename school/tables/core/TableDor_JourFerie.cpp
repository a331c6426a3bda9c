#include "school/tables/core/TableDor_JourFerie.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiJourFerie, TXiJourFerie_Base)

Cardinal TXiJourFerie::JourFerieDeDate(TDateTime ADate) const {
  TypeJourFerie LCle{};
  LCle.DateFin = ADate;
  TypeParcoursXi LParcours;
  InitialiserParcoursSurCle(FIndexFin, LCle, 0, LParcours);
  TypeJourFerie L{};
  if (!SuivantEtLire(LParcours, L)) return 0;
  return ADate >= L.DateDebut ? LParcours.FNumero : 0;
}

QV_FABRIQUE_TABLE_VLT(TXiJourFerie)

}  // namespace qv
