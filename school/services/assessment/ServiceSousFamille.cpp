#include "school/services/assessment/ServiceSousFamille.h"

#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {

// The sub-family must exist; its links go through their service's array deletion, which raises at
// the first one refused, undoing the whole deletion.
void TServiceSousFamille::Supprimer(Cardinal ANumeroSousFamille) {
  const Cardinal N = ANumeroSousFamille;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    if (const TCardinalDynArray Liens = TableDeBase<TXiRelationFamille>(BaseXi())->RelationsDeSousFamille(N); !Liens.empty())
      GetServiceRelationFamille(ListeProxies())->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
  });
}

// The deletions done count no success.
TRef<IResultat> TServiceSousFamille::SupprimerTableau(const TCardinalDynArray& ATableauSousFamilles,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauSousFamilles, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceSousFamille)

}  // namespace qv
