/*
 * Writes dBASE tables in memory, checks them byte by byte or by reading them back, then saves such
 * streams to a folder. An export takes its fields first, then its records, each opened by
 * NouvelEnregistrement and closed by EcrireEnregistrement; Terminer hands the result over as a
 * stream with a name and a description. EnregistrerFlux puts that stream in a folder and keeps the
 * file it replaces as a backup. The failure tests check that a refused save leaves the folder as
 * it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Unicode.h"
#include "core/systeme/DBase.h"
#include "core/systeme/EventLogger.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/systeme/FichiersDBaseEssai.h"

namespace qv {
namespace {

// Goes back to the start before reading, as a stream just written may stand at its end, and leaves
// the position after the last byte.
std::string OctetsDuFlux(IFluxImportExport& AFlux) {
  TStream& F = *AFlux.GetFlux();
  std::string R(static_cast<size_t>(F.GetSize()), '\0');
  F.Seek(0, TSeekOrigin::soBeginning);
  F.Read(R.data(), static_cast<Int64>(R.size()));
  return R;
}

// A table of four fields (one of each kind written) and the records given.
struct TTableEssai {
  TRef<IExportTable> Export = CreerExportDBase(u"KRT_COURS.DBF");
  TRef<IChampExportChaine> Nom;
  TRef<IChampExportDate> Jour;
  TRef<IChampExportBool> Actif;
  TRef<IChampExportNum> Heures;
  // The order of these calls is the order of the fields in the record. Each call fills the
  // reference through which the field's values are set later.
  TTableEssai() {
    Export->AjouterChampChaine(u"NOM", 10, u"le nom", Nom);
    Export->AjouterChampDate(u"JOUR", 8, u"", Jour);
    Export->AjouterChampBooleen(u"ACTIF", 1, u"", Actif);
    Export->AjouterChampNumerique(u"HEURES", 6, 2, u"", Heures);
  }
};

TEST(DBaseEcriture, OctetsDUneTable) {
  TTableEssai T;
  EXPECT_TRUE(T.Export->EcrireEntete());
  T.Export->NouvelEnregistrement();
  // True asks for code page 850, where "é" is the single byte 82 found in the expected record.
  T.Nom->SetValeur(u"Zoé", true);
  T.Jour->SetDate(EncodeDate(2024, 1, 31));
  T.Actif->SetValeur(true);
  T.Heures->SetValeur(7.5);
  T.Export->EcrireEnregistrement();
  T.Export->NouvelEnregistrement();  // a record all blank: a date of 0 writes blanks
  // A real date is set first, so that the 0 after it has something to erase.
  T.Jour->SetDate(EncodeDate(2024, 1, 31));
  T.Jour->SetDate(0);
  T.Export->EcrireEnregistrement();
  TRef<IFluxImportExport> Flux;
  T.Export->Terminer(Flux);
  ASSERT_TRUE(Flux);
  const std::string O = OctetsDuFlux(*Flux);
  // 4 fields: header 32 * 4 + 34 = 162 bytes, records of 1 + 10 + 8 + 1 + 6 = 26 bytes.
  std::string Attendu("\x03\x5F\x04\x1C\x02\x00\x00\x00\xA2\x00\x1A\x00", 12);
  // With the 12 bytes above, these zeros complete the 32 bytes that come before the field
  // descriptors.
  Attendu += std::string(20, '\0');
  const auto Descripteur = [](std::string ANom, char ALettre, char ALargeur, char ADecimales) {
    // The name is padded with zeros to 11 bytes, and a descriptor takes 11 + 1 + 4 + 1 + 1 + 14 =
    // 32 bytes.
    ANom.resize(11, '\0');
    return ANom + ALettre + std::string(4, '\0') + ALargeur + ADecimales + std::string(14, '\0');
  };
  Attendu += Descripteur("NOM", 'C', 10, 0) + Descripteur("JOUR", 'D', 8, 0) + Descripteur("ACTIF", 'L', 1, 0) +
             Descripteur("HEURES", 'N', 6, 2);
  // These two bytes close the header: 32 + 4 * 32 + 2 = 162, written A2 00 above, low byte first.
  Attendu += std::string("\x0D\x00", 2);
  // The leading blank marks a record that is not deleted. "Zoé" is filled up to 10 bytes on the
  // right, the number to 6 on the left.
  Attendu += std::string(" Zo\x82       20240131T  7.50");
  Attendu += std::string(26, ' ');
  Attendu += "\x1A";
  EXPECT_EQ(O, Attendu);
  // The stream of a written table: its name, no date, its description.
  EXPECT_EQ(Flux->GetNom(), u"KRT_COURS.DBF");
  EXPECT_EQ(Flux->GetDate(), 0);
  // The title is the file name without its prefix and extension. A field added with no description
  // keeps its last column, left empty.
  EXPECT_EQ(Flux->GetDescription(), u"COURS; Nom; Genre; Description\r\n"
                                    u"; NOM; Chaîne de Caractère; le nom\r\n"
                                    u"; JOUR; Date; \r\n"
                                    u"; ACTIF; Boolean; \r\n"
                                    u"; HEURES; Numérique; \r\n");
}

TEST(DBaseEcriture, TableSansChampNiEnregistrement) {
  TRef<IExportTable> E = CreerExportDBase(u"vide.dbf");
  TRef<IFluxImportExport> Flux;
  E->Terminer(Flux);  // the header is written first
  // With no field the header is 32 + 2 = 34 bytes (22 in hexadecimal), and a record is just its
  // deletion mark, 1 byte.
  std::string Attendu("\x03\x5F\x04\x1C\x00\x00\x00\x00\x22\x00\x01\x00", 12);
  Attendu += std::string(20, '\0') + std::string("\x0D\x00\x1A", 3);
  EXPECT_EQ(OctetsDuFlux(*Flux), Attendu);
  // Once handed over, the export has nothing left to write into.
  EXPECT_THROW(E->NouvelEnregistrement(), EDBError);
}

TEST(DBaseEcriture, NomsDeChampsEtChampsRefuses) {
  TRef<IExportTable> E = CreerExportDBase(u"n.dbf");
  TRef<IChampExportChaine> C;
  E->AjouterChampChaine(u"ABCDEFGHIJKL", 3, u"", C);  // 10 characters kept, then a NUL
  TRef<IChampExportNum> N;
  EXPECT_THROW(E->AjouterChampNumerique(u"ZERO", 0, 0, u"", N), EDBError);  // unreadable width
  E->EcrireEntete();
  // The refused call must leave C as it was, because the loop below still writes through it.
  EXPECT_THROW(E->AjouterChampChaine(u"TARD", 3, u"", C), EDBError);  // after the header
  // Texts cut at the width in bytes: in the ANSI code page on request, and a character that
  // code page 850 writes as two ("œ" as "oe") cut with the rest.
  for (const auto& [Texte, En850] : {std::pair{u"éàè", false}, std::pair{u"œuvre", true}}) {
    E->NouvelEnregistrement();
    C->SetValeur(Texte, En850);
    E->EcrireEnregistrement();
  }
  TRef<IFluxImportExport> Flux;
  E->Terminer(Flux);
  const std::string O = OctetsDuFlux(*Flux);
  EXPECT_EQ(O.substr(32, 12), std::string("ABCDEFGHIJ\0C", 12));
  // The records start at 32 + 32 + 2 = 66, each with its mark and 3 bytes. "œuvre" becomes
  // "oeuvre" before the cut, which leaves "oeu".
  EXPECT_EQ(O.substr(66), std::string(" \xE9\xE0\xE8 oeu\x1A"));
}

TEST(DBaseEcriture, TexteDesNombres) {
  // A text too long is cut, not rounded again: 250.25 gives "250.25", then "250.2" in 5
  // characters. A negative value that rounds to zero loses its sign. Beyond 15 significant digits
  // zeros follow: 123456789.123456789 keeps 6 decimals, and the last 2 of the 8 are 0.
  const struct {
    double Valeur;
    Byte Largeur, Decimales;
    const char* Attendu;
  } LCas[] = {
      {7.5, 6, 2, "  7.50"},     {250.25, 5, 2, "250.2"},  // cut at the width
      {-3, 5, 0, "   -3"},       {0, 4, 1, " 0.0"},        {2.5, 3, 0, "  3"},  // half away from zero
      {0.125, 5, 2, " 0.13"},    {-0.001, 5, 2, " 0.00"},  {0.006, 4, 2, "0.01"},
      {99.996, 6, 2, "100.00"},  {123456789.123456789, 20, 8, "  123456789.12345700"},  // 15 digits
      {1234567.891, 12, 3, " 1234567.891"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Attendu);
    EXPECT_EQ(TexteNombreDBase(C.Valeur, C.Largeur, C.Decimales), Utf8VersString(C.Attendu));
  }
}

TEST(DBaseEcriture, RelectureDesValeurs) {
  TRef<IExportTable> E = CreerExportDBase(u"r.dbf");
  TRef<IChampExportChaine> Nom;
  TRef<IChampExportDate> Jour, Moment;
  TRef<IChampExportBool> Actif;
  TRef<IChampExportNum> Heures;
  E->AjouterChampChaine(u"NOM", 12, u"", Nom);
  E->AjouterChampDate(u"JOUR", 8, u"", Jour);
  // 17 characters hold a date and a time down to the millisecond: 8 + 6 + 3.
  E->AjouterChampDate(u"MOMENT", 17, u"", Moment);
  E->AjouterChampBooleen(u"ACTIF", 1, u"", Actif);
  E->AjouterChampNumerique(u"HEURES", 8, 3, u"", Heures);
  const TDateTime Instant = EncodeDateTime(2027, 1, 2, 4, 5, 6, 789);
  const struct {
    String Nom;
    TDateTime Jour;
    bool Actif;
    double Heures;
  } LLignes[] = {{u"élève ç", EncodeDate(2026, 12, 31), true, -12.125}, {u"Çà", 0, false, 0}};
  for (const auto& L : LLignes) {
    // EcrireEntete is not called in this test: the export writes the header by itself.
    E->NouvelEnregistrement();
    Nom->SetValeur(L.Nom, true);
    Jour->SetDate(L.Jour);
    // A moment of -1 stands for none here and is read back as 0, like the empty day.
    Moment->SetDateHeure(L.Jour == 0 ? -1 : Instant);
    Actif->SetValeur(L.Actif);
    Heures->SetValeur(L.Heures);
    E->EcrireEnregistrement();
  }
  TRef<IFluxImportExport> Flux;
  E->Terminer(Flux);
  size_t N = 0;
  // The callback returns false after the first record and true after the second. The final value
  // of N proves that both were read, and LLignes is not indexed past its end.
  TFichierDBase::ParcourirFlux(*Flux->GetFlux(), Flux->GetNom(), [&](TFichierDBase& F) {
    const auto& L = LLignes[N];
    EXPECT_EQ(F.LireChaine(u"NOM"), L.Nom);
    EXPECT_EQ(F.LireDate(u"JOUR"), L.Jour);
    EXPECT_EQ(F.LireDateHeure(u"MOMENT"), L.Jour == 0 ? 0 : Instant);
    EXPECT_EQ(F.LireBooleen(u"ACTIF"), L.Actif);
    EXPECT_DOUBLE_EQ(F.LireNombre(u"HEURES"), L.Heures);
    return ++N == 2;
  });
  EXPECT_EQ(N, 2u);
}

TEST(DBaseEcriture, NomDeTable) {
  // What goes is the extension and the text up to the first underscore, so "A_B_C.dbf" gives "B_C"
  // and not "C". A folder in the name stays.
  const struct {
    const char* Fichier;
    const char* Table;
  } LCas[] = {{"KRT_COURS.DBF", "COURS"}, {"/d/Matieres.dbf", "/d/Matieres"}, {"A_B_C.dbf", "B_C"}, {"SANS", "SANS"}};
  for (const auto& C : LCas) EXPECT_EQ(NomTable(Utf8VersString(C.Fichier)), Utf8VersString(C.Table)) << C.Fichier;
}

TEST(DBaseEcriture, DonneeNonConformeNommeSonEnregistrement) {
  std::vector<String> Messages;
  const std::vector<test::TChampTest> LChamps = {{"JOUR", 'D', 8}};
  // The second record is marked deleted with '*', and the third holds month 13 and day 40. The
  // message says record 3, so deleted records count in the numbering.
  const std::string Octets = test::OctetsDBase(
      LChamps, {test::Enregistrement(LChamps, {"20240101"}), test::Enregistrement(LChamps, {"20240102"}, '*'),
                test::Enregistrement(LChamps, {"20241340"})});
  TMemoryStream F;
  F.Write(Octets.data(), static_cast<Int64>(Octets.size()));
  EXPECT_THROW(TFichierDBase::ParcourirFlux(
                   F, u"d.dbf",
                   [](TFichierDBase& D) {
                     D.LireDate(u"JOUR");
                     return false;
                   },
                   [&](const String& AMessage) { Messages.push_back(AMessage); }),
               EConvertError);
  // The message handler is told the record and the field, and the EConvertError still reaches the
  // caller.
  EXPECT_EQ(Messages, (std::vector<String>{u"Des données du fichier d.dbf sont non conformes.\r\n"
                                           u"Enregistrement 3; Champ = \"JOUR\""}));
}

// The events of the system's journal, for the test's life.
class JournalCapture : public TSortieJournalSysteme {
 public:
  bool EnregistrerSource(const String&) override { return true; }
  void DesenregistrerSource() override {}
  bool Ecrire(Cardinal, Cardinal, Word, const String& AMessage) override {
    FMessages.push_back(AMessage);
    return true;
  }
  void Afficher() override {}
  std::vector<String> FMessages;
};

// The name is taken as given, which lets the tests pass invalid ones. M is handed over with its
// position at the end, so a copy made from there without going back would be empty.
TRef<IFluxImportExport> FluxDe(const String& ANom, const std::string& AContenu) {
  auto* M = new TMemoryStream;
  M->Write(AContenu.data(), static_cast<Int64>(AContenu.size()));
  return Creer<TFluxImportExport>(ANom, M, true, 0, String());
}

// Counts files and folders directly inside ADossier, without going down into them, so a temporary
// file left behind changes the result.
size_t NombreEntrees(const std::filesystem::path& ADossier) {
  size_t N = 0;
  for ([[maybe_unused]] const auto& E : std::filesystem::directory_iterator(ADossier)) ++N;
  return N;
}

TEST(EnregistrerFlux, CopieDeSauvegardeEtRemplacement) {
  auto Journal = std::make_shared<JournalCapture>();
  // The journal is replaced for the whole process, so the previous one is kept and put back at the
  // end.
  const auto Ancien = DefinirSortieJournalSysteme(Journal);
  test::DossierTemporaire D;
  EnregistrerFlux(nullptr, D.Texte());  // nothing to save
  EnregistrerFlux(FluxDe(u"t.dbf", "un").get(), D.Texte());
  EXPECT_EQ(D.Lire("t.dbf"), "un");
  EXPECT_EQ(NombreEntrees(D.Chemin()), 1u);
  EnregistrerFlux(FluxDe(u"t.dbf", "deux").get(), D.Texte());
  EXPECT_EQ(D.Lire("t.dbf"), "deux");
  EXPECT_EQ(D.Lire("t.BAK"), "un");
  EXPECT_TRUE(Journal->FMessages.empty());  // no older copy was replaced
  // The third save is the first to find a backup already there: "un" is lost, "deux" takes its
  // place, and that loss is what the journal reports.
  EnregistrerFlux(FluxDe(u"t.dbf", "trois").get(), D.Texte());
  EXPECT_EQ(D.Lire("t.dbf"), "trois");
  EXPECT_EQ(D.Lire("t.BAK"), "deux");
  EXPECT_EQ(NombreEntrees(D.Chemin()), 2u);
  EXPECT_EQ(Journal->FMessages, (std::vector<String>{u"Copie de sauvegarde " + D.Texte("t.BAK") + u" remplacée."}));
  DefinirSortieJournalSysteme(Ancien);
}

TEST(EnregistrerFlux, NomsRefuses) {
  test::DossierTemporaire D;
  // Saving into a subfolder makes "../x.dbf" land in D if it were accepted, where the count below
  // would show it.
  D.Ecrire("sous/garde", "");
  const String Dossier = D.Texte("sous");
  // The explicit length 6 keeps the zero inside the name; a system call would stop there and
  // create "x". Both kinds of separator are refused, as are the empty name and the two folder
  // names "." and "..".
  for (const String& Nom : {String(u"../x.dbf"), String(u"a/b.dbf"), String(u"a\\b.dbf"), String(), String(u"."),
                            String(u"x\0.dbf", 6), String(u"..")}) {
    try {
      EnregistrerFlux(FluxDe(Nom, "contenu").get(), Dossier);
      ADD_FAILURE() << StringVersUtf8(Nom);
    } catch (const EDBError& E) {
      EXPECT_EQ(E.Message(), u"Impossible de créer le fichier " + Dossier + u"/" + Nom + u".");
    }
  }
  // Nothing written, here or above.
  EXPECT_EQ(NombreEntrees(D.Chemin()), 1u);
  EXPECT_EQ(NombreEntrees(D.Chemin() / "sous"), 1u);
}

TEST(EnregistrerFlux, EchecEnCoursLaisseLaCibleIntacte) {
  // A step that cannot be done, whoever runs the test: a name taken by a folder holding a file.
  const struct {
    const char* Cas;
    const char* Occupe;
    size_t Entrees;  // what the folder holds before, and after
  } LCas[] = {{"the backup's name", "t.BAK/occupe", 2}, {"the target's name", "t.dbf/occupe", 1}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Cas);
    test::DossierTemporaire D;
    D.Ecrire(C.Occupe, "");
    // Written in the first case; in the second, t.dbf already exists as a folder.
    if (!std::filesystem::exists(D.Chemin() / "t.dbf")) D.Ecrire("t.dbf", "ancien");
    try {
      EnregistrerFlux(FluxDe(u"t.dbf", "nouveau").get(), D.Texte());
      ADD_FAILURE();
    } catch (const EDBError& E) {
      EXPECT_EQ(E.Message(), u"Impossible de créer le fichier " + D.Texte("t.dbf") + u".");
    }
    EXPECT_EQ(D.Lire(C.Occupe), "");
    if (std::filesystem::is_regular_file(D.Chemin() / "t.dbf")) {
      EXPECT_EQ(D.Lire("t.dbf"), "ancien");
    }
    EXPECT_EQ(NombreEntrees(D.Chemin()), C.Entrees);  // no temporary left beside
  }
}

TEST(EnregistrerFlux, DossierEnLectureSeule) {
  // Permission bits do not stop root, so the save would succeed and the test would mean nothing.
  if (geteuid() == 0) GTEST_SKIP() << "run as root, which writes into a read-only folder";
  test::DossierTemporaire D;
  D.Ecrire("ro/t.dbf", "ancien");
  const std::string Dossier = (D.Chemin() / "ro").string();
  ASSERT_EQ(chmod(Dossier.c_str(), 0555), 0);
  EXPECT_THROW(EnregistrerFlux(FluxDe(u"t.dbf", "nouveau").get(), D.Texte("ro")), EDBError);
  // The write permission is given back so that the temporary folder can be emptied and removed.
  // The check above is an EXPECT, so this line is reached even when it fails.
  chmod(Dossier.c_str(), 0755);
  EXPECT_EQ(D.Lire("ro/t.dbf"), "ancien");
  EXPECT_EQ(NombreEntrees(D.Chemin() / "ro"), 1u);
}

// A reader of dBASE files written by others reads back a table written here.
TEST(EnregistrerFlux, RelueParDbfread) {
  // Debian's module is the system interpreter's, which another python3 on the path may hide.
  std::string Python;
  // Tries the import itself, with its output thrown away, and keeps the first interpreter that
  // succeeds.
  for (const char* Candidat : {"python3", "/usr/bin/python3"})
    if (std::system((std::string(Candidat) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0) {
      Python = Candidat;
      break;
    }
  if (Python.empty()) GTEST_SKIP() << "python3-dbfread is not installed (scripts/installer-dependances.sh installs it)";
  test::DossierTemporaire D;
  TTableEssai T;
  const struct {
    String Nom;
    TDateTime Jour;
    bool Actif;
    double Heures;
  } LLignes[] = {{u"Zoé ç", EncodeDate(2024, 1, 31), true, 7.5}, {u"Noël", 0, false, -2.25}};
  for (const auto& L : LLignes) {
    T.Export->NouvelEnregistrement();
    T.Nom->SetValeur(L.Nom, true);
    T.Jour->SetDate(L.Jour);
    T.Actif->SetValeur(L.Actif);
    T.Heures->SetValeur(L.Heures);
    T.Export->EcrireEnregistrement();
  }
  TRef<IFluxImportExport> Flux;
  T.Export->Terminer(Flux);
  EnregistrerFlux(Flux.get(), D.Texte());
  // The path reaches the script as an argument. Code page 850 matches the true passed to SetValeur
  // above, and errors join the output so that a failure shows them.
  const std::string Commande =
      Python + " -c \"import dbfread,sys\n"
      "for r in dbfread.DBF(sys.argv[1], encoding='cp850'):\n"
      "  print('|'.join(str(v) for v in r.values()))\" '" +
      (D.Chemin() / "KRT_COURS.DBF").string() + "' 2>&1";
  FILE* P = popen(Commande.c_str(), "r");
  ASSERT_NE(P, nullptr);
  std::string Sortie;
  char Tampon[256];
  while (size_t N = fread(Tampon, 1, sizeof Tampon, P)) Sortie.append(Tampon, N);
  // pclose waits for the interpreter and returns its status; a value other than 0 means that the
  // script failed.
  EXPECT_EQ(pclose(P), 0) << Sortie;
  // The blank date is read as None, and "7.50" comes back as the number 7.5. The blanks that fill
  // up the name are gone.
  EXPECT_EQ(Sortie, "Zoé ç|2024-01-31|True|7.5\nNoël|None|False|-2.25\n");
}

}  // namespace
}  // namespace qv
