// The students' competence results' stored layouts (stored name "RELATIONELEVECOMPETENCE", table
// TXiRelationEleveCompetence, in a file ".REC" of its own in this product's older bases), written
// by the build from school/tables/assessment/TableDor_RelationEleveCompetence.schema, and their
// instantiator.
//
//   PQV_VELTRAC V < 11   TNetRelationEleveCompetenceVLTAvant11_0_0   48 bytes  a period, no pillar result
//   PQV_VELTRAC V < 12   TNetRelationEleveCompetenceVLTAvant12_0_0   43 bytes  a period, old pillar result
//   PQV_VELTRAC V < 20   TNetRelationEleveCompetenceAvantDorvan      26 bytes  a code, no author
//   otherwise            TNetRelationEleveCompetence                 34 bytes
//
// TypeNetRelationEleveCompetence (34 bytes): 0 Ident  4 IdentEleve  8 IdentCompetence
//   12 IdentRelationElevePilier (the three required)  16 IdentNiveauDAcquisition  20 DateEvaluation
//   28 Importee  29 GenreIndividu  30 IdentIndividu (by its genre). Below 12 the level of the period
// that wins is kept ("RelationEleveCompetenceAvantVlt12") and set once the base is read.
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
