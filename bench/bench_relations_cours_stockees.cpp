// The course-resource links' stored table against SQLite on the same disk, on the same rows, in
// one run: 75,000 links (30 for each of 2,500 courses, teachers and rooms in turn, each with its
// group name, weeks, alternation, weighting or none, and subject) are
//   (1) written: the store creates its single base file with the links and the articles they
//       refer to (filled in memory first) and writes the base whole; SQLite creates its file,
//       the links' table with the same columns and indexes, and inserts the rows in one
//       transaction;
//   (2) read back: the store opens its file and reads it into the tables, every link's
//       references turned back into article numbers; SQLite opens its file and selects every
//       row into the same records.
// The referenced tables (courses, teachers, rooms, alternations, subjects, weightings) are not
// stored by the product yet: each is stored here by its articles' idents alone, so that the
// links find them when they are read. SQLite keeps one file in WAL mode with synchronous=FULL,
// UTF-16 text; its indexes are the links table's (resource, course, genre and subject, group
// name, alternation, subject, weighting). Each side runs three times; the best time of each step
// is printed with the ratio store / SQLite. A checksum of every field read must equal that of
// the rows given, on both sides. In the small mode ("--petit"), 250 courses (7,500 links), each
// side once.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancBaseVlt.h"
#include "bench/ModePetit.h"
#include "core/ordres/Initialisation.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "store/InitialisationStore.h"
#include "store/NetXiDor.h"
#include "store/TacheCompactage.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using banc::Echec;
using banc::Executer;
using banc::Preparer;
using banc::Secondes;
using banc::TChrono;

int KCours = 2500;  // set first in main (fewer in the small mode)
constexpr int KParCours = 30, KProfesseurs = 150, KSalles = 60, KMatieres = 20, KAlternances = 4,
              KPonderations = 3;
// Each referenced table has idents in a range of its own, and the links' idents start at 1, below
// them all. A course is 100000 to 102499 in the full run, so a reference looked up in the wrong
// table cannot match by chance. The ranges stay apart while each table holds fewer than 100,000
// articles.
constexpr Cardinal KIdentCours = 100000, KIdentProfesseur = 200000, KIdentSalle = 300000, KIdentAlternance = 400000,
                   KIdentMatiere = 500000, KIdentPonderation = 600000;

// One link as both sides are given it: idents for the references.
struct TLien {
  // Ponderation is 0 for a link without weighting. Ressource is a room's ident or a teacher's, as
  // Genre says.
  Cardinal Ident, Cours, Ressource, Alternance, Ponderation, Matiere;
  TypeGenreRessource Genre;
  String NomGroupe;
  uint64_t Domaine;
  bool Obligatoire;
};

// The seed is fixed and the rows are made once, outside the timing, then given unchanged to both
// sides and to every round.
std::vector<TLien> Liens() {
  std::mt19937 Alea(11);
  std::vector<TLien> R;
  R.reserve(static_cast<size_t>(KCours) * KParCours);
  for (int C = 0; C < KCours; ++C)
    for (int K = 0; K < KParCours; ++K) {
      TLien L;
      L.Ident = static_cast<Cardinal>(R.size() + 1);
      L.Cours = KIdentCours + static_cast<Cardinal>(C);
      // Odd K gives a room and even K a teacher, so each course has 15 of each. The resource is
      // drawn freely and may come twice in one course; the link's ident still tells the two apart.
      L.Genre = K % 2 ? Salle : Professeur;
      L.Ressource = L.Genre == Salle ? KIdentSalle + Alea() % KSalles : KIdentProfesseur + Alea() % KProfesseurs;
      // K = 0, 3, 6 and so on leave the name empty: 10 of a course's 30 links.
      L.NomGroupe = K % 3 ? Utf8VersString("Groupe " + std::to_string(Alea() % 12)) : String();
      // One draw gives 32 bits. The first fills bits 21 to 52 and the second bits 0 to 31, so the
      // value spreads over 53 bits before the mask keeps those a TypeDomaine may hold.
      L.Domaine = (static_cast<uint64_t>(Alea()) << 21 ^ Alea()) & TypeDomaine::Masque;
      L.Alternance = KIdentAlternance + Alea() % KAlternances;
      // About one link in four gets a weighting; the second draw is made for those links alone.
      L.Ponderation = Alea() % 4 ? 0 : KIdentPonderation + Alea() % KPonderations;
      L.Matiere = KIdentMatiere + Alea() % KMatieres;
      L.Obligatoire = Alea() % 5 != 0;
      R.push_back(std::move(L));
    }
  return R;
}

// The running value is shifted and added in at each step, so the result depends on the order of
// the values: two fields exchanged, such as a course and a subject, give another checksum.
uint64_t Melanger(uint64_t AEmpreinte, uint64_t AValeur) {
  AEmpreinte ^= AValeur + 0x9E3779B97F4A7C15ull + (AEmpreinte << 6) + (AEmpreinte >> 2);
  return AEmpreinte;
}
// The fields enter in a fixed order, the name last, one UTF-16 unit at a time; an empty name adds
// nothing. A field added to TLien must be added here too, or a difference in it would pass
// unnoticed.
uint64_t Empreinte(const TLien& L) {
  uint64_t E = 0;
  for (uint64_t V : {uint64_t(L.Ident), uint64_t(L.Cours), uint64_t(L.Ressource), uint64_t(L.Alternance),
                     uint64_t(L.Ponderation), uint64_t(L.Matiere), uint64_t(L.Genre), L.Domaine, uint64_t(L.Obligatoire)})
    E = Melanger(E, V);
  for (char16_t C : L.NomGroupe) E = Melanger(E, C);
  return E;
}
// Order-free: the sum of the links' checksums.
uint64_t Empreinte(const std::vector<TLien>& ALiens) {
  // The unsigned sum wraps without harm, and Relus may therefore return the links in whatever
  // order the table's walk gives them.
  uint64_t E = 0;
  for (const TLien& L : ALiens) E += Empreinte(L);
  return E;
}

// A referenced table stored by its articles' idents alone.
template <class TTable>
class TNetIdentsBanc : public TNetXiDorType<typename TTable::TEnregistrement, TypeIdentAttente> {
  using T = typename TTable::TEnregistrement;

 public:
  using TNetXiDorType<T, TypeIdentAttente>::TNetXiDorType;
  // Reading side: only the ident comes from the file, so the other key fields are rebuilt from it.
  // The requires tests let one template serve all six tables, each setting just the fields its
  // record has.
  void ConvertirNetEnXi(const TypeIdentAttente& ANet, T& AXi, TRef<IErreur>&, Integer) override {
    AXi.Ident = ANet.Ident;
    // The fields of the table's unique keys, told apart by the ident.
    const String Cle = Utf8VersString(std::to_string(ANet.Ident));
    // Course 100000 comes back with the text "100000" in its Code or Nom, not the "N0" that
    // CreerIdents gave it; the comparison looks at the links alone, so this does not matter.
    if constexpr (requires { AXi.Code; }) AXi.Code = Cle;
    if constexpr (requires { AXi.Nom; }) AXi.Nom = Cle;
    // The fraction is ident / 1, different for each article. The comma keeps both assignments
    // under the one condition.
    if constexpr (requires { AXi.Denominateur; }) AXi.Numerateur = ANet.Ident, AXi.Denominateur = 1;
  }
  void ConvertirXiEnNet(const T& AXi, TypeIdentAttente& ANet, TRef<IErreur>&, Cardinal, Integer) override {
    ANet.Ident = AXi.Ident;
  }
};
// Nom is pasted in as a literal, which is why the lambda can use it without a capture. It serves
// both as the registration's name and as the declared table's.
#define QV_INSTANCIATEUR_IDENTS_BANC(Table, Nom)                                                               \
  RecenserInstanciateurNet(Nom, [](TNetBaseDor* B) {                                                        \
    return B->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetIdentsBanc<Table>>, Table::Classe(), {}, Nom); \
  })

using TBaseBanc = TBaseBancVlt<>;

// A null error means success. Otherwise the message is followed by those of its child results,
// parted by " | ", and given to Echec with the step's name.
void Verifier(const TRef<IErreur>& AErreur, const char* AEtape) {
  if (!AErreur) return;
  String Texte = AErreur->GetMessage();
  for (const TRef<IResultat>& Enfant : AErreur->GetTousLesResultats()) Texte += u" | " + Enfant->GetMessage();
  Echec(std::string("store : ") + AEtape + " : " + StringVersUtf8(Texte));
}

// Makes ANombre articles with consecutive idents from APremier. Codes ("C0", "C1") are set only
// when ACode asks for them, names ("N0", "N1") wherever the record has one, and fractions run 1/2,
// 2/2, 3/2, so that no two articles of a table share these values.
template <class TTable>
void CreerIdents(TBaseXiVlt& ABase, Cardinal APremier, int ANombre, bool ACode = false) {
  auto& Table = *ABase.Table<TTable>();
  for (int I = 0; I < ANombre; ++I) {
    typename TTable::TEnregistrement R{};
    R.Ident = APremier + static_cast<Cardinal>(I);
    if constexpr (requires { R.Code; })
      if (ACode) R.Code = Utf8VersString("C" + std::to_string(I));
    if constexpr (requires { R.Nom; }) R.Nom = Utf8VersString("N" + std::to_string(I));
    if constexpr (requires { R.Denominateur; }) R.Numerateur = I + 1, R.Denominateur = 2;
    // A returned 0 is taken as a refusal; going on would leave links pointing at an article that
    // is not there.
    if (Table.CreerArticleSansControle(R) == 0)
      Echec("store : article refusé dans " + StringVersUtf8(String(Table.ClasseObjet().NomClasse())));
  }
}

// The referenced tables are filled first: a link holds article numbers, and these can be found
// from the idents only once the articles exist.
void Remplir(TBaseXiVlt& ABase, const std::vector<TLien>& ALiens) {
  CreerIdents<TXiCours>(ABase, KIdentCours, KCours);
  CreerIdents<TXiProfesseur>(ABase, KIdentProfesseur, KProfesseurs);
  CreerIdents<TXiSalle>(ABase, KIdentSalle, KSalles);
  CreerIdents<TXiAlternance>(ABase, KIdentAlternance, KAlternances, true);
  CreerIdents<TXiMatiere>(ABase, KIdentMatiere, KMatieres, true);
  CreerIdents<TXiPonderation>(ABase, KIdentPonderation, KPonderations);
  auto& Table = *ABase.Table<TXiRelationCoursRessource>();
  // Ident 0 means no reference and becomes number 0 without a lookup.
  const auto Numero = [&](auto* ATable, Cardinal AIdent) { return AIdent ? ATable->NumeroDeIdent(AIdent) : 0; };
  for (const TLien& L : ALiens) {
    TypeRelationCoursRessource R{};
    R.Ident = L.Ident;
    R.NumeroCours = Numero(ABase.Table<TXiCours>(), L.Cours);
    R.GenreRessource = L.Genre;
    R.NumeroRessource = L.Genre == Salle ? Numero(ABase.Table<TXiSalle>(), L.Ressource)
                                         : Numero(ABase.Table<TXiProfesseur>(), L.Ressource);
    R.NomGroupe = L.NomGroupe;
    R.DomaineRelation = TypeDomaine(L.Domaine);
    R.NumeroAlternance = Numero(ABase.Table<TXiAlternance>(), L.Alternance);
    R.NumeroPonderation = Numero(ABase.Table<TXiPonderation>(), L.Ponderation);
    R.NumeroMatiere = Numero(ABase.Table<TXiMatiere>(), L.Matiere);
    R.RessourceObligatoire = L.Obligatoire;
    if (Table.CreerArticleSansControle(R) == 0) Echec("store : lien refusé");
  }
  // The links' idents were set by hand from 1 to the number of links, so that number is also the
  // highest ident in use.
  Table.SetCompteurIdent(static_cast<Cardinal>(ALiens.size()));
}

// The links the store holds, their references as idents again.
std::vector<TLien> Relus(TBaseXiVlt& ABase) {
  // The reverse of Remplir. Links are compared by ident because article numbers belong to one base
  // in memory and need not be the same in the base read back.
  std::vector<TLien> R;
  auto& Table = *ABase.Table<TXiRelationCoursRessource>();
  const auto Ident = [](auto* ATable, Cardinal ANumero) { return ANumero ? ATable->IdentDeNumero(ANumero) : 0; };
  TypeParcoursXi P;
  Table.InitialiserParcours(P);
  TypeRelationCoursRessource X;
  while (Table.SuivantEtLire(P, X)) {
    // TLien gives its fields no initial value, so each must be set here; one left out would put an
    // undefined value into the checksum.
    TLien L;
    L.Ident = X.Ident;
    L.Cours = Ident(ABase.Table<TXiCours>(), X.NumeroCours);
    L.Genre = X.GenreRessource;
    L.Ressource = X.GenreRessource == Salle ? Ident(ABase.Table<TXiSalle>(), X.NumeroRessource)
                                            : Ident(ABase.Table<TXiProfesseur>(), X.NumeroRessource);
    L.NomGroupe = X.NomGroupe;
    L.Domaine = X.DomaineRelation.FValeur;
    L.Alternance = Ident(ABase.Table<TXiAlternance>(), X.NumeroAlternance);
    L.Ponderation = Ident(ABase.Table<TXiPonderation>(), X.NumeroPonderation);
    L.Matiere = Ident(ABase.Table<TXiMatiere>(), X.NumeroMatiere);
    L.Obligatoire = X.RessourceObligatoire;
    R.push_back(std::move(L));
  }
  return R;
}

// Starting from the largest double lets std::min take the first round's time as it is.
struct TTemps {
  double Ecriture = std::numeric_limits<double>::max();
  double Lecture = std::numeric_limits<double>::max();
};

// Set in main before the first cycle. Both sides put their files here, which keeps them on the
// same disk.
fs::path GDossier;

void CycleStore(const std::vector<TLien>& ALiens, uint64_t AAttendue, TTemps& ATemps) {
  const fs::path Fichier = GDossier / "liens.vlt";
  // Removes the file of the round before, so that each round times a creation; on the first round
  // there is nothing to remove and the call just returns false.
  fs::remove(Fichier);
  const String Nom = Utf8VersString(Fichier.string());
  TRef<IErreur> Erreur;
  {
    const auto Debut = TChrono::now();
    // Declared inside the block so that the base is destroyed before the file is opened again.
    // That happens after the write time is taken, so its destruction is not counted.
    TBaseBanc Base;
    Base.FNet->Creer(Nom, {GOF_LectureEcriture}, Erreur);
    Verifier(Erreur, "création");
    Remplir(*Base.FXi, ALiens);
    EcrireNetBaseEntiere(Base.FNet.get(), Erreur);
    Verifier(Erreur, "écriture");
    ATemps.Ecriture = std::min(ATemps.Ecriture, Secondes(Debut));
  }
  const auto Debut = TChrono::now();
  TBaseBanc Relue;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  Verifier(Erreur, "ouverture");
  // The read time stops once the file is open and its tables are filled; turning the references
  // back into idents, in Relus, is left out of it.
  ATemps.Lecture = std::min(ATemps.Lecture, Secondes(Debut));
  const std::vector<TLien> Lus = Relus(*Relue.FXi);
  if (Lus.size() != ALiens.size() || Empreinte(Lus) != AAttendue) {
    // On a mismatch, prints each differing pair as read/given, matched by position. If all five
    // pairs on a line are equal, the difference lies in a field not printed: ident, genre, group
    // name, weeks or obligation.
    for (size_t I = 0; I < std::min(Lus.size(), ALiens.size()); ++I)
      if (Empreinte(Lus[I]) != Empreinte(ALiens[I]))
        std::fprintf(stderr, "%u: %u/%u %u/%u %u/%u %u/%u %u/%u\n", ALiens[I].Ident, Lus[I].Cours, ALiens[I].Cours,
                     Lus[I].Ressource, ALiens[I].Ressource, Lus[I].Alternance, ALiens[I].Alternance, Lus[I].Matiere,
                     ALiens[I].Matiere, Lus[I].Ponderation, ALiens[I].Ponderation);
    Echec("store : liens relus différents (" + std::to_string(Lus.size()) + ")");
  }
}

void CycleSqlite(const std::vector<TLien>& ALiens, uint64_t AAttendue, TTemps& ATemps) {
  const fs::path Fichier = GDossier / "liens.sqlite";
  // The WAL and shared-memory files go with the database, since a log left behind does not belong
  // to the new file.
  for (const char* Suffixe : {"", "-wal", "-shm"}) fs::remove(Fichier.string() + Suffixe);
  {
    const auto Debut = TChrono::now();
    sqlite3* Base = nullptr;
    if (sqlite3_open(Fichier.c_str(), &Base) != SQLITE_OK) Echec("SQLite : ouverture");
    // The encoding can be chosen only before the database has any content, so this comes ahead of
    // the table's creation.
    Executer(Base, "PRAGMA encoding='UTF-16le'");
    Executer(Base, "PRAGMA journal_mode=WAL");
    Executer(Base, "PRAGMA synchronous=FULL");
    Executer(Base,
             "CREATE TABLE RelationCoursRessource (Numero INTEGER PRIMARY KEY, Ident INTEGER NOT NULL UNIQUE, "
             "NumeroCours INTEGER, NumeroRessource INTEGER, GenreRessource INTEGER, NomGroupe TEXT, "
             "DomaineRelation INTEGER, NumeroAlternance INTEGER, NumeroPonderation INTEGER, NumeroMatiere INTEGER, "
             "RessourceObligatoire INTEGER)");
    // The indexes exist before the rows, so every insertion keeps up these seven and the one
    // behind the unique Ident.
    Executer(Base, "CREATE INDEX FIndexRessource ON RelationCoursRessource (GenreRessource, NumeroRessource, NumeroCours)");
    Executer(Base, "CREATE INDEX FIndexCours ON RelationCoursRessource (NumeroCours, GenreRessource, NumeroRessource)");
    Executer(Base, "CREATE INDEX FIndexGenreMatiere ON RelationCoursRessource (GenreRessource, NumeroMatiere)");
    Executer(Base, "CREATE INDEX FIndexNomGroupe ON RelationCoursRessource (NomGroupe)");
    Executer(Base, "CREATE INDEX FIndexAlternance ON RelationCoursRessource (NumeroAlternance)");
    Executer(Base, "CREATE INDEX FIndexMatiere ON RelationCoursRessource (NumeroMatiere)");
    Executer(Base, "CREATE INDEX FIndexPonderation ON RelationCoursRessource (NumeroPonderation)");
    Executer(Base, "BEGIN");
    sqlite3_stmt* Insertion = Preparer(Base, "INSERT INTO RelationCoursRessource VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    for (const TLien& L : ALiens) {
      // Numero and Ident both take the link's ident, so the later ORDER BY Numero returns the rows
      // in the order given. The references are stored as idents, with no lookup.
      sqlite3_bind_int64(Insertion, 1, L.Ident);
      sqlite3_bind_int64(Insertion, 2, L.Ident);
      sqlite3_bind_int64(Insertion, 3, L.Cours);
      sqlite3_bind_int64(Insertion, 4, L.Ressource);
      sqlite3_bind_int(Insertion, 5, L.Genre);
      // The length is in bytes, two for each UTF-16 unit. SQLITE_STATIC makes SQLite use the text
      // in place, without a copy, which holds because ALiens outlives the statement.
      sqlite3_bind_text16(Insertion, 6, L.NomGroupe.data(), static_cast<int>(L.NomGroupe.size() * 2), SQLITE_STATIC);
      sqlite3_bind_int64(Insertion, 7, static_cast<sqlite3_int64>(L.Domaine));
      sqlite3_bind_int64(Insertion, 8, L.Alternance);
      sqlite3_bind_int64(Insertion, 9, L.Ponderation);
      sqlite3_bind_int64(Insertion, 10, L.Matiere);
      sqlite3_bind_int(Insertion, 11, L.Obligatoire);
      if (sqlite3_step(Insertion) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
      // A statement must be reset before it can run again. Its bindings survive the reset, and the
      // next link overwrites all eleven.
      sqlite3_reset(Insertion);
    }
    // Finalized before the close, as sqlite3_close refuses to close a connection that still has a
    // prepared statement.
    sqlite3_finalize(Insertion);
    Executer(Base, "COMMIT");
    // Closing the last connection moves the WAL's content into the database file, and this work is
    // counted in the write time.
    sqlite3_close(Base);
    ATemps.Ecriture = std::min(ATemps.Ecriture, Secondes(Debut));
  }
  const auto Debut = TChrono::now();
  sqlite3* Base = nullptr;
  if (sqlite3_open(Fichier.c_str(), &Base) != SQLITE_OK) Echec("SQLite : réouverture");
  sqlite3_stmt* Lecture = Preparer(Base,
                                   "SELECT Ident, NumeroCours, NumeroRessource, GenreRessource, NomGroupe, DomaineRelation, "
                                   "NumeroAlternance, NumeroPonderation, NumeroMatiere, RessourceObligatoire "
                                   "FROM RelationCoursRessource ORDER BY Numero");
  std::vector<TLien> Lus;
  Lus.reserve(ALiens.size());
  // The loop ends on an error as well as on the last row; a read cut short is then caught by the
  // count and the checksum below.
  while (sqlite3_step(Lecture) == SQLITE_ROW) {
    TLien L;
    L.Ident = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 0));
    L.Cours = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 1));
    L.Ressource = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 2));
    L.Genre = static_cast<TypeGenreRessource>(sqlite3_column_int(Lecture, 3));
    // The text is asked for before its size, so that the byte count is that of the UTF-16 form.
    // The pointer is good only until the next step, hence the copy into a String; a NULL gives an
    // empty name.
    const auto* Texte = static_cast<const char16_t*>(sqlite3_column_text16(Lecture, 4));
    L.NomGroupe = Texte ? String(Texte, static_cast<size_t>(sqlite3_column_bytes16(Lecture, 4)) / 2) : String();
    L.Domaine = static_cast<uint64_t>(sqlite3_column_int64(Lecture, 5));
    L.Alternance = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 6));
    L.Ponderation = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 7));
    L.Matiere = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 8));
    L.Obligatoire = sqlite3_column_int(Lecture, 9) != 0;
    Lus.push_back(std::move(L));
  }
  sqlite3_finalize(Lecture);
  sqlite3_close(Base);
  // Unlike the store's, this time includes building the TLien records, and also the closing of the
  // database.
  ATemps.Lecture = std::min(ATemps.Lecture, Secondes(Debut));
  if (Lus.size() != ALiens.size() || Empreinte(Lus) != AAttendue) Echec("SQLite : liens relus différents");
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  // Must come before Liens and Remplir, which both size the courses by KCours.
  if (banc::LireModePetit(argc, argv)) KCours = 250;
  const int Tours = banc::Taille(3, 1);
  InitialiserCore();
  InitialiserStore();
  InitialiserSchoolStore();
  // Registered once for the process, before the cycles build their bases, so that the written base
  // and the reread one both declare these tables.
  QV_INSTANCIATEUR_IDENTS_BANC(TXiCours, u"COURS");
  QV_INSTANCIATEUR_IDENTS_BANC(TXiProfesseur, u"PROFESSEUR");
  QV_INSTANCIATEUR_IDENTS_BANC(TXiSalle, u"SALLE");
  QV_INSTANCIATEUR_IDENTS_BANC(TXiAlternance, u"ALTERNANCE");
  QV_INSTANCIATEUR_IDENTS_BANC(TXiMatiere, u"MATIERE");
  QV_INSTANCIATEUR_IDENTS_BANC(TXiPonderation, u"PONDERATION");

  const fs::path Racine = fs::temp_directory_path();
  std::string Modele = (Racine / "bench_relations_cours_stockees.XXXXXX").string();
  // mkdtemp replaces the final X's in place, so it needs a writable buffer, and GDossier can take
  // the name only after the call.
  if (!mkdtemp(Modele.data())) Echec("dossier temporaire impossible sous " + Racine.string());
  GDossier = Modele;
  const std::vector<TLien> Donnees = Liens();
  const uint64_t Attendue = Empreinte(Donnees);
  TTemps Store, Sqlite;
  // The two sides take turns within each round, so a slow spell of the machine is less likely to
  // weigh on one alone. The best write and the best read may come from different rounds.
  for (int Tour = 0; Tour < Tours; ++Tour) {
    CycleStore(Donnees, Attendue, Store);
    CycleSqlite(Donnees, Attendue, Sqlite);
  }
  std::printf("%zu course-resource links (%d courses), best of %d\n", Donnees.size(), KCours, Tours);
  std::printf("%-28s %12s %12s %10s\n", "step", "store (s)", "SQLite (s)", "ratio");
  // A ratio below 1 means the store was faster.
  std::printf("%-28s %12.3f %12.3f %10.2f\n", "written (file created)", Store.Ecriture, Sqlite.Ecriture,
              Store.Ecriture / Sqlite.Ecriture);
  std::printf("%-28s %12.3f %12.3f %10.2f\n", "read back", Store.Lecture, Sqlite.Lecture, Store.Lecture / Sqlite.Lecture);
  std::error_code E;
  // With an error code passed, a failed cleanup does not throw and the results already printed
  // stand.
  fs::remove_all(GDossier, E);
  return 0;
}
