// The students' exam information, one article per student and competence level. The record,
// TXiInfosBrevetEleve_Base and its indexes come from TableDor_InfosBrevetEleve.schema; the
// references to the opinions and the acquisition levels, still placeholder tables, and to the
// student-pillar relations are declared here (0 allowed for the three).
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.schema.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
  QV_CLASSE(TXiInfosBrevetEleve)
 public:
  TXiInfosBrevetEleve(TTableVlt<TXiAvisChefDEtablissement>* AAvis, TXiEleve* AEleves,
                      TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers,
                      TXiRelationElevePilierDeCompetence* ARelations);

  void DeclarerReferences() override;

  // The student's articles, by level number.
  TCardinalDynArray GetListeInfosBrevetDEleve(Cardinal AEleve) const;
  // The student's article at the level coded "P3"; 0 when he has none or the base has no such
  // level.
  Cardinal GetNumeroInfosBrevetPalierP3(Cardinal AEleve) const;

 private:
  TTableVlt<TXiAvisChefDEtablissement>* FAvis;
  TXiNiveauDAcquisition* FNiveaux;
  TXiRelationElevePilierDeCompetence* FRelations;
};

}  // namespace qv
