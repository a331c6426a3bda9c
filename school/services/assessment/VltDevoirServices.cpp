// The tests and their teaching services (the second block of VltDevoir.h).
#include <algorithm>
#include <type_traits>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/teaching/VltService.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "services/ServiceDeListe.h"
#include "store/NetBase.h"

namespace qv {

namespace {

using TLiens = TXiRelationDevoirService;

// The current base number set for the time of an object, put back after.
class TBaseCouranteFixee {
 public:
  // A negative number keeps the current base. The former number is recorded in either case, so the
  // destructor can put it back without a test.
  explicit TBaseCouranteFixee(Integer ABase) : FAvant(GetNumeroBaseCourante()) {
    if (ABase >= 0) SetNumeroBaseCourante(ABase);
  }
  // Runs on every way out of the scope, early returns and exceptions included.
  ~TBaseCouranteFixee() { SetNumeroBaseCourante(FAvant); }
  // A copy would put the former number back a second time, at the end of its own life, so copying
  // is forbidden.
  TBaseCouranteFixee(const TBaseCouranteFixee&) = delete;
  TBaseCouranteFixee& operator=(const TBaseCouranteFixee&) = delete;

 private:
  Integer FAvant;
};

}  // namespace

// ---- Wrappers.

bool CreerDevoirEtAcceder(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                          bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme, bool ARamenerSur20,
                          TDateTime ADatePublication, Integer ANombreServices, const TCardinalDynArray& AServices,
                          const TCardinalDynArray& APeriodes1, const TCardinalDynArray& APeriodes2) {
  // The service hands back the new number through N, and the new test becomes the current one. The
  // lines below rely on this; on failure they are skipped and no other test is touched.
  if (!CreerEtAcceder<TXiDevoir, IServiceDevoir>([&](IServiceDevoir& S, Cardinal& N) {
        S.Creer(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme,
                ARamenerSur20, ADatePublication, ANombreServices, AServices, APeriodes1, APeriodes2, N);
      }))
    return false;
  // Held in memory only: set on the table, no service called, nothing stored.
  TXiDevoir* T = TableCourante<TXiDevoir>();
  TypeDevoir D = T->Courant().Contenu;
  D.EstExtraitListe = true;
  T->ModifierArticleSansControle(T->Courant().NumeroArticleCourant(), D);
  // The test is accessed again after the table was changed, so that the current article is taken
  // from the new content.
  T->Courant().Acceder(T->Courant().NumeroArticleCourant());
  return true;
}

// Each line yields a function taking the article number, and its twin acting on the current
// article of the named table. Both forms of ModifierServiceDevoir are used below, so the twin
// needs the right test to be current beforehand.
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierServiceDevoir, IServiceDevoir, ModifierService, Cardinal, TXiDevoir)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierDateDevoir, IServiceDevoir, ModifierDate, TDateTime, TXiDevoir)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierDatePublicationDevoir, IServiceDevoir, ModifierDatePublication, TDateTime, TXiDevoir)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierCoefficientDevoir, IServiceDevoir, ModifierCoefficient, Word, TXiDevoir)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierBaremeDevoir, IServiceDevoir, ModifierBareme, Word, TXiDevoir)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierRamenerSur20Devoir, IServiceDevoir, ModifierRamenerSur20, bool, TXiDevoir)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierModificationClientDevoir, IServiceDevoir, ModifierModificationClient, bool, TXiDevoir)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierVerrouillageDevoir, IServiceDevoir, ModifierVerrouillage, bool, TXiDevoir)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierServiceDeRelationDevoir, IServiceRelationDevoirService, ModifierService, Cardinal, TLiens)

bool ModifierCommentaireDevoir(Cardinal ANumeroDevoir, const String& ACommentaire) {
  return AppelOperationVlt(&IServiceDevoir::ModifierCommentaire, ANumeroDevoir, ACommentaire);
}
void ModifierCommentaireDevoir(const String& ACommentaire) {
  ModifierCommentaireDevoir(NumeroCourant<TXiDevoir>(), ACommentaire);
}

bool ModifierFacultatifDevoir(Cardinal ANumeroDevoir, bool AFacultatif, bool ABonus) {
  return AppelOperationVlt(&IServiceDevoir::ModifierFaculatif, ANumeroDevoir, AFacultatif, ABonus);
}
void ModifierFacultatifDevoir(bool AFacultatif, bool ABonus) {
  ModifierFacultatifDevoir(NumeroCourant<TXiDevoir>(), AFacultatif, ABonus);
}

bool SupprimerDevoir(Cardinal ANumeroDevoir) { return AppelOperationVlt(&IServiceDevoir::Supprimer, ANumeroDevoir); }
bool SupprimerDevoir() { return SupprimerDevoir(NumeroCourant<TXiDevoir>()); }

bool SupprimerDevoirs(const TCardinalDynArray& ADevoirs) {
  // An empty list counts as a success and calls no service.
  if (ADevoirs.empty()) return true;
  return AppelServiceVlt<IServiceDevoir>(
      [&](IServiceDevoir& S) { return S.SupprimerTableau(ADevoirs, OOT_ContinuerSiErreur); });
}

bool AffecterDevoirAuServiceEtAcceder(Cardinal ANumeroDevoir, Cardinal ANumeroService, Cardinal APrincipale,
                                      Cardinal ASecondaire) {
  // The new link becomes the current one on success. Callers in the middle of a walk over links
  // must save that cursor first.
  return CreerEtAcceder<TLiens, IServiceRelationDevoirService>([&](IServiceRelationDevoirService& S, Cardinal& N) {
    S.AffecterDevoirAuService(ANumeroDevoir, ANumeroService, APrincipale, ASecondaire, N);
  });
}

bool DetruireRelationDevoirService(Cardinal ANumeroRelation) {
  return AppelOperationVlt(&IServiceRelationDevoirService::Detruire, ANumeroRelation);
}
void DetruireRelationDevoirService() { DetruireRelationDevoirService(NumeroCourant<TLiens>()); }

void ModifierPeriodesDuDevoirPourServices(Cardinal ANumeroDevoir, const TCardinalDynArray& AServices,
                                          const TCardinalDynArray& APeriodes1, const TCardinalDynArray& APeriodes2) {
  // The outcome is not passed on, so a caller cannot learn from this function whether some
  // services were refused.
  AppelServiceVlt<IServiceRelationDevoirService>([&](IServiceRelationDevoirService& S) {
    S.ModifierPeriodesDuDevoirNumeroPourTableau(AServices, ANumeroDevoir, APeriodes1, APeriodes2, OOT_ContinuerSiErreur);
  });
}

// ---- Walks and questions.

bool ParcourirRelationsDevoirService(const TRappelDevoir& ARappel, void* AData) {
  return ParcourirTableCourante<TLiens>(ARappel, AData);
}

// Walks the links of the current service and makes the service, the link and the test current
// before each call. The callback may thus read all three through their tables. The answer is the
// last one the callback gave, or false if it was never called.
bool ParcourirDevoirsDuServiceCourant(const TRappelDevoir& ARappel, void* AData, bool AAvecSousServices,
                                      const TCardinalDynArray& AProfesseurs, bool AFiltreClasse, bool AFiltreCloture,
                                      bool ATousLesLiens, bool AAvecRattaches) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesDevoir* Q = B ? B->Requetes<TRequetesDevoir>() : nullptr;
  TXiService* S = TableCourante<TXiService>();
  TLiens* L = TableCourante<TLiens>();
  TXiDevoir* D = TableCourante<TXiDevoir>();
  // The number is read before the walk, because the service cursor moves with each link.
  const Cardinal Service = NumeroCourant<TXiService>();
  if (!Q || !S || !L || !D || Service == 0) return false;
  TypeOptionsDevoirsDeService Options;
  if (AAvecSousServices) Options.Inclure(AvecSousServices);
  if (AAvecRattaches) Options.Inclure(AvecServicesRattaches);
  if (AFiltreCloture) Options.Inclure(SansPeriodesCloturees);
  // The once-only set of this walk alone.
  TypeEnsembleCardinal Vus;
  bool Reponse = false;
  // The three cursors are saved one inside the other, so that the caller finds its own service,
  // link and test again even when the callback moved them.
  AvecCurseurSauve(*S, [&] {
    return AvecCurseurSauve(*L, [&] {
      return AvecCurseurSauve(*D, [&] {
        return Q->ParcourirRelationsDevoirsDeService(Service, Options, AProfesseurs, [&](Cardinal N, Cardinal AService) {
          TypeRelationDevoirService R;
          // A link that cannot be read or whose test is gone is passed over. Answering false here
          // goes on to the next link and leaves Reponse as it was.
          if (!L->LireArticle(N, R) || !D->ArticleExiste(R.NumeroDevoir)) return false;
          S->Courant().Acceder(AService);
          L->Courant().Acceder(N);
          D->Courant().Acceder(R.NumeroDevoir);
          // The filter looks at the current test, so it must come after the three accesses above.
          if (AFiltreClasse) {
            const Cardinal Classe = S->GetNumeroClasse(AService);
            if (!DevoirCourantRetenuPourLaClasse(&Classe)) return false;
          }
          // A test is marked as seen only after the class filter has kept it. If test 7 is refused
          // through service 3 but kept through service 4, it must still be reported at service 4;
          // marking it earlier would lose it.
          if (!ATousLesLiens) {
            if (Vus.Contient(R.NumeroDevoir)) return false;
            Vus.Ajouter(R.NumeroDevoir);
          }
          return Reponse = ARappel(AData);
        });
      });
    });
  });
  return Reponse;
}

bool ParcourirDevoirsDuServiceCourantFiltre(const TRappelDevoir& ARappel, void* AData, bool AAvecSousServices,
                                            const Cardinal* AProfesseurs, Integer ANombre, bool AFiltreClasse,
                                            bool AFiltreCloture, bool ATousLesLiens, bool AAvecRattaches) {
  TypeEnsembleCardinal Professeurs;
  // A null pointer or a count of zero gives an empty list, as the single-service walks pass. The
  // set also drops repeated teachers before the call.
  for (Integer I = 0; AProfesseurs && I < ANombre; ++I) Professeurs.Ajouter(AProfesseurs[I]);
  return ParcourirDevoirsDuServiceCourant(ARappel, AData, AAvecSousServices, Professeurs.GetTableau(), AFiltreClasse,
                                          AFiltreCloture, ATousLesLiens, AAvecRattaches);
}

// Searches recursively from the current service and stops at the first link whose main or
// secondary period is the current one. It reads the tables by number and moves no cursor.
bool ServiceADesDevoirsDansPeriodeCourante() {
  const TXiService* S = TableCourante<TXiService>();
  const TLiens* L = TableCourante<TLiens>();
  const Cardinal Periode = NumeroCourant<TXiPeriodeNotation>();
  const Cardinal Service = NumeroCourant<TXiService>();
  if (!S || !L || Service == 0) return false;
  TypeEnsembleCardinal Vus;
  // The function refers to itself by reference, which a std::function allows; the copies made by
  // any_of still call the original and share the same set.
  std::function<bool(Cardinal)> ADesDevoirs = [&](Cardinal N) {
    TypeService Article;
    // The set keeps a service from being searched twice, and ends the recursion if services refer
    // back to one another.
    if (Vus.Contient(N) || !S->LireArticle(N, Article)) return false;
    Vus.Ajouter(N);
    // A service without a class is answered by its child services alone; its own links are not
    // read.
    if (Article.NumeroClasse == 0) {
      const TCardinalDynArray Fils = S->GetListeServicesFils(N);
      return std::any_of(Fils.begin(), Fils.end(), ADesDevoirs);
    }
    for (const Cardinal R : L->GetListeRelationsDeService(N)) {
      const TypeRelationDevoirService Lien = L->Lire(R);
      if (Lien.NumeroPeriodeNotationPrincipale == Periode || Lien.NumeroPeriodeNotationSecondaire == Periode) return true;
    }
    // Reached only when the service's own links gave nothing: sub-services come first, then
    // attached services, each searched in the same way.
    const TCardinalDynArray SousServices = S->GetEnsembleSousServices(N).GetTableau();
    if (std::any_of(SousServices.begin(), SousServices.end(), ADesDevoirs)) return true;
    const TCardinalDynArray Rattaches = S->GetListeServicesRattaches(N);
    return std::any_of(Rattaches.begin(), Rattaches.end(), ADesDevoirs);
  };
  return ADesDevoirs(Service);
}

// Makes current the first service, in the order of the test's links, that still exists. When none
// does, it answers false and the service cursor has not moved. Callers that need their own service
// afterwards must save the cursor.
bool AccederAuServiceDuDevoirCourant() {
  TXiService* S = TableCourante<TXiService>();
  const TLiens* L = TableCourante<TLiens>();
  const Cardinal Devoir = NumeroCourant<TXiDevoir>();
  if (!S || !L || Devoir == 0) return false;
  for (const Cardinal N : L->GetListeServicesDeDevoir(Devoir))
    if (S->ArticleExiste(N)) return S->Courant().Acceder(N);
  return false;
}

bool ServiceActifDansPeriodesDuDevoirCourant() {
  const TRequetesServiceNotation* Q = RequetesCourantes<TRequetesServiceNotation>();
  const TLiens* L = TableCourante<TLiens>();
  const Cardinal Devoir = NumeroCourant<TXiDevoir>();
  const Cardinal Service = NumeroCourant<TXiService>();
  if (!Q || !L || Devoir == 0) return false;
  // Gathering the periods in a set asks about each one only once: links with periods (1, 0) and
  // (1, 2) give the two periods 1 and 2. Zero means no period and is left out.
  TypeEnsembleCardinal Periodes;
  for (const Cardinal N : L->GetListeRelationsDeDevoir(Devoir)) {
    const TypeRelationDevoirService R = L->Lire(N);
    if (R.NumeroPeriodeNotationPrincipale != 0) Periodes.Ajouter(R.NumeroPeriodeNotationPrincipale);
    if (R.NumeroPeriodeNotationSecondaire != 0) Periodes.Ajouter(R.NumeroPeriodeNotationSecondaire);
  }
  // A test with no period at all is answered false; without this line the loop below would let it
  // through as true.
  if (Periodes.Count() == 0) return false;
  for (Integer I = 0; I < Periodes.Count(); ++I)
    if (!Q->EstServiceActifDansLaPeriode(Periodes.GetElement(I), Service)) return false;
  return true;
}

bool ServiceActifDansPeriodesDuDevoir(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  const TRequetesServiceNotation* Q = RequetesCourantes<TRequetesServiceNotation>();
  const TLiens* L = TableCourante<TLiens>();
  if (!Q || !L) return false;
  const TCardinalDynArray Liens = L->GetListeRelationsDeDevoir(ANumeroDevoir);
  // all_of is true on an empty list, so a test without links has to be refused explicitly.
  return !Liens.empty() && std::all_of(Liens.begin(), Liens.end(), [&](Cardinal N) {
    const TypeRelationDevoirService R = L->Lire(N);
    return Q->EstServiceActifDansLaPeriode(R.NumeroPeriodeNotationPrincipale, ANumeroService) &&
           Q->EstServiceActifDansLaPeriode(R.NumeroPeriodeNotationSecondaire, ANumeroService);
  });
}

// Walk callback that moves the current link to the service whose number AData points to, or to the
// fitting child if that service has a group. It answers false so that the walk continues, also
// when there is nothing to move.
bool AffecterRelationCouranteAuServiceDeClasse(void* AData) {
  const TXiService* S = TableCourante<TXiService>();
  const TLiens* L = TableCourante<TLiens>();
  // The walk's current link: the current test's with the current service.
  const Cardinal Lien = L ? L->GetNumeroRelation(NumeroCourant<TXiDevoir>(), NumeroCourant<TXiService>()) : 0;
  if (!S || !AData || Lien == 0 || !DevoirCourantRetenuPourLaClasse(nullptr)) return false;
  const Cardinal Service = *static_cast<const Cardinal*>(AData);
  Cardinal Cible = Service;
  // A group service is not used as the target itself: the child with the same class as the link's
  // present service is chosen. With children 11 (class 3) and 12 (class 4), a link of class 4 goes
  // to 12. If no child fits, the target stays 0 and the link is left alone.
  if (S->GetNumeroGroupe(Service) != 0) {
    const Cardinal Classe = S->GetNumeroClasse(L->Lire(Lien).NumeroService);
    Cible = 0;
    for (const Cardinal F : S->GetListeServicesFils(Service))
      if (S->GetNumeroClasse(F) == Classe) Cible = F;
  }
  if (Cible != 0) ModifierServiceDeRelationDevoir(Lien, Cible);
  return false;
}

// Makes sure the test of a link is also linked to a sub-service of that link's service, creating
// one if needed. The original link is not removed here: a caller that wants a move must destroy it
// after a true answer.
bool PlacerDevoirDansSousService(Integer A_IBase, Cardinal ANumeroRelation) {
  // Must stay ahead of the lookups below, since they work on the current base.
  const TBaseCouranteFixee Base(A_IBase);
  TBaseXiDor* B = BaseXiDorHelpers();
  const TXiService* S = TableCourante<TXiService>();
  const TLiens* L = TableCourante<TLiens>();
  TypeRelationDevoirService R;
  if (!B || !S || !L || !L->LireArticle(ANumeroRelation, R)) return false;
  const TCardinalDynArray SousServices = S->GetEnsembleSousServices(R.NumeroService).GetTableau();
  // A link to one of the sub-services is enough, so repeating the call creates no second
  // sub-service.
  if (std::any_of(SousServices.begin(), SousServices.end(),
                  [&](Cardinal N) { return L->GetNumeroRelation(R.NumeroDevoir, N) != 0; }))
    return true;
  TypeService Service;
  if (!S->LireArticle(R.NumeroService, Service)) return false;
  try {
    const TListeProxiesServicesInvocables* Liste = B->Services();
    Cardinal SousMatiere = 0, SousService = 0, Lien = 0;
    // The order matters: the number of the new sub-subject is needed to create the sub-service,
    // whose number is needed for the link. The sub-service keeps the teacher, and the link keeps
    // both periods.
    ServiceRecense<IServiceSousMatiere>(Liste)->CreerDeMatiere(Service.NumeroMatiere, SousMatiere);
    ServiceRecense<IServiceService>(Liste)->CreerSousService(R.NumeroService, SousMatiere, 256, true, true,
                                                             Service.NumeroProfesseur, SousService);
    ServiceRecense<IServiceRelationDevoirService>(Liste)->AffecterDevoirAuService(
        R.NumeroDevoir, SousService, R.NumeroPeriodeNotationPrincipale, R.NumeroPeriodeNotationSecondaire, Lien);
    return true;
  } catch (const Exception&) {
    // A failure becomes a plain false, which tells the caller to keep the original link.
    return false;
  }
}

// ---- Corrections after a load.

Integer VerifierRelationsDevoirService(TNetBase& ANetBase, const TypeVersion& AVersionLue) {
  // Works in two passes: the first corrects the tests' services and notes the links to remove, the
  // second removes them. The result counts the removed links only, not the corrected tests.
  TBaseXiDor* B = BaseXiDorHelpers();
  TLiens* L = TableCourante<TLiens>();
  TXiDevoir* D = TableCourante<TXiDevoir>();
  const TXiService* S = TableCourante<TXiService>();
  const TXiNoteDEleve* Notes = TableCourante<TXiNoteDEleve>();
  const TRequetesEleveVlt* E = B ? B->Requetes<TRequetesEleveVlt>() : nullptr;
  if (!L || !D || !S || !Notes || !E) return 0;
  struct TDestruction {
    Cardinal Numero;
    const char16_t* Raison;
  };
  std::vector<TDestruction> Destructions;
  // The test cursor is moved for each correction, so it is saved around the whole first pass.
  AvecCurseurSauve(*D, [&] {
    for (const Cardinal N : L->ListeNumeros()) {
      TypeRelationDevoirService R;
      if (!L->LireArticle(N, R)) continue;
      if (R.NumeroDevoir == 0 || !D->ArticleExiste(R.NumeroDevoir)) {
        Destructions.push_back({N, u"lien sans devoir"});
        continue;
      }
      if (R.NumeroService == 0 || !S->ArticleExiste(R.NumeroService)) {
        Destructions.push_back({N, u"lien sans service"});
        continue;
      }
      // The test is read anew for each link, so a service changed through an earlier link is taken
      // into account for the next one.
      const TypeDevoir Devoir = D->Lire(R.NumeroDevoir);
      Cardinal Considere = R.NumeroService;
      // A link to the part of a group service held by one class is compared through the group
      // service. Such a link agrees with a test that belongs to the group service and needs no
      // correction.
      if (S->EstServiceDeGroupeDeClasse(Considere)) Considere = S->GetNumeroServiceDeGroupe(Considere);
      if (Considere == 0 || Considere == Devoir.NumeroService) continue;
      const TypeService Service = S->Lire(R.NumeroService);
      bool TousPresents = true;
      // The link differs from the test's service, and the marks decide which is believed. If every
      // pupil with a mark belonged to the link's group or class on the date of the test, the link
      // wins. One absent pupil is enough to condemn the link, and a test without marks follows the
      // link.
      for (const Cardinal Note : Notes->NumerosNotesDeDevoir(R.NumeroDevoir)) {
        const Cardinal Eleve = Notes->Lire(Note).NumeroEleve;
        const bool Present =
            Service.NumeroGroupe != 0
                ? E->EstEleveDuGroupeALaDate(Eleve, Service.NumeroGroupe, Devoir.DateDevoir)
                : E->RessourcesDEleveDeGenre(Classe, Eleve, 0, Devoir.DateDevoir, Devoir.DateDevoir)
                      .Contient(Service.NumeroClasse);
        if (!Present) {
          TousPresents = false;
          break;
        }
      }
      if (!TousPresents) {
        Destructions.push_back({N, u"élève du devoir hors du service du lien"});
        continue;
      }
      // The one-argument call below changes the current test, so the test of this link must be
      // made current first.
      D->Courant().Acceder(R.NumeroDevoir);
      ModifierServiceDevoir(Considere);
    }
    return false;
  });
  // The preparation is requested only when there is something to remove. If it is refused, no link
  // is removed, but the service corrections of the first pass remain.
  if (Destructions.empty() || !PreparerSuppressionsApresChargement(&ANetBase, AVersionLue, u"RELATIONDEVOIRSERVICE"))
    return 0;
  Integer Nombre = 0;
  for (const TDestruction& X : Destructions) {
    // The identifier is read before the link is destroyed, because the journal needs it
    // afterwards. A link that could not be destroyed is neither journalled nor counted.
    const Cardinal Ident = L->IdentDeNumeroExistant(X.Numero);
    if (!DetruireRelationDevoirService(X.Numero)) continue;
    JournaliserSuppressionApresChargement(u"RELATIONDEVOIRSERVICE", Ident, X.Raison);
    ++Nombre;
  }
  return Nombre;
}

// Goes through the links once with two treatments: a link whose service has graded sub-services is
// moved into a sub-service, and the links of a test on a group's class parts are spread over those
// parts.
void RepartirDevoirsApresConversion() {
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiService* S = TableCourante<TXiService>();
  const TLiens* L = TableCourante<TLiens>();
  TContexteNotation* Contexte = ContexteNotation();
  if (!B || !S || !L || !Contexte) return;
  // The grading criteria are replaced in the loop, so the context is saved before it and put back
  // on leaving.
  const TContexteNotationSauve Sauve;
  TypeEnsembleCardinal DevoirsVus;
  AvecCurseurSauve(*S, [&] {
    for (const Cardinal N : L->ListeNumeros()) {
      TypeRelationDevoirService R;
      if (!L->LireArticle(N, R) || !S->ArticleExiste(R.NumeroService)) continue;
      S->Courant().Acceder(R.NumeroService);
      const bool Partie = S->EstServiceDeGroupeDeClasse(R.NumeroService);
      if (S->EstServiceDeMatiere(R.NumeroService) || !Partie) {
        TypePeriodeNotationCalcul Criteres;
        if (S->EstServiceDeMatiere(R.NumeroService)) {
          RemplirCriteresPeriodeNotation(NotationParDefaut, R.NumeroPeriodeNotationPrincipale, Criteres, 0, 0);
          Contexte->SetCriteresPeriodeNotation(Criteres);
        }
        // The old link is destroyed only once the test has been placed in a sub-service; otherwise
        // a failed placement would leave the test without it. The base number -1 keeps the current
        // base. After the move this link no longer exists, so the step on class parts is skipped.
        if (NombreSousServicesNotes(Criteres, true) > 0 && PlacerDevoirDansSousService(-1, N)) {
          DetruireRelationDevoirService(N);
          continue;
        }
      }
      // One pass deals with all the links of a test, so its other links must not start the step
      // again.
      if (!Partie || DevoirsVus.Contient(R.NumeroDevoir)) continue;
      DevoirsVus.Ajouter(R.NumeroDevoir);
      const Cardinal Pere = S->GetNumeroServicePere(R.NumeroService);
      S->Courant().Acceder(Pere);
      TCardinalDynArray Parties = S->GetListeServicesFils(Pere);
      // The part with the lowest number is set aside.
      std::sort(Parties.begin(), Parties.end());
      if (!Parties.empty()) Parties.erase(Parties.begin());
      TCardinalDynArray Liens = L->GetListeRelationsDeDevoir(R.NumeroDevoir);
      // Links are ordered by identifier, not by number, and the first one is set aside and keeps
      // its service.
      std::sort(Liens.begin(), Liens.end(),
                [&](Cardinal A, Cardinal C) { return L->IdentDeNumeroExistant(A) < L->IdentDeNumeroExistant(C); });
      if (!Liens.empty()) Liens.erase(Liens.begin());
      for (const Cardinal Lien : Liens) {
        const Cardinal Classe = S->GetNumeroClasse(L->Lire(Lien).NumeroService);
        // Each remaining link goes to the part of its own class, and that part is then taken off
        // the list. With parts 21, 22 and 23 for classes 1, 2 and 3 and links in that class order,
        // the first link stays, the second goes to 22 and the third to 23. A link with no matching
        // part left is not changed.
        const auto P = std::find_if(Parties.begin(), Parties.end(), [&](Cardinal F) { return S->GetNumeroClasse(F) == Classe; });
        if (P == Parties.end()) continue;
        ModifierServiceDeRelationDevoir(Lien, *P);
        Parties.erase(P);
      }
    }
    return false;
  });
}

}  // namespace qv
