// The companies' lists' deletions: the check, then, in one transaction level, what names the
// label re-pointed or deleted through its service, and the label.
#include "school/services/life/ServicesListesEntreprises.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServiceEntreprise.interface.h"
#include "school/services/life/ServiceRelationEntrepriseMetier.interface.h"
#include "school/services/assessment/ServiceSpecialite.interface.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "services/ServiceDeListe.h"

namespace qv {

// The true argument asks for the deletable check, which refuses a protected trade before any link
// is touched. A link that cannot be deleted undoes the whole level, trade included.
void TServiceMetier::Supprimer(Cardinal ANumeroMetier) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroMetier, true, [&] {
    const TCardinalDynArray L = TableDeBase<TXiRelationEntrepriseMetier>(BaseXi())->GetListeNumerosDeMetier(ANumeroMetier);
    if (!L.empty()) ServiceRecense<IServiceRelationEntrepriseMetier>(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceMetier::SupprimerTableau(const TCardinalDynArray& ATableauMetier, TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so its company links go with it; AOption decides what a
  // failure does to the rest.
  return SupprimerTableauArticles(this, FTable, ATableauMetier, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The companies stay: each one naming the domain gets 0, meaning none, through its own service.
void TServiceDomaineProfessionnel::Supprimer(Cardinal ANumeroDomaineProfessionnel) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroDomaineProfessionnel, false, [&] {
    const TCardinalDynArray L =
        TableDeBase<TXiEntreprise>(BaseXi())->GetListeNumerosParDomaineProfessionnel(ANumeroDomaineProfessionnel);
    // Leaves only the cascade step: a domain no company names is still deleted afterwards.
    if (L.empty()) return;
    const TRef<IServiceEntreprise> Entreprises = ServiceRecense<IServiceEntreprise>(ListeProxies());
    // L was filled before the loop, so companies dropping out of the domain's list as they change
    // do not disturb the walk.
    for (const Cardinal E : L) Entreprises->ModifierDomaineProfessionnel(E, 0);
  });
}

TRef<IResultat> TServiceDomaineProfessionnel::SupprimerTableau(const TCardinalDynArray& ATableauDomainesProfessionnel,
                                                               TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauDomainesProfessionnel, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The sector keeps its stored ident, so the specialities that name it still find it.
void TServiceSecteurDActivite::Modifier(Cardinal ANumeroSecteurDActivite, const TypeSecteurDActivite& ASecteurDActivite) {
  ModifierSurModeleGardantIdent(FTable, ANumeroSecteurDActivite, ASecteurDActivite);
}

// Specialities are kept without a sector; they must be cleared before the sector goes, in the same
// level, so that a refused change restores those already cleared.
void TServiceSecteurDActivite::Supprimer(Cardinal ANumeroSecteurDActivite) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroSecteurDActivite, false, [&] {
    TXiSpecialite* Specialites = TableDeBase<TXiSpecialite>(BaseXi());
    const TCardinalDynArray L = Specialites->GetListeNumerosParSecteurDActivite(ANumeroSecteurDActivite);
    if (L.empty()) return;
    const TRef<IServiceSpecialite> Service = ServiceRecense<IServiceSpecialite>(ListeProxies());
    for (const Cardinal N : L) {
      TypeSpecialite S;
      // The service takes a whole record, so the stored one is read first: only the sector changes
      // and the other fields are written back as they were.
      Specialites->LireArticleExistant(N, S);
      S.NumeroSecteurDActivite = 0;
      Service->Modifier(N, S);
    }
  });
}

QV_SERVICE_LOCAL(TServiceMetier)
QV_SERVICE_LOCAL(TServiceDomaineProfessionnel)
QV_SERVICE_LOCAL(TServiceFonctionEntreprise)
QV_SERVICE_LOCAL(TServiceSecteurDActivite)

}  // namespace qv
