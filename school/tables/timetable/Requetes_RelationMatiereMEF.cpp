/*
 * Decides from the stored relation, its MEF and its daughters whether it needs a structure, and
 * builds that query object from the base's tables.
 */
#include "school/tables/timetable/Requetes_RelationMatiereMEF.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"

namespace qv {

bool TRequetesRelationMatiereMEF::EstRelationAStructurer(Cardinal ARelation) const {
  TypeRelationMatiereMEF R;
  TypeMEF M;
  // The order of the tests matters: the first read fills R before its durations and MEF number are
  // used, and the second fills M before its level is. Durations of 0, 0 and 0.5 pass, three zeros
  // do not.
  return FRelations->LireArticle(ARelation, R) && !R.Desactivee &&
         R.DureeClasseEtablissement + R.DureeDedoubleeEtablissement + R.DureeReduiteEtablissement > 0.0 &&
         FMEFs->LireArticle(R.NumeroMEF, M) && M.NumeroNiveau != 0 && FLiens->NombreDeFilles(ARelation) == 0;
}

template <>
TRequetesRelationMatiereMEF* TBaseXiDor::CreerRequetesReellesVlt<TRequetesRelationMatiereMEF>() {
  return EnregistrerRequetes(std::make_unique<TRequetesRelationMatiereMEF>(
      Table<TXiRelationMatiereMEF>(), Table<TXiRelationRelationsMatiereMEF>(), Table<TXiMEF>(), Table<TXiStructurePRV>()));
}

}  // namespace qv
