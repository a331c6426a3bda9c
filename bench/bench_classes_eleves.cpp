// Students moved to other classes mid-year, then classes deleted with what hangs on them, beside
// SQLite doing the same, in one run.
//
// The school: 40 classes, 1,000 students (student i in class i mod 40 over the whole school year
// 2026-2027), 25 subjects, 60 teachers, 40 rooms, 3,000 teaching services (each class has every
// subject from three teachers) and 1,500 placed courses of one hour on every week of the year,
// course k of class k mod 40 and of one of that class's services (its subject and teacher), each
// with three resource links (the class, the teacher, a room).
//
// The server side is the served school base 0 on disk (a TVltNetBaseServeur created on a file
// and opened exclusively, its commands on, with the server's service list), filled in one commit
// beforehand. Two timed runs of calls, each call run by the list's proxy as a remote call is (one
// base transaction, committed, its commands appended to the base file and forced to disk before
// the call returns), its input bytes written beforehand:
//   - 1,000 IServiceRelationRessourceEleve.AffecterEleveALaClasse, one per student, to a drawn
//     other class from 2027-02-01 to the year's end: the student's membership is split at that
//     date, the old class kept up to the day before;
//   - 10 IServiceClasse.Supprimer (the classes of rank 1 mod 4) with their cascades: the class's
//     teaching services, its students' memberships, its courses with their links, its
//     constraints record.
//
// The SQLite side keeps one file in WAL mode with synchronous=FULL, the same rows (classes with
// their constraints records, students, subjects, teachers, rooms, memberships, services, courses
// and links, and the rows the product makes beside a class or a service it creates: each
// service's and each class's grading-period links and each class's staff links, copied from the
// served base after its filling and not timed) and the indexes the engine keeps on the
// references. Each call is one transaction (BEGIN IMMEDIATE ... COMMIT): a move ends the old
// membership the day before the date and inserts the new one; a deletion deletes the class's
// memberships, its services' grading-period links, its services, courses with their links, its
// grading-period and staff links, the class and its constraints record. The teachers'
// meta-subject links, which the server drops when no service justifies them any more (25 of
// 1,500 here), are not held there.
//
// After each run both sides are read (memberships with their dates, services, courses, links,
// classes and constraints records) and must equal what the moves and deletions leave, and after
// the deletions the grading-period and staff links read on both sides must be those of the
// classes and services kept (the program fails loudly otherwise); printed: both times of each run, the ratios server / SQLite, the rows
// left, and the calls that force a file to disk (fdatasync and fsync, counted by this program's
// own definitions of them) on each side.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancCours.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancEleves.h"
#include "bench/CompteSynchronisations.h"
#include "bench/ModePetit.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "services/ServiceDeListe.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using banc::Echec;
using banc::TMesure;
using GR = TypeGenreRessource;

constexpr int KClasses = 40, KMatieres = 25, KProfesseursParMatiere = 3, KProfesseurs = 60;
constexpr int KSalles = 40;
// The small mode moves a fifth of the students and places a fifth of the courses.
int KEleves = 1000, KCours = 1500;
constexpr int KServicesParClasse = KMatieres * KProfesseursParMatiere;
// The classes deleted: those of rank 1 mod 4.
constexpr int KPasSuppression = 4, KSuppressions = KClasses / KPasSuppression;

struct TServiceBanc {
  int Classe = 0, Matiere = 0, Professeur = 0;  // ranks from 0
  auto operator<=>(const TServiceBanc&) const = default;
};
struct TCoursBanc {
  int Classe = 0, Matiere = 0, Professeur = 0, Salle = 0;
  Cardinal Place = 0;
};

// The school both sides hold and what is done to it, drawn from a fixed seed.
struct TEcoleBanc {
  std::vector<TServiceBanc> Services;
  std::vector<TCoursBanc> Cours;
  std::vector<int> Classe, NouvelleClasse;  // by student
  std::vector<int> Supprimees;              // class ranks
};

// The teacher of rank T (0 to 2) of subject M in class C: three in a row, never twice the same.
int ProfesseurDe(int C, int M, int T) { return (C * 7 + M * KProfesseursParMatiere + T) % KProfesseurs; }

TEcoleBanc Tirer() {
  std::mt19937 Alea(74);
  TEcoleBanc E;
  for (int C = 0; C < KClasses; ++C)
    for (int M = 0; M < KMatieres; ++M)
      for (int T = 0; T < KProfesseursParMatiere; ++T) E.Services.push_back({C, M, ProfesseurDe(C, M, T)});
  for (int K = 0; K < KCours; ++K) {
    const int C = K % KClasses;
    const TServiceBanc& S = E.Services[static_cast<size_t>(C * KServicesParClasse + static_cast<int>(Alea() % KServicesParClasse))];
    E.Cours.push_back({C, S.Matiere, S.Professeur, static_cast<int>(Alea() % KSalles), static_cast<Cardinal>(Alea() % 100)});
  }
  for (int I = 0; I < KEleves; ++I) {
    E.Classe.push_back(I % KClasses);
    E.NouvelleClasse.push_back((I % KClasses + 1 + static_cast<int>(Alea() % (KClasses - 1))) % KClasses);
  }
  for (int C = 1; C < KClasses; C += KPasSuppression) E.Supprimees.push_back(C);
  return E;
}

// The school year, the date of the moves and the weeks of the courses.
struct TDatesBanc {
  int Debut = 0, Fin = 0, Changement = 0;  // days
};
const uint64_t KSemainesAnnee = banc::Semaines(1, 44);

// What either side holds, by ranks (from 0) and days: the class memberships (student, class,
// first and last day), the services, the courses (rank, class) and their links, the classes and
// the constraints records.
struct TEtat {
  std::vector<std::tuple<int, int, int, int>> Membres;
  std::vector<TServiceBanc> Services;
  std::vector<std::pair<int, int>> Cours;
  int Liens = 0, Contraintes = 0;
  std::vector<int> Classes;
  bool operator==(const TEtat&) const = default;
  void Trier() {
    std::sort(Membres.begin(), Membres.end());
    std::sort(Services.begin(), Services.end());
    std::sort(Cours.begin(), Cours.end());
    std::sort(Classes.begin(), Classes.end());
  }
};

// What the moves, then the deletions (AApresSuppressions) leave; AContraintes the constraints
// records besides the classes' on the server (0 on SQLite).
TEtat Attendu(const TEcoleBanc& AEcole, const TDatesBanc& ADates, bool AApresSuppressions, int AContraintes) {
  const auto Gardee = [&](int C) {
    return !AApresSuppressions || std::find(AEcole.Supprimees.begin(), AEcole.Supprimees.end(), C) == AEcole.Supprimees.end();
  };
  TEtat R;
  for (int I = 0; I < KEleves; ++I) {
    if (Gardee(AEcole.Classe[static_cast<size_t>(I)]))
      R.Membres.emplace_back(I, AEcole.Classe[static_cast<size_t>(I)], ADates.Debut, ADates.Changement - 1);
    if (Gardee(AEcole.NouvelleClasse[static_cast<size_t>(I)]))
      R.Membres.emplace_back(I, AEcole.NouvelleClasse[static_cast<size_t>(I)], ADates.Changement, ADates.Fin);
  }
  for (const TServiceBanc& S : AEcole.Services)
    if (Gardee(S.Classe)) R.Services.push_back(S);
  for (int K = 0; K < KCours; ++K)
    if (Gardee(AEcole.Cours[static_cast<size_t>(K)].Classe)) R.Cours.emplace_back(K, AEcole.Cours[static_cast<size_t>(K)].Classe);
  R.Liens = 3 * static_cast<int>(R.Cours.size());
  for (int C = 0; C < KClasses; ++C)
    if (Gardee(C)) R.Classes.push_back(C);
  R.Contraintes = static_cast<int>(R.Classes.size()) + AContraintes;
  R.Trier();
  return R;
}

int Jour(TDateTime ADate) { return static_cast<int>(ADate); }

// ---- The server

// The rank of every article the school made, by its ident (numbers move with deletions).
struct TServeurBanc {
  std::map<Cardinal, int> Classes, Eleves, Matieres, Professeurs, Cours, Services;
  std::vector<Cardinal> NumerosClasses, NumerosEleves;  // as made, before any change
  // What the base held before: its own classes (by ident) and constraints records.
  std::set<Cardinal> ClassesAutres;
  int ContraintesAutres = 0;
};

template <class TTable>
Cardinal IdentDe(TBaseXiVlt& ABase, Cardinal ANumero) {
  return ABase.Table<TTable>()->IdentDeNumero(ANumero);
}

// The school written in the served base, in one commit.
TServeurBanc RemplirServeur(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe, const TEcoleBanc& AEcole,
                            const TDatesBanc& ADates) {
  TServeurBanc R;
  const TRef<IServiceClasse> Classes = GetServiceClasse(&AListe);
  const TRef<IServiceEleve> Eleves = GetServiceEleve(&AListe);
  const TRef<IServiceMatiere> Matieres = GetServiceMatiere(&AListe);
  const TRef<IServiceProfesseur> Professeurs = GetServiceProfesseur(&AListe);
  const TRef<IServiceService> Services = GetServiceService(&AListe);
  const TRef<IServiceRelationRessourceEleveDor> Membres = ServiceRecense<IServiceRelationRessourceEleveDor>(&AListe);
  const TRef<IServiceCours_DirectBasNiveau> BasNiveau = GetServiceCours_DirectBasNiveau(&AListe);
  if (!Classes || !Eleves || !Matieres || !Professeurs || !Services || !Membres || !BasNiveau)
    Echec("services missing from the served base's list");
  R.ContraintesAutres = static_cast<int>(ABase.Table<TXiContraintesClasse>()->ListeNumeros().size());
  for (const Cardinal N : ABase.Table<TXiClasse>()->ListeNumeros()) R.ClassesAutres.insert(IdentDe<TXiClasse>(ABase, N));
  TRef<ITransactionBase> Transaction = ABase.DebuterTransaction(cModeTransactionNormal);
  banc::DefinirAnneeBanc(ABase);
  std::vector<Cardinal> NumerosMatieres, NumerosProfesseurs, NumerosSalles;
  for (int C = 0; C < KClasses; ++C) {
    Cardinal N = 0;
    Classes->Creer(u"C" + IntToStr(C), false, N);
    R.NumerosClasses.push_back(N);
    R.Classes[IdentDe<TXiClasse>(ABase, N)] = C;
  }
  for (int M = 0; M < KMatieres; ++M) {
    Cardinal N = 0;
    Matieres->Creer(u"Matiere" + IntToStr(M), u"M" + IntToStr(M), 0, 0, false, false, N);
    NumerosMatieres.push_back(N);
    R.Matieres[IdentDe<TXiMatiere>(ABase, N)] = M;
  }
  for (int P = 0; P < KProfesseurs; ++P) {
    Cardinal N = 0;
    Professeurs->Creer(u"Professeur" + IntToStr(P), u"Anne", N);
    NumerosProfesseurs.push_back(N);
    R.Professeurs[IdentDe<TXiProfesseur>(ABase, N)] = P;
  }
  TXiSalle& Salles = *ABase.Table<TXiSalle>();
  for (int S = 0; S < KSalles; ++S) {
    TypeSalle L;
    Salles.InitialiserContenu(L);
    L.Nom = u"Salle" + IntToStr(S);
    NumerosSalles.push_back(Salles.Creer(L));
  }
  for (int I = 0; I < KEleves; ++I) {
    Cardinal N = 0, Lien = 0;
    Eleves->Creer(u"Eleve" + IntToStr(I), u"Marie", 40000 + I % 700, N);
    Membres->CreerAvecDates(R.NumerosClasses[static_cast<size_t>(AEcole.Classe[static_cast<size_t>(I)])], GR::Classe, N,
                            ADates.Debut, ADates.Fin, Lien);
    R.NumerosEleves.push_back(N);
    R.Eleves[IdentDe<TXiEleve>(ABase, N)] = I;
  }
  for (const TServiceBanc& S : AEcole.Services) {
    TypeService L;
    ABase.Table<TXiService>()->InitialiserContenu(L);
    L.NumeroMatiere = NumerosMatieres[static_cast<size_t>(S.Matiere)];
    L.NumeroClasse = R.NumerosClasses[static_cast<size_t>(S.Classe)];
    L.NumeroProfesseur = NumerosProfesseurs[static_cast<size_t>(S.Professeur)];
    Cardinal N = 0;
    Services->Creer(L, {}, N);
    R.Services[IdentDe<TXiService>(ABase, N)] = static_cast<int>(R.Services.size());
  }
  for (int K = 0; K < KCours; ++K) {
    const TCoursBanc& C = AEcole.Cours[static_cast<size_t>(K)];
    const Cardinal N = banc::CreerCoursServeur(ABase, *BasNiveau, C.Place, KSemainesAnnee, 0, 0, 0,
                                               NumerosMatieres[static_cast<size_t>(C.Matiere)]);
    banc::LierServeur(ABase, *BasNiveau, N, GR::Classe, R.NumerosClasses[static_cast<size_t>(C.Classe)], KSemainesAnnee);
    banc::LierServeur(ABase, *BasNiveau, N, GR::Professeur, NumerosProfesseurs[static_cast<size_t>(C.Professeur)],
                      KSemainesAnnee);
    banc::LierServeur(ABase, *BasNiveau, N, GR::Salle, NumerosSalles[static_cast<size_t>(C.Salle)], KSemainesAnnee);
    R.Cours[IdentDe<TXiCours>(ABase, N)] = K;
  }
  Transaction->Valider();
  return R;
}

// The rank of the article of number ANumero of table TTable among those the school made.
template <class TTable>
int RangServeur(TBaseXiVlt& ABase, const std::map<Cardinal, int>& ARangs, Cardinal ANumero) {
  const auto I = ARangs.find(IdentDe<TTable>(ABase, ANumero));
  if (I == ARangs.end())
    Echec(StringVersUtf8(ABase.template Table<TTable>()->ToString()) + ": a row names article " +
          std::to_string(ANumero) + ", which the school did not make");
  return I->second;
}

TEtat LireServeur(TBaseXiVlt& ABase, const TServeurBanc& AServeur) {
  TEtat R;
  TXiRelationRessourceEleve& Membres = *ABase.Table<TXiRelationRessourceEleve>();
  for (const Cardinal N : Membres.ListeNumeros()) {
    const TypeRelationRessourceEleve M = Membres.Lire(N);
    if (M.GenreRessource != GR::Classe) continue;
    R.Membres.emplace_back(RangServeur<TXiEleve>(ABase, AServeur.Eleves, M.NumeroEleve),
                           RangServeur<TXiClasse>(ABase, AServeur.Classes, M.NumeroRessource), Jour(M.DateDebut),
                           Jour(M.DateFin));
  }
  TXiService& Services = *ABase.Table<TXiService>();
  for (const Cardinal N : Services.ListeNumeros()) {
    const TypeService S = Services.Lire(N);
    R.Services.push_back({RangServeur<TXiClasse>(ABase, AServeur.Classes, S.NumeroClasse),
                          RangServeur<TXiMatiere>(ABase, AServeur.Matieres, S.NumeroMatiere),
                          RangServeur<TXiProfesseur>(ABase, AServeur.Professeurs, S.NumeroProfesseur)});
  }
  TXiRelationCoursRessource& Liens = *ABase.Table<TXiRelationCoursRessource>();
  for (const Cardinal N : ABase.Table<TXiCours>()->ListeNumeros()) {
    int Classe = -1;
    for (const Cardinal L : Liens.NumerosRelationsDeCours(N)) {
      const TypeRelationCoursRessource Lien = Liens.Relation(L);
      if (Lien.GenreRessource == GR::Classe) Classe = RangServeur<TXiClasse>(ABase, AServeur.Classes, Lien.NumeroRessource);
    }
    R.Cours.emplace_back(RangServeur<TXiCours>(ABase, AServeur.Cours, N), Classe);
  }
  R.Liens = static_cast<int>(Liens.ListeNumeros().size());
  for (const Cardinal N : ABase.Table<TXiClasse>()->ListeNumeros())
    if (!AServeur.ClassesAutres.contains(IdentDe<TXiClasse>(ABase, N)))
      R.Classes.push_back(RangServeur<TXiClasse>(ABase, AServeur.Classes, N));
  R.Contraintes = static_cast<int>(ABase.Table<TXiContraintesClasse>()->ListeNumeros().size());
  R.Trier();
  return R;
}

// The rows the product made beside the school's classes and services, as SQLite holds them
// (the class and the service by rank from 1, every other field as the engine holds it): the
// services' and the classes' grading-period links and the classes' staff links.
struct TRangeesProduit {
  std::vector<std::vector<double>> PeriodesServices, PeriodesClasses, Personnels;
};

TRangeesProduit LireRangeesProduit(TBaseXiVlt& ABase, const TServeurBanc& AServeur) {
  TRangeesProduit R;
  const auto Rang = [&](const std::map<Cardinal, int>& ARangs, Cardinal AIdent) {
    const auto I = ARangs.find(AIdent);
    return I == ARangs.end() ? -1 : I->second;
  };
  TXiRelationPeriodeNotationService& PeriodesServices = *ABase.Table<TXiRelationPeriodeNotationService>();
  for (const Cardinal N : PeriodesServices.ListeNumeros()) {
    const TypeRelationPeriodeNotationService P = PeriodesServices.Lire(N);
    const int S = Rang(AServeur.Services, IdentDe<TXiService>(ABase, P.NumeroService));
    if (S < 0) Echec("a service's grading-period link for a service the school did not make");
    R.PeriodesServices.push_back({double(N), double(S + 1), double(P.NumeroPeriodeNotation), double(P.PeriodeActive),
                                  double(P.MoyenneParSousMatiere), double(P.AvecBonus), double(P.UniquementNotesSupA10),
                                  double(P.RefBulletinSurLaClasse), double(P.CoefficientService),
                                  double(P.CoefficientNoteHaute), double(P.CoefficientNoteBasse), double(int(P.Arrondi)),
                                  double(int(P.ArrondiMoyClasseGroupe)), double(P.VolumeHoraire), double(P.NombreECTS)});
  }
  TXiRelationPeriodeNotationClasse& PeriodesClasses = *ABase.Table<TXiRelationPeriodeNotationClasse>();
  for (const Cardinal N : PeriodesClasses.ListeNumeros()) {
    const TypeRelationPeriodeNotationClasse P = PeriodesClasses.Lire(N);
    const int C = Rang(AServeur.Classes, IdentDe<TXiClasse>(ABase, P.NumeroClasse));
    if (C < 0) continue;  // the base's own class
    R.PeriodesClasses.push_back({double(N), double(C + 1), double(P.NumeroPeriodeNotation), double(P.NumeroBulletin),
                                 double(P.Coefficient), double(int(P.Arrondi)), double(P.NoteCloturee),
                                 double(P.AppCloturee), double(P.B2ICloture), double(P.DateClotureVS),
                                 double(P.DatePublicationReleve), double(P.DatePublicationBulletin),
                                 double(P.BulletinPublie), double(P.RelevePublie), double(P.DateConseilSaisie)});
  }
  TXiRelationPersonnelRessource& Personnels = *ABase.Table<TXiRelationPersonnelRessource>();
  for (const Cardinal N : Personnels.ListeNumeros()) {
    const TypeRelationPersonnelRessource P = Personnels.Lire(N);
    const int C = P.GenreRessource == GR::Classe ? Rang(AServeur.Classes, IdentDe<TXiClasse>(ABase, P.NumeroRessource)) : -1;
    if (C < 0) continue;
    R.Personnels.push_back({double(N), double(P.NumeroPersonnel), double(int(GR::Classe)), double(C + 1)});
  }
  return R;
}

// What identifies a row of each: the service and period, the class and period, the staff member
// and class.
using TClesProduit = std::array<std::vector<std::pair<int64_t, int64_t>>, 3>;

TClesProduit Cles(const TRangeesProduit& ARangees) {
  TClesProduit R;
  for (const auto& L : ARangees.PeriodesServices) R[0].emplace_back(int64_t(L[1]), int64_t(L[2]));
  for (const auto& L : ARangees.PeriodesClasses) R[1].emplace_back(int64_t(L[1]), int64_t(L[2]));
  for (const auto& L : ARangees.Personnels) R[2].emplace_back(int64_t(L[1]), int64_t(L[3]));
  for (auto& T : R) std::sort(T.begin(), T.end());
  return R;
}

// The wire index and input bytes of a call, written before the timing (the article numbers sent
// as their idents).
using TAppel = std::pair<Integer, TBytes>;

TMesure AppelerTous(TListeProxiesServicesInvocables& AListe, const TGUID& AService, const std::vector<TAppel>& AAppels) {
  return banc::Mesurer([&] {
    for (const TAppel& Appel : AAppels) {
      TBytes Sortie;
      AListe.InvoquerViaProxy(AService, Appel.first, nullptr, Appel.second, {}, Sortie);
    }
  });
}

// ---- SQLite

// Runs the statement to its end and resets it; a failure ends the program with SQLite's message.
void Pas(sqlite3* ABase, sqlite3_stmt* AInstruction) {
  int Etat;
  while ((Etat = sqlite3_step(AInstruction)) == SQLITE_ROW) {
  }
  if (Etat != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
  sqlite3_reset(AInstruction);
}

// Binds the values in order (an integer as one, a date as a real), then runs the statement.
template <class... T>
void Lancer(sqlite3* ABase, sqlite3_stmt* AInstruction, T... AValeurs) {
  int I = 0;
  const auto Lier = [&](auto AValeur) {
    ++I;
    if constexpr (std::is_floating_point_v<decltype(AValeur)>)
      sqlite3_bind_double(AInstruction, I, AValeur);
    else
      sqlite3_bind_int64(AInstruction, I, static_cast<sqlite3_int64>(AValeur));
  };
  (Lier(AValeurs), ...);
  Pas(ABase, AInstruction);
}

// The SQLite file: the rows (row ids the ranks + 1) and the indexes, outside the timing.
void RemplirSqlite(sqlite3* ABase, const TEcoleBanc& AEcole, const TDatesBanc& ADates, const TRangeesProduit& ARangees) {
  banc::Executer(ABase,
                 "CREATE TABLE contraintesclasse(ident INTEGER PRIMARY KEY, maxheuresparjour INTEGER NOT NULL, "
                 "maxheuresmatin INTEGER NOT NULL, maxheuresapresmidi INTEGER NOT NULL, "
                 "travailendemijournee INTEGER NOT NULL);"
                 "CREATE TABLE classe(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL, niveau INTEGER NOT NULL, "
                 "contraintes INTEGER NOT NULL REFERENCES contraintesclasse);"
                 "CREATE INDEX classe_contraintes ON classe(contraintes);"
                 "CREATE TABLE eleve(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL, prenom TEXT NOT NULL, "
                 "naissance REAL NOT NULL);"
                 "CREATE TABLE matiere(ident INTEGER PRIMARY KEY, libelle TEXT NOT NULL, code TEXT NOT NULL);"
                 "CREATE TABLE professeur(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL, prenom TEXT NOT NULL);"
                 "CREATE TABLE salle(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL);"
                 "CREATE TABLE membre(ident INTEGER PRIMARY KEY, genre INTEGER NOT NULL, ressource INTEGER NOT NULL, "
                 "eleve INTEGER NOT NULL REFERENCES eleve, datedebut REAL NOT NULL, datefin REAL NOT NULL);"
                 "CREATE UNIQUE INDEX membre_ressource_eleve_fin ON membre(genre, ressource, eleve, datefin);"
                 "CREATE INDEX membre_eleve_ressource_fin ON membre(eleve, genre, ressource, datefin);"
                 "CREATE INDEX membre_genre_eleve ON membre(genre, eleve);"
                 "CREATE INDEX membre_ressource_fin_eleve ON membre(genre, ressource, datefin, eleve);"
                 "CREATE INDEX membre_eleve_fin_ressource ON membre(eleve, genre, datefin, ressource);"
                 "CREATE TABLE service(ident INTEGER PRIMARY KEY, genre INTEGER NOT NULL, "
                 "matiere INTEGER NOT NULL REFERENCES matiere, classe INTEGER REFERENCES classe, groupe INTEGER, "
                 "professeur INTEGER NOT NULL REFERENCES professeur, pere INTEGER, rattachement INTEGER, "
                 "surmatiere INTEGER, ordredansreleve INTEGER NOT NULL, visibledansreleve INTEGER NOT NULL);"
                 "CREATE UNIQUE INDEX service_cle ON service(genre, matiere, classe, groupe, professeur);"
                 "CREATE INDEX service_rattachement ON service(rattachement, genre, pere, ident);"
                 "CREATE INDEX service_professeur ON service(professeur);"
                 "CREATE INDEX service_groupe ON service(groupe, classe);"
                 "CREATE INDEX service_classe ON service(classe, groupe);"
                 "CREATE INDEX service_pere ON service(pere, genre);"
                 "CREATE INDEX service_surmatiere ON service(surmatiere);"
                 "CREATE TABLE periodeservice(ident INTEGER PRIMARY KEY, service INTEGER NOT NULL, "
                 "periode INTEGER NOT NULL, active INTEGER NOT NULL, moyennesousmatiere INTEGER NOT NULL, "
                 "bonus INTEGER NOT NULL, notessup10 INTEGER NOT NULL, refbulletinclasse INTEGER NOT NULL, "
                 "coefficient INTEGER NOT NULL, coefhaute INTEGER NOT NULL, coefbasse INTEGER NOT NULL, "
                 "arrondi INTEGER NOT NULL, arrondimoyenne INTEGER NOT NULL, volumehoraire INTEGER NOT NULL, "
                 "ects INTEGER NOT NULL);"
                 "CREATE UNIQUE INDEX periodeservice_periode ON periodeservice(periode, service);"
                 "CREATE INDEX periodeservice_service ON periodeservice(service, periode);"
                 "CREATE TABLE periodeclasse(ident INTEGER PRIMARY KEY, classe INTEGER NOT NULL, "
                 "periode INTEGER NOT NULL, bulletin INTEGER NOT NULL, coefficient INTEGER NOT NULL, "
                 "arrondi INTEGER NOT NULL, notecloturee INTEGER NOT NULL, appcloturee INTEGER NOT NULL, "
                 "b2icloture INTEGER NOT NULL, dateclotures REAL NOT NULL, datereleve REAL NOT NULL, "
                 "datebulletin REAL NOT NULL, bulletinpublie INTEGER NOT NULL, relevepublie INTEGER NOT NULL, "
                 "dateconseil REAL NOT NULL);"
                 "CREATE UNIQUE INDEX periodeclasse_classe ON periodeclasse(classe, periode);"
                 "CREATE INDEX periodeclasse_periode ON periodeclasse(periode, classe);"
                 "CREATE INDEX periodeclasse_bulletin ON periodeclasse(bulletin);"
                 "CREATE TABLE personnelressource(ident INTEGER PRIMARY KEY, personnel INTEGER NOT NULL, "
                 "genre INTEGER NOT NULL, ressource INTEGER NOT NULL);"
                 "CREATE UNIQUE INDEX personnelressource_relation ON personnelressource(personnel, genre, ressource);"
                 "CREATE INDEX personnelressource_personnel_genre ON personnelressource(personnel, genre);"
                 "CREATE INDEX personnelressource_personnel ON personnelressource(personnel);"
                 "CREATE INDEX personnelressource_ressource ON personnelressource(ressource, genre);");
  banc::Executer(ABase, banc::CTablesCoursSqlite);
  banc::Executer(ABase, "BEGIN");
  sqlite3_stmt* Contraintes = banc::Preparer(ABase, "INSERT INTO contraintesclasse VALUES (?, 0, 0, 0, 0)");
  sqlite3_stmt* Classe = banc::Preparer(ABase, "INSERT INTO classe VALUES (?, 'C' || ?, 0, ?)");
  for (int C = 1; C <= KClasses; ++C) {
    Lancer(ABase, Contraintes, C);
    Lancer(ABase, Classe, C, C - 1, C);
  }
  sqlite3_stmt* Matiere = banc::Preparer(ABase, "INSERT INTO matiere VALUES (?, 'Matiere' || ?, 'M' || ?)");
  for (int M = 0; M < KMatieres; ++M) Lancer(ABase, Matiere, M + 1, M, M);
  sqlite3_stmt* Professeur = banc::Preparer(ABase, "INSERT INTO professeur VALUES (?, 'Professeur' || ?, 'Anne')");
  for (int P = 0; P < KProfesseurs; ++P) Lancer(ABase, Professeur, P + 1, P);
  sqlite3_stmt* Salle = banc::Preparer(ABase, "INSERT INTO salle VALUES (?, 'Salle' || ?)");
  for (int S = 0; S < KSalles; ++S) Lancer(ABase, Salle, S + 1, S);
  sqlite3_stmt* Eleve = banc::Preparer(ABase, "INSERT INTO eleve VALUES (?, 'Eleve' || ?, 'Marie', ?)");
  sqlite3_stmt* Membre = banc::Preparer(ABase, "INSERT INTO membre(genre, ressource, eleve, datedebut, datefin) "
                                               "VALUES (?, ?, ?, ?, ?)");
  for (int I = 0; I < KEleves; ++I) {
    Lancer(ABase, Eleve, I + 1, I, double(40000 + I % 700));
    Lancer(ABase, Membre, int(GR::Classe), AEcole.Classe[static_cast<size_t>(I)] + 1, I + 1, double(ADates.Debut),
           double(ADates.Fin));
  }
  sqlite3_stmt* Service = banc::Preparer(ABase, "INSERT INTO service VALUES (?, 0, ?, ?, NULL, ?, ?, 0, 0, 4294967295, 1)");
  int Numero = 0;
  for (const TServiceBanc& S : AEcole.Services) {
    ++Numero;
    Lancer(ABase, Service, Numero, S.Matiere + 1, S.Classe + 1, S.Professeur + 1, Numero);
  }
  for (sqlite3_stmt* Instruction : {Contraintes, Classe, Matiere, Professeur, Salle, Eleve, Membre, Service})
    sqlite3_finalize(Instruction);
  // Each row's values in the table's column order.
  const auto InsererTout = [&](const char* ATable, const std::vector<std::vector<double>>& ALignes) {
    if (ALignes.empty()) return;
    std::string Sql = std::string("INSERT INTO ") + ATable + " VALUES (?";
    for (size_t I = 1; I < ALignes.front().size(); ++I) Sql += ", ?";
    sqlite3_stmt* Insertion = banc::Preparer(ABase, (Sql + ")").c_str());
    for (const std::vector<double>& L : ALignes) {
      for (size_t I = 0; I < L.size(); ++I) sqlite3_bind_double(Insertion, static_cast<int>(I + 1), L[I]);
      Pas(ABase, Insertion);
    }
    sqlite3_finalize(Insertion);
  };
  InsererTout("periodeservice", ARangees.PeriodesServices);
  InsererTout("periodeclasse", ARangees.PeriodesClasses);
  InsererTout("personnelressource", ARangees.Personnels);
  {
    banc::TInsertionsCoursSqlite Insertions(ABase);
    for (int K = 0; K < KCours; ++K) {
      const TCoursBanc& C = AEcole.Cours[static_cast<size_t>(K)];
      Insertions.Cours(K + 1, K + 1, C.Place, KSemainesAnnee, 0, 0, C.Matiere + 1);
      Insertions.Lien(K + 1, GR::Classe, C.Classe + 1, KSemainesAnnee, C.Matiere + 1);
      Insertions.Lien(K + 1, GR::Professeur, C.Professeur + 1, KSemainesAnnee, C.Matiere + 1);
      Insertions.Lien(K + 1, GR::Salle, C.Salle + 1, KSemainesAnnee, C.Matiere + 1);
    }
  }
  banc::Executer(ABase, "COMMIT");
}

// Every row of the query as integers.
std::vector<std::vector<sqlite3_int64>> Lignes(sqlite3* ABase, const char* ASql) {
  std::vector<std::vector<sqlite3_int64>> R;
  sqlite3_stmt* S = banc::Preparer(ABase, ASql);
  while (sqlite3_step(S) == SQLITE_ROW) {
    std::vector<sqlite3_int64> Ligne;
    for (int I = 0; I < sqlite3_column_count(S); ++I) Ligne.push_back(sqlite3_column_int64(S, I));
    R.push_back(Ligne);
  }
  sqlite3_finalize(S);
  return R;
}

TEtat LireSqlite(sqlite3* ABase) {
  TEtat R;
  const auto Rang = [](sqlite3_int64 AIdent) { return static_cast<int>(AIdent - 1); };
  const std::string Classe = std::to_string(int(GR::Classe));
  for (const auto& L : Lignes(ABase, ("SELECT eleve, ressource, CAST(datedebut AS INTEGER), CAST(datefin AS INTEGER) "
                                      "FROM membre WHERE genre = " + Classe).c_str()))
    R.Membres.emplace_back(Rang(L[0]), Rang(L[1]), static_cast<int>(L[2]), static_cast<int>(L[3]));
  for (const auto& L : Lignes(ABase, "SELECT classe, matiere, professeur FROM service"))
    R.Services.push_back({Rang(L[0]), Rang(L[1]), Rang(L[2])});
  for (const auto& L : Lignes(ABase, ("SELECT c.ident, coalesce((SELECT ressource FROM relation l WHERE l.cours = c.ident "
                                      "AND l.genre = " + Classe + "), 0) FROM cours c").c_str()))
    R.Cours.emplace_back(Rang(L[0]), Rang(L[1]));
  R.Liens = static_cast<int>(Lignes(ABase, "SELECT count(*) FROM relation")[0][0]);
  for (const auto& L : Lignes(ABase, "SELECT ident FROM classe")) R.Classes.push_back(Rang(L[0]));
  R.Contraintes = static_cast<int>(Lignes(ABase, "SELECT count(*) FROM contraintesclasse")[0][0]);
  R.Trier();
  return R;
}

TClesProduit LireClesSqlite(sqlite3* ABase) {
  TRangeesProduit R;
  for (const auto& L : Lignes(ABase, "SELECT ident, service, periode FROM periodeservice"))
    R.PeriodesServices.push_back({double(L[0]), double(L[1]), double(L[2])});
  for (const auto& L : Lignes(ABase, "SELECT ident, classe, periode FROM periodeclasse"))
    R.PeriodesClasses.push_back({double(L[0]), double(L[1]), double(L[2])});
  for (const auto& L : Lignes(ABase, "SELECT ident, personnel, genre, ressource FROM personnelressource"))
    R.Personnels.push_back({double(L[0]), double(L[1]), double(L[2]), double(L[3])});
  return Cles(R);
}

// The moves: the old membership ends the day before the date, the new one runs from it to the
// year's end; one transaction each.
TMesure DeplacerSqlite(sqlite3* ABase, const TEcoleBanc& AEcole, const TDatesBanc& ADates) {
  sqlite3_stmt* Fin = banc::Preparer(ABase, "UPDATE membre SET datefin = ?1 WHERE eleve = ?2 AND genre = ?3 "
                                            "AND datedebut < ?4 AND datefin >= ?4");
  sqlite3_stmt* Nouveau = banc::Preparer(ABase, "INSERT INTO membre(genre, ressource, eleve, datedebut, datefin) "
                                                "VALUES (?, ?, ?, ?, ?)");
  const double Changement = ADates.Changement, Veille = ADates.Changement - 1, Dernier = ADates.Fin;
  const TMesure R = banc::Mesurer([&] {
    for (int I = 0; I < KEleves; ++I) {
      banc::Executer(ABase, "BEGIN IMMEDIATE");
      Lancer(ABase, Fin, Veille, I + 1, int(GR::Classe), Changement);
      Lancer(ABase, Nouveau, int(GR::Classe), AEcole.NouvelleClasse[static_cast<size_t>(I)] + 1, I + 1, Changement,
             Dernier);
      banc::Executer(ABase, "COMMIT");
    }
  });
  sqlite3_finalize(Fin);
  sqlite3_finalize(Nouveau);
  return R;
}

// The deletions: the class's memberships, services, courses with their links, the class and its
// constraints record; one transaction each.
TMesure SupprimerSqlite(sqlite3* ABase, const TEcoleBanc& AEcole) {
  banc::Executer(ABase, "CREATE TEMP TABLE coursclasse(cours INTEGER PRIMARY KEY)");
  const char* Sql[] = {
      "DELETE FROM membre WHERE genre = ?1 AND ressource = ?2",
      "DELETE FROM periodeservice WHERE service IN (SELECT ident FROM service WHERE classe = ?2)",
      "DELETE FROM service WHERE classe = ?2",
      "INSERT INTO coursclasse SELECT cours FROM relation WHERE genre = ?1 AND ressource = ?2",
      "DELETE FROM relation WHERE cours IN coursclasse",
      "DELETE FROM cours WHERE ident IN coursclasse",
      "DELETE FROM coursclasse",
      "DELETE FROM periodeclasse WHERE classe = ?2",
      "DELETE FROM personnelressource WHERE genre = ?1 AND ressource = ?2",
      "DELETE FROM contraintesclasse WHERE ident = (SELECT contraintes FROM classe WHERE ident = ?2)",
      "DELETE FROM classe WHERE ident = ?2",
  };
  std::vector<sqlite3_stmt*> Etapes;
  for (const char* S : Sql) Etapes.push_back(banc::Preparer(ABase, S));
  const TMesure R = banc::Mesurer([&] {
    for (const int C : AEcole.Supprimees) {
      banc::Executer(ABase, "BEGIN IMMEDIATE");
      for (sqlite3_stmt* Etape : Etapes) {
        if (sqlite3_bind_parameter_count(Etape) >= 1) sqlite3_bind_int(Etape, 1, int(GR::Classe));
        if (sqlite3_bind_parameter_count(Etape) >= 2) sqlite3_bind_int(Etape, 2, C + 1);
        Pas(ABase, Etape);
      }
      banc::Executer(ABase, "COMMIT");
    }
  });
  for (sqlite3_stmt* Etape : Etapes) sqlite3_finalize(Etape);
  return R;
}

// Fails loudly at the first difference from what is expected.
void Verifier(const char* AEtape, const char* ACote, const TEtat& AEtat, const TEtat& AAttendu) {
  const auto Ecart = [&](const char* AQuoi, size_t ALu, size_t AAttendus) {
    Echec(std::string(AEtape) + ", " + ACote + ": the " + AQuoi + " differ from what is expected (" +
          std::to_string(ALu) + " rows, " + std::to_string(AAttendus) + " expected)");
  };
  if (AEtat.Membres != AAttendu.Membres) Ecart("memberships", AEtat.Membres.size(), AAttendu.Membres.size());
  if (AEtat.Services != AAttendu.Services) Ecart("services", AEtat.Services.size(), AAttendu.Services.size());
  if (AEtat.Cours != AAttendu.Cours) Ecart("courses", AEtat.Cours.size(), AAttendu.Cours.size());
  if (AEtat.Liens != AAttendu.Liens) Ecart("links", size_t(AEtat.Liens), size_t(AAttendu.Liens));
  if (AEtat.Classes != AAttendu.Classes) Ecart("classes", AEtat.Classes.size(), AAttendu.Classes.size());
  if (AEtat.Contraintes != AAttendu.Contraintes)
    Ecart("constraints records", size_t(AEtat.Contraintes), size_t(AAttendu.Contraintes));
}

double Ratio(const TMesure& AServeur, const TMesure& ASqlite) {
  return ASqlite.Secondes > 0 ? AServeur.Secondes / ASqlite.Secondes : 0.0;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) {
    KEleves = 200;
    KCours = 300;
  }
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_classes_eleves");
  const TEcoleBanc Ecole = Tirer();
  const TDatesBanc Dates{Jour(EncodeDate(2026, 9, 1)), Jour(EncodeDate(2027, 6, 30)), Jour(EncodeDate(2027, 2, 1))};

  TMesure DeplacementsServeur, SuppressionsServeur;
  TEtat ApresDeplacementsServeur, ApresSuppressionsServeur;
  TRangeesProduit Rangees;
  TClesProduit ClesServeur;
  int ContraintesAutres = 0;
  {
    banc::TEcoleServieBanc EcoleServie(Dossier);
    TBaseXiVlt& Base = EcoleServie.Base();
    TListeProxiesServicesInvocables& Liste = EcoleServie.Liste();
    const TServeurBanc Serveur = RemplirServeur(Base, Liste, Ecole, Dates);
    ContraintesAutres = Serveur.ContraintesAutres;
    banc::TEcoleServieBanc::TraiterMessages();
    Rangees = LireRangeesProduit(Base, Serveur);
    const TParametresAnnee& Annee = *Base.Parametres<TParametresAnnee>();
    if (Jour(Annee.GetPremiereDate()) != Dates.Debut || Jour(Annee.GetDerniereDate()) != Dates.Fin)
      Echec("the served base's year is not 2026-09-01 to 2027-06-30");

    std::vector<TAppel> Deplacements;
    for (int I = 0; I < KEleves; ++I)
      Deplacements.push_back(essai::EntreeOperation(
          Liste, IServiceRelationRessourceEleve::IID, "AffecterEleveALaClasse",
          {essai::V("ANumeroEleve", Serveur.NumerosEleves[static_cast<size_t>(I)]),
           essai::V("ANumeroClasse", Serveur.NumerosClasses[static_cast<size_t>(Ecole.NouvelleClasse[static_cast<size_t>(I)])]),
           essai::V("ADateDebut", TDateTime(Dates.Changement)), essai::V("ADateFin", TDateTime(Dates.Fin))}));
    DeplacementsServeur = AppelerTous(Liste, IServiceRelationRessourceEleve::IID, Deplacements);
    banc::TEcoleServieBanc::TraiterMessages();
    ApresDeplacementsServeur = LireServeur(Base, Serveur);

    std::vector<TAppel> Suppressions;
    for (const int C : Ecole.Supprimees)
      Suppressions.push_back(essai::EntreeOperation(Liste, IServiceClasse::IID, "Supprimer",
                                                    {essai::V("ANumeroClasse", Serveur.NumerosClasses[static_cast<size_t>(C)])}));
    SuppressionsServeur = AppelerTous(Liste, IServiceClasse::IID, Suppressions);
    banc::TEcoleServieBanc::TraiterMessages();
    ApresSuppressionsServeur = LireServeur(Base, Serveur);
    ClesServeur = Cles(LireRangeesProduit(Base, Serveur));
  }

  const std::string FichierSqlite = (Dossier / "ecole.db").string();
  sqlite3* Sqlite = banc::OuvrirSqliteEleves(FichierSqlite);
  RemplirSqlite(Sqlite, Ecole, Dates, Rangees);
  const TMesure DeplacementsSqlite = DeplacerSqlite(Sqlite, Ecole, Dates);
  const TEtat ApresDeplacementsSqlite = LireSqlite(Sqlite);
  const TMesure SuppressionsSqlite = SupprimerSqlite(Sqlite, Ecole);
  const TEtat ApresSuppressionsSqlite = LireSqlite(Sqlite);
  const TClesProduit ClesSqlite = LireClesSqlite(Sqlite);
  sqlite3_close(Sqlite);

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  Verifier("moves", "server", ApresDeplacementsServeur, Attendu(Ecole, Dates, false, ContraintesAutres));
  Verifier("moves", "SQLite", ApresDeplacementsSqlite, Attendu(Ecole, Dates, false, 0));
  Verifier("deletions", "server", ApresSuppressionsServeur, Attendu(Ecole, Dates, true, ContraintesAutres));
  Verifier("deletions", "SQLite", ApresSuppressionsSqlite, Attendu(Ecole, Dates, true, 0));
  // The product's rows of the classes kept and of their services.
  const auto Gardee = [&](int ARangClasse) {
    return std::find(Ecole.Supprimees.begin(), Ecole.Supprimees.end(), ARangClasse) == Ecole.Supprimees.end();
  };
  TRangeesProduit Gardees;
  for (const auto& L : Rangees.PeriodesServices)
    if (Gardee(Ecole.Services[static_cast<size_t>(L[1]) - 1].Classe)) Gardees.PeriodesServices.push_back(L);
  for (const auto& L : Rangees.PeriodesClasses)
    if (Gardee(static_cast<int>(L[1]) - 1)) Gardees.PeriodesClasses.push_back(L);
  for (const auto& L : Rangees.Personnels)
    if (Gardee(static_cast<int>(L[3]) - 1)) Gardees.Personnels.push_back(L);
  const TClesProduit ClesAttendues = Cles(Gardees);
  if (ClesServeur != ClesAttendues) Echec("deletions, server: the grading-period or staff links differ from what is expected");
  if (ClesSqlite != ClesAttendues) Echec("deletions, SQLite: the grading-period or staff links differ from what is expected");

  std::printf("%d students moved to another class from 2027-02-01, then %d classes deleted with their cascades;\n"
              "%d classes, %d teaching services, %d courses (%d links); one commit forced to disk per call\n",
              KEleves, KSuppressions, KClasses, static_cast<int>(Ecole.Services.size()), KCours, 3 * KCours);
  std::printf("%-48s %12s %12s %16s\n", "", "time (ms)", "ms per call", "fsync+fdatasync");
  const auto Ligne = [](const char* ANom, const TMesure& AMesure, int AAppels) {
    std::printf("%-48s %12.2f %12.3f %16lld\n", ANom, AMesure.Secondes * 1000, AMesure.Secondes * 1000 / AAppels,
                AMesure.Synchronisations);
  };
  Ligne("moves, server (AffecterEleveALaClasse)", DeplacementsServeur, KEleves);
  Ligne("moves, SQLite (UPDATE + INSERT, WAL, FULL)", DeplacementsSqlite, KEleves);
  Ligne("deletions, server (IServiceClasse.Supprimer)", SuppressionsServeur, KSuppressions);
  Ligne("deletions, SQLite (DELETEs, WAL, FULL)", SuppressionsSqlite, KSuppressions);
  std::printf("ratio server / SQLite: moves %.3f, deletions %.3f\n", Ratio(DeplacementsServeur, DeplacementsSqlite),
              Ratio(SuppressionsServeur, SuppressionsSqlite));
  std::printf("after the moves: %zu memberships; after the deletions: %zu memberships, %zu services, %zu courses, "
              "%d links, %zu classes, %zu, %zu and %zu grading-period links of services and classes and staff "
              "links of classes (same on both sides)\n",
              ApresDeplacementsServeur.Membres.size(), ApresSuppressionsServeur.Membres.size(),
              ApresSuppressionsServeur.Services.size(), ApresSuppressionsServeur.Cours.size(),
              ApresSuppressionsServeur.Liens, ApresSuppressionsServeur.Classes.size(), ClesAttendues[0].size(),
              ClesAttendues[1].size(), ClesAttendues[2].size());
  return 0;
}
