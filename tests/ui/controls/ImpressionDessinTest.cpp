// The printed pages' unit converter, text fitting, word wrap and drawing primitives, over a
// canvas whose glyphs are all half as wide as the font's height, and the print exceptions'
// handler.
#include <gtest/gtest.h>

#include "ui/controls/ImpressionDessin.h"
#include "ui/controls/ImpressionUtil.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace {

// Every character is |height| / 2 wide and the line |height| high; drawings are written down.
class TCanevasTest : public ICanevasImpression {
 public:
  // A height of -20 makes each letter 10 pixels wide; the measure below takes the absolute value,
  // so the sign does not matter to it.
  TCanevasTest() { FPolice.Hauteur = -20; }
  TPoliceImp& Police() override { return FPolice; }
  TTailleImp TailleTexte(const String& ATexte) override {
    // The halving is an integer division, done before the multiplication: at a height of 15 a
    // letter is 7 wide and three letters are 21.
    return {Integer(ATexte.size()) * (std::abs(FPolice.Hauteur) / 2), std::abs(FPolice.Hauteur)};
  }
  TPinceauImp& Pinceau() override { return FPinceau; }
  TBrosseImp& Brosse() override { return FBrosse; }
  TTailleImp Resolution() override { return {600, 600}; }
  void Polyligne(const std::vector<TPointImp>& APoints) override { Traits.push_back(APoints); }
  // Polygons and polylines land in the same list, so a test sees the points but not which call
  // drew them.
  void Polygone(const std::vector<TPointImp>& APoints) override { Traits.push_back(APoints); }
  void Ellipse(const TRectImp&) override {}
  void RemplirRect(const TRectImp& ARect) override { Remplis.push_back(ARect); }
  void SortieTexte(Integer X, Integer Y, const String& ATexte) override { Textes.push_back({X, Y, ATexte}); }
  // The clipping rectangle is not kept: a text recorded here may have been partly hidden on a real
  // canvas.
  void SortieTexteDecoupee(const TRectImp&, Integer X, Integer Y, const String& ATexte) override {
    Textes.push_back({X, Y, ATexte});
  }
  void EtirerImage(const TRectImp&, const TBitmap32& AImage) override { Images.push_back(AImage); }

  struct TTexte {
    Integer X, Y;
    String Texte;
  };
  std::vector<std::vector<TPointImp>> Traits;
  std::vector<TRectImp> Remplis;
  std::vector<TTexte> Textes;
  std::vector<TBitmap32> Images;

 private:
  TPoliceImp FPolice;
  TPinceauImp FPinceau;
  TBrosseImp FBrosse;
};

TEST(ConvertisseurUnitesImp, ConversionsA600PointsParPouce) {
  const TTailleImp Resolution{600, 600};
  const TConvertisseurUnitesImp C(&Resolution);
  EXPECT_DOUBLE_EQ(C.PixelsEnMillimetresX(600), 254);  // tenths of a millimetre
  // 600 / 2.54 = 236.2, brought to 236.
  EXPECT_EQ(C.CentimetresEnPixelsX(1), 236);
  // 12 units make 100 pixels, a sixth of an inch at 600 per inch, so the method counts 72 of them
  // to the inch.
  EXPECT_EQ(C.PicasEnPixelsY(12), 100);
  EXPECT_EQ(C.InchesEnPixelsY(0.5), 300);
  // Without a device: the screen's resolution.
  TConvertisseurUnitesImp::DefinirResolutionEcran({96, 96});
  // Built without a resolution, the converter takes the one set just above through the class,
  // which is shared by all converters.
  const TConvertisseurUnitesImp Ecran;
  EXPECT_EQ(Ecran.PixelsPerInchPrinter(), (TTailleImp{96, 96}));
  EXPECT_EQ(C.PixelsEnPixelsEcranX(600), 96);
  EXPECT_EQ(C.PixelsEcranEnPixelsX(1), 6);  // 6.25 floored
}

TEST(DessinImp, CouleursDePaletteEtDeTexte) {
  // The palette has a period of 12, but a negative index does not wrap: it gives white, as the -1
  // below shows.
  EXPECT_EQ(TDessinImp::GetCouleurPalette(12), TDessinImp::GetCouleurPalette(0));
  EXPECT_EQ(TDessinImp::GetCouleurPalette(0), TUtilitairesCouleur::SetRGB(166, 202, 240));
  EXPECT_EQ(TDessinImp::GetCouleurPalette(-1), clBlanc);
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(clBlanc), clNoir);
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(TUtilitairesCouleur::SetRGB(0, 0, 128)), clBlanc);
}

TEST(DessinImp, CoupureAvecTexteDeFin) {
  TCanevasTest C;  // 10 pixels a character
  // Four letters measure exactly 40, and a text as wide as the limit is kept whole.
  EXPECT_EQ(TDessinImp::CouperTexte(C, u"abcd", 40, u"..."), u"abcd");
  EXPECT_EQ(TDessinImp::CouperTexte(C, u"abcdef", 50, u"..."), u"ab...");
  // The end text is returned even when it does not fit: its three dots take 30 pixels in 20.
  EXPECT_EQ(TDessinImp::CouperTexte(C, u"abcdef", 20, u"..."), u"...");
}

TEST(DessinImp, TaillePoliceAjusteeAuRectangle) {
  TCanevasTest C;
  // A rectangle without width gives 0 rather than a size.
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(C, {0, 0, 0, 10}, u"abc"), 0);
  // At 20 the text takes 30 by 20 pixels, well inside the rectangle; the size is not raised to
  // fill the room left.
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(C, {0, 0, 100, 30}, u"abc"), 20);  // fits as it is
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(C, {0, 0, 100, 12}, u"abc"), 12);  // the height limits
  // 10 letters of 10 pixels in 50: the height halves to 10, and then fits.
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(C, {0, 0, 50, 40}, u"abcdefghij"), 10);
  // Turned a quarter, the width limits the height and the height the length.
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(C, {0, 0, 15, 200}, u"abc", true), 15);
  EXPECT_EQ(C.Police().Hauteur, -20);  // put back
}

TEST(DessinImp, DecompositionDUnMotTropLong) {
  TCanevasTest C;
  C.Police().Hauteur = -20;  // four letters in 40 pixels
  std::vector<String> Lignes;
  // False says that a word had to be broken: "abcdefgh" needs 80 pixels and is cut every four
  // letters. The lines are filled all the same.
  EXPECT_FALSE(TDessinImp::DecomposerTexte(C, u"ab abcdefgh", 40, u" ", &Lignes));
  EXPECT_EQ(Lignes, (std::vector<String>{u"ab", u"abcd", u"efgh"}));
  Lignes.clear();
  // "ab cd" takes exactly 50 pixels, separator included, and stays on one line; "efgh ij" would
  // take 70 and is split at the space, so no word is broken and the result is true.
  EXPECT_TRUE(TDessinImp::DecomposerTexte(C, u"ab cd efgh ij", 50, u" ", &Lignes));
  EXPECT_EQ(Lignes, (std::vector<String>{u"ab cd", u"efgh", u"ij"}));
  // Without a list the result is false, even though "ab" would fit.
  EXPECT_FALSE(TDessinImp::DecomposerTexte(C, u"ab", 40, u" ", nullptr));
  // Paragraphs at CR LF, appended to what the list holds.
  Lignes = {u"avant"};
  // "ab" ends at the line break; "cd ef" needs 50 pixels and wraps at its space.
  EXPECT_TRUE(TDessinImp::DecomposerTexteAvecRetourChariot(C, u"ab\r\ncd ef", 40, u" ", Lignes));
  EXPECT_EQ(Lignes, (std::vector<String>{u"avant", u"ab", u"cd", u"ef"}));
}

TEST(DessinImp, TexteMultiligne) {
  TCanevasTest C;
  C.Police().Hauteur = -10;  // 5 pixels a letter, lines of 10
  // Lower than one line: nothing.
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(C, {0, 0, 100, 9}, u"abc", 0, 0, 0, u" ", u"."));
  EXPECT_TRUE(C.Textes.empty());
  // Three lines of 20 pixels, room for two: the second shows the second and third joined, cut.
  EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(C, {0, 0, 20, 25}, u"aaaa bbbb cccc", 0, 0, 0, u"/", u"."));
  ASSERT_EQ(C.Textes.size(), 2u);
  EXPECT_EQ(C.Textes[0].Texte, u"aaaa");
  EXPECT_EQ(C.Textes[0].Y, 0);
  // Three letters and the end text make 20 pixels, exactly the width.
  EXPECT_EQ(C.Textes[1].Texte, u"bbb.");
  EXPECT_EQ(C.Textes[1].Y, 10);
}

TEST(DessinImp, CadreEtTraits) {
  TCanevasTest C;
  const TRectImp R{1, 2, 11, 22};
  // The frame already covers the top side, so asking for both gives one closed line of five points
  // and no separate top line.
  TDessinImp::EncadrerRect(C, R, TraitCellule(impTraitCadre) | TraitCellule(impTraitHaut));
  ASSERT_EQ(C.Traits.size(), 1u);
  EXPECT_EQ(C.Traits[0], (std::vector<TPointImp>{{1, 2}, {11, 2}, {11, 22}, {1, 22}, {1, 2}}));
  C.Traits.clear();
  TDessinImp::EncadrerRect(C, R, TraitCellule(impTraitGauche) | TraitCellule(impTraitHaut));
  // The top comes first and runs left to right, then the left side runs from bottom to top; the
  // comparison depends on that order and direction.
  EXPECT_EQ(C.Traits, (std::vector<std::vector<TPointImp>>{{{1, 2}, {11, 2}}, {{1, 22}, {1, 2}}}));
  C.Brosse().Couleur = clBlanc;
  TDessinImp::PeindreRect(C, R, clNoir, 2);
  // The last argument, 2, pushes the right and bottom edges out from 11 and 22 to 13 and 24; the
  // left and top edges do not move.
  EXPECT_EQ(C.Remplis.back(), (TRectImp{1, 2, 13, 24}));
  EXPECT_EQ(C.Brosse().Couleur, clBlanc);  // the brush put back
}

TEST(DessinImp, RectanglesReduitsEtImage) {
  // The short side, 50, gives the square's size, and the 50 pixels left over are shared equally:
  // 25 on each side.
  EXPECT_EQ(TDessinImp::ReductionCarre({0, 0, 100, 50}, 1), (TRectImp{25, 0, 75, 50}));
  // Halved to 50 by 20 around the same centre, hence 25 at the left and 10 at the top.
  EXPECT_EQ(TDessinImp::ReduireRect({0, 0, 100, 40}, 0.5), (TRectImp{25, 10, 75, 30}));
  const TBitmap32 Image(20, 10);
  // An image twice as wide as it is high is enlarged to the full width, 100 by 50, and centred in
  // the height: 25 above and below.
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, &Image), (TRectImp{0, 25, 100, 75}));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, nullptr), (TRectImp{0, 0, 100, 100}));
  // Grey: 0.3 R + 0.59 G + 0.11 B.
  TCanevasTest C;
  TBitmap32 Rouge(1, 1, 0x00FF0000);
  TDessinImp::DessinerImageSurCanvas(C, {0, 0, 10, 10}, &Rouge, true, clBlanc);
  ASSERT_EQ(C.Images.size(), 1u);
  EXPECT_EQ(C.Images[0].Pixels[0], 0x004C4C4Cu);  // 0.3 × 255 = 76.5, to even: 76
}

TEST(ExceptionImpression, CeQuiEstMontreSelonLaClasse) {
  struct TMontre {
    String Message, Titre;
  };
  std::vector<TMontre> Montres;
  TAfficheurMessage Avant = AfficheurMessage();
  // The lambda writes into Montres, a local, so the former displayer is put back at the end of the
  // test.
  AfficheurMessage() = [&](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*, bool,
                           bool) {
    Montres.push_back({AMessage, ATitre});
    return mrOk;
  };
  struct TCas {
    std::function<bool()> Traiter;
    bool Resultat;
    const char16_t* Message;  // nullptr: nothing shown
    const char16_t* Titre;
  };
  // Each exception is copied with its own class: passed through a base type it would lose the
  // class that decides what is shown.
  auto T = [](auto E) { return [E] { return TExceptionImpression::Traiter(E); }; };
  // True means that the exception was dealt with, not that something was shown: an interruption
  // and an error already announced are both swallowed silently. False leaves the exception to the
  // caller, even for the plain print exception. The lack of space adds its detail on a new line,
  // and no line break when the detail is empty.
  const TCas Cas[] = {
      {T(EExceptionImpressionInterruption(u"x")), true, nullptr, nullptr},
      {T(EExceptionImpressionAucuneDonnee()), true, u"Aucune donnée à imprimer !", u""},
      {T(EExceptionImpressionImpossibleEspace(u"Colonnes trop larges")), true,
       u"Espace trop restreint sur la page.\r\nColonnes trop larges", u"Impression impossible !"},
      {T(EExceptionImpressionImpossibleEspace(u"")), true, u"Espace trop restreint sur la page.",
       u"Impression impossible !"},
      {T(EExceptionImpressionErreur(u"déjà dit")), true, nullptr, nullptr},
      {T(EExceptionImpressionAnnoncee(u"Pas de page")), true, u"Pas de page", u""},
      {T(ERangeError(u"autre")), false, nullptr, nullptr},
      {T(EExceptionImpression(u"autre")), false, nullptr, nullptr},
  };
  for (const TCas& C : Cas) {
    // The list serves every case, so it is emptied before each one; otherwise the counts below
    // would add up.
    Montres.clear();
    EXPECT_EQ(C.Traiter(), C.Resultat);
    if (!C.Message) {
      EXPECT_TRUE(Montres.empty());
    } else {
      ASSERT_EQ(Montres.size(), 1u);
      EXPECT_EQ(Montres[0].Message, C.Message);
      EXPECT_EQ(Montres[0].Titre, C.Titre);
    }
  }
  AfficheurMessage() = std::move(Avant);
}

}  // namespace
}  // namespace qv
