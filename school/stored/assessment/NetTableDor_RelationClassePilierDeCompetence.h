// The classes' pillars' stored layouts (stored name "RELATIONCLASSEPILIERDECOMPETENCE", table
// TXiRelationClassePilierDeCompetence, in a file ".RCI" of its own in this product's older bases),
// written by the build from
// school/tables/assessment/TableDor_RelationClassePilierDeCompetence.schema (its generated
// NetTableDor_RelationClassePilierDeCompetence.schema.h lists the layouts with their sizes and
// offsets), and their instantiator.
//
// TNetRelationClassePilierDeCompetenceVLTAvant11_0_0: old pillar.
// TNetRelationClassePilierDeCompetenceVLTAvant12_0_0: old pillar.
//
// TypeNetRelationClassePilierDeCompetence: IdentClasse, IdentPilierDeCompetence and IdentPalier all
// required. Below 12 the old pillar gives the pillar and stage ("PiliersAvantVlt12"): a link whose
// class is gone is refused, a second link that two merged pillars give is dropped silently. Below
// 21 the classes on MATH at P2 get CSCT once the base is read ("RelClassePilierAvant21").
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.enregistrement.h"

namespace qv {
class TNetXiDor;
struct TypeNetRelationClassePilierDeCompetenceVLTAvant11_0_0;
// Below 12: the class required, the old pillar translated; refused without class, dropped when
// the link exists already.
template <class TNet>
void ConvertirRelationClassePilierAvant12(TNetXiDor& ATable, const TNet& ANet,
                                          TypeRelationClassePilierDeCompetence& AXi, TRef<IErreur>& AErreur, Integer);
}  // namespace qv

#include "school/stored/assessment/NetTableDor_RelationClassePilierDeCompetence.schema.h"

namespace qv {

class TInstanciateurRelationClassePilierDeCompetence : public TInstanciateurRelationClassePilierDeCompetence_Base {
 public:
  // Registers "RELATIONCLASSEPILIERDECOMPETENCE" in the layout of the base's product and version,
  // and, below 21, the post-read converter "RelClassePilierAvant21".
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
