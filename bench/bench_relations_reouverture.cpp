// A served school base reopened with its courses' relations, its homework and next year's
// forecast services, beside SQLite reading the same rows back, in one run.
//
// The data: the benchmarks' school's 12 subjects and 25,000 courses (1,000 fathers of 4 children
// each: 4,000 father-son relations), 10 course labels of the users' and 40,000 course-label
// relations (a label on a course for one week, at most one per course and week), 30,000 homework
// items (a date, a text, a kind, every third one a title), 40 forecast classes and 2,000 forecast
// services (500 fathers, every other one a grouping, each with 3 sons) with the 1,500 links from
// each son to its father.
//
// The server side is the served school base 0 on disk (made on a file with the server's service
// list), filled in one commit, then closed: its file holds the new base followed by the filling's
// commands. Timed: (1) a second server opens the file exclusively, the commands replayed; that
// server then writes the base whole, as the server's compaction does, and is closed; (2) a third
// server opens the file exclusively: every table read from its own section into its tables, the
// load steps run, and with them the rebuilds: each child course gets its father when its relation
// is read (a course's father is not stored), each forecast service starts as its own father and
// each link read gives its son his father, the son staying a father when he has sons or his
// father is a grouping.
//
// The SQLite side keeps one file in WAL mode with synchronous=FULL, UTF-16 text, and the same
// rows in tables of the same columns (subjects, courses without their father, course relations,
// labels, label relations, homework, forecast classes, services with their stored father and
// flag, service links) with the indexes the engine keeps on them; filled in one transaction, then
// closed. Timed: the file opened, every row of every table read into memory, and the same rebuilds
// made as one pass over the rows read (the engine makes them in memory as the rows come).
//
// Untimed, after each side's reading: the counts of every table, every course with its father by
// rank, the label relations, the homework's checksum, every forecast service with its father and
// flag as rebuilt, and the links must equal what was given (the program fails loudly otherwise).
// Printed: each time, elapsed and the process's processor time (which other programs on a shared
// machine do not swell), the ratios server / SQLite and, for information, each server's whole
// start around its opening (its users base made, the base file's fingerprints for the clients'
// copies computed). In the small mode ("--petit"), the school of 2,500 courses of
// bench/AideBancEcolePetite.h, 4,000 course-label relations, 3,000 homework items, 4 forecast
// classes and 200 forecast services.
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancCoursServis.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcolePetite.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancEleves.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "store/TacheCompactage.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using banc::Echec;
using banc::Melange;
using banc::MelangeTexte;

constexpr int KEtiquettes = 10, KFilsParPerePrev = 3;
// Set first in main (fewer in the small mode); GNombreCours, the school's courses.
int KRelationsEtiquettes = 40000, KTravaux = 30000, KClassesPrev = 40, KPeresPrev = 500,
    KServices = KPeresPrev * (1 + KFilsParPerePrev);
int GNombreCours = banc::KCoursSimples + banc::KPeres * (1 + banc::KFilsParPere);

// The rows given, by rank from 0, the same for both sides.
String RaisonEtiquette(int K) { return u"Raison du banc " + IntToStr(K + 1); }
String CodeEtiquette(int K) { return u"B" + IntToStr(K); }
String NomClassePrev(int K) { return u"Prévision " + IntToStr(K + 1); }

struct TRelationEtiquette {
  int Cours, Etiquette, Semaine;
};
// The I-th label relation: each course one week of the first half-year, the first 15,000 a second
// week of the second.
TRelationEtiquette RelationEtiquette(int I) {
  return {I % GNombreCours, I % KEtiquettes, 1 + I % 26 + 26 * (I / GNombreCours)};
}

struct TTravail {
  double Date;
  String Libelle, Titre;
  TypeGenreTravailAFaire Genre;
};
TTravail Travail(int I) {
  return {EncodeDate(2026, 9, 1) + I % 300, u"Exercice n° " + IntToStr(I % 997) + u" à rendre",
          I % 3 == 0 ? u"Chapitre " + IntToStr(I % 50) : String(), I % 2 ? G1_AApprendre : G2_AFaire};
}

// A forecast service: the first KPeresPrev are fathers (every other one a grouping) of
// KFilsParPerePrev sons each, which follow. Its father by rank from 0, -1 for a father (its own).
int PereService(int S) { return S < KPeresPrev ? -1 : (S - KPeresPrev) / KFilsParPerePrev; }
bool EstRegroupement(int S) { return S < KPeresPrev && S % 2 == 0; }
Cardinal NombreDeFils(int S) { return S < KPeresPrev ? KFilsParPerePrev : 0; }
int ClasseService(int S) { return (PereService(S) < 0 ? S : PereService(S)) % KClassesPrev; }
int MatiereService(int S) { return S % banc::KMatieres; }
Cardinal Effectif(int S) { return static_cast<Cardinal>(20 + S % 15); }
TypeDuree DureeClasse(int S) { return TypeDuree::CreerDepuisUnites(1440, 30 * (1 + S % 4)); }

// A forecast service as read back and rebuilt: its father by rank from 1 (itself for a root).
struct TServiceRelu {
  size_t Pere = 0;
  bool EstPere = false, EstRegroupement = false;
  uint64_t NombreDeFils = 0, Classe = 0, Matiere = 0, Effectif = 0, Duree = 0;
  bool operator==(const TServiceRelu&) const = default;
};

// What a side reads back, in terms of the ranks given.
struct TRelu {
  std::vector<banc::TCoursRelu> Cours;
  size_t RelationsCours = 0;
  std::vector<std::array<int, 3>> Etiquettes;  // course, label, week; sorted
  size_t Travaux = 0;
  uint64_t EmpreinteTravaux = 0;
  std::vector<TServiceRelu> Services;
  std::vector<std::pair<size_t, size_t>> Liens;  // father, son by rank from 1; sorted
  bool operator==(const TRelu&) const = default;
};

uint64_t EmpreinteTravail(double ADate, StringView ALibelle, StringView ATitre, uint64_t AGenre) {
  return Melange({std::bit_cast<uint64_t>(ADate), MelangeTexte(ALibelle), MelangeTexte(ATitre), AGenre});
}

void Trier(TRelu& ARelu) {
  std::sort(ARelu.Etiquettes.begin(), ARelu.Etiquettes.end());
  std::sort(ARelu.Liens.begin(), ARelu.Liens.end());
}

TRelu Attendu(const banc::TEcole& AEcole) {
  TRelu R;
  R.Cours = banc::CoursDonnes(AEcole);
  for (const auto& C : AEcole.Cours) R.RelationsCours += C.Pere != 0;
  for (int I = 0; I < KRelationsEtiquettes; ++I) {
    const TRelationEtiquette E = RelationEtiquette(I);
    R.Etiquettes.push_back({E.Cours, E.Etiquette, E.Semaine});
  }
  R.Travaux = KTravaux;
  for (int I = 0; I < KTravaux; ++I) {
    const TTravail T = Travail(I);
    R.EmpreinteTravaux += EmpreinteTravail(T.Date, T.Libelle, T.Titre, static_cast<uint64_t>(T.Genre));
  }
  for (int S = 0; S < KServices; ++S) {
    const int Pere = PereService(S);
    // A son stays a father when he has sons of his own or his father is a grouping.
    R.Services.push_back({static_cast<size_t>((Pere < 0 ? S : Pere) + 1),
                          Pere < 0 || NombreDeFils(S) > 0 || EstRegroupement(Pere), EstRegroupement(S), NombreDeFils(S),
                          static_cast<uint64_t>(ClasseService(S)), static_cast<uint64_t>(MatiereService(S)),
                          Effectif(S), std::bit_cast<uint64_t>(DureeClasse(S).FValeur)});
    if (Pere >= 0) R.Liens.emplace_back(Pere + 1, S + 1);
  }
  Trier(R);
  return R;
}

// ---- The server.

// Everything written in the served base, in one commit.
void RemplirServeur(TBaseXiVlt& ABase, const banc::TEcole& AEcole) {
  TRef<ITransactionBase> Transaction = ABase.DebuterTransaction(cModeTransactionNormal);
  const banc::TCoursServis Servis = banc::RemplirCoursServis(ABase, AEcole);
  std::vector<Cardinal> Etiquettes;
  for (int K = 0; K < KEtiquettes; ++K)
    Etiquettes.push_back(banc::Creer(*ABase.Table<TXiEtiquetteCours>(), [&](TypeEtiquetteCours& L) {
      L.OrigineCreation = OCEC_Utilisateur;
      L.Raison = RaisonEtiquette(K);
      L.Code = CodeEtiquette(K);
    }));
  auto& RelationsEtiquettes = *ABase.Table<TXiRelationCoursEtiquette>();
  for (int I = 0; I < KRelationsEtiquettes; ++I)
    banc::Creer(RelationsEtiquettes, [&](TypeRelationCoursEtiquette& L) {
      const TRelationEtiquette E = RelationEtiquette(I);
      L.NumeroCours = Servis.Cours[static_cast<size_t>(E.Cours)];
      L.NumeroEtiquetteCours = Etiquettes[static_cast<size_t>(E.Etiquette)];
      L.Semaine = static_cast<Cardinal>(E.Semaine);
    });
  auto& Travaux = *ABase.Table<TXiTravailAFaire>();
  for (int I = 0; I < KTravaux; ++I)
    banc::Creer(Travaux, [&](TypeTravailAFaire& L) {
      const TTravail T = Travail(I);
      L.Date = T.Date, L.Libelle = T.Libelle, L.Titre = T.Titre, L.GenreTAF = T.Genre;
    });
  std::vector<Cardinal> Classes;
  for (int K = 0; K < KClassesPrev; ++K)
    Classes.push_back(banc::Creer(*ABase.Table<TXiClassePrev>(), [&](TypeClassePrev& L) { L.Nom = NomClassePrev(K); }));
  auto& Services = *ABase.Table<TXiServicePrevisionnel>();
  std::vector<Cardinal> NumerosServices;
  for (int S = 0; S < KServices; ++S)
    NumerosServices.push_back(banc::Creer(Services, [&](TypeServicePrevisionnel& L) {
      const int Pere = PereService(S);
      L.EstPere = Pere < 0 || EstRegroupement(Pere);
      L.NumeroServicePere = Pere < 0 ? 0 : NumerosServices[static_cast<size_t>(Pere)];
      L.EstRegroupement = EstRegroupement(S);
      L.NombreDeFils = NombreDeFils(S);
      L.NumeroClassePrev = Classes[static_cast<size_t>(ClasseService(S))];
      L.NumeroMatiere = Servis.Matieres[static_cast<size_t>(MatiereService(S))];
      L.Effectif = Effectif(S);
      L.DureeClasse = DureeClasse(S);
    }));
  auto& Liens = *ABase.Table<TXiRelationServicesPrevisionnels>();
  for (int S = KPeresPrev; S < KServices; ++S)
    banc::Creer(Liens, [&](TypeRelationServicesPrevisionnels& L) {
      L.NumeroServicePere = NumerosServices[static_cast<size_t>(PereService(S))];
      L.NumeroServiceFils = NumerosServices[static_cast<size_t>(S)];
    });
  Transaction->Valider();
}

// The rank from 0 of each article of a table whose articles given are known by a text of theirs
// (the base's built-in articles have none of them), by article number.
template <class TTable, class TTexte>
std::map<Cardinal, int> RangsParTexte(TTable& ATable, TTexte&& ATexte, const std::vector<String>& ATextes) {
  std::map<Cardinal, int> R;
  for (const Cardinal N : ATable.ListeNumeros()) {
    const auto Trouve = std::find(ATextes.begin(), ATextes.end(), ATexte(ATable.Lire(N)));
    if (Trouve != ATextes.end()) R[N] = static_cast<int>(Trouve - ATextes.begin());
  }
  return R;
}

template <class TTexte>
std::vector<String> Textes(int ANombre, TTexte&& ATexte) {
  std::vector<String> R;
  for (int K = 0; K < ANombre; ++K) R.push_back(ATexte(K));
  return R;
}

TRelu LireServeur(TBaseXiVlt& ABase, const banc::TEcole& AEcole) {
  TRelu R;
  std::vector<Cardinal> NumerosCours;
  R.Cours = banc::CoursServis(ABase, &NumerosCours);
  const std::vector<size_t> RangsCours = banc::RangsDeNumeros(NumerosCours);
  const auto RangCours = [&](Cardinal N) { return N < RangsCours.size() ? static_cast<int>(RangsCours[N]) - 1 : -1; };
  R.RelationsCours = static_cast<size_t>(ABase.Table<TXiRelationCours>()->NombreArticles());
  auto& Etiquettes = *ABase.Table<TXiEtiquetteCours>();
  const auto RangsEtiquettes = RangsParTexte(
      Etiquettes, [](const TypeEtiquetteCours& E) { return E.Raison; }, Textes(KEtiquettes, RaisonEtiquette));
  auto& RelationsEtiquettes = *ABase.Table<TXiRelationCoursEtiquette>();
  for (const Cardinal N : RelationsEtiquettes.ListeNumeros()) {
    const TypeRelationCoursEtiquette E = RelationsEtiquettes.Lire(N);
    const auto Etiquette = RangsEtiquettes.find(E.NumeroEtiquetteCours);
    R.Etiquettes.push_back({RangCours(E.NumeroCours), Etiquette == RangsEtiquettes.end() ? -1 : Etiquette->second,
                            static_cast<int>(E.Semaine)});
  }
  auto& Travaux = *ABase.Table<TXiTravailAFaire>();
  for (const Cardinal N : Travaux.ListeNumeros()) {
    const TypeTravailAFaire T = Travaux.Lire(N);
    ++R.Travaux;
    R.EmpreinteTravaux += EmpreinteTravail(T.Date, T.Libelle, T.Titre, static_cast<uint64_t>(T.GenreTAF));
  }
  const auto RangsClasses = RangsParTexte(
      *ABase.Table<TXiClassePrev>(), [](const TypeClassePrev& C) { return C.Nom; },
      Textes(KClassesPrev, NomClassePrev));
  const auto RangsMatieres = RangsParTexte(
      *ABase.Table<TXiMatiere>(), [](const TypeMatiere& M) { return M.Libelle; }, AEcole.Matieres);
  const auto Rang = [](const std::map<Cardinal, int>& ARangs, Cardinal N) {
    const auto Trouve = ARangs.find(N);
    return Trouve == ARangs.end() ? ~uint64_t{0} : static_cast<uint64_t>(Trouve->second);
  };
  auto& Services = *ABase.Table<TXiServicePrevisionnel>();
  const std::vector<Cardinal> NumerosServices = banc::NumerosParIdent(Services);
  const std::vector<size_t> RangsServices = banc::RangsDeNumeros(NumerosServices);
  const auto RangService = [&](Cardinal N) { return N < RangsServices.size() ? RangsServices[N] : 0; };
  for (const Cardinal N : NumerosServices) {
    const TypeServicePrevisionnel S = Services.Lire(N);
    R.Services.push_back({RangService(S.NumeroServicePere), S.EstPere, S.EstRegroupement, S.NombreDeFils,
                          Rang(RangsClasses, S.NumeroClassePrev), Rang(RangsMatieres, S.NumeroMatiere), S.Effectif,
                          std::bit_cast<uint64_t>(S.DureeClasse.FValeur)});
  }
  auto& Liens = *ABase.Table<TXiRelationServicesPrevisionnels>();
  for (const Cardinal N : Liens.ListeNumeros()) {
    const TypeRelationServicesPrevisionnels L = Liens.Lire(N);
    R.Liens.emplace_back(RangService(L.NumeroServicePere), RangService(L.NumeroServiceFils));
  }
  Trier(R);
  return R;
}

// ---- SQLite.

void LierTexte(sqlite3_stmt* AInsertion, int AColonne, const String& ATexte) {
  sqlite3_bind_text16(AInsertion, AColonne, ATexte.data(), static_cast<int>(ATexte.size() * 2), SQLITE_TRANSIENT);
}

void CreerSqlite(const std::string& AFichier, const banc::TEcole& AEcole) {
  // The text in UTF-16, chosen before the file is made.
  sqlite3* Base = nullptr;
  if (sqlite3_open(AFichier.c_str(), &Base) != SQLITE_OK) Echec("SQLite: opening " + AFichier);
  banc::Executer(Base, "PRAGMA encoding = 'UTF-16le'");
  sqlite3_close(Base);
  Base = banc::OuvrirSqliteEleves(AFichier);
  banc::Executer(
      Base,
      "CREATE TABLE matiere(ident INTEGER PRIMARY KEY, libelle TEXT NOT NULL);"
      "CREATE TABLE cours(ident INTEGER PRIMARY KEY, matiere INTEGER NOT NULL REFERENCES matiere, "
      "place INTEGER NOT NULL, duree INTEGER NOT NULL, parente INTEGER NOT NULL, etat INTEGER NOT NULL, "
      "domaine INTEGER NOT NULL);"
      "CREATE INDEX cours_matiere_place ON cours(matiere, place);"
      "CREATE INDEX cours_place_matiere ON cours(place, matiere);"
      "CREATE TABLE relationcours(ident INTEGER PRIMARY KEY, pere INTEGER NOT NULL REFERENCES cours, "
      "fils INTEGER NOT NULL REFERENCES cours);"
      "CREATE INDEX relationcours_pere ON relationcours(pere, fils);"
      "CREATE UNIQUE INDEX relationcours_fils ON relationcours(fils);"
      "CREATE TABLE etiquette(ident INTEGER PRIMARY KEY, origine INTEGER NOT NULL, raison TEXT NOT NULL, "
      "code TEXT NOT NULL);"
      "CREATE UNIQUE INDEX etiquette_raison ON etiquette(raison);"
      "CREATE INDEX etiquette_origine ON etiquette(origine);"
      "CREATE TABLE relationetiquette(ident INTEGER PRIMARY KEY, cours INTEGER NOT NULL REFERENCES cours, "
      "etiquette INTEGER NOT NULL REFERENCES etiquette, semaine INTEGER NOT NULL);"
      "CREATE INDEX relationetiquette_cours ON relationetiquette(cours, etiquette, semaine);"
      "CREATE INDEX relationetiquette_etiquette ON relationetiquette(etiquette, cours, semaine);"
      "CREATE UNIQUE INDEX relationetiquette_semaine ON relationetiquette(cours, semaine);"
      "CREATE TABLE travail(ident INTEGER PRIMARY KEY, date REAL NOT NULL, libelle TEXT NOT NULL, "
      "genre INTEGER NOT NULL, titre TEXT NOT NULL);"
      "CREATE INDEX travail_date ON travail(date);"
      "CREATE TABLE classeprev(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL, niveau INTEGER);"
      "CREATE UNIQUE INDEX classeprev_nom ON classeprev(nom);"
      "CREATE INDEX classeprev_niveau ON classeprev(niveau);"
      "CREATE TABLE service(ident INTEGER PRIMARY KEY, estpere INTEGER NOT NULL, regroupement INTEGER NOT NULL, "
      "desactive INTEGER NOT NULL, nombrefils INTEGER NOT NULL, alignement INTEGER, discipline INTEGER, "
      "classeprev INTEGER NOT NULL REFERENCES classeprev, matiere INTEGER NOT NULL REFERENCES matiere, "
      "pere INTEGER REFERENCES service, effectif INTEGER NOT NULL, dureeclasse REAL NOT NULL, "
      "dureededoublee REAL NOT NULL, dureereduite REAL NOT NULL, ponderation INTEGER, modalite INTEGER NOT NULL, "
      "creationmanuelle INTEGER NOT NULL);"
      "CREATE INDEX service_pere_classe ON service(estpere, classeprev, matiere, modalite);"
      "CREATE INDEX service_discipline_duree ON service(discipline, classeprev, dureeclasse);"
      "CREATE INDEX service_classe_matiere ON service(classeprev, matiere);"
      "CREATE INDEX service_discipline_matiere ON service(discipline, classeprev, matiere);"
      "CREATE INDEX service_matiere_classe ON service(matiere, classeprev, desactive);"
      "CREATE INDEX service_alignement ON service(alignement);"
      "CREATE INDEX service_regroupement ON service(regroupement, estpere, classeprev, matiere, modalite);"
      "CREATE INDEX service_ponderation ON service(ponderation);"
      "CREATE INDEX service_pere ON service(pere);"
      "CREATE TABLE lienservice(ident INTEGER PRIMARY KEY, pere INTEGER NOT NULL REFERENCES service, "
      "fils INTEGER NOT NULL REFERENCES service);"
      "CREATE INDEX lienservice_pere ON lienservice(pere, fils);"
      "CREATE UNIQUE INDEX lienservice_fils ON lienservice(fils);");
  banc::Executer(Base, "BEGIN");
  sqlite3_stmt* S = banc::Preparer(Base, "INSERT INTO matiere VALUES (?, ?)");
  for (size_t M = 0; M < AEcole.Matieres.size(); ++M) {
    sqlite3_bind_int(S, 1, static_cast<int>(M + 1));
    LierTexte(S, 2, AEcole.Matieres[M]);
    banc::Executer(Base, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(Base, "INSERT INTO cours VALUES (?, ?, ?, ?, ?, ?, ?)");
  for (size_t I = 0; I < AEcole.Cours.size(); ++I) {
    const auto& C = AEcole.Cours[I];
    sqlite3_bind_int(S, 1, static_cast<int>(I + 1));
    sqlite3_bind_int(S, 2, static_cast<int>(C.Matiere));
    sqlite3_bind_int(S, 3, static_cast<int>(C.Place));
    sqlite3_bind_int(S, 4, static_cast<int>(C.Duree));
    sqlite3_bind_int(S, 5, static_cast<int>(C.Parente));
    sqlite3_bind_int(S, 6, static_cast<int>(C.Etat));
    sqlite3_bind_int64(S, 7, static_cast<sqlite3_int64>(banc::Masque(C.Domaine)));
    banc::Executer(Base, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(Base, "INSERT INTO relationcours(pere, fils) VALUES (?, ?)");
  for (size_t I = 0; I < AEcole.Cours.size(); ++I)
    if (AEcole.Cours[I].Pere) {
      sqlite3_bind_int(S, 1, static_cast<int>(AEcole.Cours[I].Pere));
      sqlite3_bind_int(S, 2, static_cast<int>(I + 1));
      banc::Executer(Base, S);
    }
  sqlite3_finalize(S);
  S = banc::Preparer(Base, "INSERT INTO etiquette VALUES (?, ?, ?, ?)");
  for (int K = 0; K < KEtiquettes; ++K) {
    sqlite3_bind_int(S, 1, K + 1);
    sqlite3_bind_int(S, 2, static_cast<int>(OCEC_Utilisateur));
    LierTexte(S, 3, RaisonEtiquette(K));
    LierTexte(S, 4, CodeEtiquette(K));
    banc::Executer(Base, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(Base, "INSERT INTO relationetiquette(cours, etiquette, semaine) VALUES (?, ?, ?)");
  for (int I = 0; I < KRelationsEtiquettes; ++I) {
    const TRelationEtiquette E = RelationEtiquette(I);
    sqlite3_bind_int(S, 1, E.Cours + 1);
    sqlite3_bind_int(S, 2, E.Etiquette + 1);
    sqlite3_bind_int(S, 3, E.Semaine);
    banc::Executer(Base, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(Base, "INSERT INTO travail(date, libelle, genre, titre) VALUES (?, ?, ?, ?)");
  for (int I = 0; I < KTravaux; ++I) {
    const TTravail T = Travail(I);
    sqlite3_bind_double(S, 1, T.Date);
    LierTexte(S, 2, T.Libelle);
    sqlite3_bind_int(S, 3, static_cast<int>(T.Genre));
    LierTexte(S, 4, T.Titre);
    banc::Executer(Base, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(Base, "INSERT INTO classeprev(ident, nom) VALUES (?, ?)");
  for (int K = 0; K < KClassesPrev; ++K) {
    sqlite3_bind_int(S, 1, K + 1);
    LierTexte(S, 2, NomClassePrev(K));
    banc::Executer(Base, S);
  }
  sqlite3_finalize(S);
  // The stored father and flag, as the served base writes them (a father's own father is none).
  S = banc::Preparer(
      Base,
      "INSERT INTO service(ident, estpere, regroupement, desactive, nombrefils, classeprev, matiere, pere, "
      "effectif, dureeclasse, dureededoublee, dureereduite, modalite, creationmanuelle) "
      "VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0)");
  for (int I = 0; I < KServices; ++I) {
    const int Pere = PereService(I);
    sqlite3_bind_int(S, 1, I + 1);
    sqlite3_bind_int(S, 2, Pere < 0 || EstRegroupement(Pere));
    sqlite3_bind_int(S, 3, EstRegroupement(I));
    sqlite3_bind_int(S, 4, static_cast<int>(NombreDeFils(I)));
    sqlite3_bind_int(S, 5, ClasseService(I) + 1);
    sqlite3_bind_int(S, 6, MatiereService(I) + 1);
    if (Pere < 0)
      sqlite3_bind_null(S, 7);
    else
      sqlite3_bind_int(S, 7, Pere + 1);
    sqlite3_bind_int(S, 8, static_cast<int>(Effectif(I)));
    sqlite3_bind_double(S, 9, DureeClasse(I).FValeur);
    banc::Executer(Base, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(Base, "INSERT INTO lienservice(pere, fils) VALUES (?, ?)");
  for (int I = KPeresPrev; I < KServices; ++I) {
    sqlite3_bind_int(S, 1, PereService(I) + 1);
    sqlite3_bind_int(S, 2, I + 1);
    banc::Executer(Base, S);
  }
  sqlite3_finalize(S);
  banc::Executer(Base, "COMMIT");
  sqlite3_close(Base);
}

// SQLite's rows as read into memory, by ident from 1 where others refer to them.
struct TLignesSqlite {
  struct TCours {
    int Matiere = 0, Place = 0, Duree = 0, Parente = 0, Etat = 0;
    uint64_t Domaine = 0;
    int Pere = 0;  // rebuilt from the relations
  };
  struct TLien {
    int Ident, Pere, Fils;
  };
  struct TTexte {
    int Ident = 0;
    String Texte;
  };
  struct TEtiquette {
    int Ident, Origine;
    String Raison, Code;
  };
  struct TRelationEtiquette {
    int Ident, Cours, Etiquette, Semaine;
  };
  struct TTravailLu {
    int Ident;
    double Date;
    String Libelle;
    int Genre;
    String Titre;
  };
  struct TService {
    bool EstPere = false, EstRegroupement = false, Desactive = false, CreationManuelle = false;
    int NombreDeFils = 0, Alignement = 0, Discipline = 0, Classe = 0, Matiere = 0, Pere = 0, Effectif = 0,
        Ponderation = 0, Modalite = 0;
    double DureeClasse = 0, DureeDedoublee = 0, DureeReduite = 0;
  };
  std::vector<TTexte> Matieres, Classes;
  std::vector<TCours> Cours;  // by ident, from 1
  std::vector<TLien> RelationsCours, Liens;
  std::vector<TEtiquette> Etiquettes;
  std::vector<TRelationEtiquette> RelationsEtiquettes;
  std::vector<TTravailLu> Travaux;
  std::vector<TService> Services;  // by ident, from 1
};

// Each row of ASql given to ALire.
template <class TLire>
void Parcourir(sqlite3* ABase, const char* ASql, TLire&& ALire) {
  sqlite3_stmt* S = banc::Preparer(ABase, ASql);
  int Etat;
  while ((Etat = sqlite3_step(S)) == SQLITE_ROW) ALire(S);
  if (Etat != SQLITE_DONE) Echec(std::string("SQLite: ") + sqlite3_errmsg(ABase));
  sqlite3_finalize(S);
}

template <class T>
T& Rang(std::vector<T>& ALignes, int AIdent) {
  if (AIdent <= 0) Echec("SQLite: a row without ident");
  if (ALignes.size() <= static_cast<size_t>(AIdent)) ALignes.resize(static_cast<size_t>(AIdent) + 1);
  return ALignes[static_cast<size_t>(AIdent)];
}

// The file opened, every row read, the fathers rebuilt (timed).
TLignesSqlite LireSqlite(const std::string& AFichier) {
  TLignesSqlite L;
  sqlite3* Base = banc::OuvrirSqliteEleves(AFichier);
  const auto Entier = [](sqlite3_stmt* S, int C) { return sqlite3_column_int(S, C); };
  Parcourir(Base, "SELECT ident, libelle FROM matiere", [&](sqlite3_stmt* S) {
    L.Matieres.push_back({Entier(S, 0), banc::Texte16(S, 1)});
  });
  L.Cours.resize(1);
  Parcourir(Base, "SELECT ident, matiere, place, duree, parente, etat, domaine FROM cours", [&](sqlite3_stmt* S) {
    Rang(L.Cours, Entier(S, 0)) = {Entier(S, 1),
                                   Entier(S, 2),
                                   Entier(S, 3),
                                   Entier(S, 4),
                                   Entier(S, 5),
                                   static_cast<uint64_t>(sqlite3_column_int64(S, 6)),
                                   0};
  });
  Parcourir(Base, "SELECT ident, pere, fils FROM relationcours", [&](sqlite3_stmt* S) {
    L.RelationsCours.push_back({Entier(S, 0), Entier(S, 1), Entier(S, 2)});
  });
  Parcourir(Base, "SELECT ident, origine, raison, code FROM etiquette", [&](sqlite3_stmt* S) {
    L.Etiquettes.push_back({Entier(S, 0), Entier(S, 1), banc::Texte16(S, 2), banc::Texte16(S, 3)});
  });
  Parcourir(Base, "SELECT ident, cours, etiquette, semaine FROM relationetiquette", [&](sqlite3_stmt* S) {
    L.RelationsEtiquettes.push_back({Entier(S, 0), Entier(S, 1), Entier(S, 2), Entier(S, 3)});
  });
  Parcourir(Base, "SELECT ident, date, libelle, genre, titre FROM travail", [&](sqlite3_stmt* S) {
    L.Travaux.push_back(
        {Entier(S, 0), sqlite3_column_double(S, 1), banc::Texte16(S, 2), Entier(S, 3), banc::Texte16(S, 4)});
  });
  Parcourir(Base, "SELECT ident, nom FROM classeprev", [&](sqlite3_stmt* S) {
    L.Classes.push_back({Entier(S, 0), banc::Texte16(S, 1)});
  });
  L.Services.resize(1);
  Parcourir(
      Base,
      "SELECT ident, estpere, regroupement, desactive, nombrefils, alignement, discipline, classeprev, matiere, pere, "
      "effectif, dureeclasse, dureededoublee, dureereduite, ponderation, modalite, creationmanuelle FROM service",
      [&](sqlite3_stmt* S) {
        TLignesSqlite::TService& V = Rang(L.Services, Entier(S, 0));
        V.EstPere = Entier(S, 1), V.EstRegroupement = Entier(S, 2), V.Desactive = Entier(S, 3);
        V.NombreDeFils = Entier(S, 4), V.Alignement = Entier(S, 5), V.Discipline = Entier(S, 6);
        V.Classe = Entier(S, 7), V.Matiere = Entier(S, 8), V.Pere = Entier(S, 9), V.Effectif = Entier(S, 10);
        V.DureeClasse = sqlite3_column_double(S, 11), V.DureeDedoublee = sqlite3_column_double(S, 12);
        V.DureeReduite = sqlite3_column_double(S, 13), V.Ponderation = Entier(S, 14), V.Modalite = Entier(S, 15);
        V.CreationManuelle = Entier(S, 16);
      });
  Parcourir(Base, "SELECT ident, pere, fils FROM lienservice", [&](sqlite3_stmt* S) {
    L.Liens.push_back({Entier(S, 0), Entier(S, 1), Entier(S, 2)});
  });
  sqlite3_close(Base);
  // The rebuilds, as the engine makes them: each child course its relation's father; each service
  // its own father, then each link's son his father, staying a father when he has sons or his
  // father is a grouping.
  for (const auto& R : L.RelationsCours) Rang(L.Cours, R.Fils).Pere = R.Pere;
  for (size_t I = 1; I < L.Services.size(); ++I) {
    L.Services[I].EstPere = true;
    L.Services[I].Pere = static_cast<int>(I);
  }
  for (const auto& R : L.Liens) {
    TLignesSqlite::TService& Fils = Rang(L.Services, R.Fils);
    Fils.Pere = R.Pere;
    Fils.EstPere = Fils.NombreDeFils > 0 || Rang(L.Services, R.Pere).EstRegroupement;
  }
  return L;
}

// What SQLite read, in terms of the ranks given (the idents are the ranks from 1).
TRelu ReluSqlite(const TLignesSqlite& L) {
  TRelu R;
  for (size_t I = 1; I < L.Cours.size(); ++I) {
    const auto& C = L.Cours[I];
    R.Cours.push_back({static_cast<uint64_t>(C.Place), static_cast<uint64_t>(C.Duree), C.Domaine,
                       static_cast<uint64_t>(C.Parente), C.Parente == CoursFils ? static_cast<size_t>(C.Pere) : 0});
  }
  R.RelationsCours = L.RelationsCours.size();
  for (const auto& E : L.RelationsEtiquettes) R.Etiquettes.push_back({E.Cours - 1, E.Etiquette - 1, E.Semaine});
  R.Travaux = L.Travaux.size();
  for (const auto& T : L.Travaux)
    R.EmpreinteTravaux += EmpreinteTravail(T.Date, T.Libelle, T.Titre, static_cast<uint64_t>(T.Genre));
  for (size_t I = 1; I < L.Services.size(); ++I) {
    const auto& S = L.Services[I];
    R.Services.push_back({static_cast<size_t>(S.Pere), S.EstPere, S.EstRegroupement,
                          static_cast<uint64_t>(S.NombreDeFils), static_cast<uint64_t>(S.Classe - 1),
                          static_cast<uint64_t>(S.Matiere - 1), static_cast<uint64_t>(S.Effectif),
                          std::bit_cast<uint64_t>(S.DureeClasse)});
  }
  for (const auto& Lien : L.Liens) R.Liens.emplace_back(Lien.Pere, Lien.Fils);
  Trier(R);
  return R;
}

// The first part of what a side read back that differs from what was given, or none.
std::string Difference(const TRelu& ALu, const TRelu& AAttendu) {
  if (ALu.Cours.size() != AAttendu.Cours.size())
    return std::to_string(ALu.Cours.size()) + " courses instead of " + std::to_string(AAttendu.Cours.size());
  for (size_t I = 0; I < ALu.Cours.size(); ++I)
    if (!(ALu.Cours[I] == AAttendu.Cours[I]))
      return "course " + std::to_string(I + 1) + " (father " + std::to_string(ALu.Cours[I].Pere) + " instead of " +
             std::to_string(AAttendu.Cours[I].Pere) + ")";
  if (ALu.RelationsCours != AAttendu.RelationsCours) return std::to_string(ALu.RelationsCours) + " course relations";
  if (ALu.Etiquettes != AAttendu.Etiquettes)
    return std::to_string(ALu.Etiquettes.size()) + " label relations, not the ones given";
  if (ALu.Travaux != AAttendu.Travaux || ALu.EmpreinteTravaux != AAttendu.EmpreinteTravaux)
    return std::to_string(ALu.Travaux) + " homework items, not the ones given";
  if (ALu.Services.size() != AAttendu.Services.size())
    return std::to_string(ALu.Services.size()) + " forecast services";
  for (size_t I = 0; I < ALu.Services.size(); ++I)
    if (!(ALu.Services[I] == AAttendu.Services[I]))
      return "forecast service " + std::to_string(I + 1) + " (father " + std::to_string(ALu.Services[I].Pere) +
             " instead of " + std::to_string(AAttendu.Services[I].Pere) + ", a father " +
             std::to_string(ALu.Services[I].EstPere) + " instead of " + std::to_string(AAttendu.Services[I].EstPere) +
             ")";
  if (ALu.Liens != AAttendu.Liens) return std::to_string(ALu.Liens.size()) + " forecast links, not the ones given";
  return {};
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) {
    KRelationsEtiquettes = 4000, KTravaux = 3000, KClassesPrev = 4, KPeresPrev = 50;
    KServices = KPeresPrev * (1 + KFilsParPerePrev);
  }
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_relations_reouverture");
  const banc::TEcole Ecole = banc::EcoleSelonMode();
  GNombreCours = static_cast<int>(Ecole.Cours.size());
  const TRelu Attendue = Attendu(Ecole);

  // The server: made and filled in one commit (its file then holds the filling's commands after
  // the new base), closed; reopened (timed) and checked, then written whole as the server's
  // compaction writes it, closed; reopened again (timed: every table read from its own section)
  // and checked.
  {
    banc::TEcoleServieBanc Serveur(Dossier);
    RemplirServeur(Serveur.Base(), Ecole);
    banc::TEcoleServieBanc::TraiterMessages();
  }
  struct TOuverture {
    double Secondes = 0, Processeur = 0, Demarrage = 0;
  };
  const auto Rouvrir = [&](bool AEcrireEntiere) {
    TOuverture R;
    const auto Debut = banc::TChrono::now();
    banc::TEcoleServieBanc Serveur(Dossier, &R.Secondes, &R.Processeur);
    R.Demarrage = banc::Secondes(Debut);
    const std::string Ecart = Difference(LireServeur(Serveur.Base(), Ecole), Attendue);
    if (!Ecart.empty()) Echec("the reopened served base does not hold what it was given: " + Ecart);
    if (AEcrireEntiere) Serveur.EcrireEntiere();
    banc::TEcoleServieBanc::TraiterMessages();
    return R;
  };
  const TOuverture Commandes = Rouvrir(true);
  const TOuverture Entiere = Rouvrir(false);

  // SQLite: made and filled, closed, reopened and read (timed), then what it read checked.
  const std::string FichierSqlite = (Dossier / "relations.db").string();
  CreerSqlite(FichierSqlite, Ecole);
  TOuverture Sqlite;
  const double DebutProcesseurSqlite = banc::TempsProcessus();
  const auto DebutSqlite = banc::TChrono::now();
  const TLignesSqlite Lignes = LireSqlite(FichierSqlite);
  Sqlite.Secondes = banc::Secondes(DebutSqlite);
  Sqlite.Processeur = banc::TempsProcessus() - DebutProcesseurSqlite;
  const std::string EcartSqlite = Difference(ReluSqlite(Lignes), Attendue);
  if (!EcartSqlite.empty()) Echec("SQLite does not read back what it was given: " + EcartSqlite);

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  std::printf(
      "Reopened: %zu courses with %zu father-son relations, %d course-label relations, %d homework items, "
      "%d forecast services with %zu links (every course's and service's rebuilt father checked on each side)\n",
      Attendue.Cours.size(), Attendue.RelationsCours, KRelationsEtiquettes, KTravaux, KServices, Attendue.Liens.size());
  std::printf("%-66s %10s %15s %12s\n", "", "time (ms)", "processor (ms)", "start (ms)");
  const auto Ligne = [](const char* ANom, const TOuverture& A) {
    std::printf("%-66s %10.2f %15.2f", ANom, A.Secondes * 1000, A.Processeur * 1000);
    if (A.Demarrage > 0) std::printf(" %12.2f", A.Demarrage * 1000);
    std::printf("\n");
  };
  Ligne("server, the base written whole (every table read, rebuilds included)", Entiere);
  Ligne("server, the base followed by its filling's commands (replayed)", Commandes);
  Ligne("SQLite (WAL, FULL: opened, every row read, same rebuilds)", Sqlite);
  const auto Ratio = [](double A, double B) { return B > 0 ? A / B : 0.0; };
  std::printf("ratio server / SQLite: written whole: time %.3f, processor %.3f; commands replayed: time %.3f, "
              "processor %.3f\n",
              Ratio(Entiere.Secondes, Sqlite.Secondes), Ratio(Entiere.Processeur, Sqlite.Processeur),
              Ratio(Commandes.Secondes, Sqlite.Secondes), Ratio(Commandes.Processeur, Sqlite.Processeur));
  std::printf("(start: the whole server's start around its opening, its users base made and the base file's "
              "fingerprints for the clients' copies computed)\n");
  return 0;
}
