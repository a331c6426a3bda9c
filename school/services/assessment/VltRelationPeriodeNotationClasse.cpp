/*
 * Links grading periods to classes and services: finds and reads their relations, creates or
 * changes them through the service interfaces, and repairs them after a base is loaded. The
 * questions about a relation go through a table lookup by number pair, where 0 means no relation.
 * Several functions take the class, service or period from the tables' cursors, so a caller must
 * place those first; creation leaves the cursor on the new relation, and the changes without a
 * number then apply to it. The corrections in the last part run as steps registered by
 * InstallerCorrectionsPeriodesNotationEtDevoirs and reuse the same lookups and changes.
 */
#include "school/services/assessment/VltRelationPeriodeNotationClasse.h"

#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltClasse.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/teaching/VltService.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/assessment/Requetes_Coefficient.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"

namespace qv {

namespace {

using TRelationsClasses = TXiRelationPeriodeNotationClasse;
using TRelationsServices = TXiRelationPeriodeNotationService;

// Null without a current base, so the callers test the result before asking for a date.
TParametresAnnee* Annee() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->Parametres<TParametresAnnee>() : nullptr;
}

// The relation (period, service) on the unique index; 0 when none.
Cardinal RelationService(Cardinal APeriode, Cardinal AService) {
  // Without a current table the answer is the same 0 as for a pair that has no relation.
  const TRelationsServices* T = TableCourante<TRelationsServices>();
  return T ? T->GetNumeroRelation(APeriode, AService) : 0;
}

// True when AR has been filled from the table. The callers test this result before they look at a
// field of the article, since a missing relation has no values to offer.
bool LireRelationService(Cardinal APeriode, Cardinal AService, TypeRelationPeriodeNotationService& AR) {
  const TRelationsServices* T = TableCourante<TRelationsServices>();
  const Cardinal N = RelationService(APeriode, AService);
  return T && N != 0 && T->LireArticle(N, AR);
}

// A missing relation counts as inactive here, whereas PeriodeActiveDuServicePrincipal counts it as
// active: the two are not interchangeable.
bool RelationServiceActive(Cardinal APeriode, Cardinal AService) {
  TypeRelationPeriodeNotationService R;
  return LireRelationService(APeriode, AService, R) && R.PeriodeActive;
}

// The current service's father (itself at the top); 0 without current service.
Cardinal PereDuServiceCourant() {
  const TXiService* S = TableCourante<TXiService>();
  const Cardinal N = NumeroCourant<TXiService>();
  return S && N != 0 ? S->GetNumeroServicePere(N) : 0;
}

// A class part: a service naming both its class and its group.
bool EstPartieDeClasse(Cardinal AService) {
  const TXiService* S = TableCourante<TXiService>();
  return S && S->EstServiceDeGroupeDeClasse(AService);
}

// A class's (a group's) rhythm; Aucun for a missing one.
template <class T>
TypeGenreNotation RythmeDe(const T* ATable, Cardinal ANumero) {
  typename T::TEnregistrement R{};
  return ATable && ATable->LireArticle(ANumero, R) ? R.GenreNotation : Aucun;
}

// The built-in kind's official period (the same rank).
TypePeriodeNotationOfficielle PeriodeOfficielleDuGenre(TypeGenrePeriodeNotation AGenre) {
  // The cast holds for the built-in kinds alone. pnUtilisateur has no official period, so the
  // caller rules it out first, as DateFinOfficielleDePeriode does.
  return static_cast<TypePeriodeNotationOfficielle>(static_cast<Integer>(AGenre));
}

}  // namespace

// The period comes first here and the class first in the table's own lookup. Both are Cardinal, so
// the compiler does not notice a swap: keep the crossing when changing either call.
Cardinal TRelationPeriodeNotationClasse::GetArticleNumero(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  const TRelationsClasses* T = TableCourante<TRelationsClasses>();
  return T ? T->GetNumeroRelation(ANumeroClasse, ANumeroPeriodeNotation) : 0;
}

bool TRelationPeriodeNotationClasse::GetArticle(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                                                TypeRelationPeriodeNotationClasse& AArticle) {
  const Cardinal N = GetArticleNumero(ANumeroPeriodeNotation, ANumeroClasse);
  // A number other than 0 can only have come from an existing table, which is why the table is
  // used here without a null test.
  return N != 0 && TableCourante<TRelationsClasses>()->LireArticle(N, AArticle);
}

// ---- Wrappers.

bool CreerRelationPeriodeNotationClasseEtAcceder(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  // The lambda passes the new relation's number back through N, and the cursor of the relations is
  // then moved to that record.
  return CreerEtAcceder<TRelationsClasses, IServiceRelationPeriodeNotationClasse>(
      [&](IServiceRelationPeriodeNotationClasse& S, Cardinal& N) { S.Creer(ANumeroPeriodeNotation, ANumeroClasse, N); });
}

// Each line produces a function taking a record number and a value. The ET_JUMELLE form also names
// a table and adds a second function without the number, for that table's current record:
// RouvrirRelationClasseCourante uses the short one, VerifierRelationsPeriodeNotationClasse the
// numbered one.
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierNoteClotureDeRelationClasse, IServiceRelationPeriodeNotationClasse, ModifierNoteCloture, bool, TRelationsClasses)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierApprClotureDeRelationClasse, IServiceRelationPeriodeNotationClasse, ModifierApprCloture, bool, TRelationsClasses)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierBulletinDeRelationClasse, IServiceRelationPeriodeNotationClasse, ModifierBulletin, Cardinal, TRelationsClasses)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierDateClotureVSDeRelationClasse, IServiceRelationPeriodeNotationClasse, ModifierDateClotureVS, TDateTime, TRelationsClasses)
QV_ENVELOPPE_VLT(ModifierDateBulletinDeRelationClasse, IServiceRelationPeriodeNotationClasse, ModifierDateBulletin, TDateTime)
QV_ENVELOPPE_VLT(ModifierDateReleveDeRelationClasse, IServiceRelationPeriodeNotationClasse, ModifierDateReleve, TDateTime)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierValeurCoefficientGeneral, IServiceCoefficientGeneral, ModifierValeurCoefficient, Word, TXiCoefficientGeneral)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierPeriodeActiveDeRelationService, IServiceRelationPeriodeNotationService, ModifierPeriodeActive, bool, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierMoyenneParSousMatiereDeRelationService, IServiceRelationPeriodeNotationService, ModifierMoyenneParSousMatiere, bool, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierRefBulletinSurLaClasseDeRelationService, IServiceRelationPeriodeNotationService, ModifierRefBulletinSurLaClasse, bool, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierAvecBonusDeRelationService, IServiceRelationPeriodeNotationService, ModifierAvecBonus, bool, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierUniquementNotesSupA10DeRelationService, IServiceRelationPeriodeNotationService, ModifierUniquementNotesSupA10, bool, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierCoefficientServiceDeRelationService, IServiceRelationPeriodeNotationService, ModifierCoefficientService, Word, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierCoefficientNoteHauteDeRelationService, IServiceRelationPeriodeNotationService, ModifierCoefficientNoteHaute, Word, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierCoefficientNoteBasseDeRelationService, IServiceRelationPeriodeNotationService, ModifierCoefficientNoteBasse, Word, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierArrondiDeRelationService, IServiceRelationPeriodeNotationService, ModifierArrondi, TypeArrondi, TRelationsServices)
QV_ENVELOPPE_ET_JUMELLE_VLT(ModifierArrondiMoyClasseGroupeDeRelationService, IServiceRelationPeriodeNotationService, ModifierArrondiMoyClasseGroupe, TypeArrondi, TRelationsServices)

bool CreerBulletinEtAcceder(const String& ANom) {
  return CreerEtAcceder<TXiBulletin, IServiceBulletin>([&](IServiceBulletin& S, Cardinal& N) { S.Creer(ANom, N); });
}

bool ModifierArticleBulletin(Cardinal ANumeroBulletin, const TypeBulletin& ABulletin) {
  return AppelOperationVlt(&IServiceBulletin::Modifier, ANumeroBulletin, ABulletin);
}

bool CreerCoefficientGeneralEtAcceder(Cardinal ANumeroMatiere, Cardinal ANumeroSimulation, Cardinal ANumeroJeu,
                                      Cardinal ANumeroClasse, Word ACoefficient, Cardinal ANumeroPeriodeNotation) {
  return CreerEtAcceder<TXiCoefficientGeneral, IServiceCoefficientGeneral>([&](IServiceCoefficientGeneral& S, Cardinal& N) {
    S.Creer(ANumeroMatiere, ANumeroSimulation, ANumeroJeu, ANumeroClasse, ACoefficient, ANumeroPeriodeNotation, N);
  });
}

bool SupprimerCoefficientGeneral(Cardinal ANumeroCoefficient) {
  return AppelOperationVlt(&IServiceCoefficientGeneral::Supprimer, ANumeroCoefficient);
}

// The overload without a number takes the coefficient under the cursor and hands its number to the
// one above.
void SupprimerCoefficientGeneral() { SupprimerCoefficientGeneral(NumeroCourant<TXiCoefficientGeneral>()); }

bool CreerRelationPeriodeNotationServiceEtAcceder(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService) {
  return CreerEtAcceder<TRelationsServices, IServiceRelationPeriodeNotationService>(
      [&](IServiceRelationPeriodeNotationService& S, Cardinal& N) { S.Creer(ANumeroPeriodeNotation, ANumeroService, N); });
}

// ---- (class, period) relations.

bool AccederARelationDeLaClasseCourante(Cardinal ANumeroPeriodeNotation) {
  // Without a relation for the current class, the cursor stays where it was and the result is
  // false, so the caller must not go on to use the current relation.
  const Cardinal N = TRelationPeriodeNotationClasse::GetArticleNumero(ANumeroPeriodeNotation, NumeroCourant<TXiClasse>());
  return N != 0 && TableCourante<TRelationsClasses>()->Courant().Acceder(N);
}

Word CoefficientPeriodeDeClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) {
  TypeRelationPeriodeNotationClasse R{};
  // Set before the lookup, whose result is not tested: with no relation between the class and the
  // period, 256 is what the caller gets.
  R.Coefficient = 256;
  TRelationPeriodeNotationClasse::GetArticle(ANumeroPeriodeNotation, ANumeroClasse, R);
  return R.Coefficient;
}

bool ApprClotureeDeClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  TypeRelationPeriodeNotationClasse R{};
  return TRelationPeriodeNotationClasse::GetArticle(ANumeroPeriodeNotation, ANumeroClasse, R) && R.AppCloturee;
}

// Closed means that the class's relation for the period has its marks or its appreciations closed;
// either one is enough. A missing service, class or relation counts as open.
bool NotationServiceCloturee(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService) {
  const TXiService* S = TableCourante<TXiService>();
  TypeService Service;
  if (!S || !S->LireArticle(ANumeroService, Service)) return false;
  const auto ClasseCloturee = [&](Cardinal AClasse) {
    TypeRelationPeriodeNotationClasse R{};
    return AClasse != 0 && TRelationPeriodeNotationClasse::GetArticle(ANumeroPeriodeNotation, AClasse, R) &&
           (R.NoteCloturee || R.AppCloturee);
  };
  // The service's own class decides whenever it has one, even if it also names a group. With
  // neither class nor group, ClasseCloturee receives 0 and answers false.
  if (Service.NumeroClasse != 0 || Service.NumeroGroupe == 0) return ClasseCloturee(Service.NumeroClasse);
  // A service of a group alone has no class to ask, so the classes of its son services answer for
  // it: one closed class closes the whole service. With sons in two classes, one open and one
  // closed, the result is true.
  for (const Cardinal F : S->GetListeServicesFils(ANumeroService))
    if (ClasseCloturee(S->GetNumeroClasse(F))) return true;
  return false;
}

bool ParcourirRelationsPeriodeNotationClasse(const std::function<bool(void* AData)>& ARappel, void* AData) {
  return ParcourirTableCourante<TRelationsClasses>(ARappel, AData);
}

// Fits the signature of ParcourirRelationsPeriodeNotationClasse, whose callback gets no relation
// number: both changes apply to the relation under the cursor. It returns false whatever the
// changes gave.
bool RouvrirRelationClasseCourante(void*) {
  ModifierNoteClotureDeRelationClasse(false);
  ModifierApprClotureDeRelationClasse(false);
  return false;
}

// The position of a label in the array is cast to the official period, so the array must keep the
// order of that enumeration: "Semestre 1" is found at 3 and gives the period of rank 3. The
// comparison is exact, so another case or a trailing space gives 0.
TDateTime DateFinOfficielleDeLibelle(const String& ALibelle) {
  static const char16_t* const cLibelles[] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                              u"Semestre 1",  u"Semestre 2",  u"Annuelle"};
  const TParametresAnnee* A = Annee();
  // The parameters are tested in the loop's condition: without them no label is compared and the
  // result is 0.
  for (Integer I = 0; A && I < 6; ++I)
    if (ALibelle == cLibelles[I])
      return A->GetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(I));
  return 0;
}

TDateTime DateFinOfficielleDePeriode(Cardinal ANumeroPeriodeNotation) {
  const TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  const TParametresAnnee* A = Annee();
  if (!P || !A || ANumeroPeriodeNotation == 0) return 0;
  const TypeGenrePeriodeNotation G = P->GetGenrePeriodePredefinie(ANumeroPeriodeNotation);
  // A built-in period goes by its kind, so renaming it does not change its date. A user's period
  // has no official rank and falls to its label: one called "Trimestre 2" takes the second
  // trimester's end date, one with a label of its own takes 0.
  if (G != pnUtilisateur) return A->GetDateFinPeriodeNotationOfficielle(PeriodeOfficielleDuGenre(G));
  return DateFinOfficielleDeLibelle(P->GetLibellePeriode(ANumeroPeriodeNotation));
}

// ---- (period, service) relations.

bool PeriodeActiveDuServicePrincipal() {
  TypeRelationPeriodeNotationService R;
  // No relation for the father counts as active, so a son is not switched off because its father
  // has no relation for the period yet.
  return !LireRelationService(NumeroCourant<TXiPeriodeNotation>(), PereDuServiceCourant(), R) || R.PeriodeActive;
}

// Here a missing relation gives false, the opposite default from PeriodeActiveDuServicePrincipal:
// the restriction on marks applies only where the father's relation states it.
bool NotesSupA10DuServicePrincipal() {
  TypeRelationPeriodeNotationService R;
  return LireRelationService(NumeroCourant<TXiPeriodeNotation>(), PereDuServiceCourant(), R) &&
         R.UniquementNotesSupA10;
}

bool AccederARelationServiceSelonCriteres(const TypePeriodeNotationCalcul& ACriteres, Cardinal ANumeroService) {
  const TRequetesServiceNotation* R = RequetesCourantes<TRequetesServiceNotation>();
  // The request picks the relation that answers for the criteria, which need not name a single
  // period directly; 0 leaves the cursor unmoved.
  const Cardinal N = R ? R->GetNumeroRelationPourPeriodeCalcul(ACriteres, ANumeroService) : 0;
  return N != 0 && TableCourante<TRelationsServices>()->Courant().Acceder(N);
}

bool MoyenneParSousMatiereDuServiceCourant() {
  const TXiService* S = TableCourante<TXiService>();
  const Cardinal Courant = NumeroCourant<TXiService>();
  if (!S || Courant == 0) return false;
  // The setting is read from the service the current one is attached to, and failing that from its
  // father's father, not from the current service's own relation. The period comes from the base's
  // notation criteria, not from the periods' cursor.
  Cardinal Compte = S->GetNumeroServiceRattachement(Courant);
  if (Compte == 0) Compte = S->GetNumeroServicePereDuPere(Courant);
  TypeRelationPeriodeNotationService R;
  return LireRelationService(EtatNotationCourant().CriteresPeriodeNotation.NumeroPeriodeNotation, Compte, R) &&
         R.MoyenneParSousMatiere;
}

bool MoyenneParSousMatiereServiceCourant() {
  const TXiService* S = TableCourante<TXiService>();
  const Cardinal Courant = NumeroCourant<TXiService>();
  if (!S || Courant == 0) return false;
  // A subject service or one with a class answers for itself. A service of a group without class
  // asks its sons instead, and the callback takes no service number: it reads the one the walk has
  // made current.
  if (S->EstServiceDeMatiere(Courant) || S->GetNumeroClasse(Courant) != 0) return MoyenneParSousMatiereDuServiceCourant();
  return ParcourirServicesFilsDeMemeGenre([](void*) { return MoyenneParSousMatiereDuServiceCourant(); }, nullptr);
}

bool ParcourirPeriodesDuServiceCourant(const std::function<bool(void* AData)>& ARappel, void* AData) {
  const TRelationsServices* R = TableCourante<TRelationsServices>();
  TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  const Cardinal Service = NumeroCourant<TXiService>();
  if (!R || !P || Service == 0) return false;
  TCardinalDynArray Periodes;
  // The periods are gathered before the first call of ARappel, so the list does not shift if the
  // callback creates or removes relations of the service.
  for (const Cardinal N : R->GetListeRelationsDeService(Service)) Periodes.push_back(R->Lire(N).NumeroPeriodeNotation);
  return VisiterArticles(*P, Periodes, ARappel, AData);
}

// Tells whether the current period suits the rhythm of the current service: that of its group when
// it has one, otherwise that of its class.
bool PeriodeCouranteConvientAuServiceCourant() {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TXiService* S = TableCourante<TXiService>();
  const TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  const TXiClasse* C = TableCourante<TXiClasse>();
  const TXiGroupe* G = TableCourante<TXiGroupe>();
  const Cardinal Service = NumeroCourant<TXiService>();
  const Cardinal Periode = NumeroCourant<TXiPeriodeNotation>();
  TypeService Article;
  TypePeriodeNotation LPeriode;
  if (!B || !S || !P || !C || !G || !S->LireArticle(Service, Article) || !P->LireArticle(Periode, LPeriode))
    return false;
  const TypeGenreNotation Rythme =
      Article.NumeroGroupe != 0 ? RythmeDe(G, Article.NumeroGroupe) : RythmeDe(C, Article.NumeroClasse);
  const TypeGenreNotation DeLaPeriode = LPeriode.InfosPeriodeNotation.GenreNotation;
  // A period without a rhythm of its own suits any service. A missing class or group has the
  // rhythm Aucun, so it matches such a period but not a trimester.
  if (DeLaPeriode == Rythme || DeLaPeriode == Aucun) return true;
  // Multiple gets a further look only for a group, whose students may come from classes with
  // different rhythms; for a class it ends here with false.
  if (Rythme != Multiple || Article.NumeroGroupe == 0) return false;
  const TRequetesEleveVlt* E = B->Requetes<TRequetesEleveVlt>();
  const TParametresAnnee* A = Annee();
  if (!E || !A) return false;
  // The classes are those linked to the group through its students between the year's first and
  // last dates. One of them with the period's rhythm is enough: a Multiple group drawn from a
  // Trimestrielle and a Semestrielle class accepts a semester.
  const TypeEnsembleCardinal Classes =
      E->RessourcesLieesParEleves(Classe, Groupe, A->GetPremiereDate(), A->GetDerniereDate(), Article.NumeroGroupe);
  for (Integer I = 0; I < Classes.Count(); ++I)
    if (RythmeDe(C, Classes.GetElement(I)) == DeLaPeriode) return true;
  return false;
}

// Looks for one period in which both the given service and the current one are active. The class
// whose rhythm selects the periods is the current service's.
bool ServiceActifDansUnePeriodeDeSaClasse(Cardinal ANumeroService) {
  const TXiService* S = TableCourante<TXiService>();
  const TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  const TXiClasse* C = TableCourante<TXiClasse>();
  const Cardinal Courant = NumeroCourant<TXiService>();
  if (!S || !P || !C || Courant == 0) return false;
  // For a class part, the father's relations are examined in place of its own.
  const Cardinal Reference = EstPartieDeClasse(ANumeroService) ? S->GetNumeroServicePere(ANumeroService) : ANumeroService;
  std::vector<TypeGenrePeriodeNotation> Genres;
  // Another rhythm, such as Multiple or that of a missing class, adds no built-in period; only the
  // periods created by users are then tried.
  switch (RythmeDe(C, S->GetNumeroClasse(Courant))) {
    case Trimestrielle: Genres = {pnTrimestre1, pnTrimestre2, pnTrimestre3}; break;
    case Semestrielle: Genres = {pnSemestre1, pnSemestre2}; break;
    case Annuelle: Genres = {pnAnnuelle}; break;
    default: break;
  }
  TCardinalDynArray Periodes = P->GetListeNumerosPeriodesPredefinies(Genres);
  for (const Cardinal N : P->GetListePeriodesNonPredefinies()) Periodes.push_back(N);
  // Both relations must exist and be active for the same period: one service active in the first
  // trimester and the other in the second gives false.
  for (const Cardinal N : Periodes)
    if (RelationServiceActive(N, Reference) && RelationServiceActive(N, Courant)) return true;
  return false;
}

bool AccederAuCoefficientGeneralDuServiceCourant(Cardinal ANumeroSimulation, Cardinal ANumeroJeu,
                                                 Cardinal ANumeroPeriodeNotation) {
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiCoefficientGeneral* T = TableCourante<TXiCoefficientGeneral>();
  const TRequetesCoefficient* R = B ? B->Requetes<TRequetesCoefficient>() : nullptr;
  const Cardinal Service = NumeroCourant<TXiService>();
  if (!T || !R || Service == 0) return false;
  const Cardinal N = R->GetNumeroCoefficientGeneral(Service, ANumeroSimulation, ANumeroJeu, ANumeroPeriodeNotation);
  return N != 0 && T->Courant().Acceder(N);
}

// Creates the relations a service lacks with the periods and gives the new ones their starting
// values. Existing relations are left as they are, so it can be called again. A missing service or
// a class part is passed over, and the result is true in every case.
bool CompleterRelationsPeriodeNotationDuService(Cardinal ANumeroService) {
  TXiService* S = TableCourante<TXiService>();
  TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  TRelationsServices* R = TableCourante<TRelationsServices>();
  if (!S || !P || !R || !S->ArticleExiste(ANumeroService) || EstPartieDeClasse(ANumeroService)) return true;
  // Creating a relation moves the relations' cursor and the work below moves the services' one, so
  // both are saved here and put back at the end.
  AvecCurseurSauve(*S, [&] {
    return AvecCurseurSauve(*R, [&] {
      // PeriodeActiveDuServicePrincipal and NotesSupA10DuServicePrincipal start from the current
      // service, so the cursor must be on the service being completed before the walk.
      S->Courant().Acceder(ANumeroService);
      const bool DeMatiere = S->EstServiceDeMatiere(ANumeroService);
      // Only a subject service also gets a relation with period 0. It is created without the
      // settings below, which belong to the walk over the periods.
      if (DeMatiere && RelationService(0, ANumeroService) == 0)
        CreerRelationPeriodeNotationServiceEtAcceder(0, ANumeroService);
      return ParcourirTableCourante<TXiPeriodeNotation>(
          [&](void*) {
            const Cardinal Periode = NumeroCourant<TXiPeriodeNotation>();
            // Leaves the period if it already has its relation or if creation fails. The second
            // test matters for the changes that follow: they apply to the current relation, which
            // would otherwise be a different one.
            if (RelationService(Periode, ANumeroService) != 0 ||
                !CreerRelationPeriodeNotationServiceEtAcceder(Periode, ANumeroService))
              return false;
            // A period already closed for the service's class, or for a class of its sons, starts
            // inactive.
            const bool Cloturee = NotationServiceCloturee(Periode, ANumeroService);
            if (DeMatiere) {
              ModifierPeriodeActiveDeRelationService(!Cloturee);
            } else {
              // A service that is not a subject service copies its father's state at this moment.
              // Complete the father first if its settings are to be passed on, since this relation
              // is skipped on later calls.
              ModifierPeriodeActiveDeRelationService(!Cloturee && PeriodeActiveDuServicePrincipal());
              ModifierUniquementNotesSupA10DeRelationService(NotesSupA10DuServicePrincipal());
            }
            return false;
          },
          nullptr);
    });
  });
  return true;
}

// ---- Corrections after a load.

void ConvertirIntituleAFPS(const TypeVersion& AVersionBase) {
  TXiBulletin* T = TableCourante<TXiBulletin>();
  if (!T || !VersionInferieure(AVersionBase, CreerVersion({10, 0, 0, 8}))) return;
  static const String cAncien = u"Titulaire de l'Attestation de Formation aux Premiers Secours";
  static const String cNouveau = u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"";
  for (const Cardinal N : T->ListeNumeros()) {
    TypeBulletin B;
    if (!T->LireArticle(N, B) || B.AFPS.IntituleBulletin != cAncien) continue;
    B.AFPS.IntituleBulletin = cNouveau;
    // A card that may be modified goes through the usual service; the others are written directly
    // on the table, inside a transaction opened here.
    if (T->EstModifiable(N)) {
      ModifierArticleBulletin(N, B);
      continue;
    }
    // The standard card is locked against the clients, not against this conversion.
    try {
      DansTransaction(BaseXiDorHelpers(), [&] { ModifierSurModeleGardantIdent(T, N, B); });
    } catch (const Exception&) {
      // A failure on one card is logged and the loop goes on with the next, so it does not stop
      // the load.
      JournaliserExceptionIgnoree(u"ConvertirIntituleAFPS");
    }
  }
}

// Opens the links of classes with period 0 and gives the standard report card to the links whose
// period does not belong to the class's rhythm.
void VerifierRelationsPeriodeNotationClasse() {
  TRelationsClasses* T = TableCourante<TRelationsClasses>();
  const TXiClasse* C = TableCourante<TXiClasse>();
  const TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  const TXiBulletin* B = TableCourante<TXiBulletin>();
  if (!T || !C || !P || !B) return;
  const Cardinal Standard = B->NumeroBulletinStandard();
  for (const Cardinal N : T->ListeNumeros()) {
    TypeRelationPeriodeNotationClasse R;
    TypeClasse K;
    if (!T->LireArticle(N, R) || !C->LireArticle(R.NumeroClasse, K)) continue;
    // The period as the built-in numbers 1 to 6 stand for it: 0, then the kinds, a user's last.
    const Integer Rang = R.NumeroPeriodeNotation == 0 ? 0 : Integer(P->GetGenrePeriodePredefinie(R.NumeroPeriodeNotation)) + 1;
    const bool Utilisateur = Rang == Integer(pnUtilisateur) + 1;
    // Ranks 1 to 3 are the trimesters, 4 and 5 the semesters, 6 the year. For a Semestrielle class
    // the second trimester has rank 2, below 4, and is out of rhythm, while the first semester,
    // rank 4, is in it. Period 0 is out of rhythm for all three; a class with another rhythm has
    // no link out of rhythm.
    const bool HorsRythme = !Utilisateur && ((K.GenreNotation == Trimestrielle && (Rang == 0 || Rang >= 4)) ||
                                             (K.GenreNotation == Semestrielle && (Rang < 4 || Rang == 6)) ||
                                             (K.GenreNotation == Annuelle && Rang < 6));
    // Period 0's link opened first: a closed link keeps its report card.
    if (R.NumeroPeriodeNotation == 0) {
      if (R.NoteCloturee) ModifierNoteClotureDeRelationClasse(N, false);
      if (R.AppCloturee) ModifierApprClotureDeRelationClasse(N, false);
    }
    // Without a standard card nothing is replaced, and a link already on it is not written again.
    if (HorsRythme && Standard != 0 && R.NumeroBulletin != Standard) ModifierBulletinDeRelationClasse(N, Standard);
  }
}

void DaterRelationsAnnuellesPeriodeNotationClasse() {
  const TRelationsClasses* T = TableCourante<TRelationsClasses>();
  const TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  if (!T || !P) return;
  for (const Cardinal N : T->ListeNumeros()) {
    TypeRelationPeriodeNotationClasse R;
    // A closing date already set is kept, and period 0 is left out because it has no official end
    // date.
    if (!T->LireArticle(N, R) || R.DateClotureVS != 0 || R.NumeroPeriodeNotation == 0) continue;
    const TypeGenrePeriodeNotation G = P->GetGenrePeriodePredefinie(R.NumeroPeriodeNotation);
    // A user's period labelled exactly "Annuelle" counts as the year too.
    // DateFinOfficielleDePeriode then finds its date through the same label, so the two spellings
    // must stay equal.
    if (G == pnAnnuelle || (G == pnUtilisateur && P->GetLibellePeriode(R.NumeroPeriodeNotation) == u"Annuelle"))
      ModifierDateClotureVSDeRelationClasse(N, DateFinOfficielleDePeriode(R.NumeroPeriodeNotation));
  }
}

void CompleterRelationsPeriodeZeroDesClasses() {
  TRelationsClasses* T = TableCourante<TRelationsClasses>();
  if (!T) return;
  // Each creation moves the cursor of the relations; saving it leaves the caller's position
  // unchanged. Testing for the relation first prevents a second one for the same class.
  AvecCurseurSauve(*T, [&] {
    for (const Cardinal K : TClasseVlt::GetListeArticlesNonHistoriques())
      if (TRelationPeriodeNotationClasse::GetArticleNumero(0, K) == 0) CreerRelationPeriodeNotationClasseEtAcceder(0, K);
    return false;
  });
}

void CorrigerDatesClotureVSHorsAnnee() {
  const TRelationsClasses* T = TableCourante<TRelationsClasses>();
  const TParametresAnnee* A = Annee();
  if (!T || !A) return;
  for (const Cardinal N : T->ListeNumeros()) {
    TypeRelationPeriodeNotationClasse R;
    if (!T->LireArticle(N, R) || R.DateClotureVS <= 0) continue;
    // The limits belong to the year: a date equal to its first or last day is kept. Outside them
    // the period's official end replaces it, or 0 when there is none, as for period 0, which
    // clears the date.
    if (R.DateClotureVS < A->GetPremiereDate() || R.DateClotureVS > A->GetDerniereDate())
      ModifierDateClotureVSDeRelationClasse(N, DateFinOfficielleDePeriode(R.NumeroPeriodeNotation));
  }
}

void CorrigerRelationsPeriodeNotationServiceApresConversion() {
  const TRelationsServices* T = TableCourante<TRelationsServices>();
  if (!T) return;
  // The two highest values of a Word are not accepted as coefficients. The high and low mark
  // coefficients are tested separately, so a relation with 65535 and 300 becomes 256 and 300.
  const auto Invalide = [](Word C) { return C == 65535 || C == 65534; };
  for (const Cardinal N : T->ListeNumeros()) {
    TypeRelationPeriodeNotationService R;
    if (!T->LireArticle(N, R)) continue;
    if (Invalide(R.CoefficientNoteHaute)) ModifierCoefficientNoteHauteDeRelationService(N, 256);
    if (Invalide(R.CoefficientNoteBasse)) ModifierCoefficientNoteBasseDeRelationService(N, 256);
  }
}

// Only registers the steps; nothing is corrected until the load runs them. Call it before a base
// is loaded.
void InstallerCorrectionsPeriodesNotationEtDevoirs() {
  DefinirEtapeCorrection(ECC_AttestationsBulletins,
                         [](const TypeVersion& V, TNetBase&, Cardinal) { ConvertirIntituleAFPS(V); });
  DefinirEtapeCorrection(ECC_PeriodesDesClasses,
                         [](const TypeVersion&, TNetBase&, Cardinal) { VerifierRelationsPeriodeNotationClasse(); });
  DefinirEtapeCorrection(ECC_PeriodesDesClassesSuite,
                         [](const TypeVersion&, TNetBase&, Cardinal) { DaterRelationsAnnuellesPeriodeNotationClasse(); });
  // Every load (first part) the links without test or service and the closing dates outside the
  // year; after a conversion (second part) the tests spread over the sub-services.
  DefinirEtapeCorrection(ECC_Periodes, [](const TypeVersion& V, TNetBase& B, Cardinal AParties) {
    // AParties is read bit by bit, so a value of 3 runs both parts, the first one before the
    // second.
    if (AParties & 1u) {
      VerifierRelationsDevoirService(B, V);
      CorrigerDatesClotureVSHorsAnnee();
    }
    if (AParties & 2u) RepartirDevoirsApresConversion();
  });
  DefinirEtapeCorrection(ECC_PeriodesSuite, [](const TypeVersion&, TNetBase&, Cardinal) {
    CorrigerRelationsPeriodeNotationServiceApresConversion();
  });
  DefinirEtapeCorrection(ECC_LiensClassesSansPeriode,
                         [](const TypeVersion&, TNetBase&, Cardinal) { CompleterRelationsPeriodeZeroDesClasses(); });
}

}  // namespace qv
