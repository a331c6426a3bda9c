// The SCONET run of an export's students and guardians into a school base holding their classes,
// beside libxml2's SAX parser alone over the same files plus SQLite inserting the same students,
// guardians and links in one transaction, in one run.
//
// Generated into a temporary folder: the nomenclatures (a regime, two kinships), 60 divisions, 2,000
// students each with his address, portable number and division row, and 4,000 guardians (two a
// student, the two of a family at its address) with their 4,000 links. Timed:
//   (1) ImporterSconet over a base of the 60 classes, creating the students in their classes and
//       the guardians with their links, in the run's one base transaction committed at the end
//       (in memory, as the base is);
//   (2) libxml2's SAX parser alone over the same files, then SQLite in memory inserting the same
//       students (unique on name, first name and birth date), guardians (indexed on their names)
//       and links in one transaction.
// Checked: the run succeeded, the base holds the 2,000 students in their classes, the 4,000
// guardians and the 4,000 links, SQLite as many rows. Prints the counts, the times and the ratios.
// Small mode (--petit or QV_BANC_PETIT): 200 students.
#include <libxml/parser.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/AideBanc.h"
#include "bench/AideBancPetit.h"
#include "bench/ModePetit.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "store/ListeNetBases.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/services/people/AideJournalPersonnes.h"
#include "tests/support/school/stored/core/InstanciateurBaseCourante.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

using namespace qv;

namespace {

namespace fs = std::filesystem;

// Class count shared by the generated divisions, the classes created in the base and the class
// numbers given to SQLite, so all three change together.
constexpr int KClasses = 60;

// Leaves the root element and DONNEES open. Pied closes them, so both calls of one file need the
// same root name, or the XML is not well formed and ElementsSax reports it.
std::string Entete(const char* ARacine) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + ARacine +
         "><PARAMETRES><UAJ>0750001A</UAJ><ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE><DATE_EXPORT>05/09/2026</DATE_EXPORT>"
         "</PARAMETRES><DONNEES>\n";
}
std::string Pied(const char* ARacine) { return std::string("</DONNEES></") + ARacine + ">\n"; }
// Wraps around the classes: student 0 gets C1, student 59 gets C60, student 60 gets C1 again. The
// division list, the student rows and the base's classes all take their codes from here, which is
// what makes them match.
std::string CodeClasse(int I) { return "C" + std::to_string(I % KClasses + 1); }
// The birth date of student I, "dd/mm/2012".
std::string Naissance(int I) {
  char T[16];
  // The day stays within 1 to 28, so the date exists in whichever month it is paired with,
  // February included. Student 27 gives day 1 + 27 = 28 and month 1 + 27 % 12 = 4, hence
  // 28/04/2012.
  std::snprintf(T, sizeof T, "%02d/%02d/2012", 1 + I % 28, 1 + I % 12);
  return T;
}

// The four files of the export, into ADossier.
void EcrireExport(const fs::path& ADossier, int AEleves) {
  {
    // Each stream lives in a block of its own: its destructor flushes and closes the file, so the
    // four files are complete on disk when the function returns.
    std::ofstream F(ADossier / "Nomenclature.xml");
    F << Entete("BEE_NOMENCLATURES")
      << "<REGIMES><REGIME CODE_REGIME=\"2\"><LIBELLE_COURT>DP</LIBELLE_COURT><LIBELLE_LONG>DEMI-PENSIONNAIRE</LIBELLE_LONG>"
         "</REGIME></REGIMES><LIENS_PARENTE>"
         "<LIEN_PARENTE CODE_PARENTE=\"10\"><LIBELLE_COURT>MERE</LIBELLE_COURT><LIBELLE_LONG>MERE</LIBELLE_LONG></LIEN_PARENTE>"
         "<LIEN_PARENTE CODE_PARENTE=\"20\"><LIBELLE_COURT>PERE</LIBELLE_COURT><LIBELLE_LONG>PERE</LIBELLE_LONG></LIEN_PARENTE>"
         "</LIENS_PARENTE>"
      << Pied("BEE_NOMENCLATURES");
  }
  {
    std::ofstream F(ADossier / "Structures.xml");
    F << Entete("BEE_STRUCTURES") << "<DIVISIONS>";
    for (int I = 0; I < KClasses; ++I)
      F << "<DIVISION CODE_STRUCTURE=\"" << CodeClasse(I) << "\"><LIBELLE_LONG>CLASSE " << I << "</LIBELLE_LONG></DIVISION>";
    F << "</DIVISIONS>" << Pied("BEE_STRUCTURES");
  }
  {
    std::ofstream F(ADossier / "Eleves.xml");
    F << Entete("BEE_ELEVES") << "<ELEVES>\n";
    // All students share one first name, so the index in NOM is what tells them apart. ELEVE_ID
    // starts at 100000 and is the key that the division rows below and the links in
    // Responsables.xml refer to; ADRESSE_ID points to the ADRESSES section of this same file.
    for (int I = 0; I < AEleves; ++I)
      F << "<ELEVE ELEVE_ID=\"" << 100000 + I << "\"><NOM>ELEVE" << I << "</NOM><PRENOM>Camille</PRENOM>"
        << "<DATE_NAISS>" << Naissance(I) << "</DATE_NAISS><CODE_SEXE>" << 1 + I % 2
        << "</CODE_SEXE><CODE_REGIME>2</CODE_REGIME><TEL_PORTABLE>06 12 34 " << 10 + I % 90
        << " 00</TEL_PORTABLE><ACCEPTE_SMS>1</ACCEPTE_SMS><ADRESSE_ID>" << 500000 + I << "</ADRESSE_ID></ELEVE>\n";
    F << "</ELEVES><STRUCTURES>\n";
    // The class is not part of the ELEVE element. It comes in this second pass, one row per
    // student tied back by ELEVE_ID.
    for (int I = 0; I < AEleves; ++I)
      F << "<STRUCTURES_ELEVE ELEVE_ID=\"" << 100000 + I << "\"><STRUCTURE><CODE_STRUCTURE>" << CodeClasse(I)
        << "</CODE_STRUCTURE><TYPE_STRUCTURE>D</TYPE_STRUCTURE></STRUCTURE></STRUCTURES_ELEVE>\n";
    F << "</STRUCTURES><ADRESSES>\n";
    for (int I = 0; I < AEleves; ++I)
      F << "<ADRESSE ADRESSE_ID=\"" << 500000 + I << "\"><LIGNE1_ADRESSE>" << I << " RUE DES ECOLES</LIGNE1_ADRESSE>"
        << "<CODE_POSTAL>75001</CODE_POSTAL></ADRESSE>\n";
    F << "</ADRESSES>" << Pied("BEE_ELEVES");
  }
  {
    std::ofstream F(ADossier / "Responsables.xml");
    F << Entete("BEE_RESPONSABLES") << "<PERSONNES>\n";
    // Two guardians per student, P = 0 the mother and P = 1 the father, numbered without gaps:
    // student 3 has persons 200006 and 200007. Both carry the same surname and the same
    // ADRESSE_ID, so a family has a single address row.
    for (int I = 0; I < AEleves; ++I)
      for (int P = 0; P < 2; ++P)
        F << "<PERSONNE PERSONNE_ID=\"" << 200000 + 2 * I + P << "\"><LC_CIVILITE>" << (P ? "M." : "MME")
          << "</LC_CIVILITE><LL_CIVILITE>" << (P ? "MONSIEUR" : "MADAME") << "</LL_CIVILITE><NOM>PARENT" << I
          << "</NOM><PRENOM>" << (P ? "Paul" : "Anne") << "</PRENOM><TEL_PORTABLE>07 00 00 " << 10 + I % 90
          << " 0" << P << "</TEL_PORTABLE><MEL>parent" << I << "@exemple.fr</MEL><COMMUNICATION_ADRESSE>1"
          << "</COMMUNICATION_ADRESSE><ADRESSE_ID>" << 600000 + I << "</ADRESSE_ID></PERSONNE>\n";
    F << "</PERSONNES><RESPONSABLES>\n";
    // Repeats the person formula of the loop above, so each link finds its guardian. The mother
    // gets legal rank 1 and kinship 10, the father rank 2 and kinship 20, the two codes declared
    // in Nomenclature.xml.
    for (int I = 0; I < AEleves; ++I)
      for (int P = 0; P < 2; ++P)
        F << "<RESPONSABLE_ELEVE><ELEVE_ID>" << 100000 + I << "</ELEVE_ID><PERSONNE_ID>" << 200000 + 2 * I + P
          << "</PERSONNE_ID><RESP_LEGAL>" << 1 + P << "</RESP_LEGAL><CODE_PARENTE>" << (P ? 20 : 10)
          << "</CODE_PARENTE></RESPONSABLE_ELEVE>\n";
    F << "</RESPONSABLES><ADRESSES>\n";
    for (int I = 0; I < AEleves; ++I)
      F << "<ADRESSE ADRESSE_ID=\"" << 600000 + I << "\"><LIGNE1_ADRESSE>" << I << " AVENUE DES PARENTS</LIGNE1_ADRESSE>"
        << "<CODE_POSTAL>75002</CODE_POSTAL></ADRESSE>\n";
    F << "</ADRESSES>" << Pied("BEE_RESPONSABLES");
  }
}

// libxml2's SAX parser over a file, counting its elements.
void SaxDebut(void* A, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int, const xmlChar**) {
  // The first argument is the user data handed to xmlSAXUserParseFile, so it must point to a long.
  // Only opening tags are counted: Nomenclature.xml gives 17, 6 from the header and 11 from its
  // own content.
  ++*static_cast<long*>(A);
}
long ElementsSax(const fs::path& AFichier) {
  xmlSAXHandler Sax{};
  // Without this magic value libxml2 treats the handler as SAX1 and does not call startElementNs,
  // so the count would stay at 0.
  Sax.initialized = XML_SAX2_MAGIC;
  Sax.startElementNs = &SaxDebut;
  long Elements = 0;
  // The other callbacks are null, so no tree is built and the time is that of parsing alone. A
  // nonzero return means that the file could not be read or is not well formed.
  if (xmlSAXUserParseFile(&Sax, &Elements, AFichier.c_str()) != 0) banc::Echec("libxml2 refused " + AFichier.string());
  return Elements;
}

// SQLite in memory: the same students, guardians and links in one transaction.
double InsererSqlite(int AEleves, int& AEleveLignes, int& AResponsableLignes, int& ALienLignes) {
  sqlite3* B = nullptr;
  if (sqlite3_open(":memory:", &B) != SQLITE_OK) banc::Echec("SQLite");
  banc::Executer(B,
                 "CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT, naissance REAL, sconet INTEGER,"
                 " sexe INTEGER, classe INTEGER, portable TEXT, adresse TEXT, cp TEXT, sms INTEGER);"
                 "CREATE UNIQUE INDEX eleves_cle ON eleves(nom, prenom, naissance);"
                 "CREATE TABLE responsables(id INTEGER PRIMARY KEY, nom TEXT, prenoms TEXT, civilite INTEGER, adresse TEXT,"
                 " cp TEXT, portable TEXT, mel TEXT, privee INTEGER);"
                 "CREATE INDEX responsables_noms ON responsables(nom, prenoms, civilite, adresse);"
                 "CREATE TABLE liens(id INTEGER PRIMARY KEY, eleve INTEGER, responsable INTEGER, rang INTEGER, parente INTEGER);"
                 "CREATE INDEX liens_eleve ON liens(eleve);");
  // The clock starts once the tables and indexes exist: the measure covers preparing the
  // statements, the inserts with their index upkeep, and the commit.
  const auto Debut = banc::TChrono::now();
  // Without an explicit transaction SQLite would commit after every insert, and the figure would
  // no longer compare with a run that commits once.
  banc::Executer(B, "BEGIN");
  sqlite3_stmt* E = banc::Preparer(B, "INSERT INTO eleves VALUES(?,?,?,?,?,?,?,?,?,?,?)");
  sqlite3_stmt* R = banc::Preparer(B, "INSERT INTO responsables VALUES(?,?,?,?,?,?,?,?,?)");
  sqlite3_stmt* L = banc::Preparer(B, "INSERT INTO liens VALUES(?,?,?,?,?)");
  for (int I = 0; I < AEleves; ++I) {
    const std::string Nom = "ELEVE" + std::to_string(I), Adresse = std::to_string(I) + " RUE DES ECOLES";
    sqlite3_bind_int(E, 1, I + 1);
    // SQLITE_TRANSIENT makes SQLite copy the text, since the string dies at the end of the
    // iteration while the binding outlives it. Literals last for the whole program and are bound
    // as SQLITE_STATIC without a copy.
    sqlite3_bind_text(E, 2, Nom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(E, 3, "Camille", -1, SQLITE_STATIC);
    // The value repeats every 250 students, so the unique index on name, first name and birth date
    // holds because the name differs for each student.
    sqlite3_bind_double(E, 4, 41000 + I % 250);
    sqlite3_bind_int(E, 5, 100000 + I);
    sqlite3_bind_int(E, 6, I % 2);
    sqlite3_bind_int(E, 7, I % KClasses + 1);
    sqlite3_bind_text(E, 8, "0612341000", -1, SQLITE_STATIC);
    sqlite3_bind_text(E, 9, Adresse.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(E, 10, "75001", -1, SQLITE_STATIC);
    sqlite3_bind_int(E, 11, 1);
    banc::Executer(B, E);
    // A statement that has been stepped must be reset before it accepts new bindings. The reset
    // keeps the old ones, so every parameter is bound again on each pass.
    sqlite3_reset(E);
    for (int P = 0; P < 2; ++P) {
      // Numbers the guardians from 1: student 0 has 1 and 2, student 1 has 3 and 4. As each
      // guardian has exactly one link, the same number also serves as the link's id.
      const int N = 2 * I + P + 1;
      const std::string Parent = "PARENT" + std::to_string(I), Rue = std::to_string(I) + " AVENUE DES PARENTS",
                        Mel = "parent" + std::to_string(I) + "@exemple.fr";
      sqlite3_bind_int(R, 1, N);
      sqlite3_bind_text(R, 2, Parent.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(R, 3, P ? "Paul" : "Anne", -1, SQLITE_STATIC);
      sqlite3_bind_int(R, 4, 1 + P);
      sqlite3_bind_text(R, 5, Rue.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(R, 6, "75002", -1, SQLITE_STATIC);
      sqlite3_bind_text(R, 7, "0700001000", -1, SQLITE_STATIC);
      sqlite3_bind_text(R, 8, Mel.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(R, 9, 0);
      banc::Executer(B, R);
      sqlite3_reset(R);
      sqlite3_bind_int(L, 1, N);
      sqlite3_bind_int(L, 2, I + 1);
      sqlite3_bind_int(L, 3, N);
      sqlite3_bind_int(L, 4, 1 + P);
      sqlite3_bind_int(L, 5, 1 + P);
      banc::Executer(B, L);
      sqlite3_reset(L);
    }
  }
  // sqlite3_close refuses a connection that still has unfinalised statements, so these three are
  // released here and Compter releases its own.
  sqlite3_finalize(E);
  sqlite3_finalize(R);
  sqlite3_finalize(L);
  banc::Executer(B, "COMMIT");
  // Read after COMMIT, so the commit is part of the time, and before the counting queries, which
  // are not.
  const double Temps = banc::Secondes(Debut);
  // COUNT(*) without grouping yields one row even on an empty table, so a single step is enough.
  const auto Compter = [&](const char* ASql) {
    sqlite3_stmt* S = banc::Preparer(B, ASql);
    sqlite3_step(S);
    const int N = sqlite3_column_int(S, 0);
    sqlite3_finalize(S);
    return N;
  };
  AEleveLignes = Compter("SELECT COUNT(*) FROM eleves");
  AResponsableLignes = Compter("SELECT COUNT(*) FROM responsables");
  ALienLignes = Compter("SELECT COUNT(*) FROM liens");
  sqlite3_close(B);
  return Temps;
}

}  // namespace

int main(int argc, char** argv) {
  const bool Petit = banc::LireModePetit(argc, argv);
  const int NombreEleves = Petit ? 200 : 2000;
  InitialiserCore();
  InitialiserStore();

  std::string Modele = (fs::temp_directory_path() / "bench_transfert_sconet.XXXXXX").string();
  // mkdtemp replaces the six X in place, hence the mutable buffer; the path is built from the
  // string only afterwards.
  if (!mkdtemp(Modele.data())) banc::Echec("no temporary folder");
  const fs::path Dossier(Modele);
  EcrireExport(Dossier, NombreEleves);

  TListeNetBases& L = GetListeBases();
  // The base list is global state: it is emptied, then given its instantiator and table updater
  // before base 1 is requested. The end of the run undoes these settings.
  L.Vider();
  auto Instanciateur = Creer<test::TInstanciateurBaseCourante>();
  L.SetInstanciateurBase(TRef<IInstanciateurBase>(Instanciateur.get()));
  L.SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
  L.GetNetBase(1);
  SetNumeroBaseCourante(1);
  TBaseXiVlt* Base = GetBaseXiVlt(1);
  test::PreparerEleves(*Base);
  // The same two dates bound the period of the class query after the run, so a student counts as
  // placed for this whole school year.
  Base->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
  Cardinal Ident = 9000;
  // The classes must exist before the run, under the codes used in Structures.xml and in the
  // students' division rows.
  for (int I = 0; I < KClasses; ++I)
    test::ArticleEssai<TXiClasse>(*Base, Ident, [&](TypeClasse& C) {
      const std::string N = CodeClasse(I);
      // Widens the code character by character, which is correct because it holds only ASCII
      // letters and digits.
      C.Nom = String(N.begin(), N.end());
    });
  // Declared outside the block because the services end with it, while the checks and the printed
  // lines need these figures later.
  int Echecs = 0;
  double Run = 0;
  Integer Eleves = 0, Responsables = 0, Liens = 0, EnClasse = 0;
  {
    test::TEnvironnementServices Environnement(Base);
    CreerServicesPersonnes(&Environnement.FListe, nullptr, Base);
    test::CreerEnregistreursEnseignement(&Environnement.FListe, Base);
    TSetupBaseXi::SetServices(Base, &Environnement.FListe);
    TOptionsImportSconet Options;
    // Pairs each file with its root element's name, which must equal the one EcrireExport gave to
    // Entete and Pied.
    for (const auto& [Racine, Nom] : std::vector<std::pair<String, const char*>>{{u"BEE_NOMENCLATURES", "Nomenclature.xml"},
                                                                                {u"BEE_STRUCTURES", "Structures.xml"},
                                                                                {u"BEE_ELEVES", "Eleves.xml"},
                                                                                {u"BEE_RESPONSABLES", "Responsables.xml"}})
      Options.Fichiers.emplace_back(Racine, String((Dossier / Nom).u16string()));
    Options.ImporterNouvellesDonnees = true;
    Options.AvecTraces = false;
    // Only ImporterSconet is timed: generating the files, creating the classes and setting up the
    // services are already done.
    const auto Debut = banc::TChrono::now();
    const TBilanImportSconet Bilan = ImporterSconet(*Base, Options, nullptr);
    Run = banc::Secondes(Debut);
    if (!Bilan.Reussi)
      banc::Echec("the SCONET run failed: " + (Bilan.Rapport.empty() ? std::string() : StringVersUtf8(Bilan.Rapport.back())));
    // A run can succeed and still report problems, so lines starting with WARNING or ERREUR are
    // counted here and make the benchmark fail below.
    for (const String& Ligne : Bilan.Rapport) Echecs += Ligne.starts_with(u"WARNING") || Ligne.starts_with(u"ERREUR");
    Eleves = Base->Table<TXiEleve>()->NombreArticles();
    Responsables = Base->Table<TXiResponsable>()->NombreArticles();
    Liens = Base->Table<TXiRelationEleveResponsable>()->NombreArticles();
    const TRequetesEleveVlt& Requetes = *Base->Requetes<TRequetesEleveVlt>();
    // Counts the students who have some class over the period; it does not compare that class with
    // the one in the file.
    for (Cardinal N : Base->Table<TXiEleve>()->ListeNumeros())
      EnClasse += Requetes.GetClasseDeLElevePourLaPeriode(N, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30)) != 0;
    // The base was given the address of a list owned by Environnement, so it is detached before
    // the closing brace destroys that list.
    TSetupBaseXi::SetServices(Base, nullptr);
  }
  // The counts are already in local variables, so the checks below no longer need the base or its
  // tables.
  L.Vider();
  L.SetInstanciateurBase({});
  L.SetMajGlobalesTablesXi({});
  SetNumeroBaseCourante(0);
  if (Echecs != 0) banc::Echec(std::to_string(Echecs) + " warnings or errors in the run's report");
  // Each student brings two guardians and two links: 2,000 students must give 4,000 of each, and
  // the small mode's 200 must give 400.
  if (Eleves != NombreEleves || EnClasse != NombreEleves || Responsables != 2 * NombreEleves || Liens != 2 * NombreEleves)
    banc::Echec("the base holds " + std::to_string(Eleves) + " students (" + std::to_string(EnClasse) + " in a class), " +
                std::to_string(Responsables) + " guardians, " + std::to_string(Liens) + " links");

  // The parser reads the very files the run imported, so the folder can be removed only after this
  // pass.
  const auto DebutSax = banc::TChrono::now();
  long Elements = 0;
  for (const char* Nom : {"Nomenclature.xml", "Structures.xml", "Eleves.xml", "Responsables.xml"})
    Elements += ElementsSax(Dossier / Nom);
  const double Sax = banc::Secondes(DebutSax);
  int LignesEleves = 0, LignesResponsables = 0, LignesLiens = 0;
  const double Sqlite = InsererSqlite(NombreEleves, LignesEleves, LignesResponsables, LignesLiens);
  if (LignesEleves != NombreEleves || LignesResponsables != 2 * NombreEleves || LignesLiens != 2 * NombreEleves)
    banc::Echec("SQLite holds other counts");
  fs::remove_all(Dossier);

  std::printf("SCONET run of %s students (a class each) and %s guardians with their links, %s elements:\n",
              banc::Milliers(NombreEleves).c_str(), banc::Milliers(2 * NombreEleves).c_str(), banc::Milliers(Elements).c_str());
  std::printf("  base: %d students in their classes, %d guardians, %d links\n", int(Eleves), int(Responsables), int(Liens));
  std::printf("the run, in one base transaction          %9.3f ms\n", Run * 1e3);
  std::printf("libxml2's SAX parser alone                %9.3f ms\n", Sax * 1e3);
  std::printf("SQLite, the same rows in one transaction  %9.3f ms\n", Sqlite * 1e3);
  // The run both parses and stores, so it is set against the sum of the two raw times: 500 ms
  // against 20 + 30 ms would print 10.0.
  std::printf("ratio run / (SAX + SQLite) %.1f\n", Run / (Sax + Sqlite));
  return 0;
}
