// The students' pillar results' stored layouts (stored name "RELATIONELEVEPILIERDECOMPETENCE",
// table TXiRelationElevePilierDeCompetence, in a file ".REI" of its own in this product's older
// bases), written by the build from
// school/tables/assessment/TableDor_RelationElevePilierDeCompetence.schema (its generated
// NetTableDor_RelationElevePilierDeCompetence.schema.h lists the layouts with their sizes and
// offsets), and their instantiator.
//
// TNetRelationElevePilierDeCompetenceVLTAvant11_0_0: old pillar, code.
// TNetRelationElevePilierDeCompetenceVLTAvant12_0_0: old pillar, code.
// TNetRelationElevePilierDeCompetenceAvantDorvan: a code for the level.
//
// TypeNetRelationElevePilierDeCompetence: IdentEleve (required), IdentPilierDeCompetence
// (required), IdentPalier (required). Below 12 the old pillar gives the pillar and the stage
// ("PiliersAvantVlt12"); two results that merged pillars give become one (the acquired level
// winning), the translator "RelationElevePilierDeCompetenceAvantVlt12" sending both old idents to
// it; below 11 the base's "CorrespondanceEleveRelationLVE" keeps each student's first "LVE-A2"
// result, which gets one result per modern-language service.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.enregistrement.h"

namespace qv {
class TNetXiDor;
template <class TNet>
void ConvertirRelationElevePilierAvant12(TNetXiDor& ATable, const TNet& ANet, TypeRelationElevePilierDeCompetence& AXi,
                                         TRef<IErreur>& AErreur, Integer);
}  // namespace qv

#include "school/stored/assessment/NetTableDor_RelationElevePilierDeCompetence.schema.h"

namespace qv {

// The first result of the student on the pillar in the order of the table's unique index
// (student, pillar, stage, service); 0 when none.
Cardinal NumeroRelationDeLElevePourLePilier(const TBaseXi* ABase, Cardinal AEleve, Cardinal APilier);

class TInstanciateurRelationElevePilierDeCompetence : public TInstanciateurRelationElevePilierDeCompetence_Base {
 public:
  // Registers "RELATIONELEVEPILIERDECOMPETENCE" in the layout of the base's product and version;
  // for this product's bases below 12 the results' translator, below 11 the base's LVE map, in
  // the base's converter dictionary.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
