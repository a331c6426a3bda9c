/*
 * Keeps the places of the school base and clears the references to a place before it goes.
 * Creation and changes touch the place's own record only, through the shared table helpers.
 * Deletion reads four other tables for the records held there and has the service of each set
 * their place to 0, so those records survive without a place. The array deletion repeats the
 * single one for each number.
 */
#include "school/services/life/ServiceLieuDossier.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"

#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceLieuDossier, TServicesBaseTransactionnel)

TServiceLieuDossier::TServiceLieuDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceLieuDossier)) {}

void TServiceLieuDossier::CreerSurModele(const TypeLieuDossier& ALieuDossier, Cardinal& ANumeroCree) {
  // The origin and kind are those the model carries, unlike Creer, which sets the origin itself.
  ANumeroCree = CreerArticleSurModele(FTable, ALieuDossier);
}

void TServiceLieuDossier::Creer(TypeGenreLieuDossier AGenreLieu, const String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeLieuDossier& L) {
    // These three fields are set over the empty record; the others keep the values it starts with.
    L.OrigineCreation = OCLD_Utilisateur;
    L.GenreLieu = AGenreLieu;
    L.Nom = ANom;
  });
}

void TServiceLieuDossier::ModifierSurModele(Cardinal ANumeroLieuDossier, const TypeLieuDossier& ALieuDossier) {
  ModifierSurModeleGardantIdent(FTable, ANumeroLieuDossier, ALieuDossier);
}

void TServiceLieuDossier::ModifierNom(Cardinal ANumeroLieuDossier, const String& ANom) {
  ModifierArticleExistant(FTable, ANumeroLieuDossier, [&](TypeLieuDossier& L) { L.Nom = ANom; });
}

void TServiceLieuDossier::Supprimer(Cardinal ANumeroLieuDossier) {
  const Cardinal L = ANumeroLieuDossier;
  // The lambda is the cascade: a new kind of record that refers to a place needs its own loop
  // here, or it would keep the number of a deleted place.
  SupprimerArticleAvecCascade(this, FTable, L, false, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // The list is taken whole before the loop, because ModifierLieu changes the very field it was
    // selected on. If dossiers 3 and 9 are held at place 7, both are listed first, then each is
    // given place 0.
    const TCardinalDynArray Dossiers = TableDeBase<TXiDossier>(BaseXi())->GetListeDossiersDeLieu(L);
    for (const Cardinal D : Dossiers) ServiceRecense<IServiceDossier>(S)->ModifierLieu(D, 0);
    const TCardinalDynArray Programmations = TableDeBase<TXiProgrammationPunition>(BaseXi())->GetListeProgrammationsDeLieu(L);
    for (const Cardinal P : Programmations) ServiceRecense<IServiceProgrammationPunition>(S)->ModifierLieu(P, 0);
    const TCardinalDynArray Reports = TableDeBase<TXiReportPunition>(BaseXi())->GetListeReportsDeLieu(L);
    for (const Cardinal R : Reports) ServiceRecense<IServiceReportPunition>(S)->ModifierLieu(R, 0);
    // Follow-ups have their own names for the same step: GetListeNumerosParLieuDossier finds them
    // and ModifierLieuDossier clears the place.
    const TCardinalDynArray Suivis = TableDeBase<TXiSuiviStage>(BaseXi())->GetListeNumerosParLieuDossier(L);
    for (const Cardinal F : Suivis) ServiceRecense<IServiceSuiviStage>(S)->ModifierLieuDossier(F, 0);
  });
}

TRef<IResultat> TServiceLieuDossier::SupprimerTableau(const TCardinalDynArray& ATableauLieuxDossier,
                                                      TypeOptionOperationTableau AOption) {
  // Going through Supprimer gives each place of the array its full cascade.
  return SupprimerTableauArticles(this, FTable, ATableauLieuxDossier, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceLieuDossier)

}  // namespace qv
