/*
 * Builds the query object over the four tables of imported structures and registers it with the
 * base; the object computes nothing itself and only gives these tables back to its callers.
 */
#include "school/tables/timetable/Requetes_StructuresGEP.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"

namespace qv {

template <>
TRequetesStructuresGEP* TBaseXiDor::CreerRequetesReellesVlt<TRequetesStructuresGEP>() {
  return EnregistrerRequetes(std::make_unique<TRequetesStructuresGEP>(
      Table<TXiDivisionGEP>(), Table<TXiRelationGroupeDivisionGEP>(), Table<TXiRelationGroupeEleveGEP>(),
      Table<TXiEleveGEP>()));
}

}  // namespace qv
