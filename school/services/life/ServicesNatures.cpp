// The natures' services: a rewrite keeps the stored ident and may touch a built-in nature; a
// deletion checks the nature may go, then, in one level, deletes its punishments or sanctions
// through their services (each with its own cascade) and the nature.
#include "school/services/life/ServicesNatures.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "services/ServiceDeListe.h"

namespace qv {

void TServiceNaturePunition::ModifierSurModele(Cardinal ANumeroNaturePunition, const TypeNaturePunition& ANaturePunition) {
  ModifierSurModeleGardantIdent(FTable, ANumeroNaturePunition, ANaturePunition);
}

void TServiceNaturePunition::Supprimer(Cardinal ANumeroNaturePunition) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroNaturePunition, true, [&] {
    const TCardinalDynArray L = TableDeBase<TXiPunition>(BaseXi())->GetListePunitionsDeNature(ANumeroNaturePunition);
    if (!L.empty()) ServiceRecense<IServicePunition>(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceNaturePunition::SupprimerTableau(const TCardinalDynArray& ATableauNaturesPunition,
                                                         TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauNaturesPunition, AOption, [&](Cardinal N) { Supprimer(N); });
}

void TServiceNatureSanction::ModifierSurModele(Cardinal ANumeroNatureSanction, const TypeNatureSanction& ANatureSanction) {
  ModifierSurModeleGardantIdent(FTable, ANumeroNatureSanction, ANatureSanction);
}

void TServiceNatureSanction::Supprimer(Cardinal ANumeroNatureSanction) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroNatureSanction, true, [&] {
    const TCardinalDynArray L = TableDeBase<TXiSanction>(BaseXi())->GetListeSanctionsDeNature(ANumeroNatureSanction);
    if (!L.empty()) ServiceRecense<IServiceSanction>(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceNatureSanction::SupprimerTableau(const TCardinalDynArray& ATableauNaturesSanction,
                                                         TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauNaturesSanction, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceNaturePunition)
QV_SERVICE_LOCAL(TServiceNatureSanction)

}  // namespace qv
