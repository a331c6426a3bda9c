// The subject-MEF relations each forecast service implements. The record, the table and its
// indexes come from TableDor_RelationServicePrevisionnelMatiereMEF.schema; here, whether a
// service conforms or corresponds to a relation (durations compared exactly, as stored) and the
// service a class gives a relation.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.schema.h"

namespace qv {

class TXiRelationServicePrevisionnelMatiereMEF : public TXiRelationServicePrevisionnelMatiereMEF_Base {
  QV_CLASSE(TXiRelationServicePrevisionnelMatiereMEF)
 public:
  using TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base;

  TCardinalDynArray RelationsDeService(Cardinal AService) const;
  TCardinalDynArray ServicesDeRelation(Cardinal ARelation) const;
  // The MEFs of the relations linked to the service.
  TypeEnsembleCardinal MEFsDeService(Cardinal AService) const;
  bool EstServiceRacine(Cardinal AService) const;
  // Both exist and the service's three durations are the relation's establishment ones.
  bool DureesEgales(Cardinal ARelation, Cardinal AService) const;
  // A father, not a grouping, of the relation's subject, discipline and weighting, with its
  // durations.
  bool EstServiceConformeARelation(Cardinal AService, Cardinal ARelation) const;
  TCardinalDynArray ServicesConformesDeRelation(Cardinal ARelation) const;
  // A root service of the relation's subject, modality, weighting and discipline, with its
  // durations.
  bool EstServiceCorrespondantARelation(Cardinal AService, Cardinal ARelation) const;
  // Among the class's corresponding services, by number: the first already linked to the
  // relation's mother, else the first none of whose relations is of the relation's MEF; else 0.
  Cardinal ServicePourRelation(Cardinal AClassePrev, Cardinal ARelation) const;
};

}  // namespace qv
