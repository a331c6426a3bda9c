// The timetable moved to the next school year, then the split courses merged back, beside SQLite
// doing the same, in one run.
//
// The timetable: 1,500 placed simple courses of one hour, each with 4 resource links (two
// teachers, two rooms; 6,000 links): the first 1,350 in turn on every week, on weeks 1 to 22
// and on weeks 23 to 44, the last 150 on weeks 45 to 52 only; each has attendance weeks (the odd
// weeks of its weeks) and teachers' attendance weeks (its first four). Then, for the
// merge, 300 courses split in two pieces of one compaction group (weeks 1 to 22 and 23 to 44,
// same place, subject and resources, a teacher and a room link on each piece's weeks).
//
// The server side is the served school base 0 on disk (a TVltNetBaseServeur created on a file
// and opened exclusively, its commands on, with the server's service list), its year 2026-2027
// (weeks 1 to 44), filled in one commit beforehand. Two timed calls, each run by the list's
// proxy as a remote call is (one base transaction, committed, its commands appended to the base
// file and forced to disk before the call returns):
//   - IServiceCoursVlt.DecalerTousCoursPourAnneeScolaire(+1, weeks 1 to 44): every course's
//     weeks and attendance weeks move one week on and are kept within the year; the 150 courses
//     left without weeks are deleted with their links through the course API;
//   - the course API's ToutCompacter, which is IServiceCoursDirect.VerrouillerCompactage(0, [0]):
//     each of the 300 pairs is merged into its first piece (weeks and link weeks united, all
//     weeks once they cover the year), the second piece deleted with its links.
//
// The SQLite side keeps one file in WAL mode with synchronous=FULL, the same rows (courses with
// their compaction group, place, duration, subject and the four week sets as 64-bit masks;
// links with course, kind, resource and weeks) and the indexes the engine keeps on the columns
// both hold. Each step is one transaction (BEGIN IMMEDIATE ... COMMIT): UPDATE of the courses'
// week masks and DELETE of the emptied courses and their links; then the pairs listed by
// compaction group, UPDATE of the first pieces' and their links' weeks, DELETE of the second
// pieces and their links.
//
// After each step every course's and link's weeks are read on both sides and must be equal
// (the program fails loudly otherwise); printed: both times of each step, the ratios server /
// SQLite, the rows changed, and the calls that force a file to disk (fdatasync and fsync,
// counted by this program's own definitions of them) on each side.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancCours.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancEleves.h"
#include "bench/AideBancMesure.h"
#include "bench/ModePetit.h"
#include "bench/ZoneComptee.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using banc::Domaine;
using banc::Echec;
using banc::Masque;
using banc::Semaines;
using banc::TMesure;

// A fifth of each in the small mode (set by main).
int KCours = 1500, KHorsAnnee = 150, KPaires = 300;
constexpr int KProfesseurs = 60, KSalles = 40;

struct TCoursBanc {
  Cardinal Place = 0;
  uint64_t Domaine = 0, Appel = 0, AppelProf = 0;
  int Prof1 = 0, Prof2 = 0, Salle1 = 0, Salle2 = 0;  // indices from 0
};
struct TPaireBanc {
  Cardinal Place = 0;
  int Prof = 0, Salle = 0;
};

struct TEmploiBanc {
  std::vector<TCoursBanc> Cours;
  std::vector<TPaireBanc> Paires;
};

TEmploiBanc Tirer() {
  std::mt19937 Alea(72);
  TEmploiBanc E;
  for (int I = 0; I < KCours; ++I) {
    TCoursBanc C;
    C.Place = static_cast<Cardinal>(Alea() % 100);
    C.Domaine = I >= KCours - KHorsAnnee ? Semaines(45, 52)
                : I % 3 == 0             ? Semaines(1, 52)
                : I % 3 == 1             ? Semaines(1, 22)
                                         : Semaines(23, 44);
    uint64_t Impaires = 0;
    for (int S = 1; S <= 52; S += 2) Impaires |= uint64_t{1} << S;
    C.Appel = C.Domaine & Impaires;
    int Premieres = 0;
    for (int S = 1; S <= 52 && Premieres < 4; ++S)
      if (C.Domaine & (uint64_t{1} << S)) C.AppelProf |= uint64_t{1} << S, ++Premieres;
    C.Prof1 = static_cast<int>(Alea() % KProfesseurs);
    C.Prof2 = (C.Prof1 + 1 + static_cast<int>(Alea() % (KProfesseurs - 1))) % KProfesseurs;
    C.Salle1 = static_cast<int>(Alea() % KSalles);
    C.Salle2 = (C.Salle1 + 1 + static_cast<int>(Alea() % (KSalles - 1))) % KSalles;
    E.Cours.push_back(C);
  }
  for (int P = 0; P < KPaires; ++P)
    E.Paires.push_back({static_cast<Cardinal>(Alea() % 100), static_cast<int>(Alea() % KProfesseurs),
                        static_cast<int>(Alea() % KSalles)});
  return E;
}

// What either side holds after a step: by course (creation rank; pieces of pairs after the
// timetable's courses) whether it exists and its four week sets, and its links' weeks by kind
// and resource rank.
struct TEtatCours {
  bool Existe = false;
  uint64_t Potentiel = 0, Domaine = 0, Appel = 0, AppelProf = 0;
  std::map<std::pair<int, int>, uint64_t> Liens;
  bool operator==(const TEtatCours&) const = default;
};
using TEtat = std::vector<TEtatCours>;

// The engine's numbers of the resources, by rank, and of the courses.
struct TServeurBanc {
  std::vector<Cardinal> Professeurs, Salles, Cours;
};

// The resources and the timetable written in the served base, in one commit.
TServeurBanc RemplirServeur(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe, const TEmploiBanc& AEmploi) {
  TServeurBanc R;
  const TRef<IServiceProfesseur> Professeurs = GetServiceProfesseur(&AListe);
  const TRef<IServiceCours_DirectBasNiveau> BasNiveau = GetServiceCours_DirectBasNiveau(&AListe);
  TRef<ITransactionBase> Transaction = ABase.DebuterTransaction(cModeTransactionNormal);
  banc::DefinirAnneeBanc(ABase);
  for (int I = 0; I < KProfesseurs; ++I) {
    Cardinal N = 0;
    Professeurs->Creer(u"Professeur" + IntToStr(I), u"Anne", N);
    R.Professeurs.push_back(N);
  }
  TXiSalle& Salles = *ABase.Table<TXiSalle>();
  for (int I = 0; I < KSalles; ++I) {
    TypeSalle S;
    Salles.InitialiserContenu(S);
    S.Nom = u"Salle" + IntToStr(I);
    R.Salles.push_back(Salles.Creer(S));
  }
  for (const TCoursBanc& C : AEmploi.Cours) {
    const Cardinal N = banc::CreerCoursServeur(ABase, *BasNiveau, C.Place, C.Domaine, C.Appel, C.AppelProf, 0);
    banc::LierServeur(ABase, *BasNiveau, N, Professeur, R.Professeurs[static_cast<size_t>(C.Prof1)], C.Domaine);
    banc::LierServeur(ABase, *BasNiveau, N, Professeur, R.Professeurs[static_cast<size_t>(C.Prof2)], C.Domaine);
    banc::LierServeur(ABase, *BasNiveau, N, Salle, R.Salles[static_cast<size_t>(C.Salle1)], C.Domaine);
    banc::LierServeur(ABase, *BasNiveau, N, Salle, R.Salles[static_cast<size_t>(C.Salle2)], C.Domaine);
    R.Cours.push_back(N);
  }
  Transaction->Valider();
  return R;
}

// The pairs written in the served base, in one commit: each second piece takes its first's
// compaction group.
void RemplirPairesServeur(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe, const TEmploiBanc& AEmploi,
                          TServeurBanc& AServeur) {
  const TRef<IServiceCours_DirectBasNiveau> BasNiveau = GetServiceCours_DirectBasNiveau(&AListe);
  TRef<ITransactionBase> Transaction = ABase.DebuterTransaction(cModeTransactionNormal);
  for (const TPaireBanc& P : AEmploi.Paires) {
    Cardinal Groupe = 0;
    for (const uint64_t Piece : {Semaines(1, 22), Semaines(23, 44)}) {
      const Cardinal N = banc::CreerCoursServeur(ABase, *BasNiveau, P.Place, Piece, 0, 0, Groupe);
      Groupe = ABase.Table<TXiCours>()->Lire(N).IdentifiantCours;
      banc::LierServeur(ABase, *BasNiveau, N, Professeur, AServeur.Professeurs[static_cast<size_t>(P.Prof)], Piece);
      banc::LierServeur(ABase, *BasNiveau, N, Salle, AServeur.Salles[static_cast<size_t>(P.Salle)], Piece);
      AServeur.Cours.push_back(N);
    }
  }
  Transaction->Valider();
}

// The rank of a resource number among those of its kind.
int Rang(const TServeurBanc& AServeur, TypeGenreRessource AGenre, Cardinal ANumero) {
  const std::vector<Cardinal>& L = AGenre == Professeur ? AServeur.Professeurs : AServeur.Salles;
  for (size_t I = 0; I < L.size(); ++I)
    if (L[I] == ANumero) return static_cast<int>(I);
  Echec("a link to an unknown resource");
}

TEtat LireServeur(TBaseXiVlt& ABase, const TServeurBanc& AServeur) {
  TEtat R;
  TXiCours& Cours = *ABase.Table<TXiCours>();
  TXiRelationCoursRessource& Liens = *ABase.Table<TXiRelationCoursRessource>();
  for (const Cardinal N : AServeur.Cours) {
    TEtatCours E;
    TypeCours C;
    if (N != 0 && Cours.LireArticle(N, C)) {
      E.Existe = true;
      E.Potentiel = Masque(C.DomainePotentiel);
      E.Domaine = Masque(C.DomaineCours);
      E.Appel = Masque(C.DomaineAppel);
      E.AppelProf = Masque(C.DomaineAppelSaisieProf);
      for (const Cardinal L : Liens.NumerosRelationsDeCours(N)) {
        const TypeRelationCoursRessource Lien = Liens.Relation(L);
        E.Liens[{static_cast<int>(Lien.GenreRessource), Rang(AServeur, Lien.GenreRessource, Lien.NumeroRessource)}] =
            Masque(Lien.DomaineRelation);
      }
    }
    R.push_back(E);
  }
  return R;
}

// The SQLite file: the courses (row id the rank + 1, compaction group the row id) and their
// links, with the indexes; the pairs' rows come later.
void CreerSqlite(sqlite3* ABase, const TEmploiBanc& AEmploi) {
  banc::Executer(ABase, banc::CTablesCoursSqlite);
  banc::Executer(ABase, "BEGIN");
  {
    banc::TInsertionsCoursSqlite Insertions(ABase);
    int Ident = 0;
    for (const TCoursBanc& C : AEmploi.Cours) {
      ++Ident;
      Insertions.Cours(Ident, Ident, C.Place, C.Domaine, C.Appel, C.AppelProf);
      Insertions.Lien(Ident, Professeur, C.Prof1, C.Domaine);
      Insertions.Lien(Ident, Professeur, C.Prof2, C.Domaine);
      Insertions.Lien(Ident, Salle, C.Salle1, C.Domaine);
      Insertions.Lien(Ident, Salle, C.Salle2, C.Domaine);
    }
  }
  banc::Executer(ABase, "COMMIT");
}

// The pairs' rows (row ids after the timetable's, in the same order as on the server).
void RemplirPairesSqlite(sqlite3* ABase, const TEmploiBanc& AEmploi) {
  banc::Executer(ABase, "BEGIN");
  {
    banc::TInsertionsCoursSqlite Insertions(ABase);
    int Ident = KCours;
    for (const TPaireBanc& P : AEmploi.Paires) {
      const int Groupe = Ident + 1;
      for (const uint64_t Piece : {Semaines(1, 22), Semaines(23, 44)}) {
        ++Ident;
        Insertions.Cours(Ident, Groupe, P.Place, Piece, 0, 0);
        Insertions.Lien(Ident, Professeur, P.Prof, Piece);
        Insertions.Lien(Ident, Salle, P.Salle, Piece);
      }
    }
  }
  banc::Executer(ABase, "COMMIT");
}

TEtat LireSqlite(sqlite3* ABase, int ANombreCours) {
  TEtat R(static_cast<size_t>(ANombreCours));
  sqlite3_stmt* Cours = banc::Preparer(
      ABase, "SELECT ident, domainepotentiel, domainecours, domaineappel, domaineappelprof FROM cours");
  while (sqlite3_step(Cours) == SQLITE_ROW) {
    TEtatCours& E = R.at(static_cast<size_t>(sqlite3_column_int(Cours, 0) - 1));
    E.Existe = true;
    E.Potentiel = static_cast<uint64_t>(sqlite3_column_int64(Cours, 1));
    E.Domaine = static_cast<uint64_t>(sqlite3_column_int64(Cours, 2));
    E.Appel = static_cast<uint64_t>(sqlite3_column_int64(Cours, 3));
    E.AppelProf = static_cast<uint64_t>(sqlite3_column_int64(Cours, 4));
  }
  sqlite3_finalize(Cours);
  sqlite3_stmt* Liens = banc::Preparer(ABase, "SELECT cours, genre, ressource, domaine FROM relation");
  while (sqlite3_step(Liens) == SQLITE_ROW)
    R.at(static_cast<size_t>(sqlite3_column_int(Liens, 0) - 1))
        .Liens[{sqlite3_column_int(Liens, 1), sqlite3_column_int(Liens, 2)}] =
        static_cast<uint64_t>(sqlite3_column_int64(Liens, 3));
  sqlite3_finalize(Liens);
  return R;
}

// Fails loudly at the first difference.
void Comparer(const char* AEtape, const TEtat& AServeur, const TEtat& ASqlite) {
  if (AServeur.size() != ASqlite.size()) Echec(std::string(AEtape) + ": the two sides do not hold the same courses");
  for (size_t I = 0; I < AServeur.size(); ++I)
    if (!(AServeur[I] == ASqlite[I]))
      Echec(std::string(AEtape) + ": course " + std::to_string(I + 1) + " differs (exists " +
            std::to_string(AServeur[I].Existe) + "/" + std::to_string(ASqlite[I].Existe) + ", weeks " +
            std::to_string(AServeur[I].Domaine) + "/" + std::to_string(ASqlite[I].Domaine) + ", links " +
            std::to_string(AServeur[I].Liens.size()) + "/" + std::to_string(ASqlite[I].Liens.size()) + ")");
}

// The courses and links a state holds.
std::pair<int, int> Lignes(const TEtat& AEtat) {
  int Cours = 0, Liens = 0;
  for (const TEtatCours& E : AEtat)
    if (E.Existe) ++Cours, Liens += static_cast<int>(E.Liens.size());
  return {Cours, Liens};
}

// The year shift's SQL: weeks moved one on, kept within weeks 1 to 51 and the year's weeks; the
// courses left without weeks deleted with their links.
std::string DecalageSqlite(uint64_t AAnnee) {
  const std::string M = std::to_string(static_cast<sqlite3_int64>(Semaines(1, 51) & AAnnee));
  return "UPDATE cours SET domainecours = (domainecours << 1) & " + M + ", domaineappel = (domaineappel << 1) & " + M +
         ", domaineappelprof = (domaineappelprof << 1) & " + M +
         ";"
         "DELETE FROM relation WHERE cours IN (SELECT ident FROM cours WHERE domainecours = 0);"
         "DELETE FROM cours WHERE domainecours = 0;";
}

// The merge's SQL: the pieces of each group of two, the second merged into the first (weeks
// united, all weeks once they cover the year's weeks; a link the first lacks copied) and deleted
// with its links.
std::string CompactageSqlite(uint64_t AAnnee) {
  const std::string Y = std::to_string(static_cast<sqlite3_int64>(AAnnee));
  const std::string Tout = std::to_string(static_cast<sqlite3_int64>(Masque(DomaineAnneeComplete)));
  const auto Couvert = [&](const std::string& AExpression) {
    return "CASE WHEN ((" + AExpression + ") & " + Y + ") = " + Y + " THEN " + Tout + " ELSE (" + AExpression + ") END";
  };
  return "CREATE TEMP TABLE paire(r INTEGER PRIMARY KEY, c INTEGER NOT NULL);"
         "INSERT INTO paire SELECT min(ident), max(ident) FROM cours GROUP BY groupe HAVING count(*) = 2;"
         "INSERT INTO relation(cours, genre, ressource, matiere, alternance, domaine) "
         "SELECT p.r, l.genre, l.ressource, l.matiere, l.alternance, l.domaine FROM paire p JOIN relation l ON l.cours = p.c "
         "WHERE NOT EXISTS (SELECT 1 FROM relation x WHERE x.cours = p.r AND x.genre = l.genre AND x.ressource = l.ressource);"
         "UPDATE relation SET domaine = (SELECT " +
         Couvert("relation.domaine | l.domaine") +
         " FROM paire p JOIN relation l ON l.cours = p.c AND l.genre = relation.genre AND l.ressource = relation.ressource "
         "WHERE p.r = relation.cours) "
         "WHERE cours IN (SELECT r FROM paire) AND EXISTS (SELECT 1 FROM paire p JOIN relation l ON l.cours = p.c "
         "AND l.genre = relation.genre AND l.ressource = relation.ressource WHERE p.r = relation.cours);"
         "UPDATE cours SET domainepotentiel = (SELECT " +
         Couvert("cours.domainepotentiel | c.domainepotentiel") +
         " FROM paire p JOIN cours c ON c.ident = p.c WHERE p.r = cours.ident), "
         "domainecours = domainecours | (SELECT c.domainecours FROM paire p JOIN cours c ON c.ident = p.c "
         "WHERE p.r = cours.ident) "
         "WHERE ident IN (SELECT r FROM paire);"
         "DELETE FROM relation WHERE cours IN (SELECT c FROM paire);"
         "DELETE FROM cours WHERE ident IN (SELECT c FROM paire);"
         "DROP TABLE paire;";
}

// The SQL in one transaction, timed.
banc::TMesure ExecuterSqlite(sqlite3* ABase, const std::string& ASql) {
  return banc::MesurerTransactionSqlite(ABase, [&] { banc::Executer(ABase, ASql.c_str()); });
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) KCours = 300, KHorsAnnee = 30, KPaires = 60;
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_cours_annee");
  const TEmploiBanc Emploi = Tirer();

  banc::TMesure DecalageServeur, CompactageServeur;
  TEtat ApresDecalageServeur, ApresCompactageServeur;
  uint64_t Annee = 0;
  {
    banc::TEcoleServieBanc EcoleServie(Dossier);
    TBaseXiVlt& Base = EcoleServie.Base();
    TListeProxiesServicesInvocables& Liste = EcoleServie.Liste();
    TServeurBanc Serveur = RemplirServeur(Base, Liste, Emploi);
    banc::TEcoleServieBanc::TraiterMessages();
    Annee = Masque(Base.Parametres<TParametresAnnee>()->GetDomaineAnnee());
    if (Annee != Semaines(1, 44)) Echec("the served base's year is not weeks 1 to 44");
    if (Lignes(LireServeur(Base, Serveur)) != std::pair{KCours, 4 * KCours}) Echec("the served base does not hold the timetable");

    DecalageServeur = [&] {
      const banc::TZoneComptee Zone("decalage serveur");
      return banc::AppelerParProxy(Liste, IServiceCoursVlt::IID, "DecalerTousCoursPourAnneeScolaire",
                                   {essai::V("ADecalage", Integer(1)), essai::V("ADomaineAnneeScolaire", Domaine(Annee))});
    }();
    banc::TEcoleServieBanc::TraiterMessages();
    ApresDecalageServeur = LireServeur(Base, Serveur);
    // The numbers of the deleted courses go to the pieces made next: they name nothing now.
    for (size_t I = 0; I < ApresDecalageServeur.size(); ++I)
      if (!ApresDecalageServeur[I].Existe) Serveur.Cours[I] = 0;

    RemplirPairesServeur(Base, Liste, Emploi, Serveur);
    banc::TEcoleServieBanc::TraiterMessages();
    // The course API's ToutCompacter.
    CompactageServeur = banc::AppelerParProxy(Liste, IServiceCoursDirect::IID, "VerrouillerCompactage",
                                {essai::V("ASens", Integer(0)), essai::V("ACours", TCardinalDynArray{0})});
    banc::TEcoleServieBanc::TraiterMessages();
    ApresCompactageServeur = LireServeur(Base, Serveur);
  }

  const std::string FichierSqlite = (Dossier / "emploi.db").string();
  sqlite3* Sqlite = banc::OuvrirSqliteEleves(FichierSqlite);
  CreerSqlite(Sqlite, Emploi);
  const banc::TMesure DecalageSqlite_ = [&] {
    const std::string Sql = DecalageSqlite(Annee);
    const banc::TZoneComptee Zone("decalage sqlite");
    return ExecuterSqlite(Sqlite, Sql);
  }();
  const TEtat ApresDecalageSqlite = LireSqlite(Sqlite, KCours);
  RemplirPairesSqlite(Sqlite, Emploi);
  const banc::TMesure CompactageSqlite_ = ExecuterSqlite(Sqlite, CompactageSqlite(Annee));
  const TEtat ApresCompactageSqlite = LireSqlite(Sqlite, KCours + 2 * KPaires);
  sqlite3_close(Sqlite);

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  Comparer("year shift", ApresDecalageServeur, ApresDecalageSqlite);
  Comparer("merge", ApresCompactageServeur, ApresCompactageSqlite);
  const auto [CoursDecales, LiensDecales] = Lignes(ApresDecalageServeur);
  if (CoursDecales != KCours - KHorsAnnee) Echec("the year shift did not delete the courses left without weeks");
  const auto [CoursCompactes, LiensCompactes] = Lignes(ApresCompactageServeur);
  if (CoursCompactes != KCours - KHorsAnnee + KPaires) Echec("the merge did not merge every pair");

  std::printf("Timetable moved to the next year (%d courses, %d links), then %d split courses merged back;\n"
              "one commit forced to disk each\n",
              KCours, 4 * KCours, KPaires);
  std::printf("%-44s %12s %14s\n", "", "time (ms)", "fsync+fdatasync");
  std::printf("%-44s %12.2f %14lld\n", "year shift, server (IServiceCoursVlt)", DecalageServeur.Secondes * 1000,
              DecalageServeur.Synchronisations);
  std::printf("%-44s %12.2f %14lld\n", "year shift, SQLite (WAL, FULL)", DecalageSqlite_.Secondes * 1000,
              DecalageSqlite_.Synchronisations);
  std::printf("%-44s %12.2f %14lld\n", "merge, server (ToutCompacter)", CompactageServeur.Secondes * 1000,
              CompactageServeur.Synchronisations);
  std::printf("%-44s %12.2f %14lld\n", "merge, SQLite (WAL, FULL)", CompactageSqlite_.Secondes * 1000,
              CompactageSqlite_.Synchronisations);
  std::printf("ratio server / SQLite: year shift %.3f, merge %.3f\n",
              DecalageSqlite_.Secondes > 0 ? DecalageServeur.Secondes / DecalageSqlite_.Secondes : 0.0,
              CompactageSqlite_.Secondes > 0 ? CompactageServeur.Secondes / CompactageSqlite_.Secondes : 0.0);
  std::printf("after the shift: %d courses, %d links (same on both sides); after the merge: %d courses, %d links\n",
              CoursDecales, LiensDecales, CoursCompactes, LiensCompactes);
  return 0;
}
