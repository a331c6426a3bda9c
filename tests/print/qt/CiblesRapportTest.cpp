// The report targets on Qt: the list of targets, the page-count alert, the paper format check,
// the printer's job (on Qt's printer writing a PDF file in place of a queue: sheets, turned
// pages, settings put back), the PDF files (read back with poppler and qpdf), and the machine
// without a printer.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/base/Unicode.h"
#include "core/config/SauvegardeurProprietes.h"
#include "print/qt/ImpressionCible.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/print/RapportEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace cibles {

namespace fs = std::filesystem;
using essai::TImprimableEssai;
using essai::TProgressionEssai;
using test::DossierTemporaire;

// Runs a shell command and returns what it writes to standard output. Its errors and exit status
// are dropped, so a tool that is absent or fails gives an empty string, and a caller sees it only
// through a search that finds nothing.
std::string Sortie(const std::string& ACommande) {
  std::string R;
  FILE* F = ::popen((ACommande + " 2>/dev/null").c_str(), "r");
  if (!F) return R;
  char Tampon[4096];
  // Exactly the N bytes read are appended, so output longer than the 4096-byte buffer is kept
  // whole; a read of zero bytes ends the loop.
  for (size_t N; (N = std::fread(Tampon, 1, sizeof Tampon, F)) > 0;) R.append(Tampon, N);
  ::pclose(F);
  return R;
}

// A file beside this source. A unity batch names the source from the top of the checkout: it is
// then looked for above the test program, whose build tree lies in the checkout.
fs::path FichierDesSources(const char* ANom) {
  const fs::path Source = fs::path(__FILE__).parent_path() / ANom;
  if (Source.is_absolute()) return Source;
  std::error_code Erreur;
  // If the link cannot be read, the error code form returns an empty path and the loop does not
  // run. The climb stops before the root folder, which is not tried.
  for (fs::path D = fs::read_symlink("/proc/self/exe", Erreur).parent_path(); !D.empty() && D != D.root_path();
       D = D.parent_path())
    if (fs::exists(D / Source, Erreur)) return D / Source;
  // Nothing found: the relative path is given back as it stands, and the caller's check on the
  // loaded picture reports the absence.
  return Source;
}

// The commands go through a shell: without the quotes a space in the path would split it into two
// arguments.
std::string Guillemets(const fs::path& AChemin) { return "'" + AChemin.string() + "'"; }

// Numbers start at 1: N = 3 gives Ligne1, Ligne2 and Ligne3, and N = 0 gives no line. Ligne1 also
// begins Ligne10, so a search for one line needs something after the number, such as a line break.
std::vector<String> Lignes(Integer N, const String& APrefixe = u"Ligne") {
  std::vector<String> R;
  for (Integer I = 1; I <= N; ++I) R.push_back(APrefixe + Utf8VersString(std::to_string(I)));
  return R;
}

// The names directly in the folder, without their path. Tests compare the whole set, so a working
// file left beside the expected one makes them fail.
std::set<std::string> Noms(const fs::path& ADossier) {
  std::set<std::string> R;
  for (const auto& E : fs::directory_iterator(ADossier)) R.insert(E.path().filename().string());
  return R;
}

// Binary mode keeps the bytes as they are on disk; a file that cannot be opened reads as an empty
// string.
std::string Lire(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  std::ostringstream S;
  S << F.rdbuf();
  return S.str();
}

// The message boxes answered by the test, each one counted.
class AfficheurEssai {
 public:
  // Replaces the program-wide message function for the life of this object. The function holds a
  // pointer to the object, which must therefore stay in place until its destructor has run. Every
  // box gets the same answer, AReponse.
  explicit AfficheurEssai(Integer AReponse) {
    FAncien = AfficheurMessage();
    AfficheurMessage() = [this, AReponse](bool, const String& AMessage, const String& ATitre, Byte, Byte,
                                          IControleAffichage*, bool, bool) {
      Messages.push_back(AMessage);
      Titres.push_back(ATitre);
      return AReponse;
    };
  }
  // Being in the destructor, the former function comes back even when an ASSERT leaves the test
  // early or an exception passes through.
  ~AfficheurEssai() { AfficheurMessage() = FAncien; }
  // Filled together, one entry a box: Titres[i] is the title of Messages[i].
  std::vector<String> Messages, Titres;

 private:
  TAfficheurMessage FAncien;
};

// Asks a throwaway report and target. The last two tests skip on opposite answers, so one covers
// machines without a print queue and the other machines with one.
bool ImprimanteSurLeSysteme() {
  TRapport R;
  TCibleRapportImprimante C(R);
  return C.ImprimanteDisponible();
}

// Checks the list in three steps: the option name of each kind, adding and replacing targets, then
// a round trip of the options through a property tree from one list to another.
TEST(ListeCibleRapport, CiblesParGenreEtArbresDOptions) {
  struct TCas {
    TypeCibleRapport Genre;
    const char16_t* Nom;
  };
  for (const TCas& C : {TCas{impCibleAucune, u""}, TCas{impCibleImprimante, u"OptionsCibleImprimante"},
                        TCas{impCibleMail, u"OptionsCibleMailImprimante"}, TCas{impCiblePDF, u"OptionsCiblePDF"},
                        TCas{impCibleICAL, u"OptionsCibleICAL"}, TCas{impCiblePublication, u"OptionsCiblePublication"}})
    EXPECT_EQ(TListeCibleRapport::NomOptionsCible(C.Genre), String(C.Nom)) << int(C.Genre);

  TRapport R;
  TListeCibleRapport Liste;
  EXPECT_EQ(Liste.Cible(impCibleAucune), nullptr);
  EXPECT_EQ(Liste.Cible(impCiblePDF), nullptr);
  // A target added under the "none" kind cannot be found again, so that kind stays a null result
  // whatever is added.
  Liste.AjouterCible(std::make_unique<TCibleRapportPDF>(R), impCibleAucune);
  EXPECT_EQ(Liste.Cible(impCibleAucune), nullptr);
  Liste.AjouterCible(std::make_unique<TCibleRapportPDF>(R), impCiblePDF);
  Liste.AjouterCible(std::make_unique<TCibleRapportImprimante>(R), impCibleImprimante);
  auto* Pdf = dynamic_cast<TCibleRapportPDF*>(Liste.Cible(impCiblePDF));
  ASSERT_NE(Pdf, nullptr);
  Pdf->OptionsPDF().Repertoire = u"/srv/listes";
  Pdf->OptionsPDF().PDFImprimable = false;
  dynamic_cast<TCibleRapportImprimante&>(*Liste.Cible(impCibleImprimante)).OptionsImprimante().NbCopies = 4;
  // A second target of a kind takes the place of the first.
  Liste.AjouterCible(std::make_unique<TCibleRapportPDF>(R), impCiblePDF);
  // Only the addresses are compared. The second target was built while the first was still in the
  // list, so the two cannot share an address; Pdf must not be dereferenced from here on.
  EXPECT_NE(Liste.Cible(impCiblePDF), Pdf);

  TProprietes Arbre;
  Liste.Vider();
  EXPECT_EQ(Liste.Cible(impCibleImprimante), nullptr);
  {
    // Source lives only in this block, so what Lue reads later can come from nowhere but Arbre.
    TListeCibleRapport Source;
    auto P = std::make_unique<TCibleRapportPDF>(R);
    P->OptionsPDF().PDFImprimable = false;
    P->OptionsPDF().PDFModifiable = true;
    Source.AjouterCible(std::move(P), impCiblePDF);
    auto I = std::make_unique<TCibleRapportImprimante>(R);
    I->OptionsImprimante().FormatPapier = 8;
    Source.AjouterCible(std::move(I), impCibleImprimante);
    Source.EcrireOptions(Arbre);
  }
  // The cast gives the default value the sub-tree type. That same null is expected back on the
  // next line, since Source had no mail target to write.
  EXPECT_NE(Arbre.Get(u"OptionsCiblePDF", static_cast<TProprietes*>(nullptr)), nullptr);
  EXPECT_EQ(Arbre.Get(u"OptionsCibleMailImprimante", static_cast<TProprietes*>(nullptr)), nullptr);
  TListeCibleRapport Lue;
  Lue.AjouterCible(std::make_unique<TCibleRapportPDF>(R), impCiblePDF);
  Lue.AjouterCible(std::make_unique<TCibleRapportImprimante>(R), impCibleImprimante);
  // A kind without its sub-tree keeps its options.
  Lue.AjouterCible(std::make_unique<TCibleRapportImprimante>(R), impCibleMail);
  // Lue holds fresh targets for the three kinds, but the tree has sub-trees for only two. The mail
  // target must keep its paper format of 0 while the printer target takes the 8 written by Source.
  Lue.LireOptions(Arbre);
  auto& LuPdf = dynamic_cast<TCibleRapportPDF&>(*Lue.Cible(impCiblePDF)).OptionsPDF();
  EXPECT_FALSE(LuPdf.PDFImprimable);
  EXPECT_TRUE(LuPdf.PDFModifiable);
  EXPECT_EQ(dynamic_cast<TCibleRapportImprimante&>(*Lue.Cible(impCibleImprimante)).OptionsImprimante().FormatPapier, 8);
  EXPECT_EQ(dynamic_cast<TCibleRapportImprimante&>(*Lue.Cible(impCibleMail)).OptionsImprimante().FormatPapier, 0);
}

// The question comes only above the limit: with a limit of 100, 100 pages pass and 101 ask. A
// limit of 0 or the option switched off means no question, even for 500 pages.
TEST(CibleRapportImprimante, AlerteSurLeNombreDePages) {
  struct TCas {
    bool Alerte;
    Integer Limite, Pages;
    Integer Reponse;
    // Demande tells whether a box is expected, Annule whether the print is then given up: of the
    // two cases that ask, only the answer No cancels.
    bool Demande, Annule;
  } Cas[] = {
      {true, 100, 100, mrNo, false, false}, {true, 100, 101, mrNo, true, true}, {true, 100, 101, mrYes, true, false},
      {true, 0, 500, mrNo, false, false},   {false, 100, 101, mrNo, false, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Alerte << " " << C.Limite << " " << C.Pages << " " << C.Reponse);
    // Made anew for each case, so the count of boxes starts from zero.
    AfficheurEssai Boites(C.Reponse);
    TRapport R;
    TCibleRapportImprimante Cible(R);
    Cible.OptionsImprimante().DeclencherAlerteCible = C.Alerte;
    Cible.OptionsImprimante().LimiteAlerteCible = C.Limite;
    EXPECT_EQ(Cible.AnnulerSurAlerte(C.Pages), C.Annule);
    // Must stop the test on a wrong count, since the first message is read just below.
    ASSERT_EQ(Boites.Messages.size(), C.Demande ? 1u : 0u);
    if (C.Demande) {
      EXPECT_EQ(Boites.Messages[0], u"Vous avez lancé une impression de 101 pages. Confirmez-vous cette impression ?");
      EXPECT_EQ(Boites.Titres[0], u"Attention !");
    }
  }
}

// A format the printer offers is kept wherever it stands in the list. Otherwise A4 (code 9) is
// taken if offered, else the first of the list: 70 becomes 9 in one case and 5 in the other. With
// an empty list there is nothing to choose from, and 70 stays, unmodified.
TEST(CibleRapportImprimante, FormatPapierGardeOuRamene) {
  struct TCas {
    const char* Nom;
    std::vector<TFormatPapier> Formats;  // in name order
    SmallInt Courant, Attendu;
    bool Modifie;
  } Cas[] = {
      {"le courant en tête", {{u"A3", 8}, {u"A4", 9}, {u"Letter", 1}}, 8, 8, false},
      {"le courant plus loin", {{u"A3", 8}, {u"A4", 9}, {u"Letter", 1}}, 1, 1, false},
      {"absent, A4 présent", {{u"A3", 8}, {u"A4", 9}}, 70, 9, true},
      {"absent, sans A4", {{u"Legal", 5}, {u"Letter", 1}}, 70, 5, true},
      {"aucun format", {}, 70, 70, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TRapport R;
    TCibleRapportImprimante Cible(R);
    TOptionsCibleImprimante& O = Cible.OptionsImprimante();
    // Empties the list first, so that the formats of the machine running the test cannot mix with
    // those of the case.
    O.ViderFormatsPapier();
    for (const TFormatPapier& F : C.Formats) O.AjouterFormatPapier(F.Nom, F.Code);
    O.FormatPapier = C.Courant;
    // Starts false in each case: a true afterwards was set by the call.
    bool Modifie = false;
    Cible.ControlerConfigurationCible(Modifie);
    EXPECT_EQ(O.FormatPapier, C.Attendu);
    EXPECT_EQ(Modifie, C.Modifie);
  }
}

// A report printed through the printer target's job, written by Qt's printer as a PDF file.
class ImpressionVersPdf : public testing::Test {
 protected:
  // The report gets its target before its options are set. The quality of 300 fixes the pixels per
  // inch on which the tests' lines per page depend.
  ImpressionVersPdf() : Cible(R) {
    R.SetCibleRapport(&Cible, impCibleImprimante);
    R.Options().Orientation = poPortrait;
    R.Options().NomDuJob = u"Liste";
    Cible.SortirVersFichierPDF(Utf8VersString(Fichier().string()));
    Cible.OptionsImprimante().Qualite = 300;
  }
  // Cible is declared after R and so is destroyed first; the report must let go of it before that.
  ~ImpressionVersPdf() override { R.SetCibleRapport(nullptr, impCibleAucune); }
  fs::path Fichier() const { return D.Chemin() / "travail.pdf"; }
  // Giving a page range makes pdfinfo print one size line for each page, which the test of turned
  // pages reads; 99 is simply beyond the longest document here.
  std::string Infos() const { return Sortie("pdfinfo -f 1 -l 99 " + Guillemets(Fichier())); }

  // The order of these members matters: the constructor already needs the folder's path, and Cible
  // is built on R.
  DossierTemporaire D;
  TRapport R;
  TCibleRapportImprimante Cible;
};

// Prints only part of a report that has been laid out, then checks the job, the sheets and the
// text of the file.
TEST_F(ImpressionVersPdf, PlageDePagesDeuxATrois) {
  // Lines of 100 pixels at 300 pixels per inch: 31 a page of A4 less its margins and header.
  R.CreerImprimable<TImprimableEssai>(Lignes(150));
  // The preview lays out the pages before the range is chosen: 150 lines at 31 a page fill four
  // pages and leave 26 lines on the fifth.
  R.LancerApercu();
  ASSERT_EQ(R.NumeroDernierePage(), 5);
  R.SetRangePage(2, 3);
  ASSERT_TRUE(R.Lancer());
  EXPECT_EQ(Cible.NbTravaux(), 1);
  EXPECT_EQ(Cible.NbFeuilles(), 2);
  EXPECT_EQ(R.NumeroDernierePage(), 0) << "pages freed";
  const std::string I = Infos();
  EXPECT_NE(I.find("Pages:           2\n"), std::string::npos) << I;
  const std::string Texte = Sortie("pdftotext " + Guillemets(Fichier()) + " -");
  EXPECT_EQ(Texte.find("Ligne1\n"), std::string::npos) << "page 1 printed";
  EXPECT_NE(Texte.find("Ligne40\n"), std::string::npos) << Texte.substr(0, 300);
}

TEST_F(ImpressionVersPdf, PagePaysageTourneeSurUneFeuillePortrait) {
  R.CreerImprimable<TImprimableEssai>(Lignes(2, u"Portrait"));
  TImprimableEssai& Paysage = R.CreerImprimable<TImprimableEssai>(Lignes(2, u"Paysage"));
  // Only this printable is landscape; the first one follows the report's portrait option.
  Paysage.Orientation = poLandscape;
  ASSERT_TRUE(R.Lancer());
  EXPECT_EQ(Cible.NbFeuilles(), 2);
  const std::string I = Infos();
  // Both sheets must keep the portrait size: the drawing is turned, not the paper.
  EXPECT_NE(I.find("Page    1 size:  595 x 842 pts (A4)"), std::string::npos) << I;
  EXPECT_NE(I.find("Page    2 size:  595 x 842 pts (A4)"), std::string::npos) << I;
  // The landscape page's line runs up the sheet: its box is taller than wide, near the left edge
  // and the bottom of the sheet (its top left corner turned onto the bottom left one).
  const std::string Boites = Sortie("pdftotext -bbox -f 2 -l 2 " + Guillemets(Fichier()) + " -");
  // The box output writes each word after a tag holding its coordinates. The text is found first,
  // then the search goes backwards to the start of its tag.
  const size_t P = Boites.find(">Paysage1<");
  ASSERT_NE(P, std::string::npos) << Boites;
  const size_t Debut = Boites.rfind("<word", P);
  double X0, Y0, X1, Y1;
  ASSERT_EQ(std::sscanf(Boites.c_str() + Debut, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &X0, &Y0,
                        &X1, &Y1),
            4);
  // The coordinates start at the top left corner and Y grows downwards, so a Y0 beyond half the
  // height means the lower half of the sheet.
  EXPECT_GT(Y1 - Y0, X1 - X0);
  EXPECT_LT(X1, 595.0 / 2);
  EXPECT_GT(Y0, 841.0 / 2);
  // The portrait page is not turned.
  const std::string Boites1 = Sortie("pdftotext -bbox -f 1 -l 1 " + Guillemets(Fichier()) + " -");
  const size_t P1 = Boites1.find(">Portrait1<");
  ASSERT_NE(P1, std::string::npos) << Boites1;
  ASSERT_EQ(std::sscanf(Boites1.c_str() + Boites1.rfind("<word", P1),
                        "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &X0, &Y0, &X1, &Y1),
            4);
  EXPECT_GT(X1 - X0, Y1 - Y0);
}

// Follows the printer's settings through a job: the options are applied by the preview, put back
// when it is freed, then read into the options again.
TEST_F(ImpressionVersPdf, ReglagesRemisApresLeTravail) {
  R.CreerImprimable<TImprimableEssai>(Lignes(3));
  // The option is set to the opposite of the printer's present state, so the change shows whatever
  // that state is.
  const bool Triees = Cible.CopiesTrieesImprimante();
  Cible.OptionsImprimante().NbCopies = 3;
  Cible.OptionsImprimante().CopiesTriees = !Triees;
  Cible.OptionsImprimante().FormatPapier = 8;  // A3
  R.LancerApercu();
  EXPECT_EQ(Cible.NbCopiesImprimante(), 3);
  EXPECT_EQ(Cible.CopiesTrieesImprimante(), !Triees);
  EXPECT_EQ(Cible.FormatPapierImprimante(), 8);
  EXPECT_EQ(Cible.OrientationImprimante(), poPortrait);
  // A second configuration before the restoration keeps the first saved settings.
  R.ConfigurerCible();
  // Had the second configuration saved the settings again, it would have kept 3 copies and A3, and
  // the checks below would not find 1 copy and A4.
  R.LibererApercu();
  EXPECT_EQ(Cible.NbCopiesImprimante(), 1);
  EXPECT_EQ(Cible.CopiesTrieesImprimante(), Triees);
  EXPECT_EQ(Cible.FormatPapierImprimante(), 9);
  // Read back: the printer's own settings, A4 in tenths of a millimetre.
  bool Modifie = true;
  // Set to the format the printer has again, so the reading finds no difference and must turn
  // Modifie from true to false. The copies still go from 3 to 1, a change this flag does not
  // report.
  Cible.OptionsImprimante().FormatPapier = 9;
  Cible.LireConfigurationCible(Modifie);
  EXPECT_FALSE(Modifie);
  EXPECT_EQ(Cible.OptionsImprimante().NbCopies, 1);
  EXPECT_EQ(R.TaillePapier(), (TTailleImp{2100, 2970}));
}

// 200 lines at 31 a page make 7 pages, above the limit of 2, so the question is asked. The answer
// No must leave by the interruption exception, with the pages freed, no job started and no file
// written.
TEST_F(ImpressionVersPdf, InterruptionRefusDeLAlerte) {
  R.CreerImprimable<TImprimableEssai>(Lignes(200));
  Cible.OptionsImprimante().DeclencherAlerteCible = true;
  Cible.OptionsImprimante().LimiteAlerteCible = 2;
  AfficheurEssai Boites(mrNo);
  // Caught by hand rather than with EXPECT_THROW because the text of the exception is checked too.
  try {
    R.Lancer();
    FAIL() << "printed";
  } catch (const EExceptionImpressionInterruption& E) {
    EXPECT_EQ(E.Message(), u"Interruption impression utilisateur");
  }
  EXPECT_EQ(Boites.Messages.size(), 1u);
  EXPECT_EQ(R.NumeroDernierePage(), 0);
  EXPECT_EQ(Cible.NbTravaux(), 0);
  EXPECT_FALSE(fs::exists(Fichier()));
}

// ---- PDF files

class GenerationPdf : public testing::Test {
 protected:
  // The job name becomes the file name, so the tests expect Liste.pdf in the temporary folder. The
  // folder confirmation is off.
  GenerationPdf() : Cible(R) {
    Cible.IgnorerImprimante();
    R.SetCibleRapport(&Cible, impCiblePDF);
    R.Options().Orientation = poPortrait;
    R.Options().NomDuJob = u"Liste";
    Cible.OptionsPDF().Repertoire = Utf8VersString(D.Chemin().string());
    Cible.OptionsPDF().ConfirmationRepertoire = false;
  }
  // Same rule as for the printer fixture: the report drops the target before it is destroyed.
  ~GenerationPdf() override { R.SetCibleRapport(nullptr, impCibleAucune); }
  DossierTemporaire D;
  TRapport R;
  TCibleRapportPDF Cible;
};

// Checks one generated file from several sides: its pages and properties, its permissions, the
// place of the page number, and last its first page as a picture.
TEST_F(GenerationPdf, TroisPagesA4ChiffreesEtNumerotees) {
  R.Options().AvecDate = false;  // the same picture on every run
  TImprimableEssai& A = R.CreerImprimable<TImprimableEssai>(Lignes(22));
  A.ReserverNumeroPage = true;
  ASSERT_TRUE(R.Lancer());
  const fs::path Pdf = D.Chemin() / "Liste.pdf";
  EXPECT_EQ(Noms(D.Chemin()), (std::set<std::string>{"Liste.pdf"})) << "nothing left beside it";
  const std::string Infos = Sortie("pdfinfo " + Guillemets(Pdf));
  EXPECT_NE(Infos.find("Pages:           3\n"), std::string::npos) << Infos;
  EXPECT_NE(Infos.find("(A4)"), std::string::npos) << Infos;
  EXPECT_NE(Infos.find("Producer:        Quorvale\n"), std::string::npos) << Infos;
  EXPECT_NE(Infos.find("Author:          Quorvale\n"), std::string::npos) << Infos;
  // The PDF options are left at their defaults here: printing is allowed, while changing the
  // document and extracting from it are refused.
  const std::string Chiffrement = Sortie("qpdf --show-encryption " + Guillemets(Pdf));
  EXPECT_NE(Chiffrement.find("print high resolution: allowed"), std::string::npos) << Chiffrement;
  EXPECT_NE(Chiffrement.find("modify other: not allowed"), std::string::npos) << Chiffrement;
  EXPECT_NE(Chiffrement.find("extract for any purpose: not allowed"), std::string::npos) << Chiffrement;
  // "Page 1/3" at the right of the first page's top.
  const std::string Boites = Sortie("pdftotext -bbox -f 1 -l 1 " + Guillemets(Pdf) + " -");
  // The box output cuts the text into words, so "Page" and "1/3" are looked for separately; the
  // plain text of page 3 further down has them joined.
  const size_t P = Boites.find(">1/3<");
  ASSERT_NE(P, std::string::npos) << Boites;
  EXPECT_NE(Boites.find(">Page<"), std::string::npos);
  double X0, Y0, X1, Y1;
  ASSERT_EQ(std::sscanf(Boites.c_str() + Boites.rfind("<word", P),
                        "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &X0, &Y0, &X1, &Y1),
            4);
  // On a page 595 points wide the number must start beyond 446, in the last quarter, and end
  // within the top fifth, about 168 points.
  EXPECT_GT(X0, 595.0 * 0.75);
  EXPECT_LT(Y1, 841.0 * 0.2);
  EXPECT_EQ(Sortie("pdftotext -f 3 -l 3 " + Guillemets(Pdf) + " -").find("Page 3/3") != std::string::npos, true);

  // Page 1 drawn as the committed picture, within a tolerance (the drawing kept for the reviewer).
  const fs::path Image = fs::current_path() / "pdf-trois-pages-p1";
  RecordProperty("image", Image.string() + ".png");
  // Called for the file it writes, not for its output. The single-file option keeps a page number
  // out of the name, so the picture is exactly the path above plus ".png"; at 40 pixels per inch
  // an A4 page is about 331 by 468.
  Sortie("pdftoppm -f 1 -l 1 -r 40 -gray -png -singlefile " + Guillemets(Pdf) + " " + Guillemets(Image));
  QImage Produite(QString::fromStdString(Image.string() + ".png"));
  QImage Reference(QString::fromStdString(FichierDesSources("pdf-trois-pages-p1.png").string()));
  ASSERT_FALSE(Produite.isNull());
  ASSERT_FALSE(Reference.isNull()) << "reference missing";
  // The loop below reads both pictures at the same coordinates, so their sizes must match before
  // it starts.
  ASSERT_EQ(Produite.size(), Reference.size());
  // The sum of the grey differences is divided by the number of pixels, on a scale of 0 to 255. If
  // 1% of the pixels went from white to black the mean would be 2.55 and pass; at 2% it would be
  // 5.1 and fail.
  double Ecart = 0;
  for (int Y = 0; Y < Produite.height(); ++Y)
    for (int X = 0; X < Produite.width(); ++X) Ecart += std::abs(qGray(Produite.pixel(X, Y)) - qGray(Reference.pixel(X, Y)));
  EXPECT_LT(Ecart / (Produite.width() * Produite.height()), 4.0);
}

TEST_F(GenerationPdf, UnDocumentParRessource) {
  TImprimableEssai& A = R.CreerImprimable<TImprimableEssai>(Lignes(22));
  // Names the document for each number it is given: 1 goes to 6A and the others to 6B. The file
  // name is the job name, a space, then this name; of the three pages, 6B gets two.
  A.NomDocument = [](Cardinal N) { return String(N == 1 ? u"6A" : u"6B"); };
  R.Options().NomDuJob = u"X";
  Cible.OptionsPDF().UnDocumentParRessource = true;
  Cible.OptionsPDF().PDFModifiable = true;
  ASSERT_TRUE(R.Lancer());
  EXPECT_EQ(Noms(D.Chemin()), (std::set<std::string>{"X 6A.pdf", "X 6B.pdf"}));
  EXPECT_NE(Sortie("pdfinfo " + Guillemets(D.Chemin() / "X 6B.pdf")).find("Pages:           2\n"), std::string::npos);
  // With PDFModifiable on, the file is not encrypted at all, unlike the one made with the default
  // options.
  EXPECT_NE(Sortie("pdfinfo " + Guillemets(D.Chemin() / "X 6B.pdf")).find("Encrypted:       no"), std::string::npos);
}

// The job name holds a parent folder and separators. The file must still land in the chosen
// folder, under a single name without any slash.
TEST_F(GenerationPdf, NomsRendusValidesDansLeDossier) {
  R.CreerImprimable<TImprimableEssai>(Lignes(2));
  R.Options().NomDuJob = u"../Liste/6A";
  ASSERT_TRUE(R.Lancer());
  ASSERT_EQ(Noms(D.Chemin()).size(), 1u);
  // The name is copied, because the set returned by Noms is gone at the end of this statement.
  const std::string Nom = *Noms(D.Chemin()).begin();
  EXPECT_EQ(Nom.find('/'), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(D.Chemin() / Nom));
}

// A progress interrupted at its second step.
class ProgressionCoupee : public TProgressionEssai {
 public:
  // The step is passed on before the flag is raised, and the flag is not lowered again: this
  // progression would stop a later print as well.
  void Avancer(Integer A) override {
    TProgressionEssai::Avancer(A);
    Interrompu = true;
  }
};

TEST_F(GenerationPdf, FichierExistantGardeJusquAuNouveauComplet) {
  const fs::path Pdf = D.Chemin() / "Liste.pdf";
  { std::ofstream(Pdf) << "ancien"; }
  // Interrupted after the first page: the former file stays, nothing beside it.
  {
    R.CreerImprimable<TImprimableEssai>(Lignes(22));
    auto Progression = Creer<ProgressionCoupee>();
    R.SetProgression(Progression);
    EXPECT_THROW(R.Lancer(), EExceptionImpressionInterruption);
    // Detached so that the second print is not interrupted too. The printable made in this block
    // stays in the report and is what that print writes.
    R.SetProgression(nullptr);
    EXPECT_EQ(Lire(Pdf), "ancien");
    EXPECT_EQ(Noms(D.Chemin()), (std::set<std::string>{"Liste.pdf"}));
  }
  // A whole one takes its place.
  ASSERT_TRUE(R.Lancer());
  // The start of a PDF file in place of "ancien" shows that the former content was replaced.
  EXPECT_EQ(Lire(Pdf).substr(0, 5), "%PDF-");
  EXPECT_EQ(Noms(D.Chemin()), (std::set<std::string>{"Liste.pdf"}));
}

// A folder that does not exist is not created: the print returns false instead of throwing, one
// box names the file, and the temporary folder stays empty.
TEST_F(GenerationPdf, DossierAbsentSignale) {
  R.CreerImprimable<TImprimableEssai>(Lignes(2));
  Cible.OptionsPDF().Repertoire = Utf8VersString((D.Chemin() / "absent").string());
  AfficheurEssai Boites(mrOk);
  // Said once, and not taken for a print.
  EXPECT_FALSE(R.Lancer());
  ASSERT_EQ(Boites.Messages.size(), 1u);
  EXPECT_EQ(Boites.Messages[0], u"Vérifiez qu'il n'est pas déjà ouvert par un autre programme.");
  EXPECT_EQ(Boites.Titres[0], u"Création de \"Liste.pdf\" impossible!");
  EXPECT_TRUE(Noms(D.Chemin()).empty());
}

// ---- without a printer

TEST(CiblesSansImprimante, EcranEtPdfALaResolutionDeLEcranImprimanteRefuse) {
  // Without a printer the screen and PDF kinds of target must still have a resolution to work
  // from, so this only means something on a machine with no queue.
  if (ImprimanteSurLeSysteme()) GTEST_SKIP() << "a print queue exists";
  TRapport R;
  TCibleRapportEcran Ecran(R);
  EXPECT_FALSE(Ecran.EstImprimanteDisponible());
  EXPECT_EQ(Ecran.ResolutionCible(), TConvertisseurUnitesImp::PixelsPerInchScreen());
  R.Options().Orientation = poPortrait;
  R.SetCibleRapport(&Ecran, impCibleAucune);
  Ecran.OptionsImage().RenduImage.FormatDocument = impA4;
  TTailleImp T;
  // 210 × 96 / 25.4 = 793.7 and 297 × 96 / 25.4 = 1122.5, rounded to 794 and 1123.
  Ecran.TaillePageEnPixels(T);
  // A4 at 96 pixels per inch.
  EXPECT_EQ(T, (TTailleImp{794, 1123}));
  // The report is free of the screen target before the printer target takes its place further
  // down.
  R.SetCibleRapport(nullptr, impCibleAucune);

  TCibleRapportImprimante Imprimante(R);
  EXPECT_FALSE(Imprimante.ImprimanteDisponible());
  R.SetCibleRapport(&Imprimante, impCibleImprimante);
  R.CreerImprimable<TImprimableEssai>(Lignes(2));
  // A printer target with no printer refuses by an exception, where the PDF target with no folder
  // returns false.
  EXPECT_THROW(R.Lancer(), EExceptionImpressionAnnoncee);
  R.SetCibleRapport(nullptr, impCibleAucune);
}

// The queue differs from one machine to another, so only general facts are checked: a name, a
// paper width above zero and at least one format on offer.
TEST(CiblesSurImprimante, FileCupsReelle) {
  if (!ImprimanteSurLeSysteme()) GTEST_SKIP() << "no print queue";
  TRapport R;
  TCibleRapportImprimante Imprimante(R);
  EXPECT_FALSE(Imprimante.NomImprimante().empty());
  bool Modifie = false;
  Imprimante.LireConfigurationCible(Modifie);
  EXPECT_GT(R.TaillePapier().cx, 0);
  EXPECT_FALSE(Imprimante.OptionsImprimante().FormatPapierDisponible().empty());
}

}  // namespace cibles
}  // namespace qv
