// The walks over the tests of a class or a group, the repair of tests and their links, and the
// corrections of tests and class periods after a load.
#include <algorithm>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/assessment/VltRelationPeriodeNotationClasse.h"
#include "school/services/teaching/VltService.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// The tests of the current service alone, each made current: each test once, or one call per
// link with ATousLesLiens.
bool ParcourirDevoirsDuServiceSeul(const TRappelDevoir& ARappel, void* AData, bool ATousLesLiens) {
  // The false flags leave out sub-services, attached services and the filters on class and closed
  // periods. The class and group walks below call this once for each service they meet.
  return ParcourirDevoirsDuServiceCourant(ARappel, AData, false, {}, false, false, ATousLesLiens, false);
}

// Keeps the greatest test date that is above zero and not past the limit: with dates 10, 20 and 30
// and a limit of 25, the result is 20. It is 0 when no date qualifies. The callback answers false
// each time so that the walk goes on to the last test.
TDateTime DateDernierDevoir(const std::function<bool(const TRappelDevoir&)>& AParcours, TDateTime ALimite) {
  TDateTime R = 0;
  AParcours([&](void*) {
    const TDateTime Date = TableCourante<TXiDevoir>()->Courant().Contenu.DateDevoir;
    if (Date > 0 && Date <= ALimite && Date > R) R = Date;
    return false;
  });
  return R;
}

// What a check of the tests does: whether it forgets the teachers' changes, and, after a load,
// the base whose deletions are journalled (none otherwise).
struct TVerificationDevoirs {
  bool EffacerModificationClient = false;
  TNetBase* BaseLue = nullptr;
};

bool SupprimerDevoirVerifie(TVerificationDevoirs& V, Cardinal ADevoir) {
  // Without a base, the test is deleted with no journal entry. With one, the preparation must
  // succeed first; a refusal leaves the test in place and answers false.
  if (V.BaseLue) {
    if (!PreparerSuppressionsApresChargement(V.BaseLue, V.BaseLue->GetVersionOrigine(), u"DEVOIR")) return false;
    // The identifier is looked up before the deletion, while the article can still be found by its
    // number.
    JournaliserSuppressionApresChargement(u"DEVOIR", TableCourante<TXiDevoir>()->IdentDeNumeroExistant(ADevoir),
                                          u"devoir sans service (base convertie)");
  }
  return SupprimerDevoir(ADevoir);
}

// Walk callback working in two steps: it settles which service the test belongs to, or deletes the
// test, then adds the links that this service calls for. It answers false in every case, so a bad
// test does not end the walk.
bool VerifierDevoirCourant(void* AData) {
  auto& V = *static_cast<TVerificationDevoirs*>(AData);
  TXiDevoir* D = TableCourante<TXiDevoir>();
  TXiService* S = TableCourante<TXiService>();
  if (!D || !S) return false;
  Cardinal Devoir = D->Courant().NumeroArticleCourant();
  const Cardinal Service = D->Courant().Contenu.NumeroService;
  // A test passes only if its own service exists and one of its links leads to an existing
  // service. That second check moves the service cursor, hence the saved cursor.
  const bool Sain = Service != 0 && S->ArticleExiste(Service) && AvecCurseurSauve(*S, AccederAuServiceDuDevoirCourant);
  if (!Sain) {
    const bool Supprime = AvecCurseurSauve(*S, [&] {
      if (AccederAuServiceDuDevoirCourant()) {
        const TypeService Lie = S->Courant().Contenu;
        // When the linked service carries a group, the test is given its father service, not the
        // linked one; otherwise it is given the linked service itself.
        const Cardinal Nouveau =
            Lie.NumeroGroupe != 0 ? S->GetNumeroServicePere(S->Courant().NumeroArticleCourant())
                                  : S->Courant().NumeroArticleCourant();
        ModifierServiceDevoir(Devoir, Nouveau);
        return false;
      }
      return SupprimerDevoirVerifie(V, Devoir);
    });
    // A deleted test has no article left to link, so the rest is skipped. After a repair or a
    // refused deletion the work goes on.
    if (Supprime) return false;
    D->Courant().Acceder(Devoir);
  }
  // A service with a class is linked directly. One without a class is linked through its child
  // services, the callback being run for each child walked.
  AvecCurseurSauve(*S, [&] {
    if (!S->Courant().Acceder(D->Courant().Contenu.NumeroService)) return;
    if (S->Courant().Contenu.NumeroClasse != 0)
      LierDevoirAuServiceCourant(&Devoir);
    else
      ParcourirServicesFilsDeMemeGenre(LierDevoirAuServiceCourant, &Devoir);
  });
  if (V.EffacerModificationClient) EffacerModificationClientDuDevoirCourant();
  return false;
}

}  // namespace

// A test is met once per service, not once per class: the set of tests already seen lives inside
// the walk of a single service. A test linked to two services of the class can therefore reach the
// callback twice, which does not matter when looking for a latest date.
bool ParcourirDevoirsDeLaClasseCourante(const TRappelDevoir& ARappel, void* AData, bool ATousLesLiens) {
  return ParcourirPourClasseCourante([&](void*) { return ParcourirDevoirsDuServiceSeul(ARappel, AData, ATousLesLiens); },
                                     nullptr, true);
}

bool ParcourirDevoirsDuGroupeCourant(const TRappelDevoir& ARappel, void* AData) {
  return ParcourirServicesDuGroupeCourant([&](void*) { return ParcourirDevoirsDuServiceSeul(ARappel, AData, false); },
                                          nullptr);
}

// An unknown class gives 0, the same answer as a class with no dated test up to the limit. The
// class cursor is moved for the walk and put back afterwards.
TDateTime DateDernierDevoirDeLaClasse(Cardinal ANumeroClasse, TDateTime ADateLimite) {
  TXiClasse* C = TableCourante<TXiClasse>();
  if (!C || !C->ArticleExiste(ANumeroClasse)) return 0;
  return AvecCurseurSauve(*C, [&] {
    C->Courant().Acceder(ANumeroClasse);
    return DateDernierDevoir([](const TRappelDevoir& R) { return ParcourirDevoirsDeLaClasseCourante(R, nullptr, false); },
                             ADateLimite);
  });
}

TDateTime DateDernierDevoirDuGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite) {
  TXiGroupe* G = TableCourante<TXiGroupe>();
  if (!G || !G->ArticleExiste(ANumeroGroupe)) return 0;
  return AvecCurseurSauve(*G, [&] {
    G->Courant().Acceder(ANumeroGroupe);
    return DateDernierDevoir([](const TRappelDevoir& R) { return ParcourirDevoirsDuGroupeCourant(R, nullptr); },
                             ADateLimite);
  });
}

void EffacerModificationClientDuDevoirCourant() {
  const TXiDevoir* D = TableCourante<TXiDevoir>();
  // The flag is tested first, so that the service is called only for a test that has something to
  // clear.
  if (D && D->Courant().NumeroArticleCourant() != 0 && D->Courant().Contenu.ModificationClient)
    ModifierModificationClientDevoir(D->Courant().NumeroArticleCourant(), false);
}

// Callback that expects a pointer to the test number and works on the current service. It answers
// false whatever happens, so that a walk over several child services links them all.
bool LierDevoirAuServiceCourant(void* AData) {
  const Cardinal Devoir = *static_cast<const Cardinal*>(AData);
  const TXiRelationDevoirService* L = TableCourante<TXiRelationDevoirService>();
  const TXiService* S = TableCourante<TXiService>();
  const TXiClasse* Classes = TableCourante<TXiClasse>();
  const Cardinal Service = NumeroCourant<TXiService>();
  if (!L || !S || !Classes || Service == 0) return false;
  const TCardinalDynArray Liens = L->GetListeRelationsDeDevoir(Devoir);
  if (std::any_of(Liens.begin(), Liens.end(), [&](Cardinal N) { return L->Lire(N).NumeroService == Service; }))
    return false;
  // When the test is already linked below this service, no link is added; the service becomes the
  // test's own instead.
  if (TDevoir::LieAuUnServiceFilsDuServiceNumero(Devoir, Service)) {
    ModifierServiceDevoir(Devoir, Service);
    return false;
  }
  TypeClasse K{};
  Classes->LireArticle(S->Courant().Contenu.NumeroClasse, K);
  TXiRelationDevoirService* Table = TableCourante<TXiRelationDevoirService>();
  // Creating the link makes it the current one, so the link cursor is saved around the call. The
  // new link gets the first official period for the class's grading kind as main period, and no
  // secondary period.
  AvecCurseurSauve(*Table, [&] {
    return AffecterDevoirAuServiceEtAcceder(Devoir, Service, PremierePeriodeOfficielleDuGenre(K.GenreNotation), 0);
  });
  return false;
}

void VerifierDevoirs(bool AEffacerModificationClient) {
  TVerificationDevoirs V;
  V.EffacerModificationClient = AEffacerModificationClient;
  ParcourirDevoirs(VerifierDevoirCourant, &V);
}

void VerifierDevoirsApresConversion(TNetBase& ABase) {
  // Outside a conversion nothing is checked or deleted. The teachers' changes are kept here, since
  // that option stays false.
  if (!ABase.AEtat(EB_Conversion)) return;
  TVerificationDevoirs V;
  V.BaseLue = &ABase;
  ParcourirDevoirs(VerifierDevoirCourant, &V);
}

void CompleterRelationsPeriodeNotationClasseApresConversion(TNetBase& ABase) {
  const TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  const TXiClasse* C = TableCourante<TXiClasse>();
  const TXiRelationPeriodeNotationClasse* R = TableCourante<TXiRelationPeriodeNotationClasse>();
  if (!ABase.AEtat(EB_Conversion) || !P || !C || !R) return;
  // Only missing pairs are created, so a second run adds nothing: with 3 periods, 2 classes and 5
  // relations present, one is created.
  for (const Cardinal Periode : P->ListeNumeros())
    for (const Cardinal Classe : C->ListeNumeros())
      if (R->GetNumeroRelation(Classe, Periode) == 0) CreerRelationPeriodeNotationClasseEtAcceder(Periode, Classe);
}

}  // namespace qv
