// The text import of students as quorvale-admin importer runs it (program/CommandeImportTexte.h),
// beside the reading of the same text alone and SQLite inserting the same rows, in one run.
//
// A served school base of 60 classes (and nothing else of a school) gets a file of 2,000 students,
// each with his class, two groups, a birth town, a nationality, an address, and two legal guardians
// with their address and login (50 towns, 5 countries, 120 groups named in the file):
//   (1) the import on the served base (ImporterTexteBaseServie: one outer level, committed and
//       stored at its end, the screens answering no): every student, guardian, contact, login,
//       town, country and group created through the services, the memberships made;
//   (2) the same file imported again: every student found by his exact key, his guardians found,
//       nothing created;
//   (3) the text reading alone over the same file: decoded, its lines cut into their columns;
//   (4) SQLite: every row the first import created, in the tables that received them (each table
//       of the base as a table of its own, bench/AideBancTablesSqlite.h, with the engine's
//       comparison indexes made before), inserted in one transaction committed to disk (WAL,
//       synchronous=FULL), as the served base stores its level at the commit.
// Checked: 2,000 students in their classes after (1), none more after (2), SQLite's tables hold the
// rows created. Prints the counts, the times and the ratios. In the small mode ("--petit"), 200
// students in 6 classes.

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancAnneeServie.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancTablesSqlite.h"
#include "bench/ModePetit.h"
#include "core/base/Flux.h"
#include "imports/engine/ImportExportTxt.h"
#include "program/CommandeImportTexte.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "store/ListeNetBases.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The file's columns and the fields they feed.
const std::vector<std::pair<Integer, String>> KColonnes = {
    {1, u"NOM"},
    {2, u"PRENOM"},
    {3, u"DATEDENAIS"},
    {4, u"Classe"},
    {5, u"Groupe"},
    {6, u"LIEUNAISS"},
    {7, u"NATIONALIT"},
    {8, u"Coord.~ADRESSE1"},
    {9, u"Coord.~CODEPOSTAL"},
    {10, u"Coord.~VILLE"},
    {11, u"Responsable1~NOM1"},
    {12, u"Responsable1~PRENOM1"},
    {13, u"Responsable1~COORD1~ADRESSE11"},
    {14, u"Responsable1~COORD1~VILLE1"},
    {15, u"Responsable1~UID1"},
    {16, u"Responsable2~NOM2"},
    {17, u"Responsable2~PRENOM2"},
    {18, u"Responsable2~COORD2~ADRESSE12"},
    {19, u"Responsable2~COORD2~VILLE2"},
    {20, u"Responsable2~UID2"},
};

std::string NomClasse(int AClasse) { return std::to_string(6 - AClasse % 4) + "E" + std::to_string(AClasse / 4 + 1); }

// The students' file, UTF-8 with its header line; AEleves rows over AClasses classes.
void EcrireFichier(const fs::path& AFichier, int AEleves, int AClasses) {
  static const char* Noms[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand",
                               "Leroy",  "Moreau",  "Simon",  "Laurent", "Lefèvre", "Michel", "Garcia", "David"};
  static const char* Prenoms[] = {"Léa", "Hugo", "Chloé", "Lucas", "Emma", "Louis", "Inès", "Gabriel", "Zoé", "Jules"};
  static const char* Pays[] = {"France", "Belgique", "Suisse", "Italie", "Espagne"};
  std::ofstream F(AFichier, std::ios::binary);
  F << "Nom;Prénom;Né le;Classe;Groupes;Lieu;Nationalité;Adresse;CP;Ville;R1;R1p;R1a;R1v;R1l;R2;R2p;R2a;R2v;R2l\r\n";
  for (int I = 0; I < AEleves; ++I) {
    const std::string Nom = std::string(Noms[I % 16]) + std::to_string(I);
    const std::string K = NomClasse(I % AClasses);
    const std::string Ville = "Ville" + std::to_string(I % 50);
    const std::string Adresse = std::to_string(I % 90 + 1) + " rue des Écoles";
    F << Nom << ';' << Prenoms[I % 10] << ';' << (I % 28 + 1) << '/' << (I % 12 + 1) << "/2013;" << K << ';' << K << "-a,"
      << K << "-b;" << Ville << ';' << Pays[I % 5] << ';' << Adresse << ';' << 69000 + I % 50 << ';' << Ville << ';' << Nom
      << ";Paul;" << Adresse << ';' << Ville << ";p" << I << '.' << Nom << ';' << Nom << ";Anne;" << Adresse << ';' << Ville
      << ";a" << I << '.' << Nom << "\r\n";
  }
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  const bool Petit = banc::LireModePetit(argc, argv);
  const int NombreEleves = Petit ? 200 : 2000, NombreClasses = Petit ? 6 : 60;
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_import_eleves");
  // The school tables' globals follow the list, as in the server: the imports read the current base.
  GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(qv::Creer<TMajGlobalesTablesXiVeltrac>().get()));
  banc::TEcoleServieBanc Serveur(Dossier);
  TBaseXiVlt& Base = Serveur.Base();
  {
    TRef<ITransactionBase> Niveau = Base.DebuterTransaction(cModeTransactionNormal);
    banc::DefinirAnneeBanc(Base);
    TypeNiveau N;
    Base.Table<TXiNiveau>()->InitialiserContenu(N);
    N.Libelle = u"Collège";
    const Cardinal Niveau_ = Base.Table<TXiNiveau>()->Creer(N);
    for (int C = 0; C < NombreClasses; ++C) {
      TypeContraintesClasse Contraintes;
      Base.Table<TXiContraintesClasse>()->InitialiserContenu(Contraintes);
      TypeClasse K;
      Base.Table<TXiClasse>()->InitialiserContenu(K);
      K.Nom = Utf8VersString(NomClasse(C));
      K.NumeroNiveau = Niveau_;
      K.NumeroContraintes = Base.Table<TXiContraintesClasse>()->Creer(Contraintes);
      if (Base.Table<TXiClasse>()->Creer(K) == 0) banc::Echec("a class refused");
    }
    Niveau->Valider();
  }
  const fs::path Fichier = Dossier / "eleves.csv";
  EcrireFichier(Fichier, NombreEleves, NombreClasses);

  TOptionsImportTexte Options;
  Options.Table = u"Etudiants";
  Options.Fichier = Utf8VersString(Fichier.string());
  Options.Separateur = u';';
  Options.Entete = 1;
  Options.Encodage = &TEncoding::UTF8();
  Options.Colonnes = KColonnes;

  // The rows of each table before the import, to know those it created.
  std::map<Integer, std::vector<Cardinal>> Avant;
  for (Integer I = 0; I < Base.NombreTables(); ++I)
    if (TXiClientServeur_* Xi = Base.GetTableParIndice(I)) Avant[I] = Xi->ListeNumeros();

  // (1) The import.
  const auto DebutImport = banc::TChrono::now();
  const TBilanImportTexte Premier = ImporterTexteBaseServie(Options);
  const double Import = banc::Secondes(DebutImport);
  banc::TEcoleServieBanc::TraiterMessages();
  const Integer Eleves = static_cast<Integer>(Base.Table<TXiEleve>()->NombreArticles());
  if (Premier.Refusees != 0 || Eleves != NombreEleves)
    banc::Echec("the first import gave " + std::to_string(Eleves) + " students:\n" + StringVersUtf8(Premier.Rapport));
  // The day after the import's reference date (today, or the year's first date outside the year).
  const TParametresAnnee& Annee = *Base.Parametres<TParametresAnnee>();
  const TDateTime Aujourdhui = std::floor(Date());
  const TDateTime Reference =
      Aujourdhui < std::floor(Annee.GetPremiereDate()) || Aujourdhui > std::floor(Annee.GetDerniereDate())
          ? std::floor(Annee.GetPremiereDate())
          : Aujourdhui;
  const TypeEnsembleCardinal Membres =
      Base.Requetes<TRequetesEleveVlt>()->ClassesDEleveALaDate(Base.Table<TXiEleve>()->ListeNumeros().back(), Reference + 1);
  if (Membres.Count() != 1) banc::Echec("a student imported is not in his class");
  const Integer Responsables = static_cast<Integer>(Base.Table<TXiResponsable>()->NombreArticles());

  // The rows it created, table by table.
  std::map<Integer, std::vector<Cardinal>> Crees;
  size_t LignesCreees = 0;
  for (Integer I = 0; I < Base.NombreTables(); ++I) {
    TXiClientServeur_* Xi = Base.GetTableParIndice(I);
    if (!Xi) continue;
    const std::vector<Cardinal>& A = Avant[I];
    for (const Cardinal N : Xi->ListeNumeros())
      if (!std::binary_search(A.begin(), A.end(), N)) Crees[I].push_back(N);
    LignesCreees += Crees[I].size();
  }

  // (2) The same file again.
  const auto DebutSecond = banc::TChrono::now();
  const TBilanImportTexte Second = ImporterTexteBaseServie(Options);
  const double Reimport = banc::Secondes(DebutSecond);
  banc::TEcoleServieBanc::TraiterMessages();
  if (static_cast<Integer>(Base.Table<TXiEleve>()->NombreArticles()) != Eleves ||
      static_cast<Integer>(Base.Table<TXiResponsable>()->NombreArticles()) != Responsables)
    banc::Echec("the second import created students or guardians:\n" + StringVersUtf8(Second.Rapport));

  // (3) The text alone: decoded and cut into columns.
  const auto DebutLecture = banc::TChrono::now();
  size_t Colonnes = 0;
  {
    TFileStream Flux(Options.Fichier, fmOpenRead | fmShareDenyWrite);
    TOptionsFormatImportExport Format;
    TSourceImportTxt Source(Flux, u';', 1, &Format, &TEncoding::UTF8());
    for (Integer L = 1; L < Source.GetNbLignes(); ++L) Colonnes += DecouperColonnes(Source.Reader().Ligne(L), u';').size();
  }
  const double Lecture = banc::Secondes(DebutLecture);
  if (Colonnes != static_cast<size_t>(NombreEleves) * KColonnes.size()) banc::Echec("the reading cut wrong columns");

  // (4) SQLite: the created rows, their tables and indexes made first.
  int HorsTable = 0;
  std::vector<banc::TTableSqliteDeBase> Tables;
  for (banc::TTableSqliteDeBase& T : banc::TablesSqliteDeBase(Base, HorsTable))
    if (!Crees[T.Indice].empty()) Tables.push_back(std::move(T));
  const fs::path FichierSqlite = Dossier / "eleves.sqlite";
  sqlite3* Q = banc::OuvrirSqliteTables(FichierSqlite.string());
  size_t Index = 0;
  for (const banc::TTableSqliteDeBase& T : Tables) {
    banc::Executer(Q, T.Table->Creation().c_str());
    Index += banc::IndexerCommeLaBase(Q, T, *Base.GetTableParIndice(T.Indice));
  }
  size_t LignesSqlite = 0;
  const auto DebutSqlite = banc::TChrono::now();
  banc::Executer(Q, "BEGIN");
  for (const banc::TTableSqliteDeBase& T : Tables) {
    TXiClientServeur_* Xi = Base.GetTableParIndice(T.Indice);
    sqlite3_stmt* Insertion = banc::Preparer(Q, T.Table->Insertion().c_str());
    for (const Cardinal N : Crees[T.Indice]) {
      T.Table->Lier(Insertion, N, Xi->ContenuArticle(Xi->GetArticle(N, gaException)));
      banc::Executer(Q, Insertion);
      ++LignesSqlite;
    }
    sqlite3_finalize(Insertion);
  }
  banc::Executer(Q, "COMMIT");
  const double Sqlite = banc::Secondes(DebutSqlite);
  int64_t Verifiees = 0;
  for (const banc::TTableSqliteDeBase& T : Tables)
    Verifiees += banc::ValeurEntiere(Q, ("SELECT COUNT(*) FROM t" + std::to_string(T.Indice)).c_str());
  sqlite3_close(Q);
  if (static_cast<size_t>(Verifiees) != LignesSqlite) banc::Echec("SQLite does not hold the rows created");

  std::printf("%d students in %d classes imported from %ju bytes (%zu columns a row): %d guardians; %zu rows created in\n"
              "%zu tables (%zu of them in SQLite's %zu tables, %zu SQLite indexes, %d fields held as objects or\n"
              "dynamic arrays left out)\n",
              static_cast<int>(Eleves), NombreClasses, static_cast<uintmax_t>(fs::file_size(Fichier)), KColonnes.size(),
              static_cast<int>(Responsables), LignesCreees, Crees.size() - static_cast<size_t>(std::count_if(Crees.begin(), Crees.end(), [](const auto& C) { return C.second.empty(); })),
              LignesSqlite, Tables.size(), Index, HorsTable);
  for (const auto& [Indice, Numeros] : Crees)
    if (!Numeros.empty())
      std::printf("  %-34s %6zu rows created\n", StringVersUtf8(Base.GetTableParIndice(Indice)->ToString()).c_str(),
                  Numeros.size());
  std::printf("import into the served base (one level, stored)       %8.4f s  (%7.1f rows/s)\n", Import, NombreEleves / Import);
  std::printf("the same file again (every student found)             %8.4f s  (%7.1f rows/s)\n", Reimport, NombreEleves / Reimport);
  std::printf("text reading alone (decoded, cut into columns)        %8.4f s\n", Lecture);
  std::printf("SQLite: the created rows inserted, one transaction    %8.4f s\n", Sqlite);
  std::printf("ratios: import / SQLite %.1f, again / SQLite %.1f, import / reading %.1f, again / import %.2f\n",
              Import / Sqlite, Reimport / Sqlite, Import / Lecture, Reimport / Import);
  std::error_code Ignore;
  fs::remove_all(Dossier, Ignore);
  return 0;
}
