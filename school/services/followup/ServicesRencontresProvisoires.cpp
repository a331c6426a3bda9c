/*
 * Deletes meetings with their guardian and subject links, clears a subject from the meeting links
 * before it goes, and gives sessions another calendar period. The operations written out here
 * record their name and numeric arguments first, then work on the tables of the service's base.
 * RetirerResponsableDesRencontres goes another way: it calls whichever services the given list has
 * registered, so it works the same with these classes or with others under the same interfaces.
 * CreerServicesRencontresProvisoires must therefore have filled the list, or other services must
 * be in it, before that function is called.
 */
#include "school/services/followup/ServicesRencontresProvisoires.h"

#include <algorithm>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_RelationRencontreMatiere.h"
#include "school/tables/assessment/TableDor_RelationRencontreResponsable.h"
#include "school/tables/assessment/TableDor_Rencontre.h"
#include "school/tables/assessment/TableDor_SessionRencontre.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRencontreProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationRencontreResponsableProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationRencontreMatiereProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceSessionRencontreProvisoire, TServiceEnregistreur)

void TServiceRencontreProvisoire::SupprimerAvecLiens(Cardinal N) {
  TBaseXi* B = BaseXi();
  auto* Responsables = TableDeBase<TXiRelationRencontreResponsable>(B);
  auto* Matieres = TableDeBase<TXiRelationRencontreMatiere>(B);
  // The link deletions are handed over as the cascade of the meeting's own deletion, so that no
  // guardian or subject link is left naming a meeting that is gone.
  SupprimerArticleAvecCascade(this, TableDeBase<TXiRencontre>(B), N, false, [&] {
    for (const Cardinal L : Responsables->GetListeRelationsDeRencontre(N)) SupprimerArticleVerifie(Responsables, L);
    for (const Cardinal L : Matieres->GetListeRelationsDeRencontreMatiere(N)) SupprimerArticleVerifie(Matieres, L);
  });
}

TRef<IResultat> TServiceRencontreProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                              TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"SupprimerTableau", ATableauArticles, AOption);
  // Each number goes through the same helper as Supprimer, so a meeting deleted from an array
  // loses its links exactly as one deleted alone.
  return SupprimerTableauArticles(this, TableDeBase<TXiRencontre>(BaseXi()), ATableauArticles, AOption,
                                  [this](Cardinal N) { SupprimerAvecLiens(N); });
}

void TServiceRencontreProvisoire::Supprimer(Cardinal ANumeroArticle) {
  Enregistrer(u"Supprimer", {double(ANumeroArticle)});
  SupprimerAvecLiens(ANumeroArticle);
}

// The record class given to the base class is all that sets this service apart; the deletion
// itself is inherited.
TServiceRelationRencontreResponsableProvisoire::TServiceRelationRencontreResponsableProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiRelationRencontreResponsable::Classe()) {}

void TServiceRelationRencontreMatiereProvisoire::NettoyerSurSuppressionMatiere(Cardinal ANumeroMatiere) {
  Enregistrer(u"NettoyerSurSuppressionMatiere", {double(ANumeroMatiere)});
  auto* Liens = TableDeBase<TXiRelationRencontreMatiere>(BaseXi());
  // The blank subject has a number of its own, distinct from 0, so a user's subject counts as
  // shown only when it is neither of the two.
  const Cardinal Vide = TableDeBase<TXiMatiere>(BaseXi())->NumeroMatiereVide();
  // AGarder tells whether the link stays, AChanger what it then becomes.
  const auto Traiter = [&](const TCardinalDynArray& ANumeros, auto AGarder, auto AChanger) {
    for (const Cardinal N : ANumeros) {
      TypeRelationRencontreMatiere L;
      // A number whose link cannot be read is passed over, not treated as an error.
      if (!Liens->LireArticle(N, L)) continue;
      if (!AGarder(L)) {
        Liens->Supprimer(N);
        continue;
      }
      AChanger(L);
      Liens->Modifier(N, L);
    }
  };
  // Both passes share one transaction, so a failure in the second does not leave the links half
  // cleaned.
  DansTransaction(this, [&] {
    // First the links whose own subject is leaving. With subject 7 deleted, a link (own 7, user's
    // 12) becomes (0, 12), while (7, 0) or (7, blank) is deleted.
    Traiter(
        Liens->GetListeRelationsDeMatiere(ANumeroMatiere),
        [&](const TypeRelationRencontreMatiere& L) { return L.NumeroMatiereUtilisateur != 0 && L.NumeroMatiereUtilisateur != Vide; },
        [](TypeRelationRencontreMatiere& L) { L.NumeroMatiere = 0; });
    // Then the links that show the subject in place of their own: (own 5, user's 7) becomes (5,
    // blank). This pass must come second: a link (7, 7) is turned into (0, 7) by the first, and is
    // deleted here because it has no subject of its own left.
    Traiter(
        Liens->GetListeRelationsDeMatiereUtilisateur(ANumeroMatiere),
        [](const TypeRelationRencontreMatiere& L) { return L.NumeroMatiere != 0; },
        [&](TypeRelationRencontreMatiere& L) { L.NumeroMatiereUtilisateur = Vide; });
  });
}

TRef<IResultat> TServiceSessionRencontreProvisoire::ModifierPeriodeCalendrierTableau(
    const TCardinalDynArray& ATableauSessionsRencontre, Cardinal ANumeroPeriodeCalendrier,
    TypeOptionOperationTableau AOption) {
  // One flat list is recorded, sessions first: sessions 4 and 9 moved to period 3 give 4, 9, 3 and
  // then the option.
  std::vector<double> Arguments(ATableauSessionsRencontre.begin(), ATableauSessionsRencontre.end());
  Arguments.insert(Arguments.end(), {double(ANumeroPeriodeCalendrier), double(AOption)});
  Enregistrer(u"ModifierPeriodeCalendrierTableau", std::move(Arguments));
  // The period is checked once, ahead of the array operation, so a wrong one stops the call before
  // a session is changed, whatever the option.
  VerifierReference<TXiPeriodeCalendrier>(BaseXi(), ANumeroPeriodeCalendrier, false);
  auto* Sessions = TableDeBase<TXiSessionRencontre>(BaseXi());
  return OperationTableau(this, Sessions, TGenreOperationTableau::Modification, ATableauSessionsRencontre, AOption,
                          [&](Cardinal N) {
                            ModifierArticleVerifie(Sessions, N, [&](TypeSessionRencontre& S) {
                              S.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
                            });
                          });
}

void RetirerResponsableDesRencontres(const TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ALiens,
                                     const std::function<Cardinal(Cardinal)>& ARencontreDeLien,
                                     const std::function<TCardinalDynArray(Cardinal)>& ALiensDeRencontre) {
  // The meeting's links are read again on each turn, so earlier deletions count. If links 20 and
  // 21 are the only ones of meeting 8 and both are in ALiens, 20 is deleted alone because 21
  // remains, then 21 takes the whole meeting with it.
  for (const Cardinal Lien : ALiens) {
    const Cardinal Rencontre = ARencontreDeLien(Lien);
    // A link without a meeting has nothing to be taken off, and the loop goes on with the next.
    if (Rencontre == 0) continue;
    const TCardinalDynArray Liens = ALiensDeRencontre(Rencontre);
    if (std::ranges::any_of(Liens, [&](Cardinal R) { return R != Lien; }))
      ServiceRecense<IServiceRelationRencontreResponsable>(AListe)->Supprimer(Lien);
    else
      ServiceRecense<IServiceRencontre>(AListe)->Supprimer(Rencontre);
  }
}

void CreerServicesRencontresProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  // The test on the GUID comes before each creation, so a service registered earlier is kept and a
  // second call adds nothing. The object is not kept here: its constructor registers it in the
  // list.
  if (!AListe->ProxyRecense(IServiceRencontre::IID)) Creer<TServiceRencontreProvisoire>(AListe, ABase);
  if (!AListe->ProxyRecense(IServiceRelationRencontreResponsable::IID))
    Creer<TServiceRelationRencontreResponsableProvisoire>(AListe, ABase);
  if (!AListe->ProxyRecense(IServiceRelationRencontreMatiere::IID))
    Creer<TServiceRelationRencontreMatiereProvisoire>(AListe, ABase);
  if (!AListe->ProxyRecense(IServiceSessionRencontre::IID)) Creer<TServiceSessionRencontreProvisoire>(AListe, ABase);
}

QV_SERVICE_LOCAL(TServiceRencontreProvisoire)
QV_SERVICE_LOCAL(TServiceRelationRencontreResponsableProvisoire)
QV_SERVICE_LOCAL(TServiceRelationRencontreMatiereProvisoire)
QV_SERVICE_LOCAL(TServiceSessionRencontreProvisoire)

}  // namespace qv
