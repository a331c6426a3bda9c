// Which items of the medical-information list a medical file records, one article per file and
// item, each with a reminder date. The record, TXiRelationDossierInfoMedical_Base and its indexes
// come from TableDor_RelationDossierInfoMedical.schema; the reference to the medical-information
// list, still a placeholder table, is declared here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationDossierInfoMedical.schema.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
  QV_CLASSE(TXiRelationDossierInfoMedical)
 public:
  TXiRelationDossierInfoMedical(TXiDossierMedical* ADossiersMedicaux, TTableVlt<TXiInfoMedicale>* AInfosMedicales);

  // NumeroInfoMedicale towards the medical-information list, 0 refused.
  void DeclarerReferences() override;

  // The file's links, by item.
  TCardinalDynArray GetRelationsDuDossier(Cardinal ANumeroDossierMedical) const;
  // The link of that file and item; 0 when none.
  Cardinal GetNumeroRelation(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale) const;

 private:
  TTableVlt<TXiInfoMedicale>* FInfosMedicales;
};

}  // namespace qv
