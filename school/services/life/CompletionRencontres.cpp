// The completion of a session's meetings: for each student of a class of the session, the
// teachers who teach him over the session's weeks and their subjects, the guardians to invite,
// then each teacher's meetings created, given their subjects, moved to the student's class or
// trimmed so that their number and subjects follow the session's choice. Separate guardians get
// a meeting each, the two meetings of one subject paired. Every change goes through the meeting
// service and, through their getters, the relation and availability services, so that each
// passes the checks a client's call passes. Also the five operations of IServiceRencontre that
// drive the completion or undo it: a student, a class, a whole session, and the separation and
// reunion of a student's two legal guardians.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/I_CalculateurRencontres.h"
#include "school/services/life/I_ServiceDisponibiliteRencontre.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/services/life/ServiceRencontre.h"
#include "school/tables/assessment/Requetes_EquipePedagogique.h"
#include "school/tables/life/Requetes_Rencontres.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/Type_MatiereDuree.h"

namespace qv {

namespace {

using TNumerosTries = std::set<Cardinal>;
using TNumerosListe = std::vector<Cardinal>;

// Works on its own copy, so the caller's collection keeps its order. Duplicates are not removed.
template <class T>
TNumerosListe NumerosCroissants(T AValeurs) {
  TNumerosListe L(AValeurs.begin(), AValeurs.end());
  std::sort(L.begin(), L.end());
  return L;
}

// One call's completion for one session and one choice of guardians: built, run on a class or a
// student, freed. Nothing of it outlives the call but the changed tables.
class TInternesServiceRencontre {
 public:
  TInternesServiceRencontre(TServiceRencontre* AService, Cardinal ASession, Cardinal AChoixResponsable);

  // The two static functions are the only ways in: each builds the object, sets the class that the
  // rest relies on, and then treats students one at a time.
  static void CompleterRencontresDeClassePourSession(TServiceRencontre* AService, Cardinal ASession, Cardinal AClasse);
  static void CompleterRencontresDeElevePourSession(TServiceRencontre* AService, Cardinal ASession, Cardinal AEleve,
                                                    Cardinal AChoixResponsable);

 private:
  // Students for whom this is false are left out of the completion: without legal guardians there
  // is nobody to invite.
  bool AResponsablesLegaux(Cardinal AEleve) const { return !FLiensEleves->GetResponsablesDEleveParGenre(AEleve, 3).empty(); }
  void TraiterEleve(Cardinal AEleve);
  void MettreAJourSeparation();
  void ChoisirResponsables();
  void PreparerProfesseur(Cardinal AProfesseur);
  Cardinal PremierResponsable(Cardinal ARencontre) const;
  void Apparier(Cardinal ARencontre, const TNumerosListe& ACandidats);
  void Associer(Cardinal A, Cardinal B);
  void CompleterRencontresDeProfesseur();
  TNumerosListe CreerRencontre(const TNumerosListe& AMatieres, Cardinal AResponsableImpose);
  Cardinal CreerRencontreAutreResponsable(Cardinal ARencontre);
  void AffecterMatieres(std::size_t ANombre);
  // The meeting keeps only the links of that subject, gets it when left with none (a refusal
  // ignored), and is counted as handled.
  void GarderSeulementMatiere(Cardinal ARencontre, Cardinal AMatiere, TNumerosTries& ATraitees);
  void CreerLienMatiereSansEchec(Cardinal ARencontre, Cardinal AMatiere);

  // The service, the base and the tables are borrowed for the length of the call; nothing here
  // frees them.
  TServiceRencontre* FServiceRencontre;
  TBaseXiDor& FBaseXiDor;
  TXiRencontre* FRencontres;
  TXiRelationRencontreMatiere* FLiensMatieres;
  TXiRelationRencontreResponsable* FLiensResponsables;
  TXiRelationEleveResponsable* FLiensEleves;
  const TRequetesEleveVlt* FRequetesEleve;
  TRef<IServiceRelationRencontreMatiere> FServiceMatieres;
  TRef<IServiceRelationRencontreResponsable> FServiceResponsables;

  Cardinal FNoMatiereVide = 0;
  Cardinal FNoSession = 0;
  TypeDomaine FDomaineDeLaSession;
  TDateTime FDateDebut = 0, FDateFin = 0;
  Cardinal FDureeParDefaut = 0;
  bool FDoublerDureeParDefaut = false;
  TypeGenreChoixMatiereRencontre FChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  Cardinal FChoixResponsable = 0;
  // The class and the student are set before any teacher is prepared, since the new meetings and
  // the class correction read them.
  Cardinal FNoClasse = 0;
  Cardinal FNoEleve = 0;
  bool FRencontresSeparees = false;
  TypeDomaine FDomainePresence;
  // Refilled for each student: the subjects each teacher teaches him, with their durations.
  TListeMatiereDureeParRessource FListeMatiereDureeParProf;
  Cardinal FNoProfesseur = 0;
  TNumerosTries FResponsables;
  // Subject to the meetings that carry it, for the current teacher. Filled only when each subject
  // gets its own meeting, and not updated when links are deleted later.
  std::map<Cardinal, TNumerosTries> FRencontresParMatiereExistantes;
  // The current teacher's meetings with the student, those found first and then those created, in
  // that order. CreerRencontre appends to it, so a loop that creates meetings must run over a
  // copy.
  TNumerosListe FRencontresExistantes;
  // Each of two separated guardians mapped to the other. Left empty when the meetings are shared,
  // so its emptiness also serves as the test for that case.
  std::map<Cardinal, Cardinal> FAutreResponsableEleveSepareParResponsable;
  bool FDoublerDureeParDefautATraiter = false;
  // Each paired meeting mapped to its partner, in both directions. Associer is what writes it, so
  // the two entries stay in step.
  std::map<Cardinal, Cardinal> FAutreRencontreAutreResponsableParRencontre;
  TypeGenreChoixMatiereRencontre FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
  TNumerosTries FMatieresATraiter;
  // Meetings that hold a place in the wanted number. The surplus deletion passes over them.
  TNumerosTries FRencontresTraitees;
  // The subjects users chose to show, by meeting, saved before the links that carry them may be
  // deleted.
  std::map<Cardinal, TNumerosTries> FMatieresModifieesParRencontreExistante;
};

TInternesServiceRencontre::TInternesServiceRencontre(TServiceRencontre* AService, Cardinal ASession,
                                                     Cardinal AChoixResponsable)
    : FServiceRencontre(AService),
      FBaseXiDor(BaseDor(AService->BaseXi())),
      FRencontres(FBaseXiDor.Table<TXiRencontre>()),
      FLiensMatieres(FBaseXiDor.Table<TXiRelationRencontreMatiere>()),
      FLiensResponsables(FBaseXiDor.Table<TXiRelationRencontreResponsable>()),
      FLiensEleves(FBaseXiDor.Table<TXiRelationEleveResponsable>()),
      FRequetesEleve(FBaseXiDor.Requetes<TRequetesEleveVlt>()),
      FServiceMatieres(GetServiceRelationRencontreMatiere(AService->ListeProxies())),
      FServiceResponsables(GetServiceRelationRencontreResponsable(AService->ListeProxies())) {
  FNoMatiereVide = FBaseXiDor.Table<TXiMatiere>()->NumeroMatiereVide();
  FNoSession = ASession;
  // The session's weeks come first because the start and end dates are worked out from them, and
  // the student queries then use those dates.
  FDomaineDeLaSession = FBaseXiDor.Requetes<TRequetesRencontres>()->DomaineDeSessionRencontre(ASession);
  FBaseXiDor.Parametres<TParametresAnnee>()->DatesDeDomaine(FDomaineDeLaSession, FDateDebut, FDateFin);
  TypeSessionRencontre S;
  // The session is read before its default duration and subject choice are copied out of the
  // record.
  FBaseXiDor.Table<TXiSessionRencontre>()->LireArticleExistant(ASession, S);
  FDureeParDefaut = S.DureeRencontreParDefaut;
  FDoublerDureeParDefaut = S.DoublerDureeRencontreParDefaut;
  FChoixMatiereRencontre = S.ChoixMatiereRencontre;
  FChoixResponsable = AChoixResponsable;
}

void TInternesServiceRencontre::CompleterRencontresDeClassePourSession(TServiceRencontre* AService, Cardinal ASession,
                                                                        Cardinal AClasse) {
  // A class run always invites on the choice 3, which ChoisirResponsables takes as both legal
  // guardians.
  TInternesServiceRencontre I(AService, ASession, 3);
  I.FNoClasse = AClasse;
  for (const Cardinal E :
       I.FRequetesEleve->GetListeElevesDeLaClassePourLaPeriode(AClasse, I.FDateDebut, I.FDateFin).GetTableau())
    if (I.AResponsablesLegaux(E)) I.TraiterEleve(E);
}

void TInternesServiceRencontre::CompleterRencontresDeElevePourSession(TServiceRencontre* AService, Cardinal ASession,
                                                                       Cardinal AEleve, Cardinal AChoixResponsable) {
  TInternesServiceRencontre I(AService, ASession, AChoixResponsable);
  const Cardinal K = I.FRequetesEleve->GetClasseDeLElevePourLaPeriode(AEleve, I.FDateDebut, I.FDateDebut);
  // When the class takes no part in the session, the call ends quietly with nothing changed; it is
  // not an error.
  if (!I.FBaseXiDor.Table<TXiRelationClasseSessionRencontre>()->ClasseParticipeASession(ASession, K)) return;
  if (!I.AResponsablesLegaux(AEleve)) return;
  I.FNoClasse = K;
  I.TraiterEleve(AEleve);
}

void TInternesServiceRencontre::TraiterEleve(Cardinal AEleve) {
  FNoEleve = AEleve;
  FRencontresSeparees = FBaseXiDor.Table<TXiEleve>()->EstAvecRencontresSeparees(AEleve);
  FDomainePresence = FRequetesEleve->GetDomainePresenceDansLaClasse(AEleve, FNoClasse, true, FDateDebut, FDateFin);
  // The separation is settled before any meeting is listed, because it can create, copy or delete
  // meetings that PreparerProfesseur must then find.
  MettreAJourSeparation();
  // The team query fills this list through its pointer, so the previous student's teachers are
  // cleared out first.
  FListeMatiereDureeParProf.Vider();
  const TypeEnsembleCardinal Equipe = FBaseXiDor.Requetes<TRequetesEquipePedagogique>()->EquipePedagogiqueDEleve(
      AEleve, FDomainePresence, &FListeMatiereDureeParProf, 1, true, false);
  // With no teacher found, or no guardian kept below, the student's meetings stay as they are: the
  // completion stops and deletes nothing.
  if (Equipe.GetTableau().empty()) return;
  ChoisirResponsables();
  if (FResponsables.empty()) return;
  // The teachers in ascending number, so that a run numbers its new meetings the same way.
  for (const Cardinal P : NumerosCroissants(FListeMatiereDureeParProf.NumerosRessource())) {
    PreparerProfesseur(P);
    // A teacher left without a subject to discuss has no reason for a meeting, so his existing
    // ones are deleted. The option lets the others go even if one is refused.
    if (!FMatieresATraiter.empty())
      CompleterRencontresDeProfesseur();
    else
      FServiceRencontre->SupprimerTableau(FRencontresExistantes, OOT_ContinuerSiErreurRetourSucces);
  }
}

void TInternesServiceRencontre::MettreAJourSeparation() {
  if (!AResponsablesLegaux(FNoEleve)) return;
  const TRequetesRencontres* Requetes = FBaseXiDor.Requetes<TRequetesRencontres>();
  // Only a mismatch causes work: separate meetings wanted while one still has several guardians,
  // or shared meetings wanted while one has a single guardian. Both calls open their own
  // transaction within the one already running.
  if (FRencontresSeparees && Requetes->RencontreAvecPlusieursResponsables(FNoEleve, FNoSession))
    FServiceRencontre->SeparerResponsablesDElevePourSession(FNoEleve, FNoSession);
  else if (!FRencontresSeparees && Requetes->RencontreAvecUnSeulResponsable(FNoEleve, FNoSession))
    FServiceRencontre->ReunirResponsablesDElevePourSession(FNoEleve, FNoSession);
}

void TInternesServiceRencontre::ChoisirResponsables() {
  FResponsables.clear();
  const Cardinal G1 = FLiensEleves->GetNumeroResponsableLegal1(FNoEleve);
  const Cardinal G2 = FLiensEleves->GetNumeroResponsableLegal2(FNoEleve);
  // Choice 1 keeps the first legal guardian, 2 the second and 3 both. A guardian number of 0 means
  // there is none and is not inserted.
  if (G1 > 0 && (FChoixResponsable == 1 || FChoixResponsable == 3)) FResponsables.insert(G1);
  if (G2 > 0 && (FChoixResponsable == 2 || FChoixResponsable == 3)) FResponsables.insert(G2);
  FAutreResponsableEleveSepareParResponsable.clear();
  // The pair is taken from the student's legal guardians whatever the choice, so it can name a
  // guardian who is not in FResponsables. Guardians 31 and 32 give the entries 31 to 32 and 32 to
  // 31.
  const TCardinalDynArray Legaux = FLiensEleves->GetResponsablesDEleveParGenre(FNoEleve, 3);
  if (FRencontresSeparees && Legaux.size() >= 2) {
    FAutreResponsableEleveSepareParResponsable[Legaux[0]] = Legaux[1];
    FAutreResponsableEleveSepareParResponsable[Legaux[1]] = Legaux[0];
  }
}

void TInternesServiceRencontre::PreparerProfesseur(Cardinal AProfesseur) {
  FNoProfesseur = AProfesseur;
  // Everything below belongs to one teacher. An entry kept from the previous one would pair or
  // spare meetings that are not his.
  FRencontresTraitees.clear();
  FRencontresParMatiereExistantes.clear();
  FRencontresExistantes.clear();
  FAutreRencontreAutreResponsableParRencontre.clear();
  FMatieresModifieesParRencontreExistante.clear();
  FMatieresATraiter.clear();

  // The session's choice is copied because a teacher may fall back to another one, and the next
  // teacher must start again from the session's.
  FChoixMatiereRencontreATraiter = FChoixMatiereRencontre;
  if (FChoixMatiereRencontreATraiter == GCMR_PreferentielleProf) {
    TypeProfesseur P;
    FBaseXiDor.Table<TXiProfesseur>()->LireArticleExistant(AProfesseur, P);
    // A preferred subject that is 0 or blank makes this teacher fall back to the subject he
    // teaches most.
    if (P.NumeroMatierePref != FNoMatiereVide && P.NumeroMatierePref != 0)
      FMatieresATraiter.insert(P.NumeroMatierePref);
    else
      FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
  }
  const TCardinalDynArray Enseignees = FListeMatiereDureeParProf.NumerosMatieresDeRessource(AProfesseur);
  // Tested after the preferred subject, not as its alternative, so that the fallback set just
  // above is handled here too.
  if (FChoixMatiereRencontreATraiter == GCMR_LaPlusEnseignee) {
    const Cardinal M = FListeMatiereDureeParProf.MatiereMaxDureeDeRessource(AProfesseur);
    // When the longest subject is blank or missing the set stays empty, and TraiterEleve then
    // deletes this teacher's meetings.
    if (M != FNoMatiereVide && M != 0) FMatieresATraiter.insert(M);
  } else if (FChoixMatiereRencontreATraiter == GCMR_Toutes || FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
    FMatieresATraiter.insert(Enseignees.begin(), Enseignees.end());
  }
  const bool ParMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;

  // The ascending order decides which meetings are kept: later loops serve the lowest numbers
  // first and leave the highest as surplus.
  for (const Cardinal R : NumerosCroissants(FRencontres->GetListeRencontresDeSessionEtEleve(FNoSession, FNoEleve, AProfesseur))) {
    // A meeting still attached to another class is moved through the service, so the change passes
    // its checks.
    if (FRencontres->Lire(R).NumeroClasse != FNoClasse) FServiceRencontre->ModifierClasse(R, FNoClasse);
    FRencontresExistantes.push_back(R);
    if (ParMatiere)
      for (const Cardinal L : FLiensMatieres->GetListeRelationsDeRencontreMatiere(R))
        if (const Cardinal X = FLiensMatieres->Lire(L).NumeroMatiere) FRencontresParMatiereExistantes[X].insert(R);
  }
  // Pairs are sought first among meetings that share a subject, so that both guardians discuss the
  // same one.
  if (ParMatiere && !FAutreResponsableEleveSepareParResponsable.empty()) {
    for (const auto& [X, Rencontres] : FRencontresParMatiereExistantes) {
      const TNumerosListe Candidats(Rencontres.begin(), Rencontres.end());
      for (const Cardinal R : Candidats) Apparier(R, Candidats);
    }
    // The map holds one entry per paired meeting, so a size below the number of meetings means
    // some are still alone. Those are paired with any free meeting of the other guardian, whatever
    // its subject.
    if (FAutreRencontreAutreResponsableParRencontre.size() < FRencontresExistantes.size())
      for (const Cardinal R : FRencontresExistantes) Apparier(R, FRencontresExistantes);
  }
  // The duration is doubled when the session asks for it, one meeting covers the subjects, and the
  // teacher has more than one with this student. With a meeting for each subject it stays single.
  FDoublerDureeParDefautATraiter = FDoublerDureeParDefaut && !ParMatiere && Enseignees.size() > 1;
}

Cardinal TInternesServiceRencontre::PremierResponsable(Cardinal ARencontre) const {
  // The first link stands for the whole meeting, which suits separated guardians, who have one
  // each. 0 is returned when nobody is linked.
  const TCardinalDynArray Liens = FLiensResponsables->GetListeRelationsDeRencontre(ARencontre);
  return Liens.empty() ? 0 : FLiensResponsables->Lire(Liens.front()).NumeroResponsable;
}

void TInternesServiceRencontre::Associer(Cardinal A, Cardinal B) {
  // Refusing 0 lets callers pass the result of CreerRencontreAutreResponsable directly, even when
  // it created nothing.
  if (A == 0 || B == 0 || A == B) return;
  FAutreRencontreAutreResponsableParRencontre[A] = B;
  FAutreRencontreAutreResponsableParRencontre[B] = A;
}

void TInternesServiceRencontre::Apparier(Cardinal ARencontre, const TNumerosListe& ACandidats) {
  // A meeting keeps the first partner it finds, so a second round over all the meetings does not
  // undo the pairs made by subject.
  if (FAutreRencontreAutreResponsableParRencontre.contains(ARencontre)) return;
  const auto Autre = FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
  if (Autre == FAutreResponsableEleveSepareParResponsable.end()) return;
  // The partner must be another meeting, still free, attended by the other guardian. If 10 is for
  // guardian 31 and 11 for 32, treating 10 also pairs 11, which is then passed over on its own
  // turn.
  for (const Cardinal Q : ACandidats)
    if (Q != ARencontre && !FAutreRencontreAutreResponsableParRencontre.contains(Q) &&
        FLiensResponsables->ResponsableParticipeARencontre(Q, Autre->second))
      return Associer(ARencontre, Q);
}

void TInternesServiceRencontre::CompleterRencontresDeProfesseur() {
  const bool ParMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;
  const std::size_t n = FRencontresExistantes.size();
  // With nothing to reuse, the meetings are created complete, subjects included, and
  // AffecterMatieres is not needed.
  if (n == 0) {
    if (!ParMatiere)
      CreerRencontre(TNumerosListe(FMatieresATraiter.begin(), FMatieresATraiter.end()), 0);
    else
      for (const Cardinal X : FMatieresATraiter) CreerRencontre({X}, 0);
    return;
  }
  // The number wanted: 3 subjects with a meeting each give 3, and 6 when two separated guardians
  // are invited. Without a meeting per subject it is 1, or 2 for two separated guardians.
  std::size_t N = ParMatiere ? FMatieresATraiter.size() : 1;
  if (FRencontresSeparees) N *= FResponsables.size();
  std::size_t Surplus = 0;
  if (n < N) {
    if (!FAutreResponsableEleveSepareParResponsable.empty()) {
      // A copy is walked because each creation appends to FRencontresExistantes, which would break
      // a loop over the list itself.
      const TNumerosListe Avant = FRencontresExistantes;
      for (const Cardinal R : Avant)
        if (!FAutreRencontreAutreResponsableParRencontre.contains(R)) Associer(R, CreerRencontreAutreResponsable(R));
      // Meetings are added without subjects, which AffecterMatieres hands out afterwards. With two
      // guardians one call creates two meetings, and these are paired at once.
      while (FRencontresExistantes.size() < N) {
        const TNumerosListe Crees = NumerosCroissants(CreerRencontre({}, 0));
        if (Crees.size() >= 2) Associer(Crees[0], Crees[1]);
      }
    } else {
      while (FRencontresExistantes.size() < N) CreerRencontre({}, 0);
    }
  } else {
    Surplus = n - N;
  }
  // Must run before the surplus is removed: it marks the meetings that hold a place, and the loop
  // below may delete only the others.
  AffecterMatieres(N);
  if (Surplus == 0) return;
  for (const Cardinal R : TNumerosListe(FRencontresExistantes)) {
    if (FRencontresTraitees.contains(R)) continue;
    if (Surplus == 0) break;
    // A meeting created by hand uses up one of the surplus but is not deleted. With a surplus of 2
    // and meetings 8 (by hand), 9 and 10 unmarked, 8 stays, 9 goes and the loop stops before 10.
    --Surplus;
    if (!FRencontres->Lire(R).CreationManuelle) FServiceRencontre->Supprimer(R);
  }
}

TNumerosListe TInternesServiceRencontre::CreerRencontre(const TNumerosListe& AMatieres, Cardinal AResponsableImpose) {
  TNumerosListe Crees;
  TypeRencontre Modele;
  // The record gets its default content first; the lines below then set only what this meeting
  // fixes.
  FRencontres->InitialiserContenu(Modele);
  Modele.NumeroSessionRencontre = FNoSession;
  Modele.NumeroEleve = FNoEleve;
  Modele.NumeroProfesseur = FNoProfesseur;
  Modele.NumeroClasse = FNoClasse;
  // A default of 10 gives 20 when the doubling applies to this teacher.
  Modele.Duree = FDoublerDureeParDefautATraiter ? 2 * FDureeParDefaut : FDureeParDefaut;
  Cardinal R = 0, Lien = 0;
  FServiceRencontre->CreerSurModele(Modele, R);
  FRencontresExistantes.push_back(R);
  Crees.push_back(R);
  for (const Cardinal X : AMatieres) FServiceMatieres->Creer(R, X, Lien);
  // An imposed guardian gets this single meeting, with no copy for the others, so the caller can
  // take the front of the list as the new one.
  if (AResponsableImpose != 0) {
    FServiceResponsables->Creer(R, AResponsableImpose, Lien);
    return Crees;
  }
  // The first guardian goes on the meeting just created, and each further one on a copy if they
  // are separated. Guardians 31 and 32 then give meeting 50 for 31 and its copy 51 for 32;
  // otherwise both are linked to 50.
  bool UnLie = false;
  for (const Cardinal G : FResponsables) {
    if (FRencontresSeparees && UnLie) {
      // The source number is kept apart because Dupliquer writes the copy's number into R.
      const Cardinal Source = R;
      FServiceRencontre->Dupliquer(Source, R);
      FRencontresExistantes.push_back(R);
      Crees.push_back(R);
    }
    FServiceResponsables->Creer(R, G, Lien);
    UnLie = true;
  }
  return Crees;
}

Cardinal TInternesServiceRencontre::CreerRencontreAutreResponsable(Cardinal ARencontre) {
  const auto Autre = FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
  // A meeting without a guardian, or whose guardian has no counterpart, gives 0 and creates
  // nothing.
  if (Autre == FAutreResponsableEleveSepareParResponsable.end()) return 0;
  return CreerRencontre({}, Autre->second).front();
}

void TInternesServiceRencontre::CreerLienMatiereSansEchec(Cardinal ARencontre, Cardinal AMatiere) {
  // A refused subject must not stop the completion of the student. CreerRencontre, by contrast,
  // lets such a refusal through.
  try {
    Cardinal Lien = 0;
    FServiceMatieres->Creer(ARencontre, AMatiere, Lien);
  } catch (const std::exception&) {
    // The meeting stays without that subject.
  }
}

void TInternesServiceRencontre::GarderSeulementMatiere(Cardinal ARencontre, Cardinal AMatiere, TNumerosTries& ATraitees) {
  for (const Cardinal L : FLiensMatieres->GetListeRelationsDeRencontreMatiere(ARencontre))
    if (FLiensMatieres->Lire(L).NumeroMatiere != AMatiere) FServiceMatieres->Supprimer(L);
  // The links are read again after the deletions: if the subject was already there its link was
  // kept, and a second one must not be added.
  if (FLiensMatieres->GetListeRelationsDeRencontreMatiere(ARencontre).empty()) CreerLienMatiereSansEchec(ARencontre, AMatiere);
  // The first set belongs to the caller's distribution of subjects, the second protects the
  // meeting from the surplus deletion.
  ATraitees.insert(ARencontre);
  FRencontresTraitees.insert(ARencontre);
}

void TInternesServiceRencontre::AffecterMatieres(std::size_t ANombre) {
  for (const Cardinal R : FRencontresExistantes) {
    // The user's subjects are gathered from every link, including those deleted just below, since
    // they would be lost with them.
    TNumerosTries Utilisateur;
    for (const Cardinal L : FLiensMatieres->GetListeRelationsDeRencontreMatiere(R)) {
      const TypeRelationRencontreMatiere Lien = FLiensMatieres->Lire(L);
      if (Lien.NumeroMatiereUtilisateur != 0 && Lien.NumeroMatiereUtilisateur != FNoMatiereVide)
        Utilisateur.insert(Lien.NumeroMatiereUtilisateur);
      // A link whose subject is not to be treated for this teacher goes before the distribution
      // starts.
      if (!FMatieresATraiter.contains(Lien.NumeroMatiere)) FServiceMatieres->Supprimer(L);
    }
    if (!Utilisateur.empty()) FMatieresModifieesParRencontreExistante[R] = Utilisateur;
  }
  const auto Partenaire = [&](Cardinal R) {
    const auto P = FAutreRencontreAutreResponsableParRencontre.find(R);
    return P == FAutreRencontreAutreResponsableParRencontre.end() ? Cardinal{0} : P->second;
  };
  if (FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
    // Donnees holds the subjects that have their meeting, Traitees the meetings that have their
    // subject. The first pass lets meetings keep a subject they carry, the second gives out the
    // rest.
    TNumerosTries Donnees, Traitees;
    for (const Cardinal X : FMatieresATraiter) {
      const auto Ensemble = FRencontresParMatiereExistantes.find(X);
      if (Ensemble == FRencontresParMatiereExistantes.end()) continue;
      // The flag covers all the meetings of the subject, not one. If 10 and 11 both carry subject
      // 5 and are not paired, 10 keeps it and 11 loses its links, to be served by the second pass.
      bool Trouvee = false;
      for (const Cardinal R : Ensemble->second) {
        if (Traitees.contains(R)) continue;
        for (const Cardinal L : FLiensMatieres->GetListeRelationsDeRencontreMatiere(R)) {
          if (Trouvee || FLiensMatieres->Lire(L).NumeroMatiere != X) {
            FServiceMatieres->Supprimer(L);
            continue;
          }
          Trouvee = true;
          Donnees.insert(X);
          Traitees.insert(R);
          FRencontresTraitees.insert(R);
          // The partner meeting gets the same subject at once and is marked, so this loop does not
          // strip it when it reaches it.
          if (const Cardinal Q = Partenaire(R)) GarderSeulementMatiere(Q, X, Traitees);
        }
      }
    }
    for (const Cardinal R : FRencontresExistantes) {
      if (Traitees.contains(R)) continue;
      // The lowest subject not yet given is taken. When none is left the meeting stays unmarked
      // and so counts as surplus.
      const auto X = std::find_if(FMatieresATraiter.begin(), FMatieresATraiter.end(),
                                  [&](Cardinal M) { return !Donnees.contains(M); });
      if (X == FMatieresATraiter.end()) continue;
      const Cardinal M = *X;
      GarderSeulementMatiere(R, M, Traitees);
      Donnees.insert(M);
      if (const Cardinal Q = Partenaire(R)) GarderSeulementMatiere(Q, M, Traitees);
    }
  } else {
    // All the subjects go on each of the first ANombre meetings, and only those are marked.
    std::size_t Traitees = 0;
    for (const Cardinal R : FRencontresExistantes) {
      if (Traitees == ANombre) break;
      ++Traitees;
      FRencontresTraitees.insert(R);
      // Only the subjects missing from the meeting are added, so running the completion again does
      // not double its links.
      const TCardinalDynArray Portees = FLiensMatieres->GetListeMatieresOfficiellesDeRencontre(R);
      for (const Cardinal X : FMatieresATraiter)
        if (std::find(Portees.begin(), Portees.end(), X) == Portees.end()) CreerLienMatiereSansEchec(R, X);
    }
  }
  // The subjects users chose to show go back on every meeting that showed them, the surplus
  // included, so that no meeting kept loses a user's choice.
  for (const auto& [R, Matieres] : FMatieresModifieesParRencontreExistante)
    FServiceRencontre->ModifierMatieresUtilisateur(R, TCardinalDynArray(Matieres.begin(), Matieres.end()), {});
}

}  // namespace

void TServiceRencontre::MAJDElevePourSession(Cardinal ANumeroEleve, Cardinal ANumeroSession, Cardinal AChoixResponsable) {
  // The student is checked before the transaction opens; 0 is refused.
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  DansTransaction(this, [&] {
    TInternesServiceRencontre::CompleterRencontresDeElevePourSession(this, ANumeroSession, ANumeroEleve, AChoixResponsable);
  });
}

void TServiceRencontre::ActualiserDeClassePourSession(Cardinal ANumeroClasse, Cardinal ANumeroSession) {
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse, false);
  VerifierReference<TXiSessionRencontre>(BaseXi(), ANumeroSession, false);
  TBaseXiDor& Base = BaseDor(BaseXi());
  DansTransaction(this, [&] {
    // A class that takes part is completed and the lambda ends there. What follows undoes the
    // meetings of a class that no longer does.
    if (Base.Table<TXiRelationClasseSessionRencontre>()->ClasseParticipeASession(ANumeroSession, ANumeroClasse))
      return TInternesServiceRencontre::CompleterRencontresDeClassePourSession(this, ANumeroSession, ANumeroClasse);
    auto* Liens = Base.Table<TXiRelationEleveResponsable>();
    auto* Disponibilites = Base.Table<TXiDisponibiliteRencontre>();
    const TRequetesRencontres* Requetes = Base.Requetes<TRequetesRencontres>();
    for (const Cardinal E :
         Base.Table<TXiRelationRessourceEleve>()->ElevesDeRessource(ANumeroClasse, TypeGenreRessource::Classe).GetTableau()) {
      TCardinalDynArray D;
      // A guardian's availability for the session is dropped only if no other child of his has a
      // meeting in it; otherwise that child still needs it.
      for (const Cardinal G : Liens->GetResponsablesDEleveParGenre(E, 3))
        if (const Cardinal N = Disponibilites->GetNumeroDisponibilite(ANumeroSession, GR_Responsable, G))
          if (!Requetes->AutreEnfantAUneRencontre(G, E, ANumeroSession)) D.push_back(N);
      GetServiceDisponibiliteRencontre(ListeProxies())->SupprimerTableau(D, OOT_AnnulerSiErreur);
      // Here an error cancels the operation, unlike the completion, which goes on past a meeting
      // it cannot delete.
      SupprimerTableau(FTable->GetListeRencontresDeSessionEtEleve(ANumeroSession, E), OOT_AnnulerSiErreur);
    }
  });
}

void TServiceRencontre::ActualiserDeSession(Cardinal ANumeroSession) {
  VerifierReference<TXiSessionRencontre>(BaseXi(), ANumeroSession, false);
  TBaseXiDor& Base = BaseDor(BaseXi());
  DansTransaction(this, [&] {
    const TypeDomaine Semaines = Base.Requetes<TRequetesRencontres>()->DomaineDeSessionRencontre(ANumeroSession);
    const TRequetesEquipePedagogique* Equipes = Base.Requetes<TRequetesEquipePedagogique>();
    // A set, because a student usually has several meetings in the session and his team needs
    // working out only once.
    TNumerosTries Eleves;
    for (const Cardinal M : FTable->GetListeRencontresDeSession(ANumeroSession)) Eleves.insert(FTable->Lire(M).NumeroEleve);
    for (const Cardinal E : Eleves) {
      const TypeEnsembleCardinal Equipe = Equipes->EquipePedagogiqueDEleve(E, Semaines, nullptr, 2, false, true);
      const TCardinalDynArray Professeurs = Equipe.GetTableau();
      for (const Cardinal M : FTable->GetListeRencontresDeSessionEtEleve(ANumeroSession, E)) {
        TypeRencontre R;
        // Meetings created by hand are kept even when their teacher is outside the student's team.
        if (!FTable->LireArticle(M, R) || R.CreationManuelle) continue;
        if (std::find(Professeurs.begin(), Professeurs.end(), R.NumeroProfesseur) == Professeurs.end()) Supprimer(M);
      }
    }
    // The classes are completed after the outdated meetings are gone, so that the completion
    // counts only those still valid.
    for (const Cardinal K : Base.Table<TXiRelationClasseSessionRencontre>()->GetListeClassesDeSessionRencontre(ANumeroSession))
      ActualiserDeClassePourSession(K, ANumeroSession);
  });
}

// Each meeting of the first legal guardian is copied for the second, who leaves the original.
void TServiceRencontre::SeparerResponsablesDElevePourSession(Cardinal ANumeroEleve, Cardinal ANumeroSession) {
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiSessionRencontre>(BaseXi(), ANumeroSession, false);
  TBaseXiDor& Base = BaseDor(BaseXi());
  // With no meeting shared by several guardians there is nothing to separate, and the call returns
  // without opening a transaction.
  if (!Base.Requetes<TRequetesRencontres>()->RencontreAvecPlusieursResponsables(ANumeroEleve, ANumeroSession)) return;
  auto* Liens = Base.Table<TXiRelationEleveResponsable>();
  auto* LiensRencontres = Base.Table<TXiRelationRencontreResponsable>();
  const Cardinal L1 = Liens->GetNumeroResponsableLegal1(ANumeroEleve), L2 = Liens->GetNumeroResponsableLegal2(ANumeroEleve);
  DansTransaction(this, [&] {
    const TRef<IServiceRelationRencontreResponsable> Service = GetServiceRelationRencontreResponsable(ListeProxies());
    for (const Cardinal R : LiensRencontres->GetListeRencontresDeResponsablePourEleve(L1, ANumeroEleve, ANumeroSession)) {
      // The second guardian leaves the original before it is copied. Meeting 60 with guardians 31
      // and 32 keeps 31, and its copy 61 is given to 32.
      if (const Cardinal Lien = LiensRencontres->GetNumeroRelationRencontreResponsable(R, L2)) Service->Supprimer(Lien);
      Cardinal Copie = 0, Lien = 0;
      Dupliquer(R, Copie);
      Service->Creer(Copie, L2, Lien);
    }
  });
}

// The second guardian's own meetings go (or he leaves them), then he joins the first's; when only
// the second has meetings, the two change roles.
void TServiceRencontre::ReunirResponsablesDElevePourSession(Cardinal ANumeroEleve, Cardinal ANumeroSession) {
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiSessionRencontre>(BaseXi(), ANumeroSession, false);
  TBaseXiDor& Base = BaseDor(BaseXi());
  auto* Liens = Base.Table<TXiRelationEleveResponsable>();
  auto* LiensRencontres = Base.Table<TXiRelationRencontreResponsable>();
  DansTransaction(this, [&] {
    Cardinal K = Liens->GetNumeroResponsableLegal1(ANumeroEleve), D = Liens->GetNumeroResponsableLegal2(ANumeroEleve);
    // Reunion needs both legal guardians; with only one the meetings stay as they are.
    if (K == 0 || D == 0) return;
    const auto RencontresDe = [&](Cardinal G) {
      return LiensRencontres->GetListeRencontresDeResponsablePourEleve(G, ANumeroEleve, ANumeroSession);
    };
    // Without this exchange, a second guardian who alone has meetings would lose them in the next
    // line, and there would be none left to join.
    if (RencontresDe(K).empty()) std::swap(K, D);
    // A meeting the two already share is also in this list: he is taken off it here and linked
    // again below.
    for (const Cardinal M : RencontresDe(D)) SupprimerOuDetacherResponsable(M, D);
    const TRef<IServiceRelationRencontreResponsable> Service = GetServiceRelationRencontreResponsable(ListeProxies());
    const TRef<ICalculateurRencontres> C = GetCalculateurRencontres();
    for (const Cardinal R : RencontresDe(K)) {
      Cardinal Lien = 0;
      Service->Creer(R, D, Lien);
      // A meeting placed at a time that does not suit the guardian who joins loses its place.
      // Without a calculator the test is skipped and the place is kept.
      if (C && C->EstIncompatibleAvecResponsable(BaseXi(), R, D)) C->Depositionner(BaseXi(), R, true);
    }
  });
}

}  // namespace qv
