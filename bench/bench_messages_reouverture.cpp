// A served school base holding what a school sent and its family contacts, reopened, beside
// SQLite on one file holding the same rows and indexes:
// 20,000 sent letters (to guardians, each with its recipient's name, a date and a template's
// label), 20,000 sent SMS (each with its gateway identifier, unique, a phone number, a text and
// a cost), 10,000 family communications of 500 students (each naming its student, a built-in
// medium and, one in two, a sent letter) and 30,000 web statistics (20,000 pages' by tab, space
// and day, 10,000 students' by rank with their connection days), made by the tables' checked
// creations and written whole; the web-space settings tree is the one every base gets, refreshed
// at each opening. The server reopens the base as the program does (timed: every table read, the load
// steps and built-in managers run); SQLite (WAL, synchronous=FULL, the engine's indexes) is
// opened and every row of the six tables read (timed). Each side's rows are checked against
// what was given: counts and a hash of every field, the references taken as the idents of what
// they name. Prints both times and the ratios from one run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "bench/AideBanc.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancTablesSqlite.h"
#include "bench/ModePetit.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace fs = std::filesystem;

namespace qv {
namespace {

using banc::Echec;

// A tenth of the rows in the small mode (set by main).
int KLettres = 20000, KSMS = 20000, KCommunications = 10000, KEleves = 500;
// 20 tabs in 2 spaces over 500 days (50 in the small mode); 20 ranks of each student.
constexpr int KOnglets = 20, KRangs = 20;
int KJoursStats = 500;
int KStatsPages = KOnglets * 2 * KJoursStats, KStatsUtilisateurs = KEleves * KRangs;

// The order-independent hash of a table's rows (each row's fields, the article number left out).
struct TEmpreintes {
  uint64_t Lettres = 0, SMS = 0, Communications = 0, Pages = 0, Utilisateurs = 0, Parametres = 0;
  size_t NombreLettres = 0, NombreSMS = 0, NombreCommunications = 0, NombrePages = 0, NombreUtilisateurs = 0,
         NombreParametres = 0;
  bool operator==(const TEmpreintes&) const = default;
};

struct TSchemaSqlite {
  banc::TTableSqlite Lettres{"lettreenvoyee", InfoTypeDe(static_cast<TypeLettreEnvoyeeCP*>(nullptr))};
  banc::TTableSqlite SMS{"smsenvoye", InfoTypeDe(static_cast<TypeSMSEnvoyeCP*>(nullptr))};
  banc::TTableSqlite Communications{"communication", InfoTypeDe(static_cast<TypeCommunication*>(nullptr))};
  banc::TTableSqlite Pages{"statspageinternet", InfoTypeDe(static_cast<TypeStatsPageInternet*>(nullptr))};
  banc::TTableSqlite Utilisateurs{"statsutilisateurinternet",
                                  InfoTypeDe(static_cast<TypeStatsUtilisateurInternet*>(nullptr))};
  banc::TTableSqlite Parametres{"publicationsurinternet", InfoTypeDe(static_cast<TypePublicationSurInternet*>(nullptr))};
  std::vector<std::string> Index;
};

// What SQLite holds: the records as the server gave them, a communication's references turned
// into the idents of what they name (a row's own identity outside the process).
struct TLignes {
  std::vector<std::pair<Cardinal, TypeLettreEnvoyeeCP>> Lettres;
  std::vector<std::pair<Cardinal, TypeSMSEnvoyeCP>> SMS;
  std::vector<std::pair<Cardinal, TypeCommunication>> Communications;
  std::vector<std::pair<Cardinal, TypeStatsPageInternet>> Pages;
  std::vector<std::pair<Cardinal, TypeStatsUtilisateurInternet>> Utilisateurs;
  std::vector<std::pair<Cardinal, TypePublicationSurInternet>> Parametres;
};

void Remplir(banc::TEcoleServieBanc& AEcole) {
  TBaseXiVlt& B = AEcole.Base();
  std::vector<Cardinal> Eleves;
  for (int E = 0; E < KEleves; ++E) {
    Cardinal N = 0;
    GetServiceEleve(&AEcole.Liste())->Creer(u"ELEVE" + IntToStr(E), u"Léa", 42000 + E, N);
    if (N == 0) Echec("student not created");
    Eleves.push_back(N);
  }
  const auto& Medias = *B.Table<TXiMedia>();
  const Cardinal Telephone = Medias.GetNumeroMediaInitial(OCM_Pre_Telephone, false);
  const Cardinal Lettre = Medias.GetNumeroMediaLettre();
  if (Telephone == 0 || Lettre == 0) Echec("the built-in media are missing");
  std::vector<Cardinal> Lettres;
  for (int L = 0; L < KLettres; ++L)
    Lettres.push_back(banc::Creer(*B.Table<TXiLettreEnvoyee>(), [&](TypeLettreEnvoyeeCP& R) {
      R._GenreDestinataire = GenreIndividuMessageVersEntier(GIM_Responsable);
      R.NomDestinataire = u"DUPONT Anne " + IntToStr(L);
      R.DateEnvoi = 46000 + L / 40 + 0.25;
      R.LibelleLettreType = L % 2 ? u"Convocation" : u"Absence non justifiée";
    }));
  for (int S = 0; S < KSMS; ++S)
    banc::Creer(*B.Table<TXiSMSEnvoye>(), [&](TypeSMSEnvoyeCP& R) {
      R._GenreDestinataire = GenreIndividuMessageVersEntier(GIM_Responsable);
      R.VTSMID = u"GW-" + IntToStr(S);
      R.DateEnvoi = 46000 + S / 40 + 0.5;
      R.NomDestinataire = u"MARTIN Paul " + IntToStr(S);
      R.TelDestinataire = u"06" + IntToStr(10000000 + S);
      R.Texte = u"Votre enfant est absent ce matin.";
      R.Cout = 0.07;
    });
  for (int C = 0; C < KCommunications; ++C)
    banc::Creer(*B.Table<TXiCommunication>(), [&](TypeCommunication& R) {
      R.NumeroEleve = Eleves[C % KEleves];
      R.Date = 46000 + C / 20 + 0.75;
      R.NumeroMedia = C % 2 ? Telephone : Lettre;
      R.NumeroLettreEnvoyee = C % 2 ? 0 : Lettres[C];
      R.Interlocuteur = u"Mme " + IntToStr(C);
      R.Commentaire = u"Appel au sujet des absences";
    });
  for (int P = 0; P < KStatsPages; ++P)
    banc::Creer(*B.Table<TXiStatsPageInternet>(), [&](TypeStatsPageInternet& R) {
      R.Onglet = static_cast<TypeGenreOngletInternet>(P % KOnglets);
      R.Espace = (P / KOnglets) % 2 ? Espace_Parent : Espace_Eleve;
      R.Date = 46000 + P / (KOnglets * 2);
      R.NombreDAcces = 1 + P % 37;
      R.NombreDeVisualisation = 2 + P % 53;
      R.TempsSurPage = (P % 600) / 86400.0;
    });
  for (int U = 0; U < KStatsUtilisateurs; ++U)
    banc::Creer(*B.Table<TXiStatsUtilisateurInternet>(), [&](TypeStatsUtilisateurInternet& R) {
      R.Espace = Espace_Eleve;
      R.NumeroUtilisateur = Eleves[U % KEleves];
      R.RangUtilisateur = U / KEleves;
      R.Connexion.SetDomaineDuMois(U % 12, 0x15u << (U % 20));
    });
}

Cardinal IdentDe(const TXiClientServeur_& ATable, Cardinal ANumero) { return ANumero ? ATable.IdentDeNumero(ANumero) : 0; }

// The base's rows as SQLite holds them.
TLignes Lignes(TBaseXiVlt& B) {
  TLignes R;
  R.Lettres = banc::Articles<TypeLettreEnvoyeeCP>(*B.Table<TXiLettreEnvoyee>());
  R.SMS = banc::Articles<TypeSMSEnvoyeCP>(*B.Table<TXiSMSEnvoye>());
  R.Communications = banc::Articles<TypeCommunication>(*B.Table<TXiCommunication>());
  for (auto& [N, C] : R.Communications) {
    C.NumeroEleve = IdentDe(*B.Table<TXiEleve>(), C.NumeroEleve);
    C.NumeroMedia = IdentDe(*B.Table<TXiMedia>(), C.NumeroMedia);
    C.NumeroLettreEnvoyee = IdentDe(*B.Table<TXiLettreEnvoyee>(), C.NumeroLettreEnvoyee);
  }
  R.Pages = banc::Articles<TypeStatsPageInternet>(*B.Table<TXiStatsPageInternet>());
  R.Utilisateurs = banc::Articles<TypeStatsUtilisateurInternet>(*B.Table<TXiStatsUtilisateurInternet>());
  for (auto& [N, U] : R.Utilisateurs) U.NumeroUtilisateur = IdentDe(*B.Table<TXiEleve>(), U.NumeroUtilisateur);
  R.Parametres = banc::Articles<TypePublicationSurInternet>(*B.Table<TXiPublicationSurInternet>());
  return R;
}

template <class T>
uint64_t Somme(const banc::TTableSqlite& ATable, const std::vector<std::pair<Cardinal, T>>& ALignes) {
  uint64_t R = 0;
  for (const auto& [N, A] : ALignes) R += ATable.Empreinte(0, &A);
  return R;
}

TEmpreintes Empreintes(const TSchemaSqlite& S, const TLignes& L) {
  return {Somme(S.Lettres, L.Lettres),
          Somme(S.SMS, L.SMS),
          Somme(S.Communications, L.Communications),
          Somme(S.Pages, L.Pages),
          Somme(S.Utilisateurs, L.Utilisateurs),
          Somme(S.Parametres, L.Parametres),
          L.Lettres.size(),
          L.SMS.size(),
          L.Communications.size(),
          L.Pages.size(),
          L.Utilisateurs.size(),
          L.Parametres.size()};
}

template <class T>
void Lire(sqlite3* ABase, const banc::TTableSqlite& ATable, std::vector<std::pair<Cardinal, T>>& ALignes) {
  sqlite3_stmt* Lecture = banc::Preparer(ABase, ATable.Lecture().c_str());
  while (sqlite3_step(Lecture) == SQLITE_ROW) {
    auto& [Numero, Article] = ALignes.emplace_back();
    Numero = ATable.Lire(Lecture, &Article);
  }
  sqlite3_finalize(Lecture);
}

std::string Ecart(const TEmpreintes& A, const TEmpreintes& B) {
  if (A == B) return {};
  return std::to_string(A.NombreLettres) + " letters, " + std::to_string(A.NombreSMS) + " SMS, " +
         std::to_string(A.NombreCommunications) + " communications (expected " + std::to_string(B.NombreLettres) + ", " +
         std::to_string(B.NombreSMS) + ", " + std::to_string(B.NombreCommunications) + "), " +
         std::to_string(A.NombrePages) + " page and " + std::to_string(A.NombreUtilisateurs) + " user statistics, " +
         std::to_string(A.NombreParametres) + " settings (expected " + std::to_string(B.NombrePages) + ", " +
         std::to_string(B.NombreUtilisateurs) + ", " + std::to_string(B.NombreParametres) + "), or their fields differ";
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  using banc::Echec;
  if (banc::LireModePetit(argc, argv)) {
    KLettres = 2000, KSMS = 2000, KCommunications = 1000, KEleves = 50, KJoursStats = 50;
    KStatsPages = KOnglets * 2 * KJoursStats, KStatsUtilisateurs = KEleves * KRangs;
  }
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_messages_reouverture");
  TSchemaSqlite Schema;
  TLignes Donnees;
  // The server: made and filled, then written whole (as compaction writes it), closed.
  {
    banc::TEcoleServieBanc Serveur(Dossier);
    Remplir(Serveur);
    banc::TEcoleServieBanc::TraiterMessages();
    Serveur.EcrireEntiere();
    Donnees = Lignes(Serveur.Base());
    const auto Index = [&](const banc::TTableSqlite& ATable, const TXi_& AXi) {
      for (std::string& I : ATable.Index(AXi, {})) Schema.Index.push_back(std::move(I));
    };
    Index(Schema.Lettres, *Serveur.Base().Table<TXiLettreEnvoyee>());
    Index(Schema.SMS, *Serveur.Base().Table<TXiSMSEnvoye>());
    Index(Schema.Communications, *Serveur.Base().Table<TXiCommunication>());
    Index(Schema.Pages, *Serveur.Base().Table<TXiStatsPageInternet>());
    Index(Schema.Utilisateurs, *Serveur.Base().Table<TXiStatsUtilisateurInternet>());
    Index(Schema.Parametres, *Serveur.Base().Table<TXiPublicationSurInternet>());
    banc::TEcoleServieBanc::TraiterMessages();
  }
  const TEmpreintes Attendues = Empreintes(Schema, Donnees);
  if (Attendues.NombreLettres != size_t(KLettres) || Attendues.NombreSMS != size_t(KSMS) ||
      Attendues.NombreCommunications != size_t(KCommunications) || Attendues.NombrePages != size_t(KStatsPages) ||
      Attendues.NombreUtilisateurs != size_t(KStatsUtilisateurs) || Attendues.NombreParametres == 0)
    Echec("the filling lost rows");

  // The server reopens the base (timed), then what it read is checked.
  double Serveur = 0, ServeurProcesseur = 0;
  {
    banc::TEcoleServieBanc Rouverte(Dossier, &Serveur, &ServeurProcesseur);
    const std::string E = Ecart(Empreintes(Schema, Lignes(Rouverte.Base())), Attendues);
    if (!E.empty()) Echec("the reopened served base does not hold what it was given: " + E);
    banc::TEcoleServieBanc::TraiterMessages();
  }

  // SQLite: made and filled in one transaction, closed; opened and every row read (timed).
  const std::string Fichier = (Dossier / "messages.db").string();
  {
    sqlite3* Base = banc::OuvrirSqliteTables(Fichier);
    for (const banc::TTableSqlite* T : {&Schema.Lettres, &Schema.SMS, &Schema.Communications, &Schema.Pages,
                                        &Schema.Utilisateurs, &Schema.Parametres})
      banc::Executer(Base, T->Creation().c_str());
    for (const std::string& I : Schema.Index) banc::Executer(Base, I.c_str());
    banc::Executer(Base, "BEGIN");
    banc::Inserer(Base, Schema.Lettres, Donnees.Lettres);
    banc::Inserer(Base, Schema.SMS, Donnees.SMS);
    banc::Inserer(Base, Schema.Communications, Donnees.Communications);
    banc::Inserer(Base, Schema.Pages, Donnees.Pages);
    banc::Inserer(Base, Schema.Utilisateurs, Donnees.Utilisateurs);
    banc::Inserer(Base, Schema.Parametres, Donnees.Parametres);
    banc::Executer(Base, "COMMIT");
    sqlite3_close(Base);
  }
  TLignes Lues;
  const double DebutProcesseur = banc::TempsProcessus();
  const auto Debut = banc::TChrono::now();
  {
    sqlite3* Base = banc::OuvrirSqliteTables(Fichier);
    Lire(Base, Schema.Lettres, Lues.Lettres);
    Lire(Base, Schema.SMS, Lues.SMS);
    Lire(Base, Schema.Communications, Lues.Communications);
    Lire(Base, Schema.Pages, Lues.Pages);
    Lire(Base, Schema.Utilisateurs, Lues.Utilisateurs);
    Lire(Base, Schema.Parametres, Lues.Parametres);
    sqlite3_close(Base);
  }
  const double Sqlite = banc::Secondes(Debut), SqliteProcesseur = banc::TempsProcessus() - DebutProcesseur;
  const std::string E = Ecart(Empreintes(Schema, Lues), Attendues);
  if (!E.empty()) Echec("SQLite does not read back what it was given: " + E);

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  std::printf("Reopened: %d sent letters, %d sent SMS, %d family communications of %d students, %d page and %d "
              "user web statistics, the %zu-node web-space settings tree (every field checked on each side)\n",
              KLettres, KSMS, KCommunications, KEleves, KStatsPages, KStatsUtilisateurs, Attendues.NombreParametres);
  std::printf("%-62s %10s %15s\n", "", "time (ms)", "processor (ms)");
  std::printf("%-62s %10.2f %15.2f\n", "server (the base written whole, opened as the program opens it)", Serveur * 1000,
              ServeurProcesseur * 1000);
  std::printf("%-62s %10.2f %15.2f\n", "SQLite (WAL, FULL, same indexes: opened, every row read)", Sqlite * 1000,
              SqliteProcesseur * 1000);
  const auto Ratio = [](double A, double B) { return B > 0 ? A / B : 0.0; };
  std::printf("ratio server / SQLite: time %.3f, processor %.3f\n", Ratio(Serveur, Sqlite),
              Ratio(ServeurProcesseur, SqliteProcesseur));
  return 0;
}
