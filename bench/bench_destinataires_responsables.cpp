// The recomputation of the guardians' recipients over a whole school, beside SQLite running the
// same rule, in one run.
//
// The school: 2,000 students (a quarter with separate meetings for their guardians), 3,500
// guardians each with an address record (first and second lines, postcode, paper mail allowed
// for four in five) and 4,000 links, two per student: the first guardian of legal rank 1 (rank 0
// for one student in ten), the second of legal rank 2 (rank 0 for one in ten), living at the
// first guardian's address (written in capitals for half of them), elsewhere, or at an empty
// address; 500 second guardians are shared by two students. Every recipient flag starts drawn
// at random.
//
// The server side is the served school base 0 on disk (a TVltNetBaseServeur created on a file
// and opened exclusively, its commands on, with the server's service list), filled in one
// commit beforehand. The timed call is IServiceRelationEleveResponsable's operation 17,
// ReinitialiserDestinatairesBulletinRencontresEtInfosEleve (number 3 + 17 on the wire), run by
// the list's proxy as a remote call is: one base transaction around the whole recomputation,
// committed, its commands appended to the base file and forced to disk before the call returns.
// Each side runs three rounds, each on a base of its own filled afresh, and keeps its best time;
// the two sides' rounds alternate.
//
// The SQLite side keeps one file in WAL mode with synchronous=FULL, the same rows (students,
// addresses, guardians, links) and the link table's indexes (student and rank, unique for a
// legal guardian; student and guardian; guardian and student; kinship) and the guardians' one on
// their address. The same rule runs as one transaction (BEGIN IMMEDIATE ... COMMIT): the links
// whose guardian receives are listed, then UPDATEs set the links' report-card, student-
// information and meeting flags, allow the paper mail of the receiving guardians, and set the
// guardians' general-information flag.
//
// Afterwards every link's three flags, every guardian's general-information flag and every
// address's paper-mail flag are read on both sides and must be equal (the program fails loudly
// otherwise); printed: both times, the ratio server / SQLite, the flags changed, and the calls
// that force a file to disk (fdatasync and fsync, counted by this program's own definitions of
// them, which pass the call on to the system) on each side.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/InformationApplication.h"
#include "bench/AideBanc.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancEleves.h"
#include "bench/ModePetit.h"
#include "bench/ZoneComptee.h"
#include "bench/CompteSynchronisations.h"
#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using banc::Echec;
using essai::TEnvironnementServeurEssai;

// A tenth of the school in the small mode (set by main).
int KEleves = 2000;
int KResponsables = 3500;
// Second guardians shared by two students (the rest have their own).
int SecondsPartages() { return KEleves - (KResponsables - KEleves); }
// IServiceRelationEleveResponsable's operation 17 on the wire.
constexpr Integer KIndiceReinitialiserDestinataires = 3 + 17;
// The rounds each side runs, each on a base of its own filled afresh; the best time is kept.
int KTours = 3;  // 2 in the small mode

struct TAdresseBanc {
  std::string Adresse1, Adresse2, CodePostal;
  bool Courrier = true;
};

struct TLienBanc {
  int Eleve = 0, Responsable = 0;  // indices from 0
  Cardinal Rang = 0;
  bool Bulletin = false, InfosEleve = false, InfosProfesseur = false, Rencontre = false;
};

// The school both sides hold, drawn from a fixed seed.
struct TEcoleBanc {
  std::vector<bool> RencontresSeparees;       // by student
  std::vector<TAdresseBanc> Adresses;         // by guardian
  std::vector<bool> InfosGenerales;           // by guardian
  std::vector<TLienBanc> Liens;
};

std::string EnCapitales(std::string ATexte) {
  for (char& C : ATexte)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return ATexte;
}

TEcoleBanc Tirer() {
  std::mt19937 Alea(53);
  static const char* Rues[] = {"rue des Lilas", "avenue Jean Jaures", "place du Marche", "chemin des Vignes",
                               "boulevard Victor Hugo", "impasse des Ecoles", "allee des Tilleuls", "rue Pasteur"};
  const auto Adresse = [&] {
    TAdresseBanc A;
    A.Adresse1 = std::to_string(1 + Alea() % 120) + " " + Rues[Alea() % 8];
    A.Adresse2 = Alea() % 4 == 0 ? "Batiment " + std::string(1, static_cast<char>('A' + Alea() % 6)) : "";
    A.CodePostal = std::to_string(69001 + Alea() % 9);
    A.Courrier = Alea() % 5 != 0;
    return A;
  };
  TEcoleBanc E;
  E.RencontresSeparees.resize(KEleves);
  for (int I = 0; I < KEleves; ++I) E.RencontresSeparees[I] = Alea() % 4 == 0;
  E.Adresses.resize(KResponsables);
  E.InfosGenerales.resize(KResponsables);
  for (int G = 0; G < KResponsables; ++G) E.InfosGenerales[G] = Alea() % 2 == 0;
  const auto Drapeaux = [&](TLienBanc& L) {
    L.Bulletin = Alea() % 2;
    L.InfosEleve = Alea() % 2;
    L.InfosProfesseur = Alea() % 2;
    L.Rencontre = Alea() % 2;
  };
  // First guardians: one each, guardians 0 to 1,999.
  for (int I = 0; I < KEleves; ++I) {
    E.Adresses[I] = Adresse();
    TLienBanc L;
    L.Eleve = I;
    L.Responsable = I;
    L.Rang = Alea() % 10 == 0 ? 0 : 1;
    Drapeaux(L);
    E.Liens.push_back(L);
  }
  // Second guardians: students 0 to 1,499 have their own (guardians 2,000 to 3,499), the last
  // 500 share those of students 0 to 499.
  for (int I = 0; I < KEleves; ++I) {
    TLienBanc L;
    L.Eleve = I;
    L.Rang = Alea() % 10 == 0 ? 0 : 2;
    Drapeaux(L);
    if (I < KEleves - SecondsPartages()) {
      L.Responsable = KEleves + I;
      TAdresseBanc& A = E.Adresses[static_cast<size_t>(L.Responsable)];
      const TAdresseBanc& Premier = E.Adresses[static_cast<size_t>(I)];
      switch (Alea() % 10) {
        case 0:  // an empty address
          A.Courrier = Alea() % 5 != 0;
          break;
        case 1:
        case 2:
        case 3:
        case 4:  // the first guardian's, half of them written in capitals
          A = Premier;
          if (Alea() % 2) A.Adresse1 = EnCapitales(A.Adresse1), A.Adresse2 = EnCapitales(A.Adresse2);
          A.Courrier = Alea() % 5 != 0;
          break;
        default:
          A = Adresse();
      }
    } else {
      L.Responsable = KEleves + (I - (KEleves - SecondsPartages()));
    }
    E.Liens.push_back(L);
  }
  return E;
}

// The engine's numbers of the rows, by index.
struct TNumeros {
  std::vector<Cardinal> Eleves, Responsables, Adresses, Liens;
};

// The school written in the served base, in one commit.
TNumeros RemplirServeur(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe, const TEcoleBanc& AEcole) {
  TNumeros R;
  const TRef<IServiceEleve> Eleves = GetServiceEleve(&AListe);
  const TRef<IServiceResponsable> Responsables = GetServiceResponsable(&AListe);
  const TRef<IServiceRelationEleveResponsable> Liens = GetServiceRelationEleveResponsable(&AListe);
  if (!Eleves || !Responsables || !Liens) Echec("services missing from the served base's list");
  TRef<ITransactionBase> Transaction = ABase.DebuterTransaction(cModeTransactionNormal);
  for (int I = 0; I < KEleves; ++I) {
    Cardinal N = 0;
    Eleves->Creer(Utf8VersString("Eleve" + std::to_string(I)), u"Marie", 40000 + I % 700, N);
    if (AEcole.RencontresSeparees[static_cast<size_t>(I)]) Eleves->ModifierRencontresSepareesDesResponsables(N, true);
    R.Eleves.push_back(N);
  }
  TXiCoordonnees& Adresses = *ABase.Table<TXiCoordonnees>();
  for (int G = 0; G < KResponsables; ++G) {
    const TAdresseBanc& A = AEcole.Adresses[static_cast<size_t>(G)];
    TypeCoordonnees C;
    Adresses.InitialiserContenu(C);
    C.Adresse1 = Utf8VersString(A.Adresse1);
    C.Adresse2 = Utf8VersString(A.Adresse2);
    C.CodePostal = Utf8VersString(A.CodePostal);
    C.CourrierPapierAutorise = A.Courrier;
    Cardinal N = 0;
    Responsables->CreerAvecInfosCompletAuthDefaut(Utf8VersString("Responsable" + std::to_string(G)), u"Jean", 0, 0, 0,
                                                  cIdPrvResponsableAucun,
                                                  false, AEcole.InfosGenerales[static_cast<size_t>(G)], 0, 0, 0, C, N);
    R.Responsables.push_back(N);
    R.Adresses.push_back(ABase.Table<TXiResponsable>()->Lire(N).NumeroCoordonnees);
  }
  for (const TLienBanc& L : AEcole.Liens) {
    Cardinal N = 0;
    Liens->CreerAvecInfosComplet(R.Eleves[static_cast<size_t>(L.Eleve)], R.Responsables[static_cast<size_t>(L.Responsable)],
                                 0, L.Bulletin, L.InfosEleve, L.InfosProfesseur, L.Rencontre, L.Rang, N);
    R.Liens.push_back(N);
  }
  Transaction->Valider();
  return R;
}

// What the recomputation decides, read from either side: by link its report-card, student-
// information and meeting flags, by guardian his general-information flag and his address's paper
// mail.
struct TDrapeaux {
  std::vector<std::array<bool, 3>> Liens;
  std::vector<bool> InfosGenerales, Courrier;
};

TDrapeaux LireServeur(TBaseXiVlt& ABase, const TNumeros& ANumeros) {
  TDrapeaux D;
  for (const Cardinal N : ANumeros.Liens) {
    const TypeRelationEleveResponsable L = ABase.Table<TXiRelationEleveResponsable>()->Lire(N);
    D.Liens.push_back({L.DestinataireBulletin, L.DestinataireInfosEleve, L.DestinataireInfosRencontre});
  }
  for (size_t G = 0; G < ANumeros.Responsables.size(); ++G) {
    D.InfosGenerales.push_back(ABase.Table<TXiResponsable>()->Lire(ANumeros.Responsables[G]).DestinataireInfosGenerales);
    D.Courrier.push_back(ABase.Table<TXiCoordonnees>()->Lire(ANumeros.Adresses[G]).CourrierPapierAutorise);
  }
  return D;
}

TDrapeaux Initiaux(const TEcoleBanc& AEcole) {
  TDrapeaux D;
  for (const TLienBanc& L : AEcole.Liens) D.Liens.push_back({L.Bulletin, L.InfosEleve, L.Rencontre});
  D.InfosGenerales = AEcole.InfosGenerales;
  for (const TAdresseBanc& A : AEcole.Adresses) D.Courrier.push_back(A.Courrier);
  return D;
}

// The SQLite file with the rows (row ids the indices + 1) and the indexes, outside the timing.
void RemplirSqlite(sqlite3* ABase, const TEcoleBanc& AEcole) {
  banc::Executer(ABase,
                 "CREATE TABLE eleve(ident INTEGER PRIMARY KEY, nom TEXT, rencontresseparees INTEGER NOT NULL);"
                 "CREATE TABLE coordonnees(ident INTEGER PRIMARY KEY, adresse1 TEXT NOT NULL, adresse2 TEXT NOT NULL, "
                 "codepostal TEXT NOT NULL, ville INTEGER NOT NULL, courrierpapier INTEGER NOT NULL);"
                 "CREATE TABLE responsable(ident INTEGER PRIMARY KEY, nom TEXT, coordonnees INTEGER REFERENCES coordonnees, "
                 "destinataireinfosgenerales INTEGER NOT NULL);"
                 "CREATE TABLE relation(ident INTEGER PRIMARY KEY, eleve INTEGER NOT NULL REFERENCES eleve, "
                 "responsable INTEGER NOT NULL REFERENCES responsable, lienparente INTEGER NOT NULL, "
                 "bulletin INTEGER NOT NULL, infoseleve INTEGER NOT NULL, infosprofesseur INTEGER NOT NULL, "
                 "rencontre INTEGER NOT NULL, responsablelegal INTEGER NOT NULL);"
                 "CREATE UNIQUE INDEX relation_rang ON relation(eleve, responsablelegal) WHERE responsablelegal <> 0;"
                 "CREATE INDEX relation_eleve ON relation(eleve, responsable);"
                 "CREATE INDEX relation_responsable ON relation(responsable, eleve);"
                 "CREATE INDEX relation_lienparente ON relation(lienparente);"
                 "CREATE INDEX responsable_coordonnees ON responsable(coordonnees);");
  banc::Executer(ABase, "BEGIN");
  sqlite3_stmt* Eleve = banc::Preparer(ABase, "INSERT INTO eleve VALUES (?, ?, ?)");
  for (int I = 0; I < KEleves; ++I) {
    const std::string Nom = "Eleve" + std::to_string(I);
    sqlite3_bind_int(Eleve, 1, I + 1);
    sqlite3_bind_text(Eleve, 2, Nom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(Eleve, 3, AEcole.RencontresSeparees[static_cast<size_t>(I)]);
    if (sqlite3_step(Eleve) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
    sqlite3_reset(Eleve);
  }
  sqlite3_finalize(Eleve);
  sqlite3_stmt* Adresse = banc::Preparer(ABase, "INSERT INTO coordonnees VALUES (?, ?, ?, ?, 0, ?)");
  sqlite3_stmt* Responsable = banc::Preparer(ABase, "INSERT INTO responsable VALUES (?, ?, ?, ?)");
  for (int G = 0; G < KResponsables; ++G) {
    const TAdresseBanc& A = AEcole.Adresses[static_cast<size_t>(G)];
    sqlite3_bind_int(Adresse, 1, G + 1);
    sqlite3_bind_text(Adresse, 2, A.Adresse1.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(Adresse, 3, A.Adresse2.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(Adresse, 4, A.CodePostal.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(Adresse, 5, A.Courrier);
    if (sqlite3_step(Adresse) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
    sqlite3_reset(Adresse);
    const std::string Nom = "Responsable" + std::to_string(G);
    sqlite3_bind_int(Responsable, 1, G + 1);
    sqlite3_bind_text(Responsable, 2, Nom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(Responsable, 3, G + 1);
    sqlite3_bind_int(Responsable, 4, AEcole.InfosGenerales[static_cast<size_t>(G)]);
    if (sqlite3_step(Responsable) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
    sqlite3_reset(Responsable);
  }
  sqlite3_finalize(Adresse);
  sqlite3_finalize(Responsable);
  sqlite3_stmt* Lien = banc::Preparer(ABase, "INSERT INTO relation VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?)");
  int Numero = 0;
  for (const TLienBanc& L : AEcole.Liens) {
    sqlite3_bind_int(Lien, 1, ++Numero);
    sqlite3_bind_int(Lien, 2, L.Eleve + 1);
    sqlite3_bind_int(Lien, 3, L.Responsable + 1);
    sqlite3_bind_int(Lien, 4, L.Bulletin);
    sqlite3_bind_int(Lien, 5, L.InfosEleve);
    sqlite3_bind_int(Lien, 6, L.InfosProfesseur);
    sqlite3_bind_int(Lien, 7, L.Rencontre);
    sqlite3_bind_int(Lien, 8, static_cast<int>(L.Rang));
    if (sqlite3_step(Lien) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
    sqlite3_reset(Lien);
  }
  sqlite3_finalize(Lien);
  banc::Executer(ABase, "COMMIT");
}

// The rule. A link receives when its guardian is of legal rank 1, or of rank 2 and the student
// has no guardian of rank 1 or this one lives elsewhere: a non-empty first line, second line or
// postcode that differs from the first guardian's (case aside), or a town set and different. A
// receiving link gets the report cards, the student's information and the meetings, and its
// guardian the general information; a link of rank 2 that does not receive loses the first two
// and gets the meetings when the student's guardians are met separately. A guardian who gets
// the report cards or the meetings has his paper mail allowed, never withdrawn; any guardian
// receiving through none of his links loses the general information (when some link of rank 2
// does not receive). Links of rank 0 are left as they are.
constexpr const char* CRegleSqlite =
    "CREATE TEMP TABLE destinataire(ident INTEGER PRIMARY KEY, responsable INTEGER NOT NULL);"
    "INSERT INTO destinataire "
    "SELECT r.ident, r.responsable FROM relation r "
    "JOIN responsable g ON g.ident = r.responsable JOIN coordonnees b ON b.ident = g.coordonnees "
    "LEFT JOIN relation p ON p.eleve = r.eleve AND p.responsablelegal = 1 "
    "LEFT JOIN responsable gp ON gp.ident = p.responsable LEFT JOIN coordonnees a ON a.ident = gp.coordonnees "
    "WHERE r.responsablelegal = 1 OR (r.responsablelegal = 2 AND (p.ident IS NULL "
    "  OR (b.adresse1 <> '' AND b.adresse1 <> coalesce(a.adresse1, '') COLLATE NOCASE) "
    "  OR (b.adresse2 <> '' AND b.adresse2 <> coalesce(a.adresse2, '') COLLATE NOCASE) "
    "  OR (b.codepostal <> '' AND b.codepostal <> coalesce(a.codepostal, '') COLLATE NOCASE) "
    "  OR (b.ville <> 0 AND b.ville <> coalesce(a.ville, 0))));"
    "UPDATE relation SET bulletin = 1, infoseleve = 1, rencontre = 1 "
    "WHERE ident IN (SELECT ident FROM destinataire);"
    "UPDATE relation SET bulletin = 0, infoseleve = 0, "
    "rencontre = (SELECT rencontresseparees FROM eleve WHERE eleve.ident = relation.eleve) "
    "WHERE responsablelegal = 2 AND ident NOT IN (SELECT ident FROM destinataire);"
    "UPDATE coordonnees SET courrierpapier = 1 WHERE courrierpapier = 0 AND ident IN ("
    "  SELECT g.coordonnees FROM relation r JOIN responsable g ON g.ident = r.responsable "
    "  WHERE r.rencontre = 1 AND r.responsablelegal IN (1, 2));"
    "UPDATE responsable SET destinataireinfosgenerales = 1 WHERE ident IN (SELECT responsable FROM destinataire);"
    "UPDATE responsable SET destinataireinfosgenerales = 0 "
    "WHERE ident NOT IN (SELECT responsable FROM destinataire) AND EXISTS ("
    "  SELECT 1 FROM relation WHERE responsablelegal = 2 AND ident NOT IN (SELECT ident FROM destinataire));"
    "DROP TABLE destinataire;";

TDrapeaux LireSqlite(sqlite3* ABase) {
  TDrapeaux D;
  sqlite3_stmt* Liens = banc::Preparer(ABase, "SELECT bulletin, infoseleve, rencontre FROM relation ORDER BY ident");
  while (sqlite3_step(Liens) == SQLITE_ROW)
    D.Liens.push_back({sqlite3_column_int(Liens, 0) != 0, sqlite3_column_int(Liens, 1) != 0,
                       sqlite3_column_int(Liens, 2) != 0});
  sqlite3_finalize(Liens);
  sqlite3_stmt* Responsables = banc::Preparer(
      ABase,
      "SELECT g.destinataireinfosgenerales, c.courrierpapier FROM responsable g JOIN coordonnees c ON c.ident = "
      "g.coordonnees ORDER BY g.ident");
  while (sqlite3_step(Responsables) == SQLITE_ROW) {
    D.InfosGenerales.push_back(sqlite3_column_int(Responsables, 0) != 0);
    D.Courrier.push_back(sqlite3_column_int(Responsables, 1) != 0);
  }
  sqlite3_finalize(Responsables);
  return D;
}

// Fails loudly at the first difference.
void Comparer(const TDrapeaux& AServeur, const TDrapeaux& ASqlite) {
  if (AServeur.Liens.size() != ASqlite.Liens.size() || AServeur.InfosGenerales.size() != ASqlite.InfosGenerales.size())
    Echec("the two sides do not hold the same rows");
  static const char* Drapeaux[] = {"report cards", "student's information", "meetings"};
  for (size_t I = 0; I < AServeur.Liens.size(); ++I)
    for (size_t F = 0; F < 3; ++F)
      if (AServeur.Liens[I][F] != ASqlite.Liens[I][F])
        Echec("link " + std::to_string(I) + ", " + Drapeaux[F] + ": server " + std::to_string(AServeur.Liens[I][F]) +
              ", SQLite " + std::to_string(ASqlite.Liens[I][F]));
  for (size_t G = 0; G < AServeur.InfosGenerales.size(); ++G) {
    if (AServeur.InfosGenerales[G] != ASqlite.InfosGenerales[G])
      Echec("guardian " + std::to_string(G) + ", general information: server " +
            std::to_string(AServeur.InfosGenerales[G]) + ", SQLite " + std::to_string(ASqlite.InfosGenerales[G]));
    if (AServeur.Courrier[G] != ASqlite.Courrier[G])
      Echec("guardian " + std::to_string(G) + ", paper mail: server " + std::to_string(AServeur.Courrier[G]) +
            ", SQLite " + std::to_string(ASqlite.Courrier[G]));
  }
}

// The flags that differ between two readings.
int Changes(const TDrapeaux& AAvant, const TDrapeaux& AApres) {
  int R = 0;
  for (size_t I = 0; I < AAvant.Liens.size(); ++I)
    for (size_t F = 0; F < 3; ++F) R += AAvant.Liens[I][F] != AApres.Liens[I][F];
  for (size_t G = 0; G < AAvant.InfosGenerales.size(); ++G)
    R += (AAvant.InfosGenerales[G] != AApres.InfosGenerales[G]) + (AAvant.Courrier[G] != AApres.Courrier[G]);
  return R;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) KEleves = 200, KResponsables = 350, KTours = 2;
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_destinataires_responsables");
  const TEcoleBanc Ecole = Tirer();
  const TDrapeaux Avant = Initiaux(Ecole);

  // Each side runs the call KTours times on a base of its own, filled afresh; the best time is
  // kept and every round must leave the same flags. The rounds alternate (the server's, then
  // SQLite's, and so on), so that a slow or fast period of the machine falls on both sides.
  double SecondesServeur = std::numeric_limits<double>::infinity();
  long long SynchronisationsServeur = 0;
  TDrapeaux Serveur;
  double SecondesSqlite = std::numeric_limits<double>::infinity();
  long long SynchronisationsSqlite = 0;
  TDrapeaux Resultat;
  for (int Tour = 0; Tour < KTours; ++Tour) {
    {
      const fs::path DossierTour = Dossier / ("serveur-" + std::to_string(Tour));
      fs::create_directory(DossierTour);
      banc::TEcoleServieBanc EcoleServie(DossierTour);
      TEnvironnementServeurEssai& Env = EcoleServie.FEnv;
      auto& Base = *static_cast<TBaseXiVlt*>(Env.FBase->GetBaseXi());
      TListeProxiesServicesInvocables& Liste = *Env.FBase->GetListeProxies();
      const TNumeros Numeros = RemplirServeur(Base, Liste, Ecole);
      for (int I = 0; I < 200; ++I) Application().ProcessMessages();
      if (Changes(Avant, LireServeur(Base, Numeros)) != 0) Echec("the served base does not hold the drawn flags");

      const long long AvantAppel = GSynchronisations.load();
      const auto Debut = banc::TChrono::now();
      TBytes Sortie;
      {
        const banc::TZoneComptee Zone("serveur");
        Liste.InvoquerViaProxy(IServiceRelationEleveResponsable::IID, KIndiceReinitialiserDestinataires, nullptr, {}, {},
                               Sortie);
      }
      const double Secondes = banc::Secondes(Debut);
      SynchronisationsServeur = GSynchronisations.load() - AvantAppel;
      SecondesServeur = std::min(SecondesServeur, Secondes);
      for (int I = 0; I < 200; ++I) Application().ProcessMessages();
      const TDrapeaux Lus = LireServeur(Base, Numeros);
      if (Tour > 0 && Changes(Serveur, Lus) != 0) Echec("two rounds of the server's call left different flags");
      Serveur = Lus;
    }
    {
      const std::string FichierSqlite = (Dossier / ("ecole-" + std::to_string(Tour) + ".db")).string();
      sqlite3* Sqlite = banc::OuvrirSqliteEleves(FichierSqlite);
      RemplirSqlite(Sqlite, Ecole);
      if (Changes(Avant, LireSqlite(Sqlite)) != 0) Echec("SQLite does not hold the drawn flags");
      const long long AvantSqlite = GSynchronisations.load();
      const auto DebutSqlite = banc::TChrono::now();
      {
        const banc::TZoneComptee Zone("sqlite");
        banc::Executer(Sqlite, "BEGIN IMMEDIATE");
        banc::Executer(Sqlite, CRegleSqlite);
        banc::Executer(Sqlite, "COMMIT");
      }
      const double Secondes = banc::Secondes(DebutSqlite);
      SynchronisationsSqlite = GSynchronisations.load() - AvantSqlite;
      SecondesSqlite = std::min(SecondesSqlite, Secondes);
      const TDrapeaux Lus = LireSqlite(Sqlite);
      sqlite3_close(Sqlite);
      if (Tour > 0 && Changes(Resultat, Lus) != 0) Echec("two rounds of SQLite's rule left different flags");
      Resultat = Lus;
    }
  }

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  Comparer(Serveur, Resultat);
  const int NombreChanges = Changes(Avant, Serveur);
  if (NombreChanges == 0) Echec("the recomputation changed nothing");

  std::printf("Recipients of %d guardians recomputed over %d students and %zu links, one commit forced to disk\n",
              KResponsables, KEleves, Ecole.Liens.size());
  std::printf("%-36s %12s %14s\n", ("best of " + std::to_string(KTours)).c_str(), "time (ms)", "fsync+fdatasync");
  std::printf("%-36s %12.2f %14lld\n", "server (operation 17, by the proxy)", SecondesServeur * 1000, SynchronisationsServeur);
  std::printf("%-36s %12.2f %14lld\n", "SQLite (UPDATEs, WAL, FULL)", SecondesSqlite * 1000, SynchronisationsSqlite);
  std::printf("ratio server / SQLite: %.3f\n", SecondesSqlite > 0 ? SecondesServeur / SecondesSqlite : 0.0);
  std::printf("flags changed (same on both sides): %d\n", NombreChanges);
  return 0;
}
