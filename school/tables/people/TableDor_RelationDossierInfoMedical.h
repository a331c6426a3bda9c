// Which items of the medical-information list a medical file records, one article per file and
// item, each with a reminder date. The record, TXiRelationDossierInfoMedical_Base with its indexes
// and references come from TableDor_RelationDossierInfoMedical.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.schema.h"

namespace qv {

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
  QV_CLASSE(TXiRelationDossierInfoMedical)
 public:
  using TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base;

  // The file's links, by item.
  TCardinalDynArray GetRelationsDuDossier(Cardinal ANumeroDossierMedical) const;
  // The link of that file and item; 0 when none.
  Cardinal GetNumeroRelation(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale) const;
};

}  // namespace qv
