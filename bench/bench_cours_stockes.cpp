// The timetable's stored tables reopened, then courses changed one commit each, beside SQLite
// doing the same, in one run.
//
// The timetable: 12 subjects and 25,000 courses (the benchmarks' school: 20,000 simple courses,
// 1,000 fathers of 4 children each, on every week, in week A of the first half-year or in week B
// of the second), 5,000 manual cancellations (one on each of the first 5,000 courses, over its
// odd weeks) and 10,000 homework-book entries (one on each of the next 10,000 courses, over its
// weeks, every other one published, with a short private comment).
//
// The server side is the served school base 0 on disk (a TVltNetBaseServeur created on a file
// and opened exclusively, its commands on, with the server's service list), filled in one commit,
// then closed: its file holds the new base followed by the filling's commands. Timed: (1) a second
// server opens the file exclusively (the base's file read into its tables, the filling's commands
// replayed, the load steps run); that server then writes the base whole, as the server's
// compaction does, and is closed; the same reopen runs again on copies of the filled file, in a
// folder of their own, KReouvertures times in all, the best kept; (2) a third server opens the
// file exclusively, every table read from its own section, and is closed unchanged,
// KReouvertures times in all, the best kept; (3) in the last of those servers, 1,000 remote
// calls IServiceCoursVlt.ModifierPlaceEtDuree, each run by the list's proxy as a client's call
// is: one base transaction, committed, its commands appended to the base file and forced to disk
// before the call returns.
//
// The two sides' reopens alternate (the server's with commands replayed and written whole, then
// SQLite's, and so on), so that a slow or fast period of the machine falls on both.
//
// Like for like: SQLite's file at its reopen has had its log checkpointed at close (the WAL
// applied to the main file); the served base's own equivalent of that checkpoint is the whole
// write of compaction, so the reopen of the base written whole is the one set against SQLite's
// (the goal: at most 1.0 of its time), and the reopen with the filling's commands replayed is
// printed beside it (the goal for commands replayed at open: at most 3 times SQLite's time).
//
// The SQLite side keeps one file in WAL mode with synchronous=FULL, UTF-16 text (the records'
// own) and the engine's text order as its collation, and the same rows: courses (father,
// subject, place, duration, kind, state, weeks as a 64-bit mask), cancellations (course, cause
// kind and article, weeks) and entries (course, weeks, published, comment), with the indexes the
// engine keeps on them (the father, a course's cancellation by cause unique, the causes, an
// entry's course and weeks); and every other table of the served base that holds articles (the
// base's built-in articles and the school's subjects: about 950 rows in 76 tables), as the filled
// base holds them, generated from their records' field descriptions with their comparison indexes
// (bench/AideBancTablesSqlite.h); filled before either side's reopens, then closed. Timed: (1)
// the file opened and every row of every table read (the other tables' every column copied out),
// KReouvertures times (closed between), the best kept; (2) 1,000 UPDATEs of a course's place and
// duration, one transaction (BEGIN IMMEDIATE ... COMMIT) each.
//
// After each reopen each side's rows are summed into checksums (each course by its place,
// duration, weeks, kind and a child's father's rank; each cancellation and entry by its fields
// and its course's place; the other tables' rows by every column), which must be the same on
// both sides and those of the data given; after the changes, every course's place and duration
// must be equal on both sides (the program fails loudly otherwise). Printed: the other tables'
// rows and indexes, both times of each step, the ratios server / SQLite, and the calls that force
// a file to disk (fdatasync and fsync, counted by this program's own definitions of them) during
// the changes.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancAnneeServie.h"
#include "bench/AideBancCoursServis.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "bench/CompteSynchronisations.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using banc::Echec;
using banc::Masque;
using banc::Melange;

// A fifth of the cancellations and entries and a tenth of the changes in the small mode (set by
// main).
int KAnnulations = 5000, KEntrees = 10000, KChangements = 1000;
// The reopens of the base written whole timed on each side; the best is kept (2 in the small
// mode).
int KReouvertures = 5;

uint64_t Impaires(uint64_t AMasque) {
  uint64_t R = 0;
  for (int S = 1; S <= 52; S += 2) R |= uint64_t{1} << S;
  return AMasque & R;
}

// The rows the timetable gives, by rank: the courses' rank from 0 in the school's order, the
// fathers' ranks; the entries' comments.
String Commentaire(int AEntree) { return u"À revoir " + IntToStr(AEntree % 97); }

// The checksums of the data given, courses, cancellations and entries: what each side must read
// back.
using TEmpreintes = std::array<uint64_t, 3>;
TEmpreintes EmpreinteAttendue(const banc::TEcole& AEcole) {
  TEmpreintes R{};
  const auto& C = AEcole.Cours;
  R[0] = banc::EmpreinteCours(banc::CoursDonnes(AEcole));
  for (int I = 0; I < KAnnulations; ++I)
    R[1] += Melange({2, Impaires(Masque(C[static_cast<size_t>(I)].Domaine)), C[static_cast<size_t>(I)].Place});
  for (int I = 0; I < KEntrees; ++I) {
    const auto& Cours = C[static_cast<size_t>(KAnnulations + I)];
    R[2] += Melange({3, Masque(Cours.Domaine), uint64_t(I % 2), Commentaire(I).size(), Cours.Place});
  }
  return R;
}

// The timetable written in the served base, in one commit (each child linked to its father); the
// courses' numbers by rank.
std::vector<Cardinal> RemplirServeur(TBaseXiVlt& ABase, const banc::TEcole& AEcole) {
  TRef<ITransactionBase> Transaction = ABase.DebuterTransaction(cModeTransactionNormal);
  const std::vector<Cardinal> Numeros = banc::RemplirCoursServis(ABase, AEcole).Cours;
  auto& Annulations = *ABase.Table<TXiAnnulationCours>();
  for (int I = 0; I < KAnnulations; ++I)
    banc::Creer(Annulations, [&](TypeAnnulationCours& L) {
      L.NumeroCours = Numeros[static_cast<size_t>(I)];
      L.GenreCauseAnnulation = cacManuelle;
      L.DomaineAnnulation = TypeDomaine(Impaires(Masque(AEcole.Cours[static_cast<size_t>(I)].Domaine)));
    });
  auto& Cahiers = *ABase.Table<TXiCahierDeTexte>();
  for (int I = 0; I < KEntrees; ++I)
    banc::Creer(Cahiers, [&](TypeCahierDeTexte& L) {
      L.NumeroCours = Numeros[static_cast<size_t>(KAnnulations + I)];
      L.Domaine = AEcole.Cours[static_cast<size_t>(KAnnulations + I)].Domaine;
      L.Publie = I % 2 == 1;
      L.CommentairePrive = Commentaire(I);
    });
  Transaction->Valider();
  return Numeros;
}

// The checksums of what the served base holds.
TEmpreintes EmpreinteServeur(TBaseXiVlt& ABase) {
  auto& Cours = *ABase.Table<TXiCours>();
  const auto Place = [&](Cardinal N) { return uint64_t{Cours.Lire(N).Place}; };
  TEmpreintes R{};
  R[0] = banc::EmpreinteCours(banc::CoursServis(ABase));
  auto& Annulations = *ABase.Table<TXiAnnulationCours>();
  for (const Cardinal N : Annulations.ListeNumeros()) {
    const TypeAnnulationCours A = Annulations.Lire(N);
    R[1] += Melange({2, Masque(A.DomaineAnnulation), Place(A.NumeroCours)});
  }
  auto& Cahiers = *ABase.Table<TXiCahierDeTexte>();
  for (const Cardinal N : Cahiers.ListeNumeros()) {
    const TypeCahierDeTexte E = Cahiers.Lire(N);
    R[2] += Melange({3, Masque(E.Domaine), uint64_t(E.Publie), E.CommentairePrive.size(), Place(E.NumeroCours)});
  }
  return R;
}

// The new place and duration of the K-th changed course (every 25th course, from the first).
size_t RangChange(int K) { return static_cast<size_t>(K) * 25; }
Cardinal NouvellePlace(int K) { return static_cast<Cardinal>((K * 7) % 200); }
Cardinal NouvelleDuree(int K) { return static_cast<Cardinal>(1 + K % 4); }

void CreerSqlite(sqlite3* ABase, const banc::TEcole& AEcole) {
  banc::Executer(ABase,
                 "CREATE TABLE cours(ident INTEGER PRIMARY KEY, pere INTEGER REFERENCES cours, matiere INTEGER NOT NULL, "
                 "place INTEGER NOT NULL, duree INTEGER NOT NULL, parente INTEGER NOT NULL, etat INTEGER NOT NULL, "
                 "domaine INTEGER NOT NULL);"
                 "CREATE INDEX cours_pere ON cours(pere);"
                 "CREATE TABLE annulation(ident INTEGER PRIMARY KEY, cours INTEGER NOT NULL REFERENCES cours, "
                 "genre INTEGER NOT NULL, cause INTEGER NOT NULL, domaine INTEGER NOT NULL);"
                 "CREATE UNIQUE INDEX annulation_cours ON annulation(cours, genre, cause);"
                 "CREATE INDEX annulation_cause ON annulation(genre, cause);"
                 "CREATE TABLE cahier(ident INTEGER PRIMARY KEY, cours INTEGER NOT NULL REFERENCES cours, "
                 "domaine INTEGER NOT NULL, publie INTEGER NOT NULL, commentaire TEXT NOT NULL);"
                 "CREATE INDEX cahier_cours ON cahier(cours, domaine);");
  banc::Executer(ABase, "BEGIN");
  sqlite3_stmt* Cours = banc::Preparer(ABase, "INSERT INTO cours VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  int Ident = 0;
  for (const auto& C : AEcole.Cours) {
    sqlite3_bind_int(Cours, 1, ++Ident);
    if (C.Pere) sqlite3_bind_int(Cours, 2, static_cast<int>(C.Pere));
    else sqlite3_bind_null(Cours, 2);
    sqlite3_bind_int(Cours, 3, static_cast<int>(C.Matiere));
    sqlite3_bind_int(Cours, 4, static_cast<int>(C.Place));
    sqlite3_bind_int(Cours, 5, static_cast<int>(C.Duree));
    sqlite3_bind_int(Cours, 6, static_cast<int>(C.Parente));
    sqlite3_bind_int(Cours, 7, static_cast<int>(C.Etat));
    sqlite3_bind_int64(Cours, 8, static_cast<sqlite3_int64>(Masque(C.Domaine)));
    banc::Executer(ABase, Cours);
  }
  sqlite3_finalize(Cours);
  sqlite3_stmt* Annulation = banc::Preparer(ABase, "INSERT INTO annulation(cours, genre, cause, domaine) VALUES (?, ?, 0, ?)");
  for (int I = 0; I < KAnnulations; ++I) {
    sqlite3_bind_int(Annulation, 1, I + 1);
    sqlite3_bind_int(Annulation, 2, static_cast<int>(cacManuelle));
    sqlite3_bind_int64(Annulation, 3, static_cast<sqlite3_int64>(Impaires(Masque(AEcole.Cours[static_cast<size_t>(I)].Domaine))));
    banc::Executer(ABase, Annulation);
  }
  sqlite3_finalize(Annulation);
  sqlite3_stmt* Cahier = banc::Preparer(ABase, "INSERT INTO cahier(cours, domaine, publie, commentaire) VALUES (?, ?, ?, ?)");
  for (int I = 0; I < KEntrees; ++I) {
    const String Texte = Commentaire(I);
    sqlite3_bind_int(Cahier, 1, KAnnulations + I + 1);
    sqlite3_bind_int64(Cahier, 2, static_cast<sqlite3_int64>(Masque(AEcole.Cours[static_cast<size_t>(KAnnulations + I)].Domaine)));
    sqlite3_bind_int(Cahier, 3, I % 2);
    sqlite3_bind_text16(Cahier, 4, Texte.data(), static_cast<int>(Texte.size() * 2), SQLITE_TRANSIENT);
    banc::Executer(ABase, Cahier);
  }
  sqlite3_finalize(Cahier);
  banc::Executer(ABase, "COMMIT");
}

// Every row of the three tables read; their checksums.
TEmpreintes LireSqlite(sqlite3* ABase) {
  std::vector<banc::TCoursRelu> Cours(1);  // by row id, from 1
  sqlite3_stmt* S = banc::Preparer(ABase, "SELECT ident, pere, place, duree, parente, domaine FROM cours ORDER BY ident");
  while (sqlite3_step(S) == SQLITE_ROW) {
    Cours.resize(static_cast<size_t>(sqlite3_column_int(S, 0)) + 1);
    banc::TCoursRelu& C = Cours.back();
    C.Pere = static_cast<size_t>(sqlite3_column_int(S, 1));
    C.Place = static_cast<uint64_t>(sqlite3_column_int(S, 2));
    C.Duree = static_cast<uint64_t>(sqlite3_column_int(S, 3));
    C.Parente = static_cast<uint64_t>(sqlite3_column_int(S, 4));
    C.Domaine = static_cast<uint64_t>(sqlite3_column_int64(S, 5));
  }
  sqlite3_finalize(S);
  TEmpreintes R{};
  R[0] = banc::EmpreinteCours({Cours.begin() + 1, Cours.end()});
  S = banc::Preparer(ABase, "SELECT cours, genre, cause, domaine FROM annulation");
  while (sqlite3_step(S) == SQLITE_ROW)
    R[1] += Melange({2, static_cast<uint64_t>(sqlite3_column_int64(S, 3)), Cours.at(static_cast<size_t>(sqlite3_column_int(S, 0))).Place});
  sqlite3_finalize(S);
  S = banc::Preparer(ABase, "SELECT cours, domaine, publie, commentaire FROM cahier");
  while (sqlite3_step(S) == SQLITE_ROW) {
    const auto Longueur = static_cast<uint64_t>(sqlite3_column_bytes16(S, 3)) / 2;
    R[2] += Melange({3, static_cast<uint64_t>(sqlite3_column_int64(S, 1)), static_cast<uint64_t>(sqlite3_column_int(S, 2)),
                  Longueur, Cours.at(static_cast<size_t>(sqlite3_column_int(S, 0))).Place});
  }
  sqlite3_finalize(S);
  return R;
}

// The base's other tables that hold articles (its built-in articles, the school's subjects...):
// every table but the timetable's, which SQLite holds in its own three tables (the courses'
// relations as their fathers). AHorsTable: their fields that no column holds.
std::vector<banc::TTableSqliteDeBase> AutresTables(TBaseXiVlt& ABase, int& AHorsTable) {
  std::vector<banc::TTableSqliteDeBase> R = banc::TablesSqliteDeBase(ABase, AHorsTable);
  const std::set<const TXiClientServeur_*> Emploi{ABase.Table<TXiCours>(), ABase.Table<TXiAnnulationCours>(),
                                                  ABase.Table<TXiCahierDeTexte>(), ABase.Table<TXiRelationCours>()};
  std::erase_if(R, [&](const banc::TTableSqliteDeBase& T) { return Emploi.count(ABase.GetTableParIndice(T.Indice)) != 0; });
  return R;
}

// The sum of the hashes of those tables' articles, as the served base holds them.
uint64_t EmpreinteAutres(TBaseXiVlt& ABase, const std::vector<banc::TTableSqliteDeBase>& ATables) {
  uint64_t R = 0;
  for (const banc::TTableSqliteDeBase& T : ATables) {
    TXiClientServeur_* Xi = ABase.GetTableParIndice(T.Indice);
    for (const Cardinal N : Xi->ListeNumeros()) R += T.Table->Empreinte(N, Xi->ContenuArticle(Xi->GetArticle(N, gaException)));
  }
  return R;
}

// Every course's place and duration, by rank.
std::vector<std::pair<Cardinal, Cardinal>> PlacesServeur(TBaseXiVlt& ABase, const std::vector<Cardinal>& ANumeros) {
  std::vector<std::pair<Cardinal, Cardinal>> R;
  for (const Cardinal N : ANumeros) {
    const TypeCours C = ABase.Table<TXiCours>()->Lire(N);
    R.emplace_back(C.Place, C.Duree);
  }
  return R;
}
std::vector<std::pair<Cardinal, Cardinal>> PlacesSqlite(sqlite3* ABase) {
  std::vector<std::pair<Cardinal, Cardinal>> R;
  sqlite3_stmt* S = banc::Preparer(ABase, "SELECT place, duree FROM cours ORDER BY ident");
  while (sqlite3_step(S) == SQLITE_ROW)
    R.emplace_back(static_cast<Cardinal>(sqlite3_column_int(S, 0)), static_cast<Cardinal>(sqlite3_column_int(S, 1)));
  sqlite3_finalize(S);
  return R;
}

using banc::TMesure;

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) KAnnulations = 1000, KEntrees = 2000, KChangements = 100, KReouvertures = 2;
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_cours_stockes");
  const banc::TEcole Ecole = banc::Ecole();
  const TEmpreintes Attendue = EmpreinteAttendue(Ecole);

  // The server: filled, closed, reopened, then the changes.
  std::vector<Cardinal> Numeros;
  // SQLite: its three tables filled, then the base's other tables copied as the filled base holds
  // them, with their indexes; closed before either side's reopens.
  const std::string FichierSqlite = (Dossier / "emploi.db").string();
  std::vector<banc::TTableSqliteDeBase> Autres;
  uint64_t EmpreinteAutresAttendue = 0;
  int64_t LignesAutres = 0;
  int HorsTable = 0;
  size_t IndexAutres = 0;
  {
    banc::TEcoleServieBanc Serveur(Dossier);
    Numeros = RemplirServeur(Serveur.Base(), Ecole);
    banc::TEcoleServieBanc::TraiterMessages();
    TBaseXiVlt& Base = Serveur.Base();
    Autres = AutresTables(Base, HorsTable);
    EmpreinteAutresAttendue = EmpreinteAutres(Base, Autres);
    sqlite3* Sqlite = banc::OuvrirSqliteTables(FichierSqlite);
    CreerSqlite(Sqlite, Ecole);
    LignesAutres = banc::CopierDansSqlite(Base, Sqlite, Autres);
    for (const banc::TTableSqliteDeBase& T : Autres) IndexAutres += banc::IndexerCommeLaBase(Sqlite, T, *Base.GetTableParIndice(T.Indice));
    sqlite3_close(Sqlite);
  }
  // The reopened base checked against the timetable given; a difference ends the benchmark.
  const auto Verifier = [&](TBaseXiVlt& Base) {
    const TEmpreintes Lue = EmpreinteServeur(Base);
    if (Lue != Attendue) {
      // The first course that differs from what was given, by ident.
      auto& T = *Base.Table<TXiCours>();
      const std::vector<Cardinal> L = banc::NumerosParIdent(T);
      for (size_t I = 0; I < L.size(); ++I) {
        const TypeCours C = T.Lire(L[I]);
        const auto& G = Ecole.Cours[I];
        if (C.Place != G.Place || C.Duree != G.Duree || Masque(C.DomaineCours) != Masque(G.Domaine) || C.Parente != G.Parente) {
          std::fprintf(stderr, "course %zu: place %u/%u duration %u/%u weeks %llx/%llx kind %d/%d\n", I, C.Place, G.Place,
                       C.Duree, G.Duree, (unsigned long long)Masque(C.DomaineCours), (unsigned long long)Masque(G.Domaine),
                       int(C.Parente), int(G.Parente));
          break;
        }
      }
      Echec(std::string("the reopened served base does not hold the timetable it was given (") +
            (Lue[0] != Attendue[0] ? "courses differ; " : "") + (Lue[1] != Attendue[1] ? "cancellations differ; " : "") +
            (Lue[2] != Attendue[2] ? "entries differ; " : "") +
            std::to_string(Base.Table<TXiCours>()->NombreArticles()) + " courses, " +
            std::to_string(Base.Table<TXiAnnulationCours>()->NombreArticles()) + " cancellations, " +
            std::to_string(Base.Table<TXiCahierDeTexte>()->NombreArticles()) + " entries)");
    }
    if (EmpreinteAutres(Base, Autres) != EmpreinteAutresAttendue)
      Echec("the reopened served base's other tables do not hold the articles it was filled with");
  };
  // The file as the filling left it (the new base followed by the filling's commands), kept: each
  // reopen with the commands replayed but the first opens a copy of it in a folder of its own.
  const fs::path DossierRejeu = Dossier / "rejeu";
  fs::create_directory(DossierRejeu);
  fs::copy_file(Dossier / "Ecole.vlt", DossierRejeu / "Rempli.vlt");
  const auto RouvrirRejeu = [&](const fs::path& ADossier, bool AEcrireEntiere) {
    double Ouverture = 0;
    {
      banc::TEcoleServieBanc Serveur(ADossier, &Ouverture);
      Verifier(Serveur.Base());
      if (AEcrireEntiere) Serveur.EcrireEntiere();
      banc::TEcoleServieBanc::TraiterMessages();
    }
    return Ouverture;
  };
  // Reopened with the filling's commands replayed, checked, then written whole and closed.
  double OuvertureCommandes = RouvrirRejeu(Dossier, true);
  // Each side's reopen, the base checked: the server's written whole, SQLite's opened and every
  // row read. They alternate, KReouvertures each, so that both sides run through the same
  // periods of the machine; each side's best is kept.
  double OuvertureServeur = std::numeric_limits<double>::infinity();
  double OuvertureSqlite = std::numeric_limits<double>::infinity();
  const auto RouvrirSqlite = [&] {
    const auto DebutSqlite = banc::TChrono::now();
    sqlite3* Sqlite = banc::OuvrirSqliteTables(FichierSqlite);
    const TEmpreintes LueSqlite = LireSqlite(Sqlite);
    // The other tables' rows, every column copied out as an application takes them.
    std::vector<banc::TTableSqlite::TLignesLues> Lues(Autres.size());
    for (size_t I = 0; I < Autres.size(); ++I) {
      sqlite3_stmt* S = banc::Preparer(Sqlite, Autres[I].Table->Lecture().c_str());
      int Etat;
      while ((Etat = sqlite3_step(S)) == SQLITE_ROW) Autres[I].Table->LireLigne(S, Lues[I]);
      sqlite3_finalize(S);
      if (Etat != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Sqlite));
    }
    OuvertureSqlite = std::min(OuvertureSqlite, banc::Secondes(DebutSqlite));
    if (LueSqlite != Attendue) Echec("SQLite does not read back the timetable it was given");
    uint64_t LueAutres = 0;
    for (size_t I = 0; I < Autres.size(); ++I) LueAutres += Autres[I].Table->Empreinte(Lues[I]);
    if (LueAutres != EmpreinteAutresAttendue) Echec("SQLite does not read back the base's other tables");
    return Sqlite;
  };
  // Every reopen but the last of each side closed unchanged, each round with a reopen of the
  // filling's file, its commands replayed again.
  for (int I = 1; I < KReouvertures; ++I) {
    fs::copy_file(DossierRejeu / "Rempli.vlt", DossierRejeu / "Ecole.vlt", fs::copy_options::overwrite_existing);
    OuvertureCommandes = std::min(OuvertureCommandes, RouvrirRejeu(DossierRejeu, false));
    double Ouverture = 0;
    {
      banc::TEcoleServieBanc Serveur(Dossier, &Ouverture);
      Verifier(Serveur.Base());
      banc::TEcoleServieBanc::TraiterMessages();
    }
    OuvertureServeur = std::min(OuvertureServeur, Ouverture);
    sqlite3_close(RouvrirSqlite());
  }
  // The last reopens: the server's, then its changes; SQLite's, then its changes.
  TMesure ChangementsServeur;
  std::vector<std::pair<Cardinal, Cardinal>> ApresServeur;
  {
    double Ouverture = 0;
    banc::TEcoleServieBanc Serveur(Dossier, &Ouverture);
    OuvertureServeur = std::min(OuvertureServeur, Ouverture);
    TBaseXiVlt& Base = Serveur.Base();
    Verifier(Base);
    // The article numbers are the base's own after a reopen: the courses by rank are the courses
    // by ident, which their creation gave in order.
    auto& Cours = *Base.Table<TXiCours>();
    const std::vector<Cardinal> Relus = banc::NumerosParIdent(Cours);
    if (Relus.size() != Numeros.size()) Echec("the reopened served base does not hold every course");
    TListeProxiesServicesInvocables& Liste = Serveur.Liste();
    ChangementsServeur = banc::Mesurer([&] {
      for (int K = 0; K < KChangements; ++K) {
        const auto [Indice, Entree] = essai::EntreeOperation(
            Liste, IServiceCoursVlt::IID, "ModifierPlaceEtDuree",
            {essai::V("ANumeroCours", Relus[RangChange(K)]), essai::V("APlace", NouvellePlace(K)),
             essai::V("ADuree", NouvelleDuree(K))});
        TBytes Sortie;
        Liste.InvoquerViaProxy(IServiceCoursVlt::IID, Indice, nullptr, Entree, {}, Sortie);
      }
    });
    banc::TEcoleServieBanc::TraiterMessages();
    ApresServeur = PlacesServeur(Base, Relus);
  }
  sqlite3* Sqlite = RouvrirSqlite();
  TMesure ChangementsSqlite;
  {
    sqlite3_stmt* Modifier = banc::Preparer(Sqlite, "UPDATE cours SET place = ?, duree = ? WHERE ident = ?");
    ChangementsSqlite = banc::Mesurer([&] {
      for (int K = 0; K < KChangements; ++K) {
        banc::Executer(Sqlite, "BEGIN IMMEDIATE");
        sqlite3_bind_int(Modifier, 1, static_cast<int>(NouvellePlace(K)));
        sqlite3_bind_int(Modifier, 2, static_cast<int>(NouvelleDuree(K)));
        sqlite3_bind_int(Modifier, 3, static_cast<int>(RangChange(K)) + 1);
        banc::Executer(Sqlite, Modifier);
        banc::Executer(Sqlite, "COMMIT");
      }
    });
    sqlite3_finalize(Modifier);
  }
  const auto ApresSqlite = PlacesSqlite(Sqlite);
  sqlite3_close(Sqlite);

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  if (ApresServeur != ApresSqlite) Echec("after the changes the two sides' places and durations differ");
  for (int K = 0; K < KChangements; ++K)
    if (ApresServeur[RangChange(K)] != std::pair{NouvellePlace(K), NouvelleDuree(K)}) Echec("a change was not made");

  std::printf("Timetable of %zu courses (%d fathers of %d children), %d cancellations and %d homework-book entries\n",
              Ecole.Cours.size(), banc::KPeres, banc::KFilsParPere, KAnnulations, KEntrees);
  std::printf("The base's other rows: %lld in %zu tables, %zu indexes (%d fields without a column)\n",
              static_cast<long long>(LignesAutres), Autres.size(), IndexAutres, HorsTable);
  std::printf("%-52s %12s %14s\n", "", "time (ms)", "fsync+fdatasync");
  std::printf("%-52s %12.2f\n", ("reopen, server (the base written whole, best of " + std::to_string(KReouvertures) + ")").c_str(),
              OuvertureServeur * 1000);
  std::printf("%-52s %12.2f\n", ("reopen, server (commands replayed, best of " + std::to_string(KReouvertures) + ")").c_str(),
              OuvertureCommandes * 1000);
  std::printf("%-52s %12.2f\n", ("reopen, SQLite (opened, every row read, best of " + std::to_string(KReouvertures) + ")").c_str(),
              OuvertureSqlite * 1000);
  const std::string Changements = KChangements == 1000 ? "1,000" : std::to_string(KChangements);
  std::printf("%-52s %12.2f %14lld\n", (Changements + " course changes, server (one commit each)").c_str(),
              ChangementsServeur.Secondes * 1000,
              ChangementsServeur.Synchronisations);
  std::printf("%-52s %12.2f %14lld\n", (Changements + " course changes, SQLite (WAL, FULL)").c_str(),
              ChangementsSqlite.Secondes * 1000,
              ChangementsSqlite.Synchronisations);
  const auto Ratio = [](double A, double B) { return B > 0 ? A / B : 0.0; };
  std::printf("ratio server / SQLite: reopen written whole %.3f, reopen with the fill's commands replayed %.3f, "
              "changes %.3f\n",
              Ratio(OuvertureServeur, OuvertureSqlite), Ratio(OuvertureCommandes, OuvertureSqlite),
              Ratio(ChangementsServeur.Secondes, ChangementsSqlite.Secondes));
  return 0;
}
