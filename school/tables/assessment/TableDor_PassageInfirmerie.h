// The students' visits to the infirmary, one per student and departure time. The record,
// TXiPassageInfirmerie_Base and its indexes come from TableDor_PassageInfirmerie.schema; the
// references to the symptoms and the medical acts, still placeholder tables, are declared here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_PassageInfirmerie.schema.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
  QV_CLASSE(TXiPassageInfirmerie)
 public:
  TXiPassageInfirmerie(TTableVlt<TXiActeMedical>* AActesMedicaux, TXiEleve* AEleves,
                       TTableVlt<TXiSymptomeMedical>* ASymptomesMedicaux);

  // NumeroActeMedical and NumeroSymptomeMedical, 0 allowed for both.
  void DeclarerReferences() override;

 private:
  TTableVlt<TXiActeMedical>* FActesMedicaux;
  TTableVlt<TXiSymptomeMedical>* FSymptomesMedicaux;
};

}  // namespace qv
