/*
 * Runs course operations by wrapping calls to the low-level course, placement and resource
 * services in notifications to the database's publisher. A before step blocks the publisher's API
 * side, announces the change and registers the activation expected for each course that exists.
 * The service call follows, then an after step confirms those activations, unblocks the publisher
 * and announces the outcome. Creations go through a template that learns the course numbers from
 * the result, while changes and deletions go through macros that are given the numbers beforehand.
 * Single-course forms mostly delegate to the list form and reduce its refusals to one. During a
 * simulation both steps do nothing, but the service call still takes place.
 */
#include "school/services/teaching/ServiceCours.h"

#include <type_traits>

#include "core/ordres/OrdreInvocationService.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tables/BaseXi.h"
#include "tables/PublishSubscribeStd.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

// The placeholder receives the operation name given to ETropCoursCrees, for example
// TAPICoursNormal.DupliquerUnique.
QV_RESOURCESTRING(STropCoursCrees, u"%s a anormalement créé plus d'un cours")

QV_DEFINIR_CLASSE(ETropCoursCrees, EExceptionSerialisable)
QV_DEFINIR_EXCEPTION(ETropCoursCrees)
QV_DEFINIR_CLASSE(TAPICoursNormal, TServiceDorvan)

ETropCoursCrees::ETropCoursCrees(const String& AOperation, TCardinalDynArray AListeCours)
    : EExceptionSerialisable(Texte(STropCoursCrees, {AOperation})), FListeCours(std::move(AListeCours)) {}

namespace {

// Notifications and activations are both published under this name, so the before and after steps
// must go on sharing it for an activation to be matched with its confirmation.
const char16_t* const cObjetApi = u"APICoursNormal";

// Single-course methods run the list form on one number, then use this to turn the resulting list
// of refusals into the single refusal they return.
TypeRefus RefusDeListe(const TypeRefusMultiple& ARefus) { return RefusMultipleEnRefus(ARefus); }

// The one course made by a single duplication; 0 when none.
Cardinal CoursUnique(const TCardinalDynArray& ACours, const char16_t* AOperation) {
  // Nothing created is an accepted outcome here: 0 goes back to the creation bracket, which then
  // announces no course.
  if (ACours.empty()) return 0;
  // The exception carries the full list of numbers, so the caller can still find the courses that
  // were made. It is raised inside the creation bracket, which therefore takes its failure path.
  if (ACours.size() > 1) throw ETropCoursCrees(AOperation, ACours);
  return ACours.front();
}

// Treats 0 as "no number": 0 gives an empty list and 42 gives {42}. The creation bracket relies on
// this to announce nothing when no course was made, and ModifierRessource to leave one side of a
// replacement empty.
TCardinalDynArray ListeDe(Cardinal ANumero) { return ANumero ? TCardinalDynArray{ANumero} : TCardinalDynArray{}; }

// The name ends the path of the resource notification sent by ModifierRessources, so changing a
// spelling here changes what subscribers must listen to.
const char16_t* NomGenreRessource(TypeGenreRessource AGenre) {
  // Indexed by the numeric value of the kind, so the order must follow the enumeration: value 2
  // gives Classe and value 4 gives Salle. A value of 5 or more takes the fallback instead of
  // reading past the table.
  static const char16_t* const cNoms[] = {u"Professeur", u"Groupe", u"Classe", u"PartieDivision", u"Salle"};
  const auto I = static_cast<size_t>(AGenre);
  return I < std::size(cNoms) ? cNoms[I] : u"";
}

}  // namespace

TAPICoursNormal::TAPICoursNormal(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor) {
  RecenserProxy(IServiceCours::IID, qv::Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}

// A base without a transaction manager counts as not simulating, so its notifications are sent.
// Both steps ask this separately, which means the state must not change between the two halves of
// one bracket.
bool TAPICoursNormal::EnSimulation() const {
  IBaseTrans* Transactions = BaseXi()->GestionnaireTransactions();
  return Transactions && Transactions->EstEnSimulation();
}

// Serves both ends of a bracket, and AApres tells which. A real operation opens it: block the API,
// announce AOperation, then register AApres as expected. The value cNotifGenerique closes it:
// unblock, announce AOperation, and register nothing.
void TAPICoursNormal::AvantEtape(const TCardinalDynArray& ACours, TypeOperation AOperation, TypeOperation AApres) {
  if (EnSimulation()) return;
  TPublisherStd& Publisher = BaseXi()->Publisher();
  // Blocking and unblocking happen even when the list is empty. Creation depends on this, since it
  // has no course numbers yet when it opens its bracket.
  if (AApres != cNotifGenerique)
    Publisher.BloquerApi();
  else
    Publisher.DebloquerApi();
  auto* Cours = TableDeBase<TXiCours>(BaseXi());
  auto* Liens = TableDeBase<TXiRelationCoursRessource>(BaseXi());
  for (Cardinal N : ACours) {
    TypeCours C;
    // The operation is decided course by course, because one call may leave some courses changed
    // and others gone.
    TypeOperation Operation = AOperation;
    // A course that cannot be read gets initialised content, so subscribers still receive a
    // defined record. After a change its absence is announced as a deletion, and after a deletion
    // it is expected. In the other cases the course is skipped, with neither notification nor
    // activation. For example, if course 12 disappears during a modification, the after step sends
    // cNotifApresSuppression for 12.
    if (!Cours->LireArticle(N, C)) {
      Cours->InitialiserContenu(C);
      if (AOperation == cNotifApresModification)
        Operation = cNotifApresSuppression;
      else if (AOperation != cNotifApresSuppression)
        continue;
    }
    // Subscribers run inside the notification and may read other courses or links. The current
    // position of both tables is saved here and put back on the normal and the raising path, so
    // the caller finds its cursors where it left them.
    Cours->Courant().Sauver();
    Liens->Courant().Sauver();
    try {
      // Subscribers get a pointer to the local record, which is valid only for the duration of the
      // call.
      Publisher.NotifierApi(cObjetApi, Operation, N, &C);
    } catch (...) {
      Cours->Courant().Restaurer();
      Liens->Courant().Restaurer();
      throw;
    }
    Cours->Courant().Restaurer();
    Liens->Courant().Restaurer();
    // Registers the outcome still to come, with false meaning not yet confirmed; ApresEtape sends
    // the same object, operation and number with true. Courses skipped above never get here, which
    // keeps this set equal to the pending list built by the bracket macro.
    if (AApres != cNotifGenerique)
      Publisher.ActivationApi(cObjetApi, AApres, N, false);
  }
}

// Closes a bracket. AEnAttente holds the courses that existed when it opened, and ACours those to
// announce. The two differ for creations, where nothing could be registered beforehand and the
// pending list is empty.
void TAPICoursNormal::ApresEtape(const TCardinalDynArray& ACours, const TCardinalDynArray& AEnAttente,
                                 TypeOperation AApres) {
  if (EnSimulation()) return;
  // Confirmations go out while the API is still blocked; the unblocking comes with the next call.
  // Keep this order, so that the activations are complete before the publisher is released.
  for (Cardinal N : AEnAttente)
    BaseXi()->Publisher().ActivationApi(cObjetApi, AApres, N, true);
  // Reuses the before step as the closing step: the after operation becomes the one announced, and
  // cNotifGenerique asks for unblocking without any new registration.
  AvantEtape(ACours, AApres, cNotifGenerique);
}

// Bracket for calls that create courses and return either one number or a list. The numbers are
// unknown until the call returns, so the opening step gets an empty list and merely blocks the
// API.
template <class TAppel>
auto TAPICoursNormal::CrochetCreation(TAppel&& AAppel) {
  AvantEtape({}, cNotifAvantCreation, cNotifApresCreation);
  // Declared outside the try block so that the result is still available for the closing step. The
  // result type must therefore be default constructible and assignable.
  decltype(AAppel()) R;
  try {
    R = AAppel();
  } catch (...) {
    // With nothing to announce, the closing step still has to run to unblock the API before the
    // exception goes on.
    ApresEtape({}, {}, cNotifApresCreation);
    throw;
  }
  // A single number passes through ListeDe, so a result of 0 announces nothing, whereas a list is
  // announced as it stands.
  if constexpr (std::is_same_v<decltype(R), Cardinal>)
    ApresEtape(ListeDe(R), {}, cNotifApresCreation);
  else
    ApresEtape(R, {}, cNotifApresCreation);
  return R;
}

namespace {
// The public interface works with TypeDomaine, while the low-level services take the weekly form
// returned by Semaines(). The short name keeps the many forwarding calls below readable.
TypeDomaineHebdomadaire S(const TypeDomaine& D) { return D.Semaines(); }
}  // namespace

// The change and deletion brackets over a call that returns a value or nothing: the after step
// runs also when the call raises.
#define QV_CROCHET(Liste, Avant, Apres, ...)                       \
  [&]() -> decltype(auto) {                                               \
    TCardinalDynArray EnAttente_;                                         \
    if (!EnSimulation())                                                  \
      for (Cardinal N_ : Liste)                                           \
        if (TableDeBase<TXiCours>(BaseXi())->ArticleExiste(N_)) EnAttente_.push_back(N_); \
    AvantEtape(Liste, Avant, Apres);                                      \
    try {                                                                 \
      auto R_ = __VA_ARGS__;                                              \
      ApresEtape(Liste, EnAttente_, Apres);                               \
      return R_;                                                          \
    } catch (...) {                                                       \
      ApresEtape(Liste, EnAttente_, Apres);                               \
      throw;                                                              \
    }                                                                     \
  }()
// The bracketed expression must yield a value, because the macro stores it before closing. The
// list argument is expanded several times, so pass a named list or a parameter. Courses existing
// at the start are noted before the call, since some may be gone afterwards.
#define QV_M(Liste, ...) QV_CROCHET(Liste, cNotifAvantModification, cNotifApresModification, __VA_ARGS__)
// Same bracket for deletions. The content given to subscribers before the call is the real record;
// once a course is gone, the closing step can only supply initialised content.
#define QV_S(Liste, ...) QV_CROCHET(Liste, cNotifAvantSuppression, cNotifApresSuppression, __VA_ARGS__)

// The low-level call takes the resource numbers before their kind, the reverse of this signature.
// All the courses are created in one bracket, so they are announced together once the call has
// succeeded.
TCardinalDynArray TAPICoursNormal::CreerCoursSimples(Integer ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                     const TypeDomaine& ADomainePotentiel, Cardinal ADuree,
                                                     Cardinal AMatiere, TypeGenreRessource AGenreRessource,
                                                     const TCardinalDynArray& ANumerosRessources, Cardinal ACalendrier) {
  return CrochetCreation([&] {
    return GetServiceCoursDirect(ListeProxies())
        ->CreerCoursSimples(ANombreCours, AQuinzainesPotentielles, S(ADomainePotentiel), ADuree, AMatiere,
                            ANumerosRessources, AGenreRessource, ACalendrier, false);
  });
}

// Goes through the list form with a count of 1, which already opens the bracket. Returns 0 when no
// course was made.
Cardinal TAPICoursNormal::CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaine& ADomainePotentiel,
                                           Cardinal ADuree, Cardinal AMatiere, TypeGenreRessource AGenreRessource,
                                           const TCardinalDynArray& ANumerosRessources, Cardinal ACalendrier) {
  const TCardinalDynArray R = CreerCoursSimples(1, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
                                                AGenreRessource, ANumerosRessources, ACalendrier);
  return R.empty() ? 0 : R.front();
}

TypeRefusMultiple TAPICoursNormal::Supprimer(const TCardinalDynArray& AListeCours, TypeOptionsSuppressionCours AOptions) {
  return QV_S(AListeCours, GetServiceCoursDirect(ListeProxies())->Supprimer(AListeCours, AOptions));
}

// The braces build a one-element list, which selects the list overload and its deletion bracket.
TypeRefus TAPICoursNormal::Supprimer(Cardinal ACours, TypeOptionsSuppressionCours AOptions) {
  return RefusDeListe(Supprimer(TCardinalDynArray{ACours}, AOptions));
}

// The uniqueness check sits inside the bracket, so the bracket receives a plain number and
// announces that one course. This form passes the requested duration on, whereas the list form
// sends 0 in its place.
Cardinal TAPICoursNormal::Dupliquer(Cardinal ACoursModele, const TypeDomaine& ADomainePotentielDuplicata, Cardinal ADuree,
                                    Boolean ASansLesSalles) {
  return CrochetCreation([&] {
    return CoursUnique(GetServiceCoursDirect(ListeProxies())
                           ->Dupliquer({ACoursModele}, 0, S(ADomainePotentielDuplicata), ADuree,
                                       ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele),
                       u"TAPICoursNormal.DupliquerUnique");
  });
}

TCardinalDynArray TAPICoursNormal::Dupliquer(const TCardinalDynArray& AListeCoursModeles,
                                             const TypeDomaine& ADomainePotentielDuplicata, Boolean ASansLesSalles) {
  return CrochetCreation([&] {
    return GetServiceCoursDirect(ListeProxies())
        ->Dupliquer(AListeCoursModeles, 0, S(ADomainePotentielDuplicata), 0,
                    ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
  });
}

// Differs from Dupliquer in its mode, dupDupliquerEnSimple, and in always sending 0 as the
// duration.
Cardinal TAPICoursNormal::DupliquerCoursEnSimple(Cardinal ACoursModele, const TypeDomaine& ADomainePotentielDuplicata) {
  return CrochetCreation([&] {
    return CoursUnique(GetServiceCoursDirect(ListeProxies())
                           ->Dupliquer({ACoursModele}, 0, S(ADomainePotentielDuplicata), 0, dupDupliquerEnSimple),
                       u"TAPICoursNormal.DupliquerCoursEnSimple");
  });
}

// Only the new session is announced as created; the parent course gets no notification from this
// bracket.
Cardinal TAPICoursNormal::CreerFils(Cardinal ACoursPere, TypeGenrePeriode AQuinzaine, Cardinal APlaceRelative,
                                    Cardinal ADuree, Cardinal AMatiere, Cardinal AAlternance, Cardinal APonderation) {
  return CrochetCreation([&] {
    return GetServiceCoursDirect(ListeProxies())
        ->CreerFils(ACoursPere, AQuinzaine, APlaceRelative, ADuree, AMatiere, AAlternance, APonderation);
  });
}

Cardinal TAPICoursNormal::DupliquerSeance(Cardinal ACoursFils) {
  return CrochetCreation([&] { return GetServiceCoursDirect(ListeProxies())->DupliquerFils(ACoursFils); });
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportCoenseignement(Cardinal ADureeAGenerer, Cardinal AMatiereGenerique,
                                                                  const TCardinalDynArray& AClasses,
                                                                  const TCardinalDynArray& AProfs,
                                                                  const TCardinalDynArray& AMatieresPrecisees,
                                                                  Cardinal AModalite, const String& ANomGroupeGEP) {
  // The whole import call is one creation: if it raises, the API is unblocked and no course is
  // announced.
  return CrochetCreation([&] {
    return GetServiceCoursDirect(ListeProxies())
        ->CreerCoursImportCoenseignement(ADureeAGenerer, AMatiereGenerique, AClasses, AProfs, AMatieresPrecisees,
                                         AModalite, ANomGroupeGEP);
  });
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportNonCoenseignement(Cardinal AMatiere, const TCardinalDynArray& AClasses,
                                                                     const TCardinalDynArray& AProfs,
                                                                     const TCardinalDynArray& ADurees, Cardinal AModalite,
                                                                     const String& ANomGroupeGEP) {
  return CrochetCreation([&] {
    return GetServiceCoursDirect(ListeProxies())
        ->CreerCoursImportNonCoenseignement(AMatiere, AClasses, AProfs, ADurees, AModalite, ANomGroupeGEP);
  });
}

// Looks the service up again at each use, and expands in a member function because it needs
// ListeProxies().
#define QV_DIRECT GetServiceCoursDirect(ListeProxies())

// Pattern for the list setters below: bracket the list as a change, convert the domain, forward,
// and return the refusals untouched. Most low-level setters with a domain take it before the
// value, the reverse of the public order, so check each signature when adding one.
TypeRefusMultiple TAPICoursNormal::ModifierLibelle(const TCardinalDynArray& L, Cardinal N, const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierLibelle(L, S(D), N));
}
TypeRefusMultiple TAPICoursNormal::ModifierSite(const TCardinalDynArray& L, Cardinal N, const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierSite(L, S(D), N));
}
TypeRefusMultiple TAPICoursNormal::ModifierPonderation(const TCardinalDynArray& L, Cardinal N, const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierPonderation(L, S(D), N));
}
TypeRefusMultiple TAPICoursNormal::ModifierAlternance(const TCardinalDynArray& L, Cardinal N, const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierAlternance(L, S(D), N));
}
TypeRefusMultiple TAPICoursNormal::ModifierModalite(const TCardinalDynArray& L, Cardinal N, const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierModalite(L, S(D), N));
}
TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignement(const TCardinalDynArray& L, Boolean V, const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierCoEnseignement(L, S(D), V));
}
TypeRefusMultiple TAPICoursNormal::ModifierInterClasse(const TCardinalDynArray& L, Boolean V, const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierAvecInterClasse(L, S(D), V));
}
TypeRefusMultiple TAPICoursNormal::ModifierModeRepartitionReel(const TCardinalDynArray& L, TypeModeRepartition M) {
  return QV_M(L, QV_DIRECT->ModifierModeRepartitionReel(L, M));
}
TypeRefusMultiple TAPICoursNormal::ModifierCalendrier(const TCardinalDynArray& L, Cardinal C) {
  return QV_M(L, QV_DIRECT->ModifierCalendrier(L, C));
}
TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationVelTrac(const TCardinalDynArray& L,
                                                                    TypeStatusExportationVelTrac V) {
  return QV_M(L, QV_DIRECT->ModifierStatutExportationVelTrac(L, V));
}
// Here the low-level call keeps the value before the domain, unlike ModifierLibelle and its
// neighbours.
TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationSTS(const TCardinalDynArray& L, TypeStatutExportationSTSWEB V,
                                                                const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierStatutExportationSTS(L, V, S(D)));
}
TypeRefusMultiple TAPICoursNormal::ModifierImpressionMonoBloc(const TCardinalDynArray& L, TypeImpsMonoBloc M) {
  return QV_M(L, QV_DIRECT->ModifierImpressionMonoBloc(L, M));
}
TypeRefusMultiple TAPICoursNormal::ModifierImpressionSeancesProfs(const TCardinalDynArray& L, TypeImpSeancesProfs M) {
  return QV_M(L, QV_DIRECT->ModifierImpressionSeancesProfs(L, M));
}
TypeRefusMultiple TAPICoursNormal::ModifierEchec(const TCardinalDynArray& L, TypeRaisonEchec R) {
  return QV_M(L, QV_DIRECT->ModifierRaisonEchec(L, R));
}
TypeRefusMultiple TAPICoursNormal::ModifierFractionnabilite(const TCardinalDynArray& L, Boolean F) {
  return QV_M(L, QV_DIRECT->ModifierFractionnabilite(L, F));
}
TypeRefusMultiple TAPICoursNormal::ModifierMatiereEtModalite(const TCardinalDynArray& L, Cardinal M,
                                                             TypeModaliteDElection E) {
  return QV_M(L, QV_DIRECT->ModifierMatiere(L, M, E));
}
TypeRefusMultiple TAPICoursNormal::ModifierVerrou(const TCardinalDynArray& L, TypeVerrou V) {
  return QV_M(L, QV_DIRECT->ModifierVerrou(L, V));
}
TypeRefusMultiple TAPICoursNormal::ModifierVerrouSurDomaine(const TCardinalDynArray& L, TypeVerrou V,
                                                            const TypeDomaine& D) {
  return QV_M(L, QV_DIRECT->ModifierVerrouSurDomaine(L, S(D), V));
}
TypeRefusMultiple TAPICoursNormal::SetVerrouJaune(const TCardinalDynArray& L, Boolean V) {
  return QV_M(L, QV_DIRECT->SetVerrouJaune(L, V));
}
// There is no list form to delegate to, so the course is put in a named list, which the macro can
// expand several times, and the refusals are reduced after the bracket has closed.
TypeRefus TAPICoursNormal::ModifierChoixSemaine(Cardinal C, TypeChoixSemaine V, const TypeDomaine& D) {
  const TCardinalDynArray L{C};
  return RefusDeListe(QV_M(L, QV_DIRECT->ModifierChoixSemaine(L, V, S(D))));
}
// The bracket covers the one course given, yet the call can produce several refusals, so they are
// returned as a list rather than reduced.
TypeRefusMultiple TAPICoursNormal::AncrerSeancesPere(Cardinal C, Boolean A) {
  const TCardinalDynArray L{C};
  return QV_M(L, QV_DIRECT->AncrerSeancesPere(C, A));
}
// This and the following single-course forms open no bracket of their own, because the list form
// does it. Adding one here would block the API and notify subscribers twice for one change.
TypeRefus TAPICoursNormal::ModifierPonderation(Cardinal C, Cardinal N, const TypeDomaine& D) {
  return RefusDeListe(ModifierPonderation(TCardinalDynArray{C}, N, D));
}
TypeRefus TAPICoursNormal::ModifierAlternance(Cardinal C, Cardinal N, const TypeDomaine& D) {
  return RefusDeListe(ModifierAlternance(TCardinalDynArray{C}, N, D));
}
TypeRefus TAPICoursNormal::ModifierCoEnseignement(Cardinal C, Boolean V, const TypeDomaine& D) {
  return RefusDeListe(ModifierCoEnseignement(TCardinalDynArray{C}, V, D));
}
TypeRefus TAPICoursNormal::ModifierModeRepartitionReel(Cardinal C, TypeModeRepartition M) {
  return RefusDeListe(ModifierModeRepartitionReel(TCardinalDynArray{C}, M));
}
TypeRefus TAPICoursNormal::ModifierMatiereEtModalite(Cardinal C, Cardinal M, TypeModaliteDElection E) {
  return RefusDeListe(ModifierMatiereEtModalite(TCardinalDynArray{C}, M, E));
}
TypeRefus TAPICoursNormal::ModifierVerrou(Cardinal C, TypeVerrou V) {
  return RefusDeListe(ModifierVerrou(TCardinalDynArray{C}, V));
}
TypeRefus TAPICoursNormal::ModifierVerrouSurDomaine(Cardinal C, TypeVerrou V, const TypeDomaine& D) {
  return RefusDeListe(ModifierVerrouSurDomaine(TCardinalDynArray{C}, V, D));
}
TypeRefus TAPICoursNormal::SetVerrouJaune(Cardinal C, Boolean V) {
  return RefusDeListe(SetVerrouJaune(TCardinalDynArray{C}, V));
}
TypeRefus TAPICoursNormal::ModifierEchec(Cardinal C, TypeRaisonEchec R) {
  return RefusDeListe(ModifierEchec(TCardinalDynArray{C}, R));
}
TypeRefus TAPICoursNormal::ModifierFractionnabilite(Cardinal C, Boolean F) {
  return RefusDeListe(ModifierFractionnabilite(TCardinalDynArray{C}, F));
}

// Called without a bracket: the courses concerned are not given as a list, so this method
// publishes no course notification itself.
void TAPICoursNormal::MajDomainesTousCoursSurModificationPeriode(Cardinal ANumeroCalendrier, const TypeDomaine& A1,
                                                                 const TypeDomaine& N1, const TypeDomaine& A2,
                                                                 const TypeDomaine& N2) {
  QV_DIRECT->MajDomainesTousCoursSurModificationPeriode(ANumeroCalendrier, S(A1), S(N1), S(A2), S(N2));
}
TypeRefusMultiple TAPICoursNormal::RemplacerCalendrier(Cardinal ACalendrierInitial, Cardinal ACalendrierRemplacant) {
  return QV_DIRECT->RemplacerCalendrier(ACalendrierInitial, ACalendrierRemplacant);
}
TypeRefusMultiple TAPICoursNormal::CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                                      TCardinalDynArray& ACoursSimplesFinaux) {
  // The caller's list is emptied first, so that numbers left from an earlier call cannot be
  // mistaken for results of this one.
  ACoursSimplesFinaux.clear();
  return QV_DIRECT->CoursFilsEnSimples(AListeCoursPeres, ACoursSimplesFinaux);
}
// Bracketed as a change to the parent courses; a parent that no longer exists after the call is
// announced as deleted by the closing step.
TypeRefusMultiple TAPICoursNormal::CoursPeresEnSimples(const TCardinalDynArray& L, Boolean AAutoriserDepose) {
  return QV_M(L, QV_DIRECT->CoursPeresEnSimples(L, AAutoriserDepose));
}
TypeRefus TAPICoursNormal::CoursPereEnSimple(Cardinal ACoursPere, Boolean AAutoriserDepose) {
  return RefusDeListe(CoursPeresEnSimples(TCardinalDynArray{ACoursPere}, AAutoriserDepose));
}
TCardinalDynArray TAPICoursNormal::DupliquerPermuter(Cardinal ACours, const TypeDomaine& ADomaine) {
  const TCardinalDynArray L{ACours};
  return QV_M(L, QV_DIRECT->DupliquerPermuter(ACours, S(ADomaine)));
}
// The low-level call already returns a single refusal, so no reduction is needed. The bracket
// covers the original course, and the number created comes back through ANumeroCree.
TypeRefus TAPICoursNormal::Fractionner(Cardinal ACours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) {
  const TCardinalDynArray L{ACours};
  return QV_M(L, QV_DIRECT->Fractionner(ACours, S(ADomaine), ANumeroCree));
}
void TAPICoursNormal::FractionnerCoursDuTableau(const TCardinalDynArray& L, Cardinal ANumeroPeriodeFraction) {
  // The low-level call returns nothing, but the bracket needs a value to store; the comma
  // expression supplies 0, which is then dropped.
  QV_M(L, (QV_DIRECT->FractionnerCoursDuTableau(L, ANumeroPeriodeFraction), 0));
}
// The first argument of VerrouillerCompactage selects the action: 1 here to lock, -1 in the
// unlocking methods, and 0 in Compacter. Locking and unlocking also pass this connection's
// identifier, so a lock should be released through the same service instance.
void TAPICoursNormal::VerrouillerTousCompactages() { QV_DIRECT->VerrouillerCompactage(1, {}, FIdentifiantConnexion); }
void TAPICoursNormal::DeverrouillerCompactage(const TCardinalDynArray& ACoursARecompacter) {
  QV_DIRECT->VerrouillerCompactage(-1, ACoursARecompacter, FIdentifiantConnexion);
}
void TAPICoursNormal::DeverrouillerTousCompactages() { QV_DIRECT->VerrouillerCompactage(-1, {}, FIdentifiantConnexion); }
void TAPICoursNormal::Compacter(const TCardinalDynArray& ACoursARecompacter) {
  QV_DIRECT->VerrouillerCompactage(0, ACoursARecompacter, 0);
}
// Sends a list holding the number 0, which is not the same as an empty list; do not simplify it to
// {}.
void TAPICoursNormal::ToutCompacter() { Compacter(TCardinalDynArray{0}); }
void TAPICoursNormal::DesactiverRecompactageCoursNumero(Cardinal ANumeroCours) {
  QV_DIRECT->DesactiverRecompactageCoursNumero(ANumeroCours);
}

#define QV_PLACEMENT GetServicePlacementCours(ListeProxies())

TypeResultatPlacement TAPICoursNormal::Placer(Cardinal ACours, Cardinal APlace, TypeGenrePeriode AQuinzaine,
                                              Cardinal ADuree, const TypeDomaine& ADomaine,
                                              TypeOptionsPlacementCours AOptionsPlacement) {
  const TCardinalDynArray L{ACours};
  // The bracket takes one expression, so the result is built in a lambda that is called at once.
  // It is emptied before the placement call, which receives CousinsGenants to fill and returns the
  // blocking conditions.
  return QV_M(L, [&] {
    TypeResultatPlacement R;
    ViderResultatPlacement(R);
    R.ConditionsBloquantes =
        QV_PLACEMENT->Placer(ACours, APlace, AQuinzaine, ADuree, S(ADomaine), AOptionsPlacement, R.CousinsGenants);
    return R;
  }());
}
TypeResultatPlacement TAPICoursNormal::Placer(Cardinal ACours, const TypePlaceEtDuree& AEmplacement,
                                              TypeOptionsPlacementCours AOptionsPlacement) {
  return Placer(ACours, AEmplacement.Place, AEmplacement.Periode, AEmplacement.Duree, AEmplacement.Domaine,
                AOptionsPlacement);
}
// The session is placed at most in the weeks its parent allows. Reading both records inside the
// bracket means that an exception raised there still closes it.
TypeResultatPlacement TAPICoursNormal::PoserFils(Cardinal ACoursFils, Cardinal APlaceRelative,
                                                 TypeGenrePeriode AQuinzaine, Cardinal ADuree,
                                                 const TypeDomaine& ADomaine, TypeOptionsPlacementCours AOptions) {
  const TCardinalDynArray L{ACoursFils};
  return QV_M(L, [&] {
    TypeCours Fils, Pere;
    auto* Cours = TableDeBase<TXiCours>(BaseXi());
    Cours->LireArticleExistant(ACoursFils, Fils);
    Cours->LireArticleExistant(Fils.NumeroCoursPere, Pere);
    TypeResultatPlacement R;
    ViderResultatPlacement(R);
    R.ConditionsBloquantes =
        QV_PLACEMENT->PoserFils(ACoursFils, APlaceRelative, AQuinzaine, ADuree,
                                S(ADomaine * Pere.DomainePotentiel * DomaineAnneeComplete), AOptions, R.CousinsGenants);
    return R;
  }());
}
// The order is: before step, lock compaction, remove the placements, unlock, after step.
// Subscribers to the after notification are thus called once compaction has been released.
TypeRefusMultiple TAPICoursNormal::Deposer(const TCardinalDynArray& L, const TypeDomaine& ADomaine,
                                           TypeOptionsDeposeCours AOptionsDepose) {
  return QV_M(L, [&] {
    // Locking stays outside the try block, so a lock that fails is not followed by an unlock. Past
    // this point both exits must unlock.
    VerrouillerTousCompactages();
    TypeRefusMultiple R;
    try {
      R = QV_PLACEMENT->Deposer(L, S(ADomaine), AOptionsDepose);
    } catch (...) {
      DeverrouillerTousCompactages();
      throw;
    }
    DeverrouillerTousCompactages();
    return R;
  }());
}
TypeRefus TAPICoursNormal::Deposer(Cardinal ACours, const TypeDomaine& ADomaine, TypeOptionsDeposeCours AOptionsDepose) {
  return RefusDeListe(Deposer(TCardinalDynArray{ACours}, ADomaine, AOptionsDepose));
}
TypeRefusMultiple TAPICoursNormal::ModifierDomainePotentiel(const TCardinalDynArray& L, const TypeDomaine& AAjoute,
                                                            const TypeDomaine& AEnleve, Cardinal ACalendrier,
                                                            Boolean AAutoriserReductionVerrouilles) {
  return QV_M(L, QV_PLACEMENT->ModifierDomainePotentiel(L, S(AAjoute), S(AEnleve), ACalendrier, 0,
                                                        AAutoriserReductionVerrouilles));
}
// Takes the complete domain wanted, while the list form takes what to add and what to remove. The
// current domain is read first to work out the difference.
TypeRefus TAPICoursNormal::ModifierDomainePotentiel(Cardinal ACours, const TypeDomaine& ADomainePotentiel,
                                                    Cardinal ACalendrier, Boolean AAutoriserReductionVerrouilles) {
  TypeCours C;
  TableDeBase<TXiCours>(BaseXi())->LireArticleExistant(ACours, C);
  // With a current domain of weeks 1 to 10 and a wanted one of 5 to 15, N - M adds 11 to 15 and M
  // - N removes 1 to 4. Equal domains give two empty sets, but the call is still made and carries
  // the calendar.
  const TypeDomaine M = C.DomainePotentiel, N = ADomainePotentiel;
  return RefusDeListe(ModifierDomainePotentiel(TCardinalDynArray{ACours}, (N - M) * DomaineAnneeComplete,
                                               (M - N) * DomaineAnneeComplete, ACalendrier,
                                               AAutoriserReductionVerrouilles));
}
void TAPICoursNormal::ActiverViolations(TypeOptionViolation AAction) { QV_PLACEMENT->ActiverViolations(AAction); }
void TAPICoursNormal::MettreAJourViolations(const TCardinalDynArray& ACours, const TypeDomaine& ADomaineModifie,
                                            Cardinal AAnciennePlaceVraie) {
  QV_PLACEMENT->MettreAJourViolations(ACours, S(ADomaineModifie), AAnciennePlaceVraie);
}

// Besides the course notifications of the bracket, a successful change is published for the
// resources themselves, once the bracket has closed.
TypeRefusMultiple TAPICoursNormal::ModifierRessources(const TCardinalDynArray& L, TypeGenreRessource AGenreRessource,
                                                      const TCardinalDynArray& ARessourcesRemplacees,
                                                      const TCardinalDynArray& ARessourcesRemplacantes,
                                                      const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions) {
  const TypeRefusMultiple R = QV_M(L, GetServiceRessourceCoursDirect(ListeProxies())
                                          ->ModifierRessources(L, AGenreRessource, ARessourcesRemplacees,
                                                               ARessourcesRemplacantes, S(ADomaine), AOptions));
  // A single refusal in the list is enough to hold back the resource notification. The simulation
  // test is repeated because this notification does not go through the two steps.
  if (R.empty() && !EnSimulation()) {
    // Both sides of the replacement are affected, so they are joined: {4} replaced by {9} sends
    // {4, 9}. Duplicates are kept. The list is local, so subscribers must copy what they want to
    // keep.
    TCardinalDynArray Ressources = ARessourcesRemplacees;
    Ressources.insert(Ressources.end(), ARessourcesRemplacantes.begin(), ARessourcesRemplacantes.end());
    static_cast<TPublisher&>(BaseXi()->Publisher()).Notifier({String(u"API"), String(u"RESSOURCE"), String(NomGenreRessource(AGenreRessource))},
                                   &Ressources);
  }
  return R;
}
TypeRefus TAPICoursNormal::ModifierRessource(Cardinal ACours, TypeGenreRessource AGenreRessource,
                                             Cardinal ARessourceRemplacee, Cardinal ARessourceRemplacante,
                                             const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions) {
  return RefusDeListe(ModifierRessources(TCardinalDynArray{ACours}, AGenreRessource, ListeDe(ARessourceRemplacee),
                                         ListeDe(ARessourceRemplacante), ADomaine, AOptions));
}
// Receives a link number, not a course number, so the link is read first to find the course to
// bracket and the resource kind to forward.
TypeRefus TAPICoursNormal::SetDomaineRelationCoursRessource(Cardinal ARelation, const TypeDomaine& ADomaine,
                                                            TypeOptionsModifRessource AOptions,
                                                            const TCardinalDynArray& ARessourcesMemeGenreRemplacantes) {
  auto* Liens = TableDeBase<TXiRelationCoursRessource>(BaseXi());
  TypeRelationCoursRessource Lien;
  // An unreadable link gets initialised content, so the course number and kind below have defined
  // values; ARelation itself is forwarded unchanged.
  if (!Liens->LireArticle(ARelation, Lien)) Liens->InitialiserContenu(Lien);
  const TCardinalDynArray L{Lien.NumeroCours};
  return QV_M(L, GetServiceRessourceCoursDirect(ListeProxies())
                     ->SetDomaineRelationCoursRessource(ARelation, S(ADomaine), Lien.GenreRessource,
                                                        ARessourcesMemeGenreRemplacantes, AOptions));
}
void TAPICoursNormal::ModifierMatiereProfDansCours(Cardinal ACours, Cardinal AProf, Cardinal AMatiere) {
  const TCardinalDynArray L{ACours};
  // As in FractionnerCoursDuTableau, the trailing 0 gives the bracket a value for a call that
  // returns none.
  QV_M(L, (GetServiceRessourceCoursDirect(ListeProxies())->ModifierMatiereProfDansCours(ACours, AProf, AMatiere), 0));
}

QV_SERVICE_LOCAL(TAPICoursNormal)

}  // namespace qv
