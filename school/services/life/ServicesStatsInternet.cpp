// The web users' statistics: the user checked in the table that the base's genre map gives his
// space before anything is created; the user's number declared against those tables.
#include "school/services/life/ServicesStatsInternet.h"

#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tables/ParametresBase.h"

namespace qv {

namespace {

// The table's unique index and stored layout hold a tab and a space of their enumerations: any
// other value from a client raises ERangeError before anything is created.
void VerifierOngletEtEspace(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace) {
  EnumerationVerifiee<TypeGenreOngletInternet>(Int64(AOnglet));
  EnumerationVerifiee<TypeGenreEspace>(Int64(AEspace));
}

}  // namespace

void TServiceStatsPageInternet::CreerSurModele(const TypeStatsPageInternet& AStatsPageInternet, Cardinal& ANumeroCree) {
  VerifierOngletEtEspace(AStatsPageInternet.Onglet, AStatsPageInternet.Espace);
  ANumeroCree = CreerArticleSurModele(FTable, AStatsPageInternet);
}

// No search for a statistic of the same tab, space and date: the caller reads the table.
void TServiceStatsPageInternet::Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate,
                                      Cardinal ANombreDAcces, Cardinal ANombreDeVisualisation, TDateTime ATempsSurPage,
                                      Cardinal& ANumeroCree) {
  VerifierOngletEtEspace(AOnglet, AEspace);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeStatsPageInternet& S) {
    S.Onglet = AOnglet;
    S.Espace = AEspace;
    S.Date = ADate;
    S.NombreDAcces = ANombreDAcces;
    S.NombreDeVisualisation = ANombreDeVisualisation;
    S.TempsSurPage = ATempsSurPage;
  });
}

TServiceStatsUtilisateurInternet::TServiceStatsUtilisateurInternet(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceStatsUtilisateurInternet)) {
  DeclarerNumerosParGenre<TypeGenreEspace>(AListeProxies, IServiceStatsUtilisateurInternet::IID, ABase,
                                           {{u"Creer", u"ANumeroArticleEspace"}}, u"AEspace");
}

void TServiceStatsUtilisateurInternet::Creer(TypeGenreEspace AEspace, Cardinal ANumeroArticleEspace,
                                             const TypeTableauFixeDeDomaineJour& AConnexion, Cardinal& ANumeroCree) {
  auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  TXiClientServeur_* Utilisateurs = Base ? Base->TableDuGenre(AEspace) : nullptr;
  if (!Utilisateurs) throw EExceptionArticleInexistant(FTable, ANumeroArticleEspace);
  TXi_::VerifierArticle(Utilisateurs, ANumeroArticleEspace, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeStatsUtilisateurInternet& S) {
    S.Espace = AEspace;
    S.NumeroUtilisateur = ANumeroArticleEspace;
    S.RangUtilisateur = 0;
    S.Connexion = AConnexion;
  });
}

QV_SERVICE_LOCAL(TServiceStatsPageInternet)
QV_SERVICE_LOCAL(TServiceStatsUtilisateurInternet)

}  // namespace qv
