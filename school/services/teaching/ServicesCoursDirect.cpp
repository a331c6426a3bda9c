/*
 * Creates, changes, deletes, duplicates, splits and merges timetable courses and their resource
 * links. The access layer writes one course or link and keeps dates, parentage, tags and dependent
 * rows in step; the partial layer builds the list operations on it; the last class registers the
 * interfaces. A change on some weeks splits the course if needed, writes the piece concerned, then
 * asks for compaction, which merges pieces that have become alike. Services of one base share a
 * compaction lock count, and a mark on the course being rewritten keeps link changes from stamping
 * it. Writes that open no transaction rely on their caller's.
 */
#include "school/services/teaching/ServicesCoursDirect.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeinfo>
#include <utility>

#include "core/base/AuFinal.h"
#include "core/base/DateHeure.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/I_NotificationChgt.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/core/ServiceAnnulationCoursDirect.interface.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/timetable/ServiceAnnulationCours.interface.h"
#include "school/services/assessment/ServiceCoursGenantSession.interface.h"
#include "school/services/timetable/I_ServiceDisponibilite.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/services/timetable/ServiceRelationCoursSubstitut.interface.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "services/ExceptionsServices.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/timetable/Requetes_Alternance.h"
#include "school/tables/teaching/Requetes_Cours.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/teaching/Requetes_ServiceGEP.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "school/tables/lists/TableDor_Site.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_RESOURCESTRING(SCreationDomaineVide, u"Création cours domaine potentiel vide")
QV_RESOURCESTRING(SCreationDureeNulle, u"Création cours durée 0")
QV_RESOURCESTRING(SCreationFrequenceIncompatible, u"Création cours sur fréquence incompatible avec son domaine potentiel")
QV_RESOURCESTRING(SCreationSansRessource, u"Création cours sans ressource sans autorisation")
QV_RESOURCESTRING(SCreationSansCalendrier, u"Création de cours vide sans calendrier spécifique")
QV_RESOURCESTRING(SCreationSimulationRefusee, u"Création de cours en simulation refusée car ressource refusée")
QV_RESOURCESTRING(SCreationRessourceRefusee, u"Création de cours refusée car ressource refusée")
QV_RESOURCESTRING(SFilsDeFils, u"Création de cours fils d'un cours déjà fils")
QV_RESOURCESTRING(SFilsApresFin, u"Création de cours fils commençant après la fin du père")
QV_RESOURCESTRING(SFilsFinitApres, u"Création de cours fils finissant après son père")
QV_RESOURCESTRING(SFilsQDansAB, u"Création de cours fils semaineQ dans père AB")
QV_RESOURCESTRING(SCoensVide, u"Import cours coenseignement: vide de ressources")
QV_RESOURCESTRING(SCoensCreation, u"Import cours coenseignement: création refusée")
QV_RESOURCESTRING(SCoensProfs, u"Import cours coenseignement: ajout professeurs refusé")
QV_RESOURCESTRING(SCoensModalite, u"Import cours coenseignement: modalité refusée")
QV_RESOURCESTRING(SNonCoensTropProfs, u"Import cours non coenseignement: plus de profs que de cours")
QV_RESOURCESTRING(SNonCoensVide, u"Import cours non coenseignement: vide de ressources")
QV_RESOURCESTRING(SNonCoensCreation, u"Import cours non coenseignement: création refusée")
QV_RESOURCESTRING(SNonCoensProf, u"Import cours non coenseignement: ajout professeur refusé")
QV_RESOURCESTRING(SNonCoensModalite, u"Import cours non coenseignement: modalité refusée")
QV_RESOURCESTRING(SSuppressionRefusee,
                  u"Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent OOT_AnnulerSiErreur)")
QV_RESOURCESTRING(SDuplicationDomaineVide, u"Duplication de cours sur domaine vide")
QV_RESOURCESTRING(SDuplicataPlaceVide, u"Cours placé, duplicata refusé car fractionné sur domaine cours vide")
QV_RESOURCESTRING(SDuplicataFilsRefuse, u"Cours père duplicata abandonné car duplication fils refusée")
QV_RESOURCESTRING(SPereRefuseSuppression, u"Cours père refusé à la suppression")
QV_RESOURCESTRING(SFractionnementIncomplet, u"Le domaine de fractionnement est incomplet.")

QV_DEFINIR_CLASSE(ERessourceRefuseeDansCours, EExceptionSerialisable)
QV_DEFINIR_EXCEPTION(ERessourceRefuseeDansCours)
QV_DEFINIR_CLASSE(TServiceAccesCoursDirect, TServiceDorvan)
QV_DEFINIR_CLASSE(TServicePartielCoursDirect, TServiceAccesCoursDirect)
QV_DEFINIR_CLASSE(TServiceCoursDirect, TServicePartielCoursDirect)
QV_DEFINIR_GETTER_SERVICE(IServicePlacementCours, GetServicePlacementCours)

namespace {

TypeDomaine Domaine(const TypeDomaineHebdomadaire& ASemaines) { return TypeDomaine(ASemaines); }

// Placed covers both the locked state (Impose) and the free one (Pose); APoser and EnEchec are the
// states of a course without a place. Locks demand a placed course, failure marks an unplaced one.
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// The options with which the compaction and the children's turning into simple courses delete.
const TypeOptionsSuppressionCours cOptionsSuppressionTotale{cAutoriserSuppressionVerrouilles,
                                                            cSupprimerAussiSurDomaineCloture};

// The compaction lock count of each school base, for the process's life.
std::map<const TBaseXi*, Integer>& ComptesVerrouCompactage() {
  // Keyed by base, so the services working on one base share a count. A std::map keeps references
  // to its values valid when other keys are added, which lets callers hold on to the count they
  // were given.
  static std::map<const TBaseXi*, Integer> LComptes;
  return LComptes;
}

// The base's table of that class when it holds an article; none otherwise: a table without
// articles has no row to look up.
template <class TTable>
auto* TableNonVide(TBaseXiDor* ABase) {
  // Null also stands for a base without that table, so one test at the caller covers both cases.
  auto* R = ABase->Table<TTable>();
  return R && R->NombreArticles() > 0 ? R : nullptr;
}

// The two arrays must be distinct: a vector may not be given its own range to insert.
void Ajouter(TCardinalDynArray& AListe, const TCardinalDynArray& AAutres) {
  AListe.insert(AListe.end(), AAutres.begin(), AAutres.end());
}

// A national-file duration cut into pieces of at most APlacesParJour places.
std::vector<Cardinal> Morceaux(Cardinal ADuree, Cardinal APlacesParJour) {
  // Cuts from the front, the last piece taking what is left: 10 places at 4 per day give 4, 4 and
  // 2. A duration of 0 gives no piece, hence no course.
  std::vector<Cardinal> R;
  // Without a day length the duration stays in one piece; in the loop below each piece would be 0
  // and the remainder would never shrink.
  if (APlacesParJour == 0) {
    if (ADuree) R.push_back(ADuree);
    return R;
  }
  for (Cardinal Reste = ADuree; Reste != 0;) {
    const Cardinal M = std::min(Reste, APlacesParJour);
    R.push_back(M);
    Reste -= M;
  }
  return R;
}

}  // namespace

// ---- TServiceAccesCoursDirect ----

TServiceAccesCoursDirect::TServiceAccesCoursDirect(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                   TBaseXiDor* ABaseXiDor)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor),
      FCours(TableDeBase<TXiCours>(ABaseXiDor)),
      FLiens(TableDeBase<TXiRelationCoursRessource>(ABaseXiDor)) {}

// These three accessors dereference at once, so the base must hold the parameters and requests
// before a method of this service uses them.
TParametresAnnee& TServiceAccesCoursDirect::Annee() const { return *BaseXiDor()->Parametres<TParametresAnnee>(); }
TParametresGrille& TServiceAccesCoursDirect::Grille() const { return *BaseXiDor()->Parametres<TParametresGrille>(); }
TRequetesDomaines& TServiceAccesCoursDirect::Domaines() const { return *BaseXiDor()->Requetes<TRequetesDomaines>(); }

TServiceAccesCoursDirect::TRequetesAlternanceRetenues::TRequetesAlternanceRetenues(TServiceAccesCoursDirect* AService)
    : FService(AService) {
  // A null service makes the guard do nothing, here and in the destructor. Otherwise the former
  // flag and pointer are saved, so guards may be nested provided they end in the reverse order of
  // their creation.
  if (!FService) return;
  FRetenuesAvant = std::exchange(FService->FRequetesAlternanceRetenues, true);
  FRequetesAvant = std::exchange(FService->FRequetesAlternance, FService->BaseXiDor()->Requetes<TRequetesAlternance>());
  if (FService->FRequetesAlternance) FMemoire = std::make_unique<TMemoireAlternances>(*FService->FRequetesAlternance);
}

TServiceAccesCoursDirect::TRequetesAlternanceRetenues::~TRequetesAlternanceRetenues() {
  if (!FService) return;
  // The memo was built on the requests the service holds at this moment, so it is dropped before
  // the earlier pointer is put back.
  FMemoire.reset();
  FService->FRequetesAlternanceRetenues = FRetenuesAvant;
  FService->FRequetesAlternance = FRequetesAvant;
}

// Uses the pointer held by a guard when there is one, otherwise asks the base each time. No
// requests, or an answer of 0, leads to the alternation of origin OCA_Vide.
Cardinal TServiceAccesCoursDirect::AlternanceAutomatique(const TypeCours& ACours) const {
  const auto* Requetes = FRequetesAlternanceRetenues ? FRequetesAlternance : BaseXiDor()->Requetes<TRequetesAlternance>();
  const Cardinal R = Requetes ? Requetes->AlternanceDeCours(ACours) : 0;
  return R ? R : TableDeBase<TXiAlternance>(BaseXiDor())->GetNumeroParOrigine(OCA_Vide);
}

// An alternation of 0 means that the computed one is wanted; any other number is kept. The flag is
// worked out afresh whatever the record said: if the computed one is 7, a record with 0 becomes 7
// and automatic, one with 7 is automatic, and one with 9 stays 9 and is not.
void TServiceAccesCoursDirect::FixerAlternance(TypeCours& ACours) const {
  const Cardinal Automatique = AlternanceAutomatique(ACours);
  if (ACours.NumeroAlternance == 0) ACours.NumeroAlternance = Automatique;
  ACours.AlternanceAutomatique = ACours.NumeroAlternance == Automatique;
}

TypeCours TServiceAccesCoursDirect::LireCours(Cardinal ANumeroCours) const {
  TypeCours R;
  FCours->LireArticleExistant(ANumeroCours, R);
  return R;
}

// The number 0 is settled before the table is consulted: accepted where the caller allows it,
// refused otherwise. The exception carries the table and the number.
void TServiceAccesCoursDirect::VerifierReference(const TXi_* ATable, Cardinal ANumero, bool AZeroAutorise) const {
  if (ANumero == 0 && AZeroAutorise) return;
  if (ANumero == 0 || !ATable->ArticleExiste(ANumero)) throw EReferenceInvalide(ATable, ANumero, u"passage en argument");
}

void TServiceAccesCoursDirect::LireCoursExistant(Cardinal ANumeroCours, TypeCours& ACours) const {
  if (!LireCours(ANumeroCours, ACours)) throw EReferenceInvalide(FCours, ANumeroCours, u"accès cours");
}

// False for 0 as well as for a course that does not exist, so callers may pass an unset number
// without testing it.
bool TServiceAccesCoursDirect::LireCours(Cardinal ANumeroCours, TypeCours& ACours) const {
  return ANumeroCours != 0 && FCours->LireArticle(ANumeroCours, ACours);
}

// Passes the address of the caller's own record, not a copy. Before a creation the number is still
// 0; the call made afterwards carries the real one.
void TServiceAccesCoursDirect::NotifierConseil(Cardinal ANumeroCours, TypeOperation AOperation, TypeCours& ACours) {
  BaseXi()->Publisher().NotifierApi(u"conseil", AOperation, ANumeroCours, &ACours);
}

// Opens no transaction, though it makes two writes; its callers here wrap it in one. The record is
// filled in on the way with group identifier, alternation and father, so a caller making several
// courses needs a fresh copy for each.
Cardinal TServiceAccesCoursDirect::DoCreerCours(TypeCours& AContenuCours, Boolean) {
  // The identifier names the compaction group. A record that brings one joins that group and may
  // later be merged with its members; 0 starts a group of its own.
  if (AContenuCours.IdentifiantCours == 0) AContenuCours.IdentifiantCours = FCours->NouvelIdentifiantCours();
  FixerAlternance(AContenuCours);
  const bool LConseil = AContenuCours.StatutCours == ConseilDeClasse;
  if (LConseil) NotifierConseil(0, cNotifAvantCreation, AContenuCours);
  const Cardinal N = FCours->Creer(AContenuCours);
  // A child gets a parentage row linking it to its father. Any other course is its own father,
  // which can be written only once the number is known: a simple course created as 41 is stored a
  // second time with father 41.
  if (AContenuCours.Parente == CoursFils && AContenuCours.NumeroCoursPere != N) {
    TypeRelationCours R{};
    R.NumeroCoursPere = AContenuCours.NumeroCoursPere;
    R.NumeroCoursFils = N;
    TableDeBase<TXiRelationCours>(BaseXiDor())->Creer(R);
  } else {
    AContenuCours.NumeroCoursPere = N;
    FCours->Modifier(N, AContenuCours);
  }
  if (LConseil) NotifierConseil(N, cNotifApresCreation, AContenuCours);
  return N;
}

// The stored record is read first, outside the transaction, because the change is worked out by
// comparing the two. ModifierCoursDansNiveau does the same for a caller already inside a
// transaction.
void TServiceAccesCoursDirect::DoModifierCours(Cardinal ANumeroCours, TypeCours& AContenuCours) {
  TypeCours LStocke;
  LireCoursExistant(ANumeroCours, LStocke);
  DansTransaction(this, [&] { ModifierCoursLu(ANumeroCours, AContenuCours, LStocke, false); });
}

// Compares the exact dynamic type, so a class derived from TServiceCoursDirect answers false.
// Shortcuts that bypass DoSupprimerCours or DoModifierCours depend on this, since a derived class
// may have its own.
bool TServiceAccesCoursDirect::EstServiceDuProduit() const { return typeid(*this) == typeid(TServiceCoursDirect); }

void TServiceAccesCoursDirect::ModifierCoursDansNiveau(Cardinal ANumeroCours, TypeCours& AContenuCours) {
  TypeCours LStocke;
  LireCoursExistant(ANumeroCours, LStocke);
  ModifierCoursLu(ANumeroCours, AContenuCours, LStocke, false);
}

// Keeps the alternation number and flag the caller has set instead of working them out again;
// Fusionner uses it after computing them itself.
void TServiceAccesCoursDirect::ModifierCoursAlternanceFixee(Cardinal ANumeroCours, TypeCours& AContenuCours) {
  TypeCours LStocke;
  LireCoursExistant(ANumeroCours, LStocke);
  DansTransaction(this, [&] { ModifierCoursLu(ANumeroCours, AContenuCours, LStocke, true); });
}

// AStocke must be what the table holds now: the lost parentage, the spread mode and the tags to
// move are all deduced from its differences with the new content. Several tables may be written,
// so a transaction must already be open.
void TServiceAccesCoursDirect::ModifierCoursLu(Cardinal ANumeroCours, TypeCours& AContenuCours, const TypeCours& AStocke,
                                               bool AAlternanceFixee) {
  // A child made simple or father: its father's link goes, its violation links follow it.
  if (AStocke.Parente == CoursFils && AContenuCours.Parente != CoursFils) {
    auto* Parentes = TableDeBase<TXiRelationCours>(BaseXiDor());
    for (Cardinal R : Parentes->RelationsDeCoursFils(ANumeroCours)) Parentes->Supprimer(R);
    // Violation rows name the father in two places, for the course itself and for its part as
    // slave accomplice. Both are turned to the course, which from now on is its own father.
    if (auto* Violations = BaseXiDor()->Table<TXiRelationViolationCours>()) {
      for (Cardinal R : Violations->GetListeRelationsDeCours(ANumeroCours)) {
        TypeRelationViolationCours V = Violations->Lire(R);
        V.FNumeroCoursPere = ANumeroCours;
        Violations->Modifier(R, V);
      }
      for (Cardinal R : Violations->GetListeRelationsDeCompliceEsclave(ANumeroCours)) {
        TypeRelationViolationCours V = Violations->Lire(R);
        V.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
        Violations->Modifier(R, V);
      }
    }
    AContenuCours.NumeroCoursPere = ANumeroCours;
  }
  if (AContenuCours.IdentifiantCours == 0) AContenuCours.IdentifiantCours = FCours->NouvelIdentifiantCours();
  if (AContenuCours.StatutCours == EnseignementNormal) {
    // A father whose weeks, duration, period, weighting or alternation change no longer matches a
    // spread worked out before, so its real mode becomes Personnalise. Changing the mode alone
    // does not trigger this. The test comes before the alternation is fixed: a record that arrives
    // with alternation 0 differs from a stored non-zero number and counts as changed.
    if (AContenuCours.Parente == CoursPere && AContenuCours.ModeRepartitionReel != TypeModeRepartition::Personnalise &&
        (AContenuCours.DomainePotentiel != AStocke.DomainePotentiel || AContenuCours.Duree != AStocke.Duree ||
         AContenuCours.Periode != AStocke.Periode || AContenuCours.NumeroPonderation != AStocke.NumeroPonderation ||
         AContenuCours.NumeroAlternance != AStocke.NumeroAlternance))
      AContenuCours.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    // Applies to normal teaching alone; courses of other statuses keep the number and flag they
    // bring.
    if (!AAlternanceFixee) FixerAlternance(AContenuCours);
  }
  const bool LConseil = AContenuCours.StatutCours == ConseilDeClasse;
  if (LConseil) NotifierConseil(ANumeroCours, cNotifAvantModification, AContenuCours);
  AContenuCours.DerniereModif = Now();
  // The tags follow the weeks: spread to the new weeks, dropped on the weeks lost. A course
  // without any tag has none to spread or drop.
  const auto* LEtiquetees = TableNonVide<TXiRelationCoursEtiquette>(BaseXiDor());
  // Spreading is asked for first, while the tags of the weeks being lost are still in place, since
  // the old weeks are passed as the ones to compare with.
  if (AContenuCours.DomaineCours != AStocke.DomaineCours && LEtiquetees &&
      !LEtiquetees->RelationsDeCours(ANumeroCours).empty()) {
    if (auto Etiquettes = ServiceDeListe<IServiceRelationCoursEtiquette>(ListeProxies()))
      Etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(ANumeroCours, AStocke.DomaineCours,
                                                                       AContenuCours.DomaineCours);
    // From weeks 10 to 12 to weeks 11 to 13, the difference is week 10, and only the tag row of
    // that week is deleted.
    const TypeDomaine LPerdues = AStocke.DomaineCours - AContenuCours.DomaineCours;
    TCardinalDynArray LRelations;
    for (Integer W = 1; W <= 52; ++W)
      if (LPerdues.Contient(W))
        if (const Cardinal R = LEtiquetees->ChercherParCoursEtSemaine(ANumeroCours, Cardinal(W))) LRelations.push_back(R);
    if (!LRelations.empty())
      ServiceRecense<IServiceRelationCoursEtiquette>(ListeProxies())->SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
  }
  // The stored identity wins, whatever record the content was copied from. It is set just before
  // the write so that nothing above can replace it.
  AContenuCours.Ident = AStocke.Ident;
  FCours->Modifier(ANumeroCours, AContenuCours);
  if (LConseil) NotifierConseil(ANumeroCours, cNotifApresModification, AContenuCours);
}

// Removes what refers to the course but not its children, its parentage rows or its own row. It
// runs in the caller's transaction, and each list is deleted with OOT_AnnulerSiErreur, so that a
// failure does not leave a course half stripped.
void TServiceAccesCoursDirect::SupprimerDependancesCours(Cardinal ANumeroCours) {
  TBaseXiDor* B = BaseXiDor();
  const TListeProxiesServicesInvocables* L = ListeProxies();
  const auto Option = OOT_AnnulerSiErreur;
  // The links go in the caller's level, as the rest does.
  for (Cardinal R : FLiens->NumerosRelationsDeCours(ANumeroCours)) {
    TypeRelationCoursRessource LLien;
    FLiens->LireArticleExistant(R, LLien);
    SupprimerRelationDansNiveau(R, LLien);
    NotifierChangementSiPublie(0);
  }
  // From here on each table is asked first whether it holds anything, so an empty one costs no
  // call to its service.
  if (auto* T = TableNonVide<TXiRelationCoursEtiquette>(B))
    SupprimerTableauPar<IServiceRelationCoursEtiquette>(L, T->RelationsDeCours(ANumeroCours), Option);
  if (auto* T = TableNonVide<TXiRelationCoursServiceGEP>(B))
    SupprimerTableauPar<IServiceRelationCoursServiceGEP>(L, T->NumerosDeCours(ANumeroCours), Option);
  if (auto* T = TableNonVide<TXiCoursGenantSession>(B))
    SupprimerTableauPar<IServiceCoursGenantSession>(L, T->GetListeCoursGenantsDeCours(ANumeroCours), Option);
  if (auto* T = TableNonVide<TXiDisponibilite>(B))
    SupprimerTableauPar<IServiceDisponibilite>(L, T->NumerosDisponibilitesDeArticle(ANumeroCours, GA_Cours), Option);
  if (auto* T = TableNonVide<TXiAnnulationCours>(B))
    SupprimerTableauPar<IServiceAnnulationCoursDirect>(L, T->NumerosAnnulationsDeCours(ANumeroCours), Option);
  if (auto* T = TableNonVide<TXiCahierDeTexte>(B))
    SupprimerTableauPar<IServiceCahierDeTexte>(L, T->NumerosCahiersDeTexteDeCours(ANumeroCours), true, Option);
  TypeCours C;
  // The course's status tells on which side of a substitution it stands: a normal course is the
  // one replaced, a replacement, cancelled or permanence course is the substitute. Other statuses
  // have nothing to delete here.
  if (auto* T = TableNonVide<TXiRelationCoursSubstitut>(B); T && LireCours(ANumeroCours, C)) {
    TCardinalDynArray LSubstitutions;
    if (C.StatutCours == EnseignementNormal)
      LSubstitutions = T->NumerosRelationsDeCoursNormal(ANumeroCours);
    else if (C.StatutCours == EnseignementRemplacement || C.StatutCours == EnseignementAnnule ||
             C.StatutCours == EnseignementPermanence)
      LSubstitutions = T->NumerosRelationsDeCoursSubstitut(ANumeroCours);
    if (!LSubstitutions.empty()) {
      const TRef<IServiceRelationCoursSubstitut> S = ServiceRecense<IServiceRelationCoursSubstitut>(L);
      for (Cardinal R : LSubstitutions) S->Supprimer(R);
    }
  }
  if (auto* T = TableNonVide<TXiPrecisionDroit>(B))
    SupprimerTableauPar<IServicePrecisionDroit>(L, T->GetListePrecisionsSur(GPDS_Cours, ANumeroCours), Option);
}

// Existence is checked before the transaction opens. SupprimerCoursDansNiveau is the same deletion
// for a caller that already holds one.
void TServiceAccesCoursDirect::DoSupprimerCours(Cardinal ANumeroCours, Boolean) {
  TXi_::VerifierArticle(FCours, ANumeroCours, false);
  DansTransaction(this, [&] { SupprimerCoursExistant(ANumeroCours); });
}

void TServiceAccesCoursDirect::SupprimerCoursDansNiveau(Cardinal ANumeroCours) {
  TXi_::VerifierArticle(FCours, ANumeroCours, false);
  SupprimerCoursExistant(ANumeroCours);
}

// Children are not handled here: a father's must have been deleted or made simple beforehand, as
// Supprimer and CoursFilsEnSimples do. The order is dependants, then parentage rows, then the
// course they all refer to.
void TServiceAccesCoursDirect::SupprimerCoursExistant(Cardinal ANumeroCours) {
  {
    // The course goes in this level (or the level is undone): its links' deletions do not stamp
    // it first.
    const TCoursReecrit LAvant = std::exchange(FCoursReecrit, {ANumeroCours, true});
    const TAuFinal LFin([&] { FCoursReecrit = LAvant; });
    SupprimerDependancesCours(ANumeroCours);
  }
  // Read after the dependants have gone, so the record passed to the council notifications and
  // tested below is the table's current one.
  TypeCours C;
  LireCoursExistant(ANumeroCours, C);
  const bool LConseil = C.StatutCours == ConseilDeClasse;
  if (LConseil) NotifierConseil(ANumeroCours, cNotifAvantSuppression, C);
  if (auto* Parentes = TableNonVide<TXiRelationCours>(BaseXiDor())) {
    const TCardinalDynArray LParentes = Parentes->RelationsDeCours(ANumeroCours);
    for (Cardinal R : LParentes) Parentes->Supprimer(R);
  }
  // A simple or father course is its own father, a reference its own deletion passes over (and
  // the stored table would give the course its father back before recording a change).
  if (C.NumeroCoursPere == ANumeroCours) C.NumeroCoursPere = 0;
  FCours->Supprimer(ANumeroCours);
  if (LConseil) NotifierConseil(ANumeroCours, cNotifApresSuppression, C);
}

// A resource number has meaning only with its kind, which picks the table to look in. The
// weighting alone may be 0, meaning none; course, resource, subject and alternation must exist.
void TServiceAccesCoursDirect::VerifierReferencesRelation(const TypeRelationCoursRessource& ALien) const {
  TXi_::VerifierArticle(FCours, ALien.NumeroCours, false);
  TXi_::VerifierArticle(BaseXiDor()->TableDeGenreRessource(ALien.GenreRessource), ALien.NumeroRessource, false);
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXiDor()), ALien.NumeroMatiere, false);
  TXi_::VerifierArticle(TableDeBase<TXiAlternance>(BaseXiDor()), ALien.NumeroAlternance, false);
  TXi_::VerifierArticle(TableDeBase<TXiPonderation>(BaseXiDor()), ALien.NumeroPonderation, true);
}

// Called after a link was written or deleted, since the father's flag below is read from the links
// as they then stand. A simple course stamps itself, a child itself and its father, a father
// itself: a link changed on child 12 of father 10 rewrites both 12 and 10, and while 12 is marked
// as being rewritten, 10 alone.
void TServiceAccesCoursDirect::MettreAJourDateCours(Cardinal ANumeroCours) {
  const auto* LArticle = ANumeroCours != 0 ? FCours->GetArticle(ANumeroCours, gaNil) : nullptr;
  if (!LArticle) return;
  // A course written again or deleted afterwards is not stamped; a father deleted afterwards is
  // not stamped as father either, while a child's father is.
  const bool LReecrit = ANumeroCours == FCoursReecrit.Numero;
  const TypeParenteCours LParente = LArticle->FContenu.Parente;
  if (LReecrit && FCoursReecrit.Supprime && LParente != CoursFils) return;
  const bool LMarquerCours = LParente != CoursPere && !LReecrit;
  if (!LMarquerCours && LParente == CoursSimple) return;
  // Taken, like the parentage, before the first write, so the pointer into the table is not used
  // after the row has changed. A father number of 0 falls back on the course itself.
  const Cardinal LPere = LArticle->FContenu.NumeroCoursPere ? LArticle->FContenu.NumeroCoursPere : ANumeroCours;
  const TDateTime LMaintenant = Now();
  if (LMarquerCours) {
    TypeCours C = LArticle->FContenu;
    C.DerniereModif = LMaintenant;
    FCours->Modifier(ANumeroCours, C);
  }
  if (LParente == CoursSimple) return;
  TypeCours P;
  if (!LireCours(LPere, P)) return;
  P.DerniereModif = LMaintenant;
  // Flag 0 of InfosCours records whether the father has resources not spread over its children. It
  // is recomputed at each link change because a link added to or taken from a child can alter the
  // answer.
  if (const auto* Requetes = BaseXiDor()->Requetes<TRequetesCours>()) {
    if (Requetes->PereAvecRessourcesNonReparties(LPere))
      P.InfosCours.Inclure(TypeEnumereInfosCours{0});
    else
      P.InfosCours.Exclure(TypeEnumereInfosCours{0});
  }
  FCours->Modifier(LPere, P);
}

// The references are checked before anything is written. The course is stamped after the creation,
// so that the father's flag takes the new link into account.
Cardinal TServiceAccesCoursDirect::DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) {
  VerifierReferencesRelation(AContenuRelation);
  const Cardinal N = FLiens->Creer(AContenuRelation);
  MettreAJourDateCours(AContenuRelation.NumeroCours);
  NotifierChangementSiPublie(0);
  return N;
}

void TServiceAccesCoursDirect::DoModifierRelationCoursRessource(Cardinal ANumeroRelation,
                                                                TypeRelationCoursRessource& AContenuRelation) {
  VerifierReferencesRelation(AContenuRelation);
  TypeRelationCoursRessource LStocke;
  FLiens->LireArticleExistant(ANumeroRelation, LStocke);
  AContenuRelation.Ident = LStocke.Ident;
  FLiens->Modifier(ANumeroRelation, AContenuRelation);
  MettreAJourDateCours(AContenuRelation.NumeroCours);
  // A link moved from course 12 to course 15 changes the resources of both, so the one it left is
  // stamped as well. DupliquerPermuter moves links this way.
  if (LStocke.NumeroCours != AContenuRelation.NumeroCours) MettreAJourDateCours(LStocke.NumeroCours);
  NotifierChangementSiPublie(0);
}

void TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(Cardinal ANumeroRelation) {
  TypeRelationCoursRessource L;
  FLiens->LireArticleExistant(ANumeroRelation, L);
  // SupprimerRelationDansNiveau holds the work, so that the deletion of a course can run it
  // without a further transaction. The change is announced once the transaction is over.
  DansTransaction(this, [&] { SupprimerRelationDansNiveau(ANumeroRelation, L); });
  NotifierChangementSiPublie(0);
}

// L is the link as stored, read by the caller: its course, resource and weeks are still needed
// after the row is gone. Precisions and cancellations are settled while the link still exists.
void TServiceAccesCoursDirect::SupprimerRelationDansNiveau(Cardinal ANumeroRelation, const TypeRelationCoursRessource& L) {
  const TListeProxiesServicesInvocables* LListe = ListeProxies();
  if (auto* Precisions = TableNonVide<TXiSaisiePrecision>(BaseXiDor())) {
    const TCardinalDynArray LPrecisions = Precisions->PrecisionsDeRelation(ANumeroRelation);
    if (!LPrecisions.empty())
      ServiceRecense<IServiceSaisiePrecision>(LListe)->SupprimerTableau(LPrecisions, OOT_AnnulerSiErreur);
  }
  if (auto* Annulations = TableNonVide<TXiAnnulationCours>(BaseXiDor())) {
    TCardinalDynArray LAnnulations = Annulations->AnnulationsParAbsencesDeRessource(
        L.DomaineRelation, L.GenreRessource, L.NumeroCours, L.NumeroRessource);
    // An absence may be recorded for the whole class of a part. With parts 31 and 32 of class 5 in
    // the course, removing 31 leaves the class's cancellations, as 32 still represents it;
    // removing 32 afterwards releases them too.
    if (L.GenreRessource == PartieDivision) {
      const auto* Parties = TableDeBase<TXiPartieDeClasse>(BaseXiDor());
      const auto ClasseDePartie = [&](Cardinal APartie) {
        TypePartieDeClasse P;
        // A part that cannot be read yields class 0, and the test below then leaves class
        // cancellations alone.
        return Parties->LireArticle(APartie, P) ? P.NumeroClasse : 0;
      };
      const Cardinal LClasse = ClasseDePartie(L.NumeroRessource);
      bool LAutrePartie = false;
      // The link being removed is still in the table, so its own part turns up in this list and
      // has to be excluded.
      for (Cardinal P : FLiens->RessourcesDeCoursSurDomaine(L.NumeroCours, PartieDivision, L.DomaineRelation))
        if (P != L.NumeroRessource && ClasseDePartie(P) == LClasse) LAutrePartie = true;
      if (LClasse != 0 && !LAutrePartie) {
        const TCardinalDynArray LDeClasse = Annulations->AnnulationsParAbsencesDeRessource(
            L.DomaineRelation, TypeGenreRessource::Classe, L.NumeroCours, LClasse);
        LAnnulations.insert(LAnnulations.end(), LDeClasse.begin(), LDeClasse.end());
      }
    }
    // The cancellations are not deleted outright: the link's weeks are replaced by an empty set,
    // so the weeks outside the link are not part of the request.
    if (!LAnnulations.empty())
      ServiceRecense<IServiceAnnulationCoursDirect>(LListe)->ModifierDomaineTableau(LAnnulations, L.DomaineRelation,
                                                                                  DomaineVide, OOT_AnnulerSiErreur);
  }
  FLiens->Supprimer(ANumeroRelation);
  MettreAJourDateCours(L.NumeroCours);
}

// ---- TServicePartielCoursDirect ----

TServicePartielCoursDirect::TServicePartielCoursDirect(TListeProxiesServicesInvocables* AListeProxies,
                                                       TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceAccesCoursDirect(AListeProxies, ANetBase, ABaseXiDor) {}

// Drops the base's count with the service, so the next use for that base starts again from 0 even
// if a lock was still held.
TServicePartielCoursDirect::~TServicePartielCoursDirect() { ComptesVerrouCompactage().erase(BaseXi()); }

// Looks the count up without creating an entry, unlike CompteVerrou, whose indexing adds one at 0.
Integer TServicePartielCoursDirect::CompteVerrouCompactage(const TBaseXi* ABase) {
  const auto I = ComptesVerrouCompactage().find(ABase);
  return I == ComptesVerrouCompactage().end() ? 0 : I->second;
}

Integer& TServicePartielCoursDirect::CompteVerrou() { return ComptesVerrouCompactage()[BaseXi()]; }

// Widens weeks to the whole periods of a calendar. Fractionner accepts only sets this leaves
// unchanged, which is why ModifierSurDomaine applies it before splitting.
TypeDomaine TServicePartielCoursDirect::Elargi(TypeDomaine ADomaine, Cardinal ACalendrier) const {
  return Domaines().DomaineEtenduAuxPeriodes(ADomaine, ACalendrier);
}

// The floor at 0 comes before the cast: a negative grid value would otherwise become a huge
// unsigned one.
Cardinal TServicePartielCoursDirect::PlacesDeLaSemaine() const {
  return static_cast<Cardinal>(std::max<Integer>(Grille().PlacesParSemaine(), 0));
}

// The lock is released on both ways out, since a count left raised would stop compaction for the
// whole base. No course is passed on release, so this does not itself start a compaction; calls
// may be nested, each adding 1 and taking it back.
void TServicePartielCoursDirect::AvecCompactageVerrouille(const std::function<void()>& ATravail) {
  VerrouillerCompactage(1, {}, 0);
  try {
    ATravail();
  } catch (...) {
    VerrouillerCompactage(-1, {}, 0);
    throw;
  }
  VerrouillerCompactage(-1, {}, 0);
}

// Passes through the course service, which answers with a refusal instead of throwing. With a
// message the refusal becomes an exception that undoes the caller's transaction; without one it is
// dropped, and the caller has to look whether the course is still there.
void TServicePartielCoursDirect::SupprimerParApi(Cardinal ACours, const String& AMessageRefus) {
  const TypeRefus R = GetServiceCours(ListeProxies())->Supprimer(ACours, cOptionsSuppressionTotale);
  if (!R.EstVide() && !AMessageRefus.empty()) throw EEtapeRefusee(AMessageRefus);
}

void TServicePartielCoursDirect::CreerSurModele(TypeCours& AContenuCours, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] { ANumeroCree = DoCreerCours(AContenuCours, false); });
}

TCardinalDynArray TServicePartielCoursDirect::CreerCoursSimples(Integer ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                                const TypeDomaineHebdomadaire& ADomainePotentiel,
                                                                Cardinal ADuree, Cardinal AMatiere,
                                                                const TCardinalDynArray& ANumerosRessources,
                                                                TypeGenreRessource AGenreRessources, Cardinal ACalendrier,
                                                                Boolean AAutoriserCreationVide) {
  TCardinalDynArray R;
  if (ANombreCours <= 0) return R;
  const TypeDomaine DP = Domaine(ADomainePotentiel);
  if (DP.EstVide()) throw EArgumentInvalide(Texte(SCreationDomaineVide));
  if (ADuree == 0) throw EArgumentInvalide(Texte(SCreationDureeNulle));
  // One common week between the frequency and the potential weeks is enough; the frequency need
  // not be covered.
  if (!EstDomaineCommun(Annee().GetDomaineFrequence(FrequenceDeGenrePeriode(AQuinzainesPotentielles)), DP))
    throw EArgumentInvalide(Texte(SCreationFrequenceIncompatible));
  if (ANumerosRessources.empty() && !AAutoriserCreationVide) throw EArgumentInvalide(Texte(SCreationSansRessource));
  auto* Calendriers = TableDeBase<TXiCalendrier>(BaseXiDor());
  // Calendar 0 is accepted only while there is nothing to choose from or no pupils are involved.
  // With calendars in the base, groups, classes and class parts demand an explicit one; other
  // resources, or none, take the lowest rank: ranks 3, 1 and 2 select the one ranked 1, and equal
  // ranks keep the first met.
  if (ACalendrier == 0 && Calendriers->NombreArticles() > 0) {
    if (!ANumerosRessources.empty() &&
        (AGenreRessources == Groupe || AGenreRessources == TypeGenreRessource::Classe || AGenreRessources == PartieDivision))
      throw EArgumentInvalide(Texte(SCreationSansCalendrier));
    // The first calendar by rank.
    Cardinal LRang = 0;
    for (Cardinal N : NumerosArticlesTels(*Calendriers, [](const TypeCalendrier&) { return true; })) {
      const Cardinal Rang = Calendriers->Lire(N).Rang;
      if (ACalendrier == 0 || Rang < LRang) ACalendrier = N, LRang = Rang;
    }
  }
  TXi_::VerifierArticle(Calendriers, ACalendrier, true);
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXiDor()), AMatiere, false);

  TypeCours Modele;
  TableCours()->InitialiserContenu(Modele);
  Modele.StatutCours = EnseignementNormal;
  Modele.Parente = CoursSimple;
  Modele.DomainePotentiel = DP;
  // A course still to be placed carries the number of places in the week as its place; Dupliquer
  // gives its unplaced copies the same value.
  Modele.Place = PlacesDeLaSemaine();
  Modele.Duree = ADuree;
  Modele.Etat = APoser;
  Modele.NumeroMatiere = AMatiere;
  Modele.NumeroCalendrier = ACalendrier;
  Modele.StatusExportationVelTrac = SVT_ExporterNotation;
  Modele.StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  Modele.CoEnseignement = false;
  Modele.PersonnaliseForce = false;
  Modele.ImpressionMonoBloc = {};
  Modele.ImpressionSeancesProfs = TISP_Aucun;
  // The requested fortnight is stored as a choice of weeks, not as the period: A and B both give
  // SemaineQ, with S1 or S2 as the single choice. AB keeps its own period, and every other value
  // leaves the course free to take either week.
  switch (AQuinzainesPotentielles) {
    case SemaineA: Modele.Periode = SemaineQ, Modele.ChoixSemaine = {S1}; break;
    case SemaineB: Modele.Periode = SemaineQ, Modele.ChoixSemaine = {S2}; break;
    case SemaineAB: Modele.Periode = SemaineAB, Modele.ChoixSemaine = {S1, S2}; break;
    default: Modele.Periode = SemaineQ, Modele.ChoixSemaine = {S1, S2}; break;
  }

  DansTransaction(this, [&] {
    for (Integer I = 0; I < ANombreCours; ++I) {
      // A fresh copy at each turn, because DoCreerCours writes the group identifier and the father
      // number into the record. Reused, the second course would join the first one's compaction
      // group.
      TypeCours C = Modele;
      R.push_back(DoCreerCours(C, false));
    }
    // Alternation 0 asks for the automatic one. The weeks passed are the courses' own potential
    // weeks, so no part of a course lies outside them and no split is called for.
    ModifierAlternance(R, ADomainePotentiel, 0);
    if (ANumerosRessources.empty()) return;
    IBaseTrans* Transactions = BaseXi()->GestionnaireTransactions();
    // In a simulation the links are created directly; otherwise the course service adds the
    // resources and answers with refusals. Both ways end in the same exception type, and it leaves
    // the transaction, so the courses just created do not remain without their resources.
    if (Transactions && Transactions->EstEnSimulation()) {
      try {
        for (Cardinal C : R)
          for (Cardinal Ressource : ANumerosRessources) {
            TypeRelationCoursRessource L;
            TableLiens()->InitialiserContenu(L);
            L.NumeroCours = C;
            L.NumeroRessource = Ressource;
            L.GenreRessource = AGenreRessources;
            L.DomaineRelation = DP;
            DoCreerRelationCoursRessource(L);
          }
      } catch (const EExceptionSerialisable&) {
        throw ERessourceRefuseeDansCours(Texte(SCreationSimulationRefusee));
      }
    } else if (!GetServiceCours(ListeProxies())->ModifierRessources(R, AGenreRessources, {}, ANumerosRessources, DP, {}).empty()) {
      throw ERessourceRefuseeDansCours(Texte(SCreationRessourceRefusee));
    }
  });
  return R;
}

Cardinal TServicePartielCoursDirect::CreerFils(Cardinal ACoursPere, TypeGenrePeriode AQuinzaine, Cardinal APlaceRelative,
                                               Cardinal ADuree, Cardinal AMatiere, Cardinal AAlternance,
                                               Cardinal APonderation) {
  // The parent's duration, period and parentage are judged on this record, and all the checks come
  // before the transaction. The subject, alternation and weighting given may be 0, which keeps the
  // father's.
  TypeCours Pere = LireCours(ACoursPere);
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXiDor()), AMatiere, true);
  TXi_::VerifierArticle(TableDeBase<TXiAlternance>(BaseXiDor()), AAlternance, true);
  TXi_::VerifierArticle(TableDeBase<TXiPonderation>(BaseXiDor()), APonderation, true);
  if (Pere.Parente == CoursFils) throw EArgumentInvalide(Texte(SFilsDeFils));
  if (APlaceRelative >= Pere.Duree) throw EArgumentInvalide(Texte(SFilsApresFin));
  // A duration of 0 means up to the father's end: in a father of 6, a child at offset 2 gets 4. At
  // the same offset a duration of 5 is refused, as 7 exceeds 6. That sum is made in 64 bits so
  // that a very large duration cannot wrap round and pass.
  if (ADuree == 0)
    ADuree = Pere.Duree - APlaceRelative;
  else if (static_cast<uint64_t>(APlaceRelative) + ADuree > Pere.Duree)
    throw EArgumentInvalide(Texte(SFilsFinitApres));
  if (Pere.Periode == SemaineAB && AQuinzaine == SemaineQ) throw EArgumentInvalide(Texte(SFilsQDansAB));
  Cardinal N = 0;
  DansTransaction(this, [&] {
    // The first child turns a simple course into a father. This is written before the child is
    // created, so that the parentage row never points to a simple course.
    if (Pere.Parente != CoursPere) {
      Pere.Parente = CoursPere;
      Pere.ModeRepartition = Pere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      DoModifierCours(ACoursPere, Pere);
    }
    // Starting from the father's record, the child inherits its weeks, state and calendar; the
    // lines below replace what differs. Its place is an offset within the father, not a place in
    // the week.
    TypeCours Fils = Pere;
    Fils.Place = APlaceRelative;
    Fils.Duree = ADuree;
    Fils.Periode = AQuinzaine == SemaineQ ? SemaineA : AQuinzaine;
    Fils.ModeRepartition = Fils.ModeRepartitionReel = TypeModeRepartition::Aucun;
    Fils.Parente = CoursFils;
    // This flag speaks of a father's resources not spread over its children, so a child must not
    // inherit it.
    Fils.InfosCours.Exclure(TypeEnumereInfosCours{0});
    Fils.EstExtrait = false;
    if (AMatiere) Fils.NumeroMatiere = AMatiere;
    if (AAlternance) Fils.NumeroAlternance = AAlternance;
    if (APonderation) Fils.NumeroPonderation = APonderation;
    // With 0, DoCreerCours gives the child a compaction group of its own; the father's identifier
    // would put father and child in the same group.
    Fils.IdentifiantCours = 0;
    Fils.NumeroCoursPere = ACoursPere;
    N = DoCreerCours(Fils, false);
  });
  return N;
}

TCardinalDynArray TServicePartielCoursDirect::CreerCoursImportCoenseignement(
    Cardinal ADureeAGenerer, Cardinal AMatiereGenerique, const TCardinalDynArray& AClasses,
    const TCardinalDynArray& AProfs, const TCardinalDynArray& AMatieresPrecisees, Cardinal AModalite,
    const String& ANomGroupeGEP) {
  if (AClasses.empty() && AProfs.empty()) throw EArgumentInvalide(Texte(SCoensVide));
  TCardinalDynArray R;
  const TypeDomaineHebdomadaire Toutes = DomaineAnneeComplete.Semaines();
  DansTransaction(this, [&] {
    // A duration longer than a day becomes several courses, each with all the classes, and later
    // with all the teachers: with 8 places per day, 10 gives a course of 8 and one of 2.
    for (Cardinal M : Morceaux(ADureeAGenerer, static_cast<Cardinal>(std::max<Integer>(Grille().PlacesParJour(), 0)))) {
      const TCardinalDynArray C =
          CreerCoursSimples(1, SemaineAB, Toutes, M, AMatiereGenerique, AClasses, TypeGenreRessource::Classe, 0, true);
      if (C.empty()) throw EEtapeRefusee(Texte(SCoensCreation));
      Ajouter(R, C);
    }
    // An import is taken whole or not at all: any refusal is turned into an exception, which
    // undoes the courses already made.
    if (!GetServiceCours(ListeProxies())->ModifierRessources(R, Professeur, {}, AProfs, DomaineAnneeComplete, {}).empty())
      throw EEtapeRefusee(Texte(SCoensProfs));
    if (!ModifierModalite(R, Toutes, AModalite).empty()) throw EEtapeRefusee(Texte(SCoensModalite));
    // The group name is written on the link of the first teacher alone, in each course made. A
    // teacher whose link is not found is passed over.
    if (!ANomGroupeGEP.empty() && !AProfs.empty())
      for (Cardinal C : R)
        if (const Cardinal L = TableLiens()->GetNumeroRelation(C, Professeur, AProfs.front()))
          GetServiceRessourceCoursDirect(ListeProxies())
              ->ModifierPrecisionDeRelation(L, {cccNomGroupeRelation}, 0, 0, 0, ANomGroupeGEP);
    if (AMatieresPrecisees.empty()) ModifierCoEnseignement(R, Toutes, true);
  });
  return R;
}

TCardinalDynArray TServicePartielCoursDirect::CreerCoursImportNonCoenseignement(
    Cardinal AMatiere, const TCardinalDynArray& AClasses, const TCardinalDynArray& AProfs,
    const TCardinalDynArray& ADurees, Cardinal AModalite, const String& ANomGroupeGEP) {
  if (AProfs.size() > ADurees.size()) throw EArgumentInvalide(Texte(SNonCoensTropProfs));
  if (AClasses.empty() && AProfs.empty()) throw EArgumentInvalide(Texte(SNonCoensVide));
  TCardinalDynArray R;
  const TypeDomaineHebdomadaire Toutes = DomaineAnneeComplete.Semaines();
  const Cardinal PJ = static_cast<Cardinal>(std::max<Integer>(Grille().PlacesParJour(), 0));
  DansTransaction(this, [&] {
    // Without teachers one turn is still made, so that the classes get their course.
    const size_t N = std::max<size_t>(AProfs.size(), 1);
    for (size_t I = 0; I < N; ++I) {
      // Without teachers, the first duration (none: nothing to create).
      const Cardinal D = I < ADurees.size() ? ADurees[I] : 0;
      for (Cardinal M : Morceaux(D, PJ)) {
        const TCardinalDynArray C = CreerCoursSimples(1, SemaineAB, Toutes, M, AMatiere, AClasses, TypeGenreRessource::Classe, 0, true);
        if (C.empty()) throw EEtapeRefusee(Texte(SNonCoensCreation));
        Ajouter(R, C);
        // Past this line AProfs[I] is valid: with teachers, the loop runs once per teacher. C
        // holds one course, since one was asked for, hence front().
        if (AProfs.empty()) continue;
        if (!GetServiceCours(ListeProxies())
                 ->ModifierRessource(C.front(), Professeur, 0, AProfs[I], DomaineAnneeComplete, {})
                 .EstVide())
          throw EEtapeRefusee(Texte(SNonCoensProf));
        if (!ANomGroupeGEP.empty())
          if (const Cardinal L = TableLiens()->GetNumeroRelation(C.front(), Professeur, AProfs[I]))
            GetServiceRessourceCoursDirect(ListeProxies())
                ->ModifierPrecisionDeRelation(L, {cccNomGroupeRelation}, 0, 0, 0, ANomGroupeGEP);
      }
    }
    if (!ModifierModalite(R, Toutes, AModalite).empty()) throw EEtapeRefusee(Texte(SNonCoensModalite));
  });
  return R;
}

void TServicePartielCoursDirect::ModifierSurModele(Cardinal ANumeroCours, const TypeCours& AModele) {
  const TypeCours LStocke = LireCours(ANumeroCours);
  // A copy, because DoModifierCours writes dates, alternation and father back into the record it
  // receives.
  TypeCours M = AModele;
  M.Ident = LStocke.Ident;
  DoModifierCours(ANumeroCours, M);
}

// Refused courses are gathered in the result and do not stop the others. In a list of 4 and 5
// where 5 is locked, 4 goes and 5 is reported; with cRaiseSiErreur both stay and an exception is
// thrown. The lock around the transaction holds compaction back while courses disappear.
TypeRefusMultiple TServicePartielCoursDirect::Supprimer(const TCardinalDynArray& AListeCours,
                                                       TypeOptionsSuppressionCours AOptions) {
  TypeRefusMultiple R;
  if (AListeCours.empty()) return R;
  AvecCompactageVerrouille([&] {
    DansTransaction(this, [&] {
      for (Cardinal N : AListeCours) {
        TypeCours C;
        if (!TableCours()->LireArticle(N, C)) {
          AjouterCodeRefus(R, CODE_REFUS_COURS_INEXISTANT);
          continue;
        }
        if (C.Etat == Impose && !AOptions.Contient(cAutoriserSuppressionVerrouilles)) {
          AjouterCodeRefus(R, CODE_REFUS_COURS_VERROUILLE);
          continue;
        }
        // Children are deleted before their father, and their locks are overridden: it is the
        // father's lock that decides. If one child is refused, its refusal is reported and the
        // father stays.
        if (C.StatutCours == EnseignementNormal && C.Parente == CoursPere) {
          TypeOptionsSuppressionCours LOptionsFils = AOptions;
          LOptionsFils.Inclure(cAutoriserSuppressionVerrouilles);
          const TypeRefusMultiple RFils = Supprimer(TableCours()->NumerosCoursFils(N), LOptionsFils);
          if (!RFils.empty()) {
            AjouterRefusMultiple(R, RFils);
            continue;
          }
        }
        // Any failure leaves the loop and undoes the whole list with this level: the product's
        // own service deletes the course in it, without a level of its own that would undo
        // nothing more; a derived service's deletion (it may do more) is called as it is.
        if (EstServiceDuProduit())
          SupprimerCoursDansNiveau(N);
        else
          DoSupprimerCours(N, false);
      }
      // Tested after the whole list, inside the transaction, so the exception undoes the deletions
      // already made.
      if (!R.empty() && AOptions.Contient(cRaiseSiErreur)) throw EEtapeRefusee(Texte(SSuppressionRefusee));
    });
  });
  return R;
}

// ---- Changes of a list on all weeks ----

TypeRefusMultiple TServicePartielCoursDirect::ModifierTousDomaines(const TCardinalDynArray& AListeCours,
                                                                   const TRefusTousDomaines& ARefus,
                                                                   const std::function<void(TypeCours&)>& AModifier,
                                                                   const TModificationFils& AModifierFils) {
  // For changes that hold on all the weeks of a course, so nothing is split and nothing compacted.
  // Each write has its own transaction and none spans the list; a caller that wants father and
  // children changed together wraps the call, as ModifierStatutExportationVelTrac does.
  TypeRefusMultiple R;
  for (Cardinal N : AListeCours) {
    TypeCours C;
    if (!TableCours()->LireArticle(N, C)) {
      AjouterCodeRefus(R, CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    if (ARefus) {
      const TypeCodeRefus Code = ARefus(C);
      if (Code != CODE_REFUS_OK) {
        AjouterCodeRefus(R, Code);
        continue;
      }
    }
    // Children are compared with the father as it was before the change. Compared with the new
    // record, a child that used to share the father's value would look different and be left
    // behind.
    const TypeCours Avant = C;
    AModifier(C);
    DoModifierCours(N, C);
    if (AModifierFils && Avant.Parente == CoursPere)
      for (Cardinal F : TableCours()->NumerosCoursFils(N)) {
        TypeCours Fils;
        if (TableCours()->LireArticle(F, Fils) && AModifierFils(Fils, Avant)) DoModifierCours(F, Fils);
      }
  }
  return R;
}

// A spread mode describes how a father's resources go to its children, so other courses may only
// be set to Aucun. As the mode is the one field changed, ModifierCoursLu does not turn it into
// Personnalise.
TypeRefusMultiple TServicePartielCoursDirect::ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours,
                                                                          TypeModeRepartition AMode) {
  return ModifierTousDomaines(
      AListeCours,
      [&](const TypeCours& C) {
        return C.Parente != CoursPere && AMode != TypeModeRepartition::Aucun ? CODE_REFUS_COURS_NON_PERE : CODE_REFUS_OK;
      },
      [&](TypeCours& C) { C.ModeRepartitionReel = AMode; });
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierStatutExportationVelTrac(const TCardinalDynArray& AListeCours,
                                                                               TypeStatusExportationVelTrac AStatutExport) {
  TypeRefusMultiple R;
  for (Cardinal N : AListeCours) {
    // Checked here because the result of the inner call is dropped; a missing course would
    // otherwise go unreported.
    if (!TableCours()->ArticleExiste(N)) {
      AjouterCodeRefus(R, CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    DansTransaction(this, [&] {
      ModifierTousDomaines({N}, {}, [&](TypeCours& C) { C.StatusExportationVelTrac = AStatutExport; },
                           [&](TypeCours& F, const TypeCours&) {
                             F.StatusExportationVelTrac = AStatutExport;
                             return true;
                           });
    });
  }
  return R;
}

// No function is given for children, so a father's change does not reach them, here and for
// ModifierImpressionSeancesProfs.
TypeRefusMultiple TServicePartielCoursDirect::ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours,
                                                                         TypeImpsMonoBloc AMode) {
  return ModifierTousDomaines(AListeCours, {}, [&](TypeCours& C) { C.ImpressionMonoBloc = AMode; });
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours,
                                                                             TypeImpSeancesProfs AMode) {
  return ModifierTousDomaines(AListeCours, {}, [&](TypeCours& C) { C.ImpressionSeancesProfs = AMode; });
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierMatiere(const TCardinalDynArray& AListeCours, Cardinal AMatiere,
                                                              TypeModaliteDElection AModaliteDElection) {
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXiDor()), AMatiere, true);
  // Subject 0 keeps each course's own subject and changes the election mode alone.
  const auto Changer = [&](TypeCours& C) {
    C.ModaliteDElection = AModaliteDElection;
    if (AMatiere) C.NumeroMatiere = AMatiere;
  };
  return ModifierTousDomaines(AListeCours, {}, Changer, [&](TypeCours& F, const TypeCours& P) {
    // A child follows only if it had both the father's subject and election mode beforehand. Under
    // a father with subject 3, a child with 3 and the same mode takes the new values; a child with
    // subject 5 keeps its own.
    if (F.NumeroMatiere != P.NumeroMatiere || F.ModaliteDElection != P.ModaliteDElection) return false;
    Changer(F);
    return true;
  });
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierFractionnabilite(const TCardinalDynArray& AListeCours,
                                                                       Boolean AFractionnable) {
  // A child named directly in the list is refused. It changes through its father, and then only if
  // its setting was the same as the father's.
  return ModifierTousDomaines(
      AListeCours, [](const TypeCours& C) { return C.Parente == CoursFils ? CODE_REFUS_COURS_FILS : CODE_REFUS_OK; },
      [&](TypeCours& C) { C.Fractionnable = AFractionnable; },
      [&](TypeCours& F, const TypeCours& P) {
        if (F.Fractionnable != P.Fractionnable) return false;
        F.Fractionnable = AFractionnable;
        return true;
      });
}

// ---- Changes of a list on some weeks ----

TypeRefusMultiple TServicePartielCoursDirect::ModifierSurDomaine(const TCardinalDynArray& AListeCours,
                                                                 const TypeDomaineHebdomadaire& ADomaine,
                                                                 const TFonctionModification& AModifier,
                                                                 const TConditionModification& ACondition) {
  // The common path for changes on some weeks: widen the weeks to whole periods, split off what
  // lies outside them, change the course and its children, then ask for compaction. Empty weeks or
  // an empty list change nothing.
  TypeRefusMultiple R;
  const TypeDomaine D = Domaine(ADomaine);
  if (AListeCours.empty() || D.EstVide()) return R;
  TCardinalDynArray Modifies;
  for (Cardinal N : AListeCours) {
    TypeCours C;
    if (!TableCours()->LireArticle(N, C)) {
      AjouterCodeRefus(R, CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    const TypeDomaine W = Elargi(D, C.NumeroCalendrier);
    // A split leaves the course itself on the weeks asked for and gives the rest to a new one: a
    // course on weeks 1 to 36 changed on 10 to 20, if these are whole periods, keeps number and
    // weeks 10 to 20. The record is read again since the split rewrote it.
    if (!(C.DomainePotentiel - W).EstVide()) {
      Cardinal Cree = 0;
      if (AjouterRefus(R, Fractionner(N, W.Semaines(), Cree))) continue;
      C = LireCours(N);
    }
    if (ACondition && !ACondition(C)) {
      AjouterCodeRefus(R, CODE_REFUS_CONDITIONS_SPECIFIQUES);
      continue;
    }
    // The answer of AModifier counts for children alone: the listed course is written in any case,
    // a child only when the function reports a change.
    AModifier(C, false);
    DoModifierCours(N, C);
    if (C.Parente == CoursPere)
      for (Cardinal F : TableCours()->NumerosCoursFils(N)) {
        TypeCours Fils;
        if (TableCours()->LireArticle(F, Fils) && AModifier(Fils, true)) DoModifierCours(F, Fils);
      }
    Modifies.push_back(N);
  }
  // A direction of 0 leaves the lock count as it is and just offers the courses for compaction,
  // since a change may have made two pieces alike again. Nothing happens while a lock is held.
  VerrouillerCompactage(0, Modifies, 0);
  return R;
}

// A change function that sets one field, a child being rewritten when its value changed.
template <class TValeur>
static auto ChangerChamp(TValeur TypeCours::*AChamp, TValeur AValeur) {
  // Captures by value, because the function returned outlives this call. The comparison comes
  // before the assignment; afterwards both sides would be equal and no child would be written.
  return [AChamp, AValeur](TypeCours& C, bool) {
    const bool Change = !(C.*AChamp == AValeur);
    C.*AChamp = AValeur;
    return Change;
  };
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierCoEnseignement(const TCardinalDynArray& AListeCours,
                                                                     const TypeDomaineHebdomadaire& ADomaine,
                                                                     Boolean AValeur) {
  return ModifierSurDomaine(
      AListeCours, ADomaine,
      [AValeur](TypeCours& C, bool) {
        C.CoEnseignement = AValeur;
        return false;
      },
      [AValeur](const TypeCours&) { return !AValeur; });
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierAvecInterClasse(const TCardinalDynArray& AListeCours,
                                                                      const TypeDomaineHebdomadaire& ADomaine,
                                                                      Boolean AValeur) {
  return ModifierSurDomaine(AListeCours, ADomaine, ChangerChamp(&TypeCours::AvecInterClasse, AValeur));
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierSite(const TCardinalDynArray& AListeCours,
                                                           const TypeDomaineHebdomadaire& ADomaine, Cardinal ASite) {
  TXi_::VerifierArticle(TableDeBase<TXiSite>(BaseXiDor()), ASite, true);
  return ModifierSurDomaine(AListeCours, ADomaine, ChangerChamp(&TypeCours::NumeroSite, ASite));
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierPonderation(const TCardinalDynArray& AListeCours,
                                                                  const TypeDomaineHebdomadaire& ADomaine,
                                                                  Cardinal APonderation) {
  // Weighting 0 is refused here, whereas site, alternation and label accept it.
  TXi_::VerifierArticle(TableDeBase<TXiPonderation>(BaseXiDor()), APonderation, false);
  return ModifierSurDomaine(AListeCours, ADomaine, ChangerChamp(&TypeCours::NumeroPonderation, APonderation));
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierAlternance(const TCardinalDynArray& AListeCours,
                                                                 const TypeDomaineHebdomadaire& ADomaine,
                                                                 Cardinal AAlternance) {
  TXi_::VerifierArticle(TableDeBase<TXiAlternance>(BaseXiDor()), AAlternance, true);
  return ModifierSurDomaine(AListeCours, ADomaine, [this, AAlternance](TypeCours& C, bool AEstFils) {
    Cardinal LNouvelle = AAlternance;
    // A child with another period than its father's does not take the father's alternation but 0,
    // which DoModifierCours replaces by the one computed for the child. Under an AB father given
    // alternation 7, an A child gets its own automatic one, an AB child gets 7.
    if (AEstFils) {
      TypeCours Pere;
      if (TableCours()->LireArticle(C.NumeroCoursPere, Pere) && C.Periode != Pere.Periode) LNouvelle = 0;
    }
    const bool Change = LNouvelle != C.NumeroAlternance;
    C.NumeroAlternance = LNouvelle;
    return Change;
  });
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierModalite(const TCardinalDynArray& AListeCours,
                                                               const TypeDomaineHebdomadaire& ADomaine,
                                                               Cardinal AModalite) {
  TXi_::VerifierArticle(TableDeBase<TXiModalite>(BaseXiDor()), AModalite, false);
  return ModifierSurDomaine(AListeCours, ADomaine, ChangerChamp(&TypeCours::NumeroModalite, AModalite));
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierLibelle(const TCardinalDynArray& AListeCours,
                                                              const TypeDomaineHebdomadaire& ADomaine,
                                                              Cardinal ALibelle) {
  TXi_::VerifierArticle(TableDeBase<TXiLibelleCours>(BaseXiDor()), ALibelle, true);
  return ModifierSurDomaine(AListeCours, ADomaine, ChangerChamp(&TypeCours::NumeroLibelle, ALibelle));
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours,
                                                                           TypeStatutExportationSTSWEB AValeur,
                                                                           const TypeDomaineHebdomadaire& ADomaine) {
  return ModifierSurDomaine(AListeCours, ADomaine, ChangerChamp(&TypeCours::StatutExportationSTSWEB, AValeur));
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierChoixSemaine(const TCardinalDynArray& AListeCours,
                                                                   TypeChoixSemaine AValeur,
                                                                   const TypeDomaineHebdomadaire& ADomaine) {
  // Returning false means that the children are not written; the choice of weeks is stored on the
  // listed course.
  return ModifierSurDomaine(AListeCours, ADomaine, [AValeur](TypeCours& C, bool) {
    C.ChoixSemaine = AValeur;
    return false;
  });
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours,
                                                                       const TypeDomaineHebdomadaire& ADomaine,
                                                                       TypeVerrou AVerrou) {
  // Every lock value except VerrouilleMemePlace leads to the unlocked placed state.
  const TypeEtatCours Cible = AVerrou == VerrouilleMemePlace ? Impose : Pose;
  return ModifierSurDomaine(AListeCours, ADomaine, [Cible](TypeCours& C, bool) {
    // An unplaced course passes without a refusal and unchanged, whereas ModifierVerrou refuses
    // it. Locking also clears the yellow lock, so that a course does not carry both.
    if (!EstPlace(C.Etat) || C.Etat == Cible) return false;
    C.Etat = Cible;
    if (Cible == Impose) C.VerrouJaune = false;
    return true;
  });
}

// ---- Locks and failure marks ----

TypeRefusMultiple TServicePartielCoursDirect::ModifierEtat(const TCardinalDynArray& AListeCours,
                                                           const TRefusTousDomaines& ARefus,
                                                           const std::function<void(TypeCours&)>& AModifier) {
  // Works in two passes: the refusals are all decided on the stored states before the first write.
  // Children of an accepted father are added without a test of their own, so father 10 with
  // children 11 and 12 gives three writes.
  TypeRefusMultiple R;
  TCardinalDynArray AModifierListe;
  for (Cardinal N : AListeCours) {
    TypeCours C;
    if (!TableCours()->LireArticle(N, C)) {
      AjouterCodeRefus(R, CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    const TypeCodeRefus Code = ARefus(C);
    if (Code != CODE_REFUS_OK) {
      AjouterCodeRefus(R, Code);
      continue;
    }
    AModifierListe.push_back(N);
    if (C.Parente == CoursPere) Ajouter(AModifierListe, TableCours()->NumerosCoursFils(N));
  }
  for (Cardinal N : AModifierListe) {
    TypeCours C;
    // Children were added by number and not read until now, so one that cannot be read is passed
    // over.
    if (!TableCours()->LireArticle(N, C)) continue;
    AModifier(C);
    DoModifierCours(N, C);
  }
  return R;
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou) {
  return ModifierEtat(
      AListeCours, [](const TypeCours& C) { return EstPlace(C.Etat) ? CODE_REFUS_OK : CODE_REFUS_COURS_NON_PLACE; },
      [AVerrou](TypeCours& C) {
        if (AVerrou == VerrouilleMemePlace) {
          C.Etat = Impose;
          C.VerrouJaune = false;
        } else {
          C.Etat = Pose;
        }
      });
}

TypeRefusMultiple TServicePartielCoursDirect::SetVerrouJaune(const TCardinalDynArray& AListeCours, Boolean AVal) {
  // The yellow lock is for a placed course that is not locked already; setting Impose clears it,
  // so the two are kept apart from both sides.
  return ModifierEtat(
      AListeCours,
      [](const TypeCours& C) {
        if (!EstPlace(C.Etat)) return CODE_REFUS_COURS_NON_PLACE;
        return C.Etat == Impose ? CODE_REFUS_COURS_VERROUILLE : CODE_REFUS_OK;
      },
      [AVal](TypeCours& C) { C.VerrouJaune = AVal; });
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierRaisonEchec(const TCardinalDynArray& AListeCours,
                                                                  TypeRaisonEchec ARaison) {
  if (AListeCours.empty()) return {};
  return ModifierEtat(
      AListeCours, [](const TypeCours& C) { return EstPlace(C.Etat) ? CODE_REFUS_COURS_PLACE : CODE_REFUS_OK; },
      [ARaison](TypeCours& C) {
        // State and reason move together: PasEnEchec sends the course back to APoser with an
        // undetermined reason, any other reason puts it in EnEchec. Placed courses are refused
        // beforehand, so this cannot take a course's place away.
        if (ARaison == PasEnEchec) {
          C.Etat = APoser;
          C.RaisonEchec = Indetermine;
        } else {
          C.Etat = EnEchec;
          C.RaisonEchec = ARaison;
        }
      });
}

// ---- Calendars ----

TypeRefusMultiple TServicePartielCoursDirect::ModifierCalendrier(const TCardinalDynArray& AListeCours,
                                                                 Cardinal ACalendrier) {
  if (AListeCours.empty()) return {};
  TXi_::VerifierArticle(TableDeBase<TXiCalendrier>(BaseXiDor()), ACalendrier, true);
  // The calendar belongs to the whole family: a child is refused when listed, but receives its
  // father's new calendar, since ModifierEtat adds the children.
  return ModifierEtat(
      AListeCours, [](const TypeCours& C) { return C.Parente == CoursFils ? CODE_REFUS_COURS_FILS : CODE_REFUS_OK; },
      [ACalendrier](TypeCours& C) { C.NumeroCalendrier = ACalendrier; });
}

TypeRefusMultiple TServicePartielCoursDirect::RemplacerCalendrier(Cardinal ACalendrierInitial,
                                                                  Cardinal ACalendrierRemplacant) {
  // The all-ones number selects every course of the table instead of those of one calendar.
  const TCardinalDynArray Cours = ACalendrierInitial == 0xFFFFFFFFu
                                      ? NumerosArticlesTels(*TableCours(), [](const TypeCours&) { return true; })
                                      : TableCours()->NumerosCoursDeCalendrier(ACalendrierInitial);
  return ModifierCalendrier(Cours, ACalendrierRemplacant);
}

// ---- Children turned into simple courses ----

TypeRefusMultiple TServicePartielCoursDirect::CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                                                 TCardinalDynArray& ACoursSimplesFinaux) {
  // Each father is handled in its own transaction: its children leave it, then it is deleted. The
  // output list is emptied first, so it holds only this call's courses.
  TypeRefusMultiple R;
  ACoursSimplesFinaux.clear();
  const auto* Gep = BaseXiDor()->Requetes<TRequetesServiceGEP>();
  AvecCompactageVerrouille([&] {
    for (Cardinal N : AListeCoursPeres) {
      TypeCours P;
      if (!TableCours()->LireArticle(N, P)) {
        AjouterCodeRefus(R, CODE_REFUS_COURS_INEXISTANT);
        continue;
      }
      if (P.Parente != CoursPere) {
        AjouterCodeRefus(R, CODE_REFUS_COURS_NON_PERE);
        continue;
      }
      try {
        DansTransaction(this, [&] {
          for (Cardinal F : TableCours()->NumerosCoursFils(N)) {
            TypeCours C = LireCours(F);
            // Computed while the record still says it is a child: its stored place is an offset
            // within the father, which means nothing once the father is gone.
            C.Place = TableCours()->PlaceReelle(C);
            C.Parente = CoursSimple;
            // ModifierCoursLu recognises the step from child to simple, deletes the parentage row
            // and writes the course's own number here in place of 0.
            C.NumeroCoursPere = 0;
            DoModifierCours(F, C);
            ACoursSimplesFinaux.push_back(F);
            const TCardinalDynArray Profs = TableLiens()->NumerosRelationsDeCoursEtGenre(F, Professeur);
            // The group name is reviewed only when there is a single teacher. A link named G1
            // keeps its name if the GEP name for the course is G1 too, and is cleared if that is
            // G2 or empty; a link without a name is not rewritten.
            if (Profs.size() != 1) continue;
            TypeRelationCoursRessource L = TableLiens()->Relation(Profs.front());
            const String Nom = Gep ? Gep->NomGroupeGEPDeCours(F) : String();
            if ((Nom.empty() || Nom != L.NomGroupe) && !L.NomGroupe.empty()) {
              L.NomGroupe.clear();
              DoModifierRelationCoursRessource(Profs.front(), L);
            }
          }
          // Comes after the loop, when the father has no children left that its deletion could
          // take along. A refusal throws, and the children go back under it.
          SupprimerParApi(N, Texte(SPereRefuseSuppression));
        });
      } catch (...) {
        AjouterCodeRefus(R, CODE_REFUS_TRANSACTION);
        throw;
      }
    }
  });
  return R;
}

// ---- Duplication and splitting ----

TCardinalDynArray TServicePartielCoursDirect::Dupliquer(const TCardinalDynArray& AListeCoursModeles,
                                                        Cardinal ACoursPereDuplicata,
                                                        const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                                        Cardinal ADuree, TypeModeDuplicationCours AMode) {
  // The result follows the list of models, one entry each, 0 where no copy was made. The split
  // modes keep place, state and compaction group on part of the model's weeks; the others make a
  // new course to be placed.
  const TypeDomaine DD = Domaine(ADomainePotentielDuplicata);
  if (DD.EstVide()) throw EArgumentInvalide(Texte(SDuplicationDomaineVide));
  TCardinalDynArray R;
  const bool Fractionnement = AMode == dupFractionnement || AMode == dupFractionnementAvecDepose;
  AvecCompactageVerrouille([&] {
    for (Cardinal M : AListeCoursModeles) {
      // Pushed before any test, so each way of skipping a model leaves its 0 in the right
      // position.
      R.push_back(0);
      TypeCours Modele;
      if (!TableCours()->LireArticle(M, Modele) || Modele.StatutCours != EnseignementNormal) continue;
      // A child needs a father for its copy. When none is given, one mode alone accepts it, and
      // puts the copy under the model's own father.
      if (Modele.Parente == CoursFils && ACoursPereDuplicata == 0) {
        if (AMode != dupCreerSurModeleAccepterFils) continue;
        ACoursPereDuplicata = Modele.NumeroCoursPere;
      }
      TypeDomaine RD;
      if (Fractionnement) {
        // A split may only take weeks the model has; one week outside them and the model is
        // skipped.
        if (!(DD - Modele.DomainePotentiel).EstVide()) continue;
        RD = Elargi(DD, Modele.NumeroCalendrier);
      } else {
        // The duplicate exists on the given weeks of the year.
        RD = DD * Annee().GetDomaineAnnee();
      }
      if (RD.EstVide()) continue;
      try {
        DansTransaction(this, [&] {
          TypeCours D = Modele;
          if (Fractionnement) {
            D.DomaineCours = Modele.DomaineCours * RD;
            D.DomainePotentiel = RD;
          } else {
            D.EstExtrait = true;
            // A child's place is an offset in its father and stays valid in a copy; any other
            // course goes back to the value of an unplaced one.
            if (Modele.Parente != CoursFils) D.Place = PlacesDeLaSemaine();
            D.Etat = APoser;
            D.VerrouJaune = false;
            D.DomaineCours = DomaineVide;
            D.DomainePotentiel = RD;
            if (D.Periode != SemaineAB && Modele.Parente != CoursFils) D.Periode = SemaineQ;
            if (ADuree) D.Duree = ADuree;
            D.RaisonEchec = Indetermine;
            // With 0 the copy starts its own compaction group. A split copy does not come here and
            // keeps its model's group, which is what allows the two to be merged again later.
            if (AMode != dupCreerSurModeleAccepterFils) D.IdentifiantCours = 0;
          }
          // A placed course must have weeks on which it is placed. For a model placed on weeks 1
          // to 10, a split on 11 to 20 gives a copy with none, and the model's entry stays 0. In
          // the mode with removal the check is lifted, because the caller unplaces the copy next.
          if (AMode != dupFractionnementAvecDepose && EstPlace(D.Etat) && D.DomaineCours.EstVide())
            throw EEtapeRefusee(Texte(SDuplicataPlaceVide));
          if (AMode == dupDupliquerEnSimple) D.Parente = CoursSimple;
          D.NumeroCoursPere = ACoursPereDuplicata;
          const Cardinal N = DoCreerCours(D, false);
          // The model's links on the duplicate's weeks; a link left without weeks is not copied.
          for (Cardinal L : TableLiens()->NumerosRelationsDeCours(M)) {
            TypeRelationCoursRessource Lien = TableLiens()->Relation(L);
            if (AMode == dupCreerSurModeleSansLesSalles && Lien.GenreRessource == Salle) continue;
            Lien.NumeroCours = N;
            // A resource present on weeks 5 to 15 is copied on 11 to 15 when the duplicate covers
            // 11 to 20.
            Lien.DomaineRelation = Lien.DomaineRelation * RD;
            if (Lien.DomaineRelation.EstVide()) continue;
            DoCreerRelationCoursRessource(Lien);
          }
          if (Modele.Parente == CoursPere && AMode != dupDupliquerEnSimple) {
            // Children are copied by the same method under the new father, on its weeks, and
            // duration 0 lets each keep its own. A 0 in the answer means a child was not copied;
            // the exception then undoes the new father with the children already made.
            const TCardinalDynArray Fils = Dupliquer(TableCours()->NumerosCoursFils(M), N, RD.Semaines(), 0, AMode);
            if (std::find(Fils.begin(), Fils.end(), 0u) != Fils.end()) throw EEtapeRefusee(Texte(SDuplicataFilsRefuse));
          }
          R.back() = N;
        });
      } catch (const EExceptionSerialisable&) {
        R.back() = 0;
      }
    }
  });
  return R;
}

// Makes one course per child, the original included: with three children, two copies are added.
// Each copy is made from the previous one, so the pupils move one child further every time. Weeks
// the course does not have give an empty result.
TCardinalDynArray TServicePartielCoursDirect::DupliquerPermuter(Cardinal ACours, const TypeDomaineHebdomadaire& ADomaine) {
  const TypeCours C = LireCours(ACours);
  const TypeDomaine D = C.DomainePotentiel * Domaine(ADomaine);
  TCardinalDynArray R;
  if (D.EstVide()) return R;
  R.push_back(ACours);
  AvecCompactageVerrouille([&] {
    const size_t NombreFils = TableCours()->NumerosCoursFils(ACours).size();
    for (size_t I = 1; I < NombreFils; ++I) {
      const Cardinal V = GetServiceCours(ListeProxies())->Dupliquer(R.back(), D, 0, false);
      R.push_back(V);
      // The copy's children that have a teacher, ascending; a child without teacher keeps its
      // students.
      TCardinalDynArray Suite;
      for (Cardinal F : TableCours()->NumerosCoursFils(V))
        if (!TableLiens()->NumerosRelationsDeCoursEtGenre(F, Professeur).empty()) Suite.push_back(F);
      std::sort(Suite.begin(), Suite.end());
      if (Suite.size() < 2) continue;
      // Gathered first, then moved: each child's students go to the next one, the last's to the
      // first.
      std::vector<std::pair<Cardinal, Cardinal>> Deplacements;
      // With children 21, 22 and 23 holding groups a, b and c, the copy ends with c, a and b. The
      // modulo sends the last one's pupils to the first. Groups, classes and class parts move;
      // teachers and rooms stay where they are.
      for (size_t J = 0; J < Suite.size(); ++J) {
        const Cardinal Suivant = Suite[(J + 1) % Suite.size()];
        for (Cardinal L : TableLiens()->NumerosRelationsDeCoursSurDomaine(Suite[J], Domaine(ADomaine))) {
          const TypeGenreRessource G = TableLiens()->Relation(L).GenreRessource;
          if (G == Groupe || G == TypeGenreRessource::Classe || G == PartieDivision) Deplacements.emplace_back(L, Suivant);
        }
      }
      for (const auto& [L, Suivant] : Deplacements) {
        TypeRelationCoursRessource Lien = TableLiens()->Relation(L);
        Lien.NumeroCours = Suivant;
        DoModifierRelationCoursRessource(L, Lien);
      }
    }
  });
  return R;
}

// Leaves the course on the weeks given and puts its other weeks on a new course, whose number is
// returned. An empty refusal with number 0 means that there was nothing to split.
TypeRefus TServicePartielCoursDirect::Fractionner(Cardinal ACours, const TypeDomaineHebdomadaire& ADomaine,
                                                  Cardinal& ANumeroCree) {
  TypeRefus Refus;
  ANumeroCree = 0;
  TypeCours C;
  if (!TableCours()->LireArticle(ACours, C)) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  const TypeDomaine W = Domaine(ADomaine);
  // The weeks must be whole periods of the course's calendar. Anything else is treated as a wrong
  // argument, with an exception, not as a refusal.
  if (Elargi(W, C.NumeroCalendrier) != W) throw EArgumentInvalide(Texte(SFractionnementIncomplet));
  // A refusal answered leaves nothing of the split behind.
  Cardinal Cree = 0;
  const bool Fait = DansTransactionSi(this, [&] {
    // A child is not split alone: the work moves to its father, whose copy brings copies of the
    // children.
    if (C.Parente == CoursFils) {
      ACours = C.NumeroCoursPere;
      C = LireCours(ACours);
    }
    const TypeDomaine Fermees = Domaines().DomaineSemainesFermees();
    // Nothing is done for a course that is not normal teaching, that has no week among those
    // given, or whose remaining weeks are all closed ones.
    if (C.StatutCours == EnseignementNormal && EstDomaineCommun(C.DomainePotentiel, W) &&
        !(C.DomainePotentiel - W - Fermees).EstVide()) {
      AvecCompactageVerrouille([&] {
        // Both are about the weeks on which the course is placed. Placed on 1 to 10, a split
        // keeping 1 to 20 makes the second true: the new course will have no placed week and must
        // be unplaced. A split keeping 11 to 20 makes the first true: the course itself ends up
        // with none. For a father, one child in that position is enough.
        bool RienPlaceDansW = false, ToutPlaceDansW = false;
        if (EstPlace(C.Etat)) {
          RienPlaceDansW = !EstDomaineCommun(C.DomaineCours, W);
          ToutPlaceDansW = (C.DomaineCours - W).EstVide();
          if (C.Parente == CoursPere && !(RienPlaceDansW && ToutPlaceDansW))
            for (Cardinal F : TableCours()->NumerosCoursFils(ACours)) {
              const TypeDomaine DF = TableCours()->GetDomaineCours(F);
              RienPlaceDansW = RienPlaceDansW || !EstDomaineCommun(DF, W);
              ToutPlaceDansW = ToutPlaceDansW || (DF - W).EstVide();
            }
        }
        // The weeks for the new course are limited to the school year; weeks outside the year do
        // not go to it.
        const TypeDomaine X = (C.DomainePotentiel - W) * Annee().GetDomaineAnnee();
        const TCardinalDynArray Crees =
            GetServiceCoursDirect(ListeProxies())
                ->Dupliquer({ACours}, 0, X.Semaines(), 0, ToutPlaceDansW ? dupFractionnementAvecDepose : dupFractionnement);
        if (Crees.empty() || Crees.front() == 0) {
          Refus = TypeRefus{CODE_REFUS_FRACTIONNEMENT};
          return;
        }
        Cree = Crees.front();
        // The copy still carries the placed state of its model but has no placed week, so it is
        // unplaced at once, its lock notwithstanding.
        if (ToutPlaceDansW)
          Refus = GetServiceCours(ListeProxies())
                      ->Deposer(Cree, DomaineAnneeComplete, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        if (!Refus.EstVide()) return;
        // The weeks handed to the copy are taken from the original, so that the two do not
        // overlap. Weeks outside the school year are removed at the same time.
        const TypeDomaine Enleves = (DomaineAnneeComplete - Annee().GetDomaineAnnee()) + X;
        Refus = RefusMultipleEnRefus(GetServicePlacementCours(ListeProxies())
                                         ->ModifierDomainePotentiel({ACours}, {}, Enleves.Semaines(), 0, 1, true));
        if (!Refus.EstVide() && RienPlaceDansW) {
          Refus = GetServiceCours(ListeProxies())
                      ->Deposer(ACours, C.DomainePotentiel, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        }
      });
    }
    return Refus.EstVide();
  });
  // The number is given out only when the transaction was kept; after a refusal it would name a
  // course that has been undone.
  if (Fait) ANumeroCree = Cree;
  return Refus;
}

void TServicePartielCoursDirect::FractionnerCoursDuTableau(const TCardinalDynArray& ATableauCours,
                                                           Cardinal ANumeroPeriodeFraction) {
  if (ATableauCours.empty()) return;
  TypeDomaine DP;
  TypePeriodeCalendrier P;
  if (TableDeBase<TXiPeriodeCalendrier>(BaseXiDor())->LireArticle(ANumeroPeriodeFraction, P)) DP = P.DomainePeriode;
  for (Cardinal N : ATableauCours) {
    TypeCours C;
    if (!TableCours()->LireArticle(N, C)) continue;
    const TypeDomaine W = DP - Elargi(DP, C.NumeroCalendrier);
    Cardinal Cree = 0;
    Fractionner(N, W.Semaines(), Cree);
  }
}

// ---- Compaction ----

void TServicePartielCoursDirect::VerrouillerCompactage(Integer ASens, const TCardinalDynArray& ACours, Cardinal) {
  // A direction of 1 locks, -1 unlocks and 0 only asks for compaction. The count does not go below
  // 0, so one release too many does not upset the next lock. Courses passed while the count is
  // above 0 are not remembered: the caller has to offer them again later.
  Integer& Compte = CompteVerrou();
  Compte = std::max<Integer>(Compte + ASens, 0);
  if (Compte != 0) return;
  // The courses to compact, ascending, each once.
  TCardinalDynArray ACompacter;
  // A first number of 0 stands for the whole table.
  if (!ACours.empty() && ACours.front() == 0) {
    // Every normal simple or father course that shares its compaction group with a course after
    // it: the courses by group, then by number, read in place in one walk of the table.
    std::vector<std::pair<Cardinal, Cardinal>> LParGroupe;
    TypeParcoursXi LParcours;
    TableCours()->InitialiserParcours(LParcours);
    while (TableCours()->Suivant(LParcours)) {
      const TypeCours& C = TXiCours::ArticleParcours(LParcours)->FContenu;
      if (C.StatutCours == EnseignementNormal && C.Parente != CoursFils)
        LParGroupe.emplace_back(C.IdentifiantCours, LParcours.FNumero);
    }
    // Sorting brings the members of a group together. From (5, 10), (5, 12) and (7, 11), course 10
    // is kept because 12 follows it in group 5; 12 would be merged into 10, and 11 is alone in its
    // group.
    std::sort(LParGroupe.begin(), LParGroupe.end());
    for (size_t I = 0; I + 1 < LParGroupe.size(); ++I)
      if (LParGroupe[I + 1].first == LParGroupe[I].first) ACompacter.push_back(LParGroupe[I].second);
  } else {
    // Compaction works on whole families, so a child is replaced by its father. Several children
    // of one father then give the same number, which the sort and unique below reduce to one.
    for (Cardinal N : ACours) {
      TypeCours C;
      if (TableCours()->LireArticle(N, C)) ACompacter.push_back(C.Parente == CoursFils ? C.NumeroCoursPere : N);
    }
  }
  std::sort(ACompacter.begin(), ACompacter.end());
  ACompacter.erase(std::unique(ACompacter.begin(), ACompacter.end()), ACompacter.end());
  if (ACompacter.empty()) return;
  // Locked while merging, because the changes and deletions made by the merge come back to this
  // method and would start compactions inside this one.
  ++CompteVerrou();
  try {
    // Checked again at each turn: merging an earlier course of the list may have deleted this one.
    for (Cardinal N : ACompacter)
      if (TableCours()->ArticleExiste(N)) CompacterCours(N);
  } catch (...) {
    --CompteVerrou();
    throw;
  }
  --CompteVerrou();
}

bool TServicePartielCoursDirect::LiensConcordants(const TLiensEtCorrespondants& ALiens) const {
  const auto* Alternances = TableDeBase<TXiAlternance>(BaseXiDor());
  const auto* Matieres = TableDeBase<TXiMatiere>(BaseXiDor());
  const Cardinal AlternanceDefaut = Alternances->GetNumeroParOrigine(OCA_Vide);
  // A link is precise when it says more than the mere presence of the resource: an alternation
  // other than the default, a weighting, a subject other than the empty one, or a group name.
  const auto Precise = [&](const TypeRelationCoursRessource& L) {
    return (L.NumeroAlternance != 0 && L.NumeroAlternance != AlternanceDefaut) || L.NumeroPonderation != 0 ||
           (L.NumeroMatiere != 0 && L.NumeroMatiere != Matieres->NumeroMatiereVide()) || !L.NomGroupe.empty();
  };
  for (const auto& [L, LR] : ALiens) {
    const TypeRelationCoursRessource& LC = TableLiens()->Relation(L);
    // A link without counterpart can be added to the other course by the merge, but only if it
    // carries no precision; with one, the courses are held to differ.
    if (LR == 0) {
      if (Precise(LC)) return false;
      continue;
    }
    const TypeRelationCoursRessource& LRec = TableLiens()->Relation(LR);
    // Two links without precision agree even if their numbers differ, as when one has alternation
    // 0 and the other the default. As soon as one is precise, all four fields must be equal.
    if (!Precise(LC) && !Precise(LRec)) continue;
    if (LC.NumeroAlternance != LRec.NumeroAlternance || LC.NumeroPonderation != LRec.NumeroPonderation ||
        LC.NumeroMatiere != LRec.NumeroMatiere || LC.NomGroupe != LRec.NomGroupe)
      return false;
  }
  return true;
}

namespace {

// Two courses can become one when they agree on these fields and share no week, neither potential
// nor placed. EnEchec and APoser count as the same state, since Fusionner settles it. Both
// alternations must be automatic because the merge computes a new one, which would lose a number
// chosen by hand.
bool CoursIdentiques(const TypeCours& R, const TypeCours& C) {
  const auto NonPlace = [](TypeEtatCours E) { return E == EnEchec || E == APoser; };
  return C.Parente == R.Parente && (R.Parente != CoursPere || C.CoursFilsVolatiles == R.CoursFilsVolatiles) &&
         C.NumeroMatiere == R.NumeroMatiere && C.NumeroSite == R.NumeroSite &&
         C.NumeroPonderation == R.NumeroPonderation && C.NumeroModalite == R.NumeroModalite &&
         C.CoEnseignement == R.CoEnseignement && C.ModaliteDElection == R.ModaliteDElection &&
         C.AvecInterClasse == R.AvecInterClasse && C.InfosCours == R.InfosCours && C.NumeroLibelle == R.NumeroLibelle &&
         (C.Etat == R.Etat || (NonPlace(C.Etat) && NonPlace(R.Etat))) && C.Place == R.Place && C.Duree == R.Duree &&
         C.Periode == R.Periode && C.ChoixSemaine == R.ChoixSemaine && !EstDomaineCommun(C.DomaineCours, R.DomaineCours) &&
         !EstDomaineCommun(C.DomainePotentiel, R.DomainePotentiel) && C.AlternanceAutomatique &&
         R.AlternanceAutomatique && C.StatutExportationSTSWEB == R.StatutExportationSTSWEB;
}

}  // namespace

Cardinal TServicePartielCoursDirect::CoursIdentique(Cardinal ARacine, TLiensEtCorrespondants& ALiens) const {
  // Candidates come from the root's compaction group alone. The first that matches is returned
  // with its link pairs in ALiens, ready for Fusionner; when none does, the answer is 0 and ALiens
  // is emptied of the last candidate's pairs.
  const TypeCours R = LireCours(ARacine);
  for (Cardinal C : TableCours()->NumerosCoursDIdentifiant(R.IdentifiantCours)) {
    if (C == ARacine) continue;
    TypeCours LC;
    if (!TableCours()->LireArticle(C, LC) || !CoursIdentiques(R, LC)) continue;
    ALiens = TableLiens()->RelationsEtCorrespondantes(ARacine, C);
    if (!LiensConcordants(ALiens)) continue;
    bool FilsTrouves = true;
    // Each child of the root needs a counterpart under the candidate. It is sought through the
    // child's own group, which split copies share, and must have the candidate as father; one
    // child without a match rules the candidate out.
    if (R.Parente == CoursPere)
      for (Cardinal F : TableCours()->NumerosCoursFils(ARacine)) {
        const TypeCours LF = LireCours(F);
        bool Trouve = false;
        for (Cardinal G : TableCours()->NumerosCoursDIdentifiant(LF.IdentifiantCours)) {
          TypeCours LG;
          if (G != F && TableCours()->LireArticle(G, LG) && LG.NumeroCoursPere == C && LG.Parente == CoursFils &&
              CoursIdentiques(LF, LG) && LiensConcordants(TableLiens()->RelationsEtCorrespondantes(F, G))) {
            Trouve = true;
            break;
          }
        }
        if (!Trouve) {
          FilsTrouves = false;
          break;
        }
      }
    if (FilsTrouves) return C;
  }
  ALiens.clear();
  return 0;
}

void TServicePartielCoursDirect::Fusionner(Cardinal ACours, Cardinal AAutre, const TLiensEtCorrespondants& ALiens) {
  const TypeDomaine Annee_ = Annee().GetDomaineAnnee();
  const auto Union = [&](TypeDomaine A, TypeDomaine B) {
    // Weeks that together cover the school year become the full set: in a year of weeks 1 to 36,
    // joining 1 to 20 and 21 to 36 gives DomaineAnneeComplete. The test for an empty year is
    // needed, because any union covers an empty set.
    const TypeDomaine U = A + B;
    return !Annee_.EstVide() && (Annee_ - U).EstVide() ? DomaineAnneeComplete : U;
  };
  {
    // The course is written below with a new date: its links' changes do not stamp it first.
    const TCoursReecrit LAvant = std::exchange(FCoursReecrit, {ACours, false});
    const TAuFinal LFin([&] { FCoursReecrit = LAvant; });
    // The counterparts found before any change give the same: a link's weeks do not move it in
    // the index, and a link is taken only past the last of ACours's on its resource, where the
    // later links of AAutre on it (their ranks follow in order) find none either.
    for (const auto& [L, LR] : ALiens) {
      TypeRelationCoursRessource LC = TableLiens()->Relation(L);
      // L is a link of the course to be absorbed, LR its counterpart here. A counterpart has its
      // weeks extended; otherwise a copy of the link is created on this course, and the original
      // stays on AAutre until that course is deleted.
      if (LR) {
        TypeRelationCoursRessource Lien = TableLiens()->Relation(LR);
        Lien.DomaineRelation = Union(Lien.DomaineRelation, LC.DomaineRelation);
        DoModifierRelationCoursRessource(LR, Lien);
      } else {
        LC.NumeroCours = ACours;
        DoCreerRelationCoursRessource(LC);
      }
    }
  }
  // Read after the links were written, because those writes may have altered the stored record.
  TypeCours R = LireCours(ACours);
  const TypeCours C = LireCours(AAutre);
  R.DomainePotentiel = Union(R.DomainePotentiel, C.DomainePotentiel);
  R.DomaineCours = R.DomaineCours + C.DomaineCours;
  // A course still to be placed takes the other's state. If the result is a failure without a
  // known reason, the other's reason is used, so the more informative record prevails.
  if (R.Etat == APoser) R.Etat = C.Etat;
  if (R.Etat == EnEchec && R.RaisonEchec == Indetermine) R.RaisonEchec = C.RaisonEchec;
  if (C.EstExtrait) R.EstExtrait = true;
  // Comes after the weeks and the state have been joined, as the alternation is computed from the
  // record as it will be stored.
  R.NumeroAlternance = AlternanceAutomatique(R);
  R.AlternanceAutomatique = true;
  if (R.ModeRepartitionReel == TypeModeRepartition::Personnalise) R.ModeRepartitionReel = C.ModeRepartitionReel;
  if (C.ModeRepartition == TypeModeRepartition::Personnalise) R.ModeRepartition = C.ModeRepartition;
  // The automatic alternation just fixed is the one the change would fix again: nothing it reads
  // (the weeks, week kind, state, week choice and calendar of the record, the alternations and
  // their calendars) changes before, and the number and flag it would set are those set here.
  // Only the product's own service skips it; a derived one's change is called as it is.
  if (EstServiceDuProduit())
    ModifierCoursAlternanceFixee(ACours, R);
  else
    DoModifierCours(ACours, R);
}

void TServicePartielCoursDirect::CompacterCours(Cardinal ACours) {
  const Cardinal Racine = TableCours()->NumeroCoursPereDe(ACours);
  const Cardinal R = Racine ? Racine : ACours;
  // The links' counterparts that the identity check found give the merge's: nothing changes in
  // between.
  TLiensEtCorrespondants Liens;
  // Each merge widens the root's weeks, so the search starts again from the new record until no
  // identical course is left. A split into three pieces takes two turns.
  for (Cardinal C = CoursIdentique(R, Liens); C != 0; C = CoursIdentique(R, Liens)) {
    Fusionner(R, C, Liens);
    // Children are merged while C still exists, since their counterparts are recognised by C being
    // their father. They have to be done before C is deleted.
    if (TableCours()->EstCoursPere(R))
      for (Cardinal F : TableCours()->NumerosCoursFils(R)) {
        const TypeCours LF = LireCours(F);
        for (Cardinal G : TableCours()->NumerosCoursDIdentifiant(LF.IdentifiantCours)) {
          if (G != F && TableCours()->Lire(G).NumeroCoursPere == C) {
            Fusionner(F, G, TableLiens()->RelationsEtCorrespondantes(F, G));
            break;
          }
        }
      }
    SupprimerParApi(C);
    if (TableCours()->ArticleExiste(C)) break;  // refused: nothing more to merge with it
  }
}

// Takes a whole family out of its compaction group, so that later calls do not merge it with its
// former pieces. Named by a child, the family is reached through the father.
void TServicePartielCoursDirect::DesactiverRecompactageCoursNumero(Cardinal ANumeroCours) {
  TypeCours C;
  if (!TableCours()->LireArticle(ANumeroCours, C)) return;
  if (C.Parente == CoursFils) {
    ANumeroCours = C.NumeroCoursPere;
    C = LireCours(ANumeroCours);
  }
  // A group of one has nothing it could be merged with, so its identifiers are left as they are.
  if (TableCours()->NumerosCoursDIdentifiant(C.IdentifiantCours).size() <= 1) return;
  TCardinalDynArray Cours{ANumeroCours};
  Ajouter(Cours, TableCours()->NumerosCoursFils(ANumeroCours));
  for (Cardinal N : Cours) {
    TypeCours L = LireCours(N);
    // ModifierCoursLu replaces 0 by a new identifier, one for the father and one for each child,
    // whose groups are separate too.
    L.IdentifiantCours = 0;
    DoModifierCours(N, L);
  }
}

// ---- TServiceCoursDirect ----

TServiceCoursDirect::TServiceCoursDirect(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                         TBaseXiDor* ABaseXiDor)
    : TServicePartielCoursDirect(AListeProxies, ANetBase, ABaseXiDor) {
  const Integer Masque = cMasqueClientsProduit;
  // The interface is registered first, so that the proxy asked for just below can be found. The
  // lower-level interface is handled before the full one.
  Recenser<IServiceCours_DirectBasNiveau>(Masque);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCours_DirectBasNiveau, AListeProxies, ABaseXiDor);
  // Which results are article numbers can be declared only on a generic proxy; with any other
  // kind, or none, the cast gives null and the step is skipped.
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
          AListeProxies->GetProxy(IServiceCours_DirectBasNiveau::IID).get())) {
    DeclarerParametreNumeroArticle(Proxy, u"DoCreerCours", u"Result", TableCours());
    DeclarerParametreNumeroArticle(Proxy, u"DoCreerRelationCoursRessource", u"Result", TableLiens());
  }
  Recenser<IServiceCoursDirect>(Masque);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCoursDirect, AListeProxies, ABaseXiDor);
  if (auto* Proxy =
          dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceCoursDirect::IID).get())) {
    // Methods that return or take lists are declared with the suffix Elements, since each entry is
    // a course number; single results and arguments are declared by their plain name.
    for (const char16_t* M : {u"CreerCoursSimples", u"Dupliquer", u"CreerCoursImportCoenseignement",
                              u"CreerCoursImportNonCoenseignement", u"DupliquerPermuter"})
      DeclarerParametreNumeroArticle(Proxy, M, u"Result.Elements", TableCours());
    for (const char16_t* M : {u"CreerFils", u"DupliquerFils"})
      DeclarerParametreNumeroArticle(Proxy, M, u"Result", TableCours());
    for (const char16_t* M : {u"AncrerSeancesPere", u"DupliquerPermuter", u"Fractionner"})
      DeclarerParametreNumeroArticle(Proxy, M, u"ACours", TableCours());
    DeclarerParametreNumeroArticle(Proxy, u"VerrouillerCompactage", u"ACours.Elements", TableCours());
    // The resources given to CreerCoursSimples have no fixed table: the kind in AGenreRessources
    // selects it from this list. Without a registered list an empty one is declared.
    const std::vector<TXiClientServeur_*>* Tables = ABaseXiDor->AssocGenre().Tables(InfoType<TypeGenreRessource>());
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"CreerCoursSimples", u"ANumerosRessources.Elements",
                                          Tables ? *Tables : std::vector<TXiClientServeur_*>{}, u"AGenreRessources");
  }
}

Cardinal TServiceCoursDirect::DupliquerFils(Cardinal) { LeverMethodeNonImplementeeVeltrac(); }
TypeRefusMultiple TServiceCoursDirect::AncrerSeancesPere(Cardinal, Boolean) { LeverMethodeNonImplementeeVeltrac(); }
void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(Cardinal, const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&) {
  LeverMethodeNonImplementeeVeltrac();
}
TypeRefusMultiple TServiceCoursDirect::CoursPeresEnSimples(const TCardinalDynArray&, Boolean) {
  LeverMethodeNonImplementeeVeltrac();
}

QV_SERVICE_LOCAL(TServiceCoursDirect)

}  // namespace qv
