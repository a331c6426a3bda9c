// The students' competence results' stored layouts (stored name "RELATIONELEVECOMPETENCE", table
// TXiRelationEleveCompetence, in a file ".REC" of its own in this product's older bases), written
// by the build from school/tables/assessment/TableDor_RelationEleveCompetence.schema (its generated
// NetTableDor_RelationEleveCompetence.schema.h lists the layouts with their sizes and offsets), and
// their instantiator.
//
// TNetRelationEleveCompetenceVLTAvant11_0_0: a period, no pillar result.
// TNetRelationEleveCompetenceVLTAvant12_0_0: a period, old pillar result.
// TNetRelationEleveCompetenceAvantDorvan: a code, no author.
//
// TypeNetRelationEleveCompetence: IdentEleve, IdentCompetence and IdentRelationElevePilier (the
// three required), IdentIndividu (by its genre). Below 12 the level of the period that wins is kept
// ("RelationEleveCompetenceAvantVlt12") and set once the base is read.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.enregistrement.h"

namespace qv {
class TNetXiDor;
template <class TNet>
void ConvertirRelationEleveCompetenceAvant12(TNetXiDor& ATable, const TNet& ANet, TypeRelationEleveCompetence& AXi,
                                             TRef<IErreur>& AErreur, Integer);
}  // namespace qv

#include "school/stored/assessment/NetTableDor_RelationEleveCompetence.schema.h"

namespace qv {

class TInstanciateurRelationEleveCompetence : public TInstanciateurRelationEleveCompetence_Base {
 public:
  // Registers "RELATIONELEVECOMPETENCE" in the layout of the base's product and version, and, for
  // this product's bases below 12, the results' converter in the base's converter dictionary.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
