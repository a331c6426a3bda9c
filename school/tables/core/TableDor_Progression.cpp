#include "school/tables/core/TableDor_Progression.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_Matiere.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiProgression, TXiProgression_Base)

void TXiProgression::DeclarerValeursInterdites() {
  TXiProgression_Base::DeclarerValeursInterdites();
  if (FMatieres) DeclarerValeurInterdite(u"NumeroMatiere", FMatieres->NumeroMatiereVide());
}

QV_FABRIQUE_TABLE_VLT(TXiProgression)

}  // namespace qv
