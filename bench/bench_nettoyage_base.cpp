// The new-year cleaning of a 2,000-student base beside SQLite applying the same changes with the
// same indexes, and that base's identifiers export, in one run.
//
// The served school base gets, in one commit, the school year of bench/AideBancAnneeServie.h (12
// subjects and 25,000 courses, 150 teachers, 60 classes, 2,000 students with their memberships,
// 720 services, 3,600 tests, 120,000 marks, 40,000 absences) and a main establishment with its UAI
// number; it is written whole, and its file copied as last year's base.
//   (1) The identifiers export of the served base (TExportIdentifiantsVeltrac::Exporter, every
//       person, CAS identifiers included): its document checked to list every student.
//   (2) The cleaning as quorvale-admin nettoyer-base runs it: last year's file opened read-only
//       in the auxiliary slot (timed apart), NettoyerBase with no option and the new first day
//       (every deletion through the services, guarded), then the cleaned base written whole
//       under a new name (EnregistrerUneCopieSous: the file forced to disk).
//   (3) SQLite: every table of the base as a table of its own (bench/AideBancTablesSqlite.h) in
//       one file (WAL, synchronous=FULL), the changed tables with the engine's comparison indexes
//       (a filtered index made whole: more work for SQLite, not less); timed: the changes the
//       cleaning made, table by table (a table emptied by DELETE FROM, the other deleted rows by
//       their number, each changed or new row written again), in one transaction; then, apart,
//       that transaction's commit to disk and the cleaned file written into a new one (VACUUM
//       INTO, that file then forced to disk with its folder), as the cleaning writes its new
//       base. The cleaning works in memory and reaches the disk only when its new base is
//       written: so SQLite's commit is timed with the writing, not with the changes, and each
//       ratio sets work that reaches the disk against work that reaches it.
// Checked: after the cleaning the year's tests, marks, absences, courses and class memberships
// are gone and the students, classes and services stay, and SQLite's every table holds the rows
// the cleaned base holds. Prints the counts, the times (with the cleaning's five longest steps)
// and the ratios. In the small mode ("--petit"), the school of 200 students and 2,500 courses of
// bench/AideBancEcolePetite.h.

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "bench/AideBanc.h"
#include "core/base/Progression.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/services/teaching/JournalBase.h"
#include "bench/AideBancAnneeServie.h"
#include "bench/AideBancEcolePetite.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ZoneComptee.h"
#include "core/systeme/QVPath.h"
#include "admin/export/ExportIdentifiantsVeltrac.h"
#include "admin/cleaning/NettoyageBase.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "store/ListeNetBases.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
constexpr Integer KRangAuxiliaire = 2;  // the slot the command reads last year's base into
const char16_t KUAI[] = u"0690001A";

// The main establishment given its UAI number (made when the base has none).
void DonnerUAI(TBaseXiVlt& ABase) {
  auto& Bases = *ABase.Table<TXiEtablissementBase>();
  auto& Etablissements = *ABase.Table<TXiEtablissement>();
  Cardinal Principal = Bases.ChercherParRang(Et_Principal);
  if (Principal == 0)
    Principal = banc::Creer(Bases, [](TypeEtablissementBase& R) { R.Rang = Et_Principal; });
  TypeEtablissementBase B = Bases.Lire(Principal);
  if (B.NumeroEtablissement == 0) {
    B.NumeroEtablissement = banc::Creer(Etablissements, [](TypeEtablissement& R) { R.Nom = u"Collège du banc"; });
    if (!Bases.Modifier(Principal, B)) banc::Echec("the main establishment refused");
  }
  TypeEtablissement E = Etablissements.Lire(B.NumeroEtablissement);
  E.NumeroRNE = KUAI;
  if (!Etablissements.Modifier(B.NumeroEtablissement, E)) banc::Echec("the UAI number refused");
}

// Every article of a table by number, with the hash of its columns.
using TEmpreintes = std::unordered_map<Cardinal, uint64_t>;
TEmpreintes Empreintes(TBaseXiVlt& ABase, const banc::TTableSqliteDeBase& ATable) {
  TEmpreintes R;
  TXiClientServeur_* Xi = ABase.GetTableParIndice(ATable.Indice);
  for (const Cardinal N : Xi->ListeNumeros())
    R.emplace(N, ATable.Table->Empreinte(N, Xi->ContenuArticle(Xi->GetArticle(N, gaException))));
  return R;
}

// What the cleaning changed in one table.
struct TChangements {
  const banc::TTableSqliteDeBase* Table;
  std::vector<Cardinal> Supprimes, Ecrits;  // deleted; changed or new (to write again)
  size_t Apres = 0;                         // the rows the cleaned table holds
};

void ForcerFichier(const fs::path& AChemin, int AOptions) {
  const int Fd = ::open(AChemin.c_str(), AOptions | O_CLOEXEC);
  if (Fd < 0 || ::fsync(Fd) != 0) banc::Echec("fsync " + AChemin.string());
  ::close(Fd);
}

// A table's rows last year and after the cleaning.
struct TCompte {
  const char* Nom;
  Cardinal Avant, Apres;
  bool Reste;  // the table keeps its rows; else it is emptied
};
template <class TXi>
TCompte Compte(const char* ANom, TBaseXiVlt& AAvant, TBaseXiVlt& AApres, bool AReste) {
  return {ANom, AAvant.Table<TXi>()->NombreArticles(), AApres.Table<TXi>()->NombreArticles(), AReste};
}

size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t N = 0;
  for (size_t P = ATexte.find(AMotif); P != std::string::npos; P = ATexte.find(AMotif, P + AMotif.size())) ++N;
  return N;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  banc::LireModePetit(argc, argv);
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_nettoyage_base");
  banc::TEcoleServieBanc Serveur(Dossier);
  const banc::TEcole Ecole = banc::EcoleSelonMode();
  TBaseXiVlt& Base = Serveur.Base();
  banc::RemplirEtEcrireAnnee(Serveur, Ecole, DonnerUAI);
  const fs::path Fichier = detail::CheminSysteme(Serveur.FEnv.FBase->GetNomFichier());
  const fs::path Ancienne = Dossier / "Ancienne.vlt", Nouvelle = Dossier / "Nouvelle.vlt";
  fs::copy_file(Fichier, Ancienne);

  // (1) The identifiers export.
  TypeInfoExportCasIdProduit Parametres{};
  Parametres.CodeRapprochement = u"BANC-149";
  TBytes Document;
  const auto DebutExport = banc::TChrono::now();
  try {
    TExportIdentifiantsVeltrac::Exporter(&Base, Parametres, Document, true);
  } catch (const Exception& E) {
    banc::Echec("the export refused: " + StringVersUtf8(E.Message()));
  }
  const double Export = banc::Secondes(DebutExport);
  const std::string Texte(Document.begin(), Document.end());
  const size_t ElevesExportes = Occurrences(Texte, "<Eleve>") + Occurrences(Texte, "<Eleve ");
  if (ElevesExportes != Ecole.Eleves.size()) banc::Echec("the export does not list every student");

  // The SQLite file of last year's rows, the changes to come not known yet.
  int HorsTable = 0;
  const std::vector<banc::TTableSqliteDeBase> Tables = banc::TablesSqliteDeBase(Base, HorsTable);
  std::vector<TEmpreintes> Avant;
  for (const auto& T : Tables) Avant.push_back(Empreintes(Base, T));

  // (2) The cleaning, as the command runs it.
  AssurerInstanciateurBases(nullptr);
  TNetBase* Auxiliaire = GetListeBases().GetNetBase(KRangAuxiliaire);
  if (!Auxiliaire) banc::Echec("no auxiliary base");
  TRef<IErreur> Erreur;
  PublierServicesConversionNet();  // as the command's modules publish them
  const auto DebutOuverture = banc::TChrono::now();
  Auxiliaire->Ouvrir(Utf8VersString(Ancienne.string()), {GOF_LectureSeule}, Erreur);
  const double Ouverture = banc::Secondes(DebutOuverture);
  RetirerServicesConversionNet();
  if (Erreur && Erreur->EstErreur()) banc::Echec("opening last year's base: " + StringVersUtf8(test::MessagesErreur(Erreur.get())));
  const Cardinal AncienIdentifiant = IdentificateurBaseDeRang(KRangAuxiliaire);
  TOptionsNettoyage Options;
  Options.PremierJour = EncodeDate(2027, 9, 1);
  // Each step's start, for the time each step takes.
  struct TEtapesChronometrees : TObjetInterfacable, virtual IProgressionEtapes {
    QV_INTERFACES(TObjetInterfacable, IProgression, IProgressionEtapes)
    TEtapesChronometrees() : TObjetInterfacable(true) {}
    void Avancer(Integer) override {}
    void SetTitre(const String& ATitre) override { Etapes.emplace_back(ATitre, banc::TChrono::now()); }
    void SetMaximum(Integer) override {}
    void Reinitialiser() override {}
    void Terminer() override {}
    std::vector<std::pair<String, banc::TChrono::time_point>> Etapes;
  };
  const auto Chrono = Creer<TEtapesChronometrees>();
  auto& Etapes = Chrono->Etapes;
  const auto DebutNettoyage = banc::TChrono::now();
  Integer Refus = 0;
  try {
    const banc::TZoneComptee Zone("nettoyage");
    // No other base is known here than last year's.
    Refus = NettoyerBase(
        *Auxiliaire, Options, [AncienIdentifiant](Cardinal I) { return I == AncienIdentifiant; }, Chrono.get());
  } catch (const Exception& E) {
    banc::Echec("the cleaning failed: " + StringVersUtf8(E.Message()));
  }
  const double Nettoyage = banc::Secondes(DebutNettoyage);
  const auto FinNettoyage = banc::TChrono::now();
  // The base's journal entry the command records before writing the base.
  EmpilerBaseCourante();
  SetNumeroBaseCourante(KRangAuxiliaire);
  if (!EnregistrerOperationInformationBase(IBO_CreationDepuisAncienneBase)) banc::Echec("the base journal's entry");
  DepilerBaseCourante();
  // The steps' times, those of one name added up, longest first.
  std::map<String, double> ParEtape;
  for (size_t I = 0; I < Etapes.size(); ++I)
    ParEtape[Etapes[I].first] += std::chrono::duration<double>((I + 1 < Etapes.size() ? Etapes[I + 1].second : FinNettoyage) -
                                                               Etapes[I].second).count();
  std::vector<std::pair<double, String>> Longues;
  for (const auto& [Nom, Duree] : ParEtape) Longues.emplace_back(Duree, Nom);
  std::sort(Longues.rbegin(), Longues.rend());
  const auto DebutEcriture = banc::TChrono::now();
  Auxiliaire->EnregistrerUneCopieSous(Utf8VersString(Nouvelle.string()), false, Erreur);
  const double Ecriture = banc::Secondes(DebutEcriture);
  if (Erreur && Erreur->EstErreur()) banc::Echec("writing the new base: " + StringVersUtf8(test::MessagesErreur(Erreur.get())));

  TBaseXiVlt& Nettoyee = *static_cast<TBaseXiVlt*>(Auxiliaire->GetBaseXi());
  const TCompte Comptes[] = {
      Compte<TXiDevoir>("tests", Base, Nettoyee, false), Compte<TXiNoteDEleve>("marks", Base, Nettoyee, false),
      Compte<TXiAbsenceEleve>("absences", Base, Nettoyee, false), Compte<TXiCours>("courses", Base, Nettoyee, false),
      Compte<TXiRelationRessourceEleve>("memberships", Base, Nettoyee, false),
      Compte<TXiEleve>("students", Base, Nettoyee, true), Compte<TXiClasse>("classes", Base, Nettoyee, true),
      Compte<TXiService>("services", Base, Nettoyee, true)};
  for (const TCompte& C : Comptes)
    if (C.Avant == 0 || (C.Reste ? C.Apres != C.Avant : C.Apres != 0))
      banc::Echec(std::string("after the cleaning, ") + C.Nom + ": " + std::to_string(C.Avant) + " then " +
                  std::to_string(C.Apres));

  // What the cleaning changed, table by table.
  std::vector<TChangements> Changements;
  size_t Supprimes = 0, Ecrits = 0;
  for (size_t I = 0; I < Tables.size(); ++I) {
    TXiClientServeur_* Xi = Nettoyee.GetTableParIndice(Tables[I].Indice);
    TChangements C{&Tables[I], {}, {}, static_cast<size_t>(Xi->NombreArticles())};
    const TEmpreintes Apres = Empreintes(Nettoyee, Tables[I]);
    for (const auto& [N, H] : Avant[I])
      if (!Apres.count(N)) C.Supprimes.push_back(N);
    for (const auto& [N, H] : Apres)
      if (const auto A = Avant[I].find(N); A == Avant[I].end() || A->second != H) C.Ecrits.push_back(N);
    if (C.Supprimes.empty() && C.Ecrits.empty()) continue;
    Supprimes += C.Supprimes.size();
    Ecrits += C.Ecrits.size();
    Changements.push_back(std::move(C));
  }
  size_t HorsSqlite = 0;  // articles of tables SQLite has no table for (empty last year)
  for (Integer I = 0; I < Nettoyee.NombreTables(); ++I) {
    TXiClientServeur_* Xi = Nettoyee.GetTableParIndice(I);
    bool Connue = false;
    for (const auto& T : Tables) Connue = Connue || T.Indice == I;
    if (Xi && !Connue) HorsSqlite += static_cast<size_t>(Xi->NombreArticles());
  }

  // (3) SQLite: last year's rows with the changed tables' indexes, then the same changes.
  const fs::path FichierSqlite = Dossier / "ancienne.sqlite", NouveauSqlite = Dossier / "nouvelle.sqlite";
  sqlite3* Q = banc::OuvrirSqliteTables(FichierSqlite.string());
  const int64_t Lignes = banc::CopierDansSqlite(Base, Q, Tables);
  size_t Index = 0;
  for (const TChangements& C : Changements) Index += banc::IndexerCommeLaBase(Q, *C.Table, *Base.GetTableParIndice(C.Table->Indice));
  banc::Executer(Q, "PRAGMA wal_checkpoint(TRUNCATE)");
  const auto DebutSqlite = banc::TChrono::now();
  banc::Executer(Q, "BEGIN");
  for (const banc::TZoneComptee Zone("sqlite"); const TChangements& C : Changements) {
    const std::string Nom = "t" + std::to_string(C.Table->Indice);
    if (C.Apres == 0) {
      banc::Executer(Q, ("DELETE FROM " + Nom).c_str());
    } else if (!C.Supprimes.empty()) {
      sqlite3_stmt* Suppression = banc::Preparer(Q, ("DELETE FROM " + Nom + " WHERE Numero = ?").c_str());
      for (const Cardinal N : C.Supprimes) {
        sqlite3_bind_int64(Suppression, 1, N);
        banc::Executer(Q, Suppression);
      }
      sqlite3_finalize(Suppression);
    }
    if (!C.Ecrits.empty()) {
      std::string Ecriture = C.Table->Table->Insertion();
      Ecriture.replace(0, 6, "INSERT OR REPLACE");
      sqlite3_stmt* Instruction = banc::Preparer(Q, Ecriture.c_str());
      TXiClientServeur_* Xi = Nettoyee.GetTableParIndice(C.Table->Indice);
      for (const Cardinal N : C.Ecrits) {
        C.Table->Table->Lier(Instruction, N, Xi->ContenuArticle(Xi->GetArticle(N, gaException)));
        banc::Executer(Q, Instruction);
      }
      sqlite3_finalize(Instruction);
    }
  }
  const double SqliteChangements = banc::Secondes(DebutSqlite);
  const auto DebutValidation = banc::TChrono::now();
  banc::Executer(Q, "COMMIT");
  const double SqliteValidation = banc::Secondes(DebutValidation);
  const auto DebutVacuum = banc::TChrono::now();
  banc::Executer(Q, ("VACUUM INTO '" + NouveauSqlite.string() + "'").c_str());
  ForcerFichier(NouveauSqlite, O_RDONLY);
  ForcerFichier(Dossier, O_RDONLY | O_DIRECTORY);
  const double SqliteEcriture = banc::Secondes(DebutVacuum);
  sqlite3_close(Q);

  // SQLite's new file holds, table by table, the cleaned base's rows.
  sqlite3* Verification = nullptr;
  if (sqlite3_open(NouveauSqlite.string().c_str(), &Verification) != SQLITE_OK) banc::Echec("SQLite: open the new file");
  int64_t LignesApres = 0;
  for (const auto& T : Tables) {
    const int64_t N = banc::ValeurEntiere(Verification, ("SELECT COUNT(*) FROM t" + std::to_string(T.Indice)).c_str());
    if (N != Nettoyee.GetTableParIndice(T.Indice)->NombreArticles())
      banc::Echec("SQLite's table t" + std::to_string(T.Indice) + " does not hold the cleaned base's rows");
    LignesApres += N;
  }
  sqlite3_close(Verification);
  const uintmax_t TailleNouvelle = fs::file_size(Nouvelle), TailleSqlite = fs::file_size(NouveauSqlite);
  Auxiliaire->Fermer(false, 0, nullptr, 0);
  LibererNetBase(KRangAuxiliaire);

  std::printf("last year's base %ju bytes: %d students, %zu courses, %lld rows in %zu tables (%d fields held as\n"
              "objects or dynamic arrays left out of SQLite)\n",
              static_cast<uintmax_t>(fs::file_size(Ancienne)), static_cast<int>(Ecole.Eleves.size()), Ecole.Cours.size(),
              static_cast<long long>(Lignes), Tables.size(), HorsTable);
  for (const auto& C : Comptes)
    std::printf("  %-12s %7d -> %d\n", C.Nom, static_cast<int>(C.Avant), static_cast<int>(C.Apres));
  std::printf("cleaned: %zu rows deleted, %zu written again in %zu tables (%zu SQLite indexes); %d deletions\n"
              "refused; %zu rows in tables empty last year (not in SQLite); new base %ju bytes, SQLite's %ju bytes,\n"
              "%lld rows\n",
              Supprimes, Ecrits, Changements.size(), Index, static_cast<int>(Refus), HorsSqlite, TailleNouvelle,
              TailleSqlite, static_cast<long long>(LignesApres));
  std::printf("identifiers export (%zu bytes, %zu students)          %8.4f s\n", Document.size(), ElevesExportes, Export);
  std::printf("last year's base opened read-only (not compared)      %8.4f s\n", Ouverture);
  std::printf("cleaning (NettoyerBase, in memory)                    %8.4f s\n", Nettoyage);
  for (size_t I = 0; I < Longues.size() && I < 5; ++I)
    std::printf("  %-52s %8.4f s\n", StringVersUtf8(Longues[I].second).c_str(), Longues[I].first);
  std::printf("new base written whole and forced                     %8.4f s\n", Ecriture);
  std::printf("SQLite: the same changes, one transaction             %8.4f s\n", SqliteChangements);
  std::printf("SQLite: that transaction committed, FULL              %8.4f s\n", SqliteValidation);
  std::printf("SQLite: VACUUM INTO the new file, forced              %8.4f s\n", SqliteEcriture);
  std::printf("ratio cleaning / SQLite changes (no commit on either) %8.2f\n", Nettoyage / SqliteChangements);
  std::printf("ratio new base written / SQLite commit + VACUUM INTO  %8.2f\n",
              Ecriture / (SqliteValidation + SqliteEcriture));
  std::printf("ratio cleaning + writing / SQLite all three           %8.2f\n",
              (Nettoyage + Ecriture) / (SqliteChangements + SqliteValidation + SqliteEcriture));
  std::error_code E;
  fs::remove_all(Dossier, E);
  return 0;
}
