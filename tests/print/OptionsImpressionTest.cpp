// The print options: defaults, the lengths on the output, the bounded page sizes and the
// property-tree round trips of the report's, the printables' and the targets' options.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "print/ImpressionOptions.h"
#include "print/ImpressionOptionsCommun.h"
#include "print/VltOptionsApplicationImpression.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

using V = TProprietes::TypeValeurProp;

// The output at 254 pixels per inch: 1 cm is 100 pixels, 8 points 28 pixels.
class OptionsImpression : public ::testing::Test {
 protected:
  // Length conversions go through a shared current converter, which must be in place before a test
  // asks for pixels. With 2.54 cm to the inch, 254 pixels per inch make the centimetre exactly 100
  // pixels, so expected values can be read off the lengths.
  void SetUp() override {
    const TTailleImp R{254, 254};
    DefinirConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(&R));
  }
  // Withdraws the converter set for this test, as it is shared state and not a member of the
  // fixture.
  void TearDown() override { DefinirConvertisseurUnitesCourant(nullptr); }
};

TEST_F(OptionsImpression, RapportNeufEtEnTete) {
  // Left untouched, so the checks that follow pin the constructor's defaults; the round trips
  // further down rely on them to tell a stored value from a default.
  const TOptionsRapport O;
  EXPECT_EQ(O.Orientation, poLandscape);
  // The default page margins are 1 cm on the four sides.
  EXPECT_EQ(O.MargesPage.GaucheEnPixels(), 100);
  EXPECT_EQ(O.MargesPage.HautEnPixels(), 100);
  EXPECT_EQ(O.MargesPage.DroiteEnPixels(), 100);
  EXPECT_EQ(O.MargesPage.BasEnPixels(), 100);
  EXPECT_TRUE(O.AvecDate && O.AvecPage && O.AvecEtablissement && O.AvecPied && O.AvecCopyright);
  EXPECT_FALSE(O.AvecBase || O.AvecLogo || O.InterdireSortie);
  EXPECT_EQ(O.NbRepetitionsPourMassicotage, 1);
  // 8 points are 8 / 72 inch, and 8 × 254 / 72 = 28.2 gives 28 pixels.
  EXPECT_EQ(O.PolicePied.TailleSouhaiteeEnPixels(), 28);

  // The header is there for a date, a page number, a logo, or a base name or establishment that
  // is not blank.
  struct TCas {
    // The four switches, then the two texts, the establishment's switch standing between them. A
    // text counts when its own switch is on and it holds more than white space: "Base" with Base
    // off and "Lycée" with Etablissement off both leave the header out.
    bool Date, Page, Logo, Base;
    const char16_t* NomBase;
    bool Etablissement;
    const char16_t* Entete;
    bool Present;
  } Cas[] = {
      {false, false, false, false, u"", false, u"", false},       {true, false, false, false, u"", false, u"", true},
      {false, true, false, false, u"", false, u"", true},         {false, false, true, false, u"", false, u"", true},
      {false, false, false, true, u" \t ", false, u"", false},    {false, false, false, true, u"Base", false, u"", true},
      {false, false, false, false, u"Base", true, u"  ", false},  {false, false, false, false, u"", true, u"Lycée", true},
      {false, false, false, false, u"", false, u"Lycée", false},
  };
  for (const TCas& C : Cas) {
    // A new report has the date, page and establishment switches on, so each switch is set from
    // the row; one left out would make the header present by default.
    TOptionsRapport R;
    R.AvecDate = C.Date;
    R.AvecPage = C.Page;
    R.AvecLogo = C.Logo;
    R.AvecBase = C.Base;
    R.NomBase = C.NomBase;
    R.AvecEtablissement = C.Etablissement;
    R.EnteteGauche = C.Entete;
    // The label is the base name copied unit by unit, which works because the names in the table
    // are ASCII.
    EXPECT_EQ(R.EnTetePagePresente(), C.Present) << std::string(R.NomBase.begin(), R.NomBase.end());
  }
}

TEST_F(OptionsImpression, LongueursSurLaSortie) {
  // The arguments are left, top, right and bottom, in centimetres by default.
  TMarges M(1, 2, 0.5, 0.04);
  EXPECT_EQ(M.GaucheEnPixels(), 100);
  EXPECT_EQ(M.HautEnPixels(), 200);
  EXPECT_EQ(M.BasEnPixels(), 4);
  EXPECT_DOUBLE_EQ(M.HautEnMillimetres(), 20);
  // Changing the unit converts nothing: the stored 1 is now read as one inch, hence 254 pixels and
  // 25.4 mm instead of 100 pixels.
  M.Unite = impInch;
  EXPECT_EQ(M.GaucheEnPixels(), 254);
  EXPECT_NEAR(M.GaucheEnMillimetres(), 25.4, 1e-9);
  M.Unite = impPixel;
  // Pixel values are rounded to a whole pixel with halves going up: 2.5 gives 3 and 2.4 gives 2.
  M.SetGauche(2.5);  // floor(value + 0.5)
  M.SetHaut(2.4);
  EXPECT_EQ(M.GaucheEnPixels(), 3);
  EXPECT_EQ(M.HautEnPixels(), 2);

  // Line heights: the font's pixels plus the top and bottom text margins (0.05 cm: 5 pixels).
  TOptionsImprimable I;
  EXPECT_EQ(I.HauteurLigneStd(), 28 + 10);
  // The argument is added to the font size in points: 8 + 4 = 12, and 12 × 254 / 72 = 42.3 gives
  // 42 pixels before the margins.
  EXPECT_EQ(I.HauteurLigneStd(4), 42 + 10);  // 12 points
  // The least margin m in pixels gives (3 m) div 4 when 3 m exceeds 3, else 1.
  struct {
    // In centimetres, so 0.04 is 4 pixels and 12 div 4 = 3, while 0.1 is 10 pixels and 30 div 4 =
    // 7. At 0.01 the product is 3, which does not exceed 3, so the answer is 1; at 0.02 the
    // division itself gives 6 div 4 = 1.
    double Marge;
    Integer Attendu;
  } Mini[] = {{0.0, 1}, {0.01, 1}, {0.02, 1}, {0.04, 3}, {0.1, 7}};
  for (const auto& C : Mini) {
    // The three other margins are 50 pixels, so the bottom one under test is the least in each
    // case.
    I.MargesTexte = TMarges(0.5, 0.5, 0.5, C.Marge);
    EXPECT_EQ(I.MiniMargeTexteEnPixels(), C.Attendu) << C.Marge;
  }

  // The printer's non-printable border from its physical offsets: ceil(tenths of a millimetre) ÷ 100.
  TOptionsCibleImprimante P;
  // The offsets are in pixels and each axis has its own resolution. The 50 horizontal pixels at
  // 254 per inch are 50 tenths of a millimetre, or 0.5 cm. Vertically 43.18 tenths round up to 44,
  // or 0.44 cm. The one offset of an axis serves both of its sides.
  P.CalculerMargesNonImprimable({50, 51}, {254, 300});
  EXPECT_DOUBLE_EQ(P.MargesNonImprimable.Gauche(), 0.5);
  EXPECT_DOUBLE_EQ(P.MargesNonImprimable.Droite(), 0.5);
  EXPECT_DOUBLE_EQ(P.MargesNonImprimable.Haut(), 0.44);  // 51 × 254 / 300 = 43.18
  EXPECT_DOUBLE_EQ(P.MargesNonImprimable.Bas(), 0.44);
}

TEST_F(OptionsImpression, FormatsDePageBornes) {
  struct {
    // The width is held between 300 and 3000. The height has the same lower bound, but 5000 passes
    // unchanged.
    Integer X, Y, AttenduX, AttenduY;
  } Cas[] = {{5000, 768, 3000, 768}, {1024, 100, 1024, 300}, {100, 5000, 100, 5000}};
  for (const auto& C : Cas) {
    TOptionsCibleImage O;
    O.SetTailles(C.X, C.Y);
    EXPECT_EQ(O.RenduImage.TailleDocumentPersonnaliseX(), C.AttenduX);
    EXPECT_EQ(O.RenduImage.TailleDocumentPersonnaliseY(), C.AttenduY);
  }
  // A4 on a 96 pixels per inch screen is 794 × 1123 pixels; its tenths of a millimetre are exact.
  TConvertisseurUnitesImp::DefinirResolutionEcran({96, 96});
  TRenduImage R;
  // 210 mm are 210 / 25.4 × 96 = 793.7 pixels and 297 mm are 1122.5, both rounded to the nearest.
  EXPECT_EQ(R.TailleDocumentPixel(), (TTailleImp{794, 1123}));
  EXPECT_EQ(R.TailleDocumentMM(), (TTailleImp{2100, 2970}));
  R.FormatDocument = impA3;
  EXPECT_EQ(R.TailleDocumentMM(), (TTailleImp{2970, 4200}));
  R.FormatDocument = impPersonnalise;
  // Custom sizes are in pixels by default, and the millimetre size is derived through the screen
  // resolution: 960 / 96 = 10 inches, or 2540 tenths of a millimetre, and 480 gives half of that.
  R.SetTailleDocumentPersonnaliseX(960);  // 10 inches
  R.SetTailleDocumentPersonnaliseY(480);
  EXPECT_EQ(R.TailleDocumentPixel(), (TTailleImp{960, 480}));
  EXPECT_EQ(R.TailleDocumentMM(), (TTailleImp{2540, 1270}));
  // 254 mm is 10 inches: 960 screen pixels, and back.
  EXPECT_EQ(TOptionsCibleImage::ConvertirTaille(254, MillimetreEnPixel, impOrdonnee), 960);
  // ConvertirTaille counts in whole millimetres, where TailleDocumentMM counts in tenths. The axis
  // makes no difference here, as the screen has 96 pixels per inch both ways.
  EXPECT_EQ(TOptionsCibleImage::ConvertirTaille(960, PixelEnMillimetre, impAbscisse), 254);
  // The two targets start from different page formats: A4 for the PDF, a custom size for the
  // image.
  EXPECT_EQ(TOptionsCiblePDF().RenduImage.FormatDocument, impA4);
  EXPECT_EQ(TOptionsCibleImage().RenduImage.FormatDocument, impPersonnalise);

  TOptionsCibleImprimante P;
  // Added out of alphabetical order on purpose for the sorting check. FormatPapier holds the
  // paper's number and not its position, so sorting does not disturb the choice.
  P.AjouterFormatPapier(u"Lettre", 1);
  P.AjouterFormatPapier(u"A4", 9);
  P.FormatPapier = 9;
  EXPECT_EQ(P.GetTexteFormatPapier(), u"A4");
  EXPECT_EQ(P.FormatPapierDisponible().front().Nom, u"A4");  // sorted by name
  // A number that was never added has no name and gives an empty text rather than a failure.
  P.FormatPapier = 77;
  EXPECT_EQ(P.GetTexteFormatPapier(), u"");
}

TEST_F(OptionsImpression, RapportAllerRetourDansLArbre) {
  TOptionsRapport O;
  // The orientation, switches, margins and footer font all get values other than their defaults,
  // so a field missed in writing or reading would show up below as its default.
  O.Orientation = poPortrait;
  O.AvecPied = false;
  O.Pied = {u"Ligne 1", u"Ligne 2"};
  O.AvecBase = true;
  O.AvecLogo = true;
  O.LogoIdent = 7;
  O.AvecEtablissement = false;
  O.AvecPage = false;
  O.AvecDate = false;
  O.MargesPage = TMarges(1.5, 2, 2.5, 3);
  O.PolicePied = TPoliceImpression(10, 6, u"Courier");
  // Not stored: they keep their defaults.
  O.NomDuJob = u"Liste";
  O.EnteteGauche = u"Lycée";
  O.NbRepetitionsPourMassicotage = 3;
  O.PoliceEntete = TPoliceImpression(12, 4);

  TProprietes Arbre;
  O.EcrireProps(Arbre);
  // The footer lines are stored as one string with a CR LF after each, the last included. Reading
  // drops that final break instead of making an empty third line, as the check on Lu.Pied shows.
  EXPECT_EQ(Arbre.Get(u"Page.Pied", u""), u"Ligne 1\r\nLigne 2\r\n");
  // Portrait is stored as 0. The default passed is -1, so a missing key could not be taken for
  // portrait.
  EXPECT_EQ(Arbre.Get(u"Orientation", Integer(-1)), 0);
  EXPECT_EQ(Arbre.Get(u"PolicePied.Nom", u""), u"Courier");
  EXPECT_EQ(Arbre.Get(u"Page.Marges.Droite", (long double)0), 2.5L);

  // Read into a new object, so whatever the tree does not carry, such as the job name or the
  // header font, appears with its default.
  TOptionsRapport Lu;
  Lu.LireProps(Arbre);
  EXPECT_EQ(Lu.Orientation, poPortrait);
  EXPECT_FALSE(Lu.AvecPied);
  EXPECT_EQ(Lu.Pied, (std::vector<String>{u"Ligne 1", u"Ligne 2"}));
  EXPECT_TRUE(Lu.AvecBase && Lu.AvecLogo);
  EXPECT_EQ(Lu.LogoIdent, 7u);
  EXPECT_FALSE(Lu.AvecEtablissement || Lu.AvecPage || Lu.AvecDate);
  EXPECT_DOUBLE_EQ(Lu.MargesPage.Gauche(), 1.5);
  EXPECT_DOUBLE_EQ(Lu.MargesPage.Haut(), 2);
  EXPECT_DOUBLE_EQ(Lu.MargesPage.Droite(), 2.5);
  EXPECT_DOUBLE_EQ(Lu.MargesPage.Bas(), 3);
  EXPECT_EQ(Lu.PolicePied.Nom, u"Courier");
  EXPECT_EQ(Lu.PolicePied.TailleSouhaitee, 10);
  EXPECT_EQ(Lu.PolicePied.TailleMin, 6);
  EXPECT_EQ(Lu.NomDuJob, u"");
  EXPECT_EQ(Lu.EnteteGauche, u"");
  EXPECT_EQ(Lu.NbRepetitionsPourMassicotage, 1);
  EXPECT_EQ(Lu.PoliceEntete.TailleSouhaitee, 8);

  // A tree holding only the orientation changes the orientation and nothing else.
  TProprietes Seul;
  Seul.Ajouter(u"Orientation", V::DepuisInteger(0));
  TOptionsRapport Partiel;
  // Filled before reading, to show that a missing key keeps the current value and does not empty
  // the list.
  Partiel.Pied = {u"gardé"};
  Partiel.LireProps(Seul);
  EXPECT_EQ(Partiel.Orientation, poPortrait);
  EXPECT_EQ(Partiel.Pied, std::vector<String>{u"gardé"});
  EXPECT_TRUE(Partiel.AvecDate && Partiel.AvecPage && Partiel.AvecPied);
  EXPECT_DOUBLE_EQ(Partiel.MargesPage.Haut(), 1);

  // A key holding another kind of value is refused.
  TProprietes Faux;
  Faux.Ajouter(u"Orientation", V::DepuisString(u"paysage"));
  // Refused rather than converted: a wrong kind of value raises an exception, unlike a missing
  // key, which is passed over.
  EXPECT_THROW(TOptionsRapport().LireProps(Faux), EExceptionProprieteTypeMismatch);
}

TEST_F(OptionsImpression, ImprimableAllerRetourDansLArbre) {
  TOptionsImprimable O;
  O.GestionRenvois = impRenvoisApresPage;
  O.EstRenvoisParBloc = true;
  // The arguments are the wanted size, the least size and the font name.
  O.Police = TPoliceImpression(9, 4, u"Verdana");
  O.RenduTitre.Police = TPoliceImpression(14, 6, u"Times");
  O.PoliceCommentaire = TPoliceImpression(7, 2, u"Courier");
  O.Titre = u"Élèves";
  O.MargesTexte = TMarges(1, 1, 1, 1);
  O.GouttieresBlocs = TGouttieres(2, 3);
  TProprietes Arbre;
  O.EcrireProps(Arbre);
  // The title font is written under its owner's name, so the three fonts of a printable do not
  // share keys.
  EXPECT_EQ(Arbre.Get(u"RenduTitre.Police.Nom", u""), u"Times");

  TOptionsImprimable Lu;
  Lu.LireProps(Arbre);
  EXPECT_EQ(Lu.GestionRenvois, impRenvoisApresPage);
  EXPECT_TRUE(Lu.EstRenvoisParBloc);
  EXPECT_EQ(Lu.Police.Nom, u"Verdana");
  EXPECT_EQ(Lu.Police.TailleSouhaitee, 9);
  EXPECT_EQ(Lu.RenduTitre.Police.Nom, u"Times");
  EXPECT_EQ(Lu.RenduTitre.Police.TailleMin, 6);
  EXPECT_EQ(Lu.PoliceCommentaire.Nom, u"Courier");
  EXPECT_EQ(Lu.PoliceCommentaire.TailleSouhaitee, 7);
  // Title, text margins and gutters are not stored.
  EXPECT_EQ(Lu.Titre, u"Titre non précisé");
  // The default text margins differ by axis: 0.04 cm at the left, 0.05 cm at the top.
  EXPECT_DOUBLE_EQ(Lu.MargesTexte.Gauche(), 0.04);
  EXPECT_DOUBLE_EQ(Lu.MargesTexte.Haut(), 0.05);
  EXPECT_DOUBLE_EQ(Lu.GouttieresBlocs.Horizontal(), 1);
}

TEST_F(OptionsImpression, OptionsDesCiblesDansLArbre) {
  TOptionsCiblePDF O;
  O.UnDocumentParRessource = true;
  O.RenduImage.FormatDocument = impA3;
  O.OuvertureDossier = true;
  O.PDFModifiable = true;
  O.PDFImprimable = false;
  O.Repertoire = u"/tmp/pdf";  // not stored
  TProprietes Arbre;
  O.EcrireProps(Arbre);
  TOptionsCiblePDF Lu;
  Lu.LireProps(Arbre);
  EXPECT_TRUE(Lu.UnDocumentParRessource && Lu.OuvertureDossier && Lu.PDFModifiable);
  EXPECT_FALSE(Lu.PDFImprimable);
  EXPECT_EQ(Lu.RenduImage.FormatDocument, impA3);
  EXPECT_EQ(Lu.Repertoire, u"");

  // Copying leaves the two permissions.
  TOptionsCiblePDF Copie;
  // Assign and the tree do not carry the same fields. Assign takes the directory, which the tree
  // leaves out, and skips PDFModifiable and PDFImprimable, which the tree stores; the copy keeps
  // its own defaults for those two.
  Copie.Assign(O);
  EXPECT_EQ(Copie.Repertoire, u"/tmp/pdf");
  EXPECT_TRUE(Copie.OuvertureDossier && Copie.UnDocumentParRessource);
  EXPECT_FALSE(Copie.PDFModifiable);
  EXPECT_TRUE(Copie.PDFImprimable);

  // An image tree whose page format is in "ImageHTML" is read from there, the sizes bounded.
  TProprietes Html;
  // A competing format at the root: the one under ImageHTML must win, so A5 must not come out.
  Html.Ajouter(u"FormatDocument", V::DepuisInteger(impA5));
  Html.Ajouter(u"ImageHTML.FormatDocument", V::DepuisInteger(impPersonnalise));
  // Sizes from a tree meet the same bounds as those set in code: 4000 comes down to 3000 and 200
  // goes up to 300. The numbers are bounded as they stand, even with the unit in millimetres.
  Html.Ajouter(u"ImageHTML.TailleDocumentPersonnaliseX", V::DepuisInteger(4000));
  Html.Ajouter(u"ImageHTML.TailleDocumentPersonnaliseY", V::DepuisInteger(200));
  Html.Ajouter(u"ImageHTML.UniteDocumentPersonnalise", V::DepuisInteger(imgMillimetre));
  TOptionsCibleImage Image;
  Image.LireProps(Html);
  EXPECT_EQ(Image.RenduImage.FormatDocument, impPersonnalise);
  EXPECT_EQ(Image.RenduImage.TailleDocumentPersonnaliseX(), 3000);
  EXPECT_EQ(Image.RenduImage.TailleDocumentPersonnaliseY(), 300);
  EXPECT_EQ(Image.RenduImage.UniteDocumentPersonnalise, imgMillimetre);

  TOptionsCibleImprimante P;
  P.CopiesTriees = true;
  P.FormatPapier = 9;
  P.NoirEtBlanc = true;
  P.NbCopies = 4;  // not stored
  TProprietes ArbreP;
  P.EcrireProps(ArbreP);
  TOptionsCibleImprimante LuP;
  LuP.LireProps(ArbreP);
  EXPECT_TRUE(LuP.CopiesTriees && LuP.NoirEtBlanc);
  EXPECT_EQ(LuP.FormatPapier, 9);
  EXPECT_EQ(LuP.NbCopies, 1);

  TOptionsImpressionCommun C;
  C.RepertoirePDF = u"/srv/pdf";
  C.NumeroEnteteRemplace = 12;
  C.ObjetMailPublipostage = u"Bulletin";
  C.PublipostageAvecEtiquettes = true;
  TProprietes ArbreC;
  C.EcrireOptions(ArbreC);
  TOptionsImpressionCommun LuC;
  LuC.LireOptions(ArbreC);
  EXPECT_EQ(LuC.RepertoirePDF, u"/srv/pdf");
  // This directory was not set, so its default must come through the round trip unchanged.
  EXPECT_EQ(LuC.RepertoireICAL, C.RepertoireICAL);
  EXPECT_EQ(LuC.NumeroEnteteRemplace, 12u);
  EXPECT_EQ(LuC.ObjetMailPublipostage, u"Bulletin");
  EXPECT_TRUE(LuC.PublipostageAvecEtiquettes);
}

TEST_F(OptionsImpression, ValeursHorsBornesDUnArbre) {
  // A stored tree is outside input: values no driver takes are brought back, unknown kinds left.
  TProprietes Arbre;
  // 7 is not a known orientation, so the report keeps landscape, its default, instead of taking
  // the number.
  Arbre.Ajouter(u"Orientation", V::DepuisInteger(7));
  Arbre.Ajouter(u"Page.Marges.Gauche", V::DepuisExtended(1e300L));
  // The largest 32-bit integer is brought down to 1638, so the conversion to pixels checked below
  // stays positive; the negative least size is brought up to 1.
  Arbre.Ajouter(u"PolicePied.TailleSouhaitee", V::DepuisInteger(2147483647));
  Arbre.Ajouter(u"PolicePied.TailleMin", V::DepuisInteger(-4));
  String Pied;
  // 1500 lines go in and the footer keeps 1000.
  for (Integer I = 0; I < 1500; ++I) Pied += u"ligne\r\n";
  Arbre.Ajouter(u"Page.Pied", V::DepuisString(Pied));
  TOptionsRapport O;
  O.LireProps(Arbre);
  EXPECT_EQ(O.Orientation, poLandscape);
  EXPECT_DOUBLE_EQ(O.MargesPage.Gauche(), 1000);
  EXPECT_EQ(O.PolicePied.TailleSouhaitee, 1638);
  EXPECT_EQ(O.PolicePied.TailleMin, 1);
  EXPECT_GT(O.PolicePied.TailleSouhaiteeEnPixels(), 0);
  EXPECT_EQ(O.Pied.size(), 1000u);
}

TEST(OptionsApplicationImpression, CheminsDescriptionsEtFichierRelu) {
  DossierTemporaire Dossier;
  // Set before the first initialisation, so that the options file is looked for in the empty
  // temporary folder and written there later.
  setenv("QV_DOSSIER_OPTIONS", Dossier.Chemin().c_str(), 1);
  InitialiserOptionsApplicationImpression();  // no file: the defaults, all false
  // A reference to the global options and not a copy, so the checks see what the initialisation
  // has just put there.
  const TypeOptionsApplicationImpression& O = OptionsApplicationImpression;
  EXPECT_FALSE(O.TraceCadre || O.ExportICal || O.AvecLoginMDP || O.Parametres.InfosLecture ||
               O.Parametres.Reinitialisation);
  {
    TOptionsWrapperImpressionVELTRAC W;
    EXPECT_EQ(W.NomOptions(), u"Options VELTRAC Impression");
    // Stops the test if the count is wrong, because the next lines index the fourth option. Nested
    // fields are named with a dotted path.
    ASSERT_EQ(W.Options().size(), 5u);
    EXPECT_EQ(W.Options()[3].Name, u"Parametres.InfosLecture");
    EXPECT_EQ(W.Options()[3].Descr, u"Informations de lecture des parametres d'impression utilisateurs");
    OptionsApplicationImpression.Parametres.Reinitialisation = true;
    W.Initialiser();
    W.ToFile();
  }
  // Puts the global back to its defaults, so that the true found after the second initialisation
  // can only come from the file.
  OptionsApplicationImpression = OptionsApplicationImpressionParDefaut;
  InitialiserOptionsApplicationImpression();
  EXPECT_TRUE(OptionsApplicationImpression.Parametres.Reinitialisation);
  EXPECT_FALSE(OptionsApplicationImpression.TraceCadre);
  // The options and the environment variable belong to the whole process; both are reset so that
  // this test's values do not reach the next ones.
  OptionsApplicationImpression = OptionsApplicationImpressionParDefaut;
  unsetenv("QV_DOSSIER_OPTIONS");
}

}  // namespace
}  // namespace qv
