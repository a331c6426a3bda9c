/*
 * Converts between printer pixels, screen pixels and physical units, and draws shapes, fitted text
 * and pictures on an abstract printing canvas. A converter copies its resolutions when built, and
 * one process-wide converter can be installed, which FixerPolice uses to size fonts. Text drawing
 * follows one path: a CalculerTaillePolice method chooses a pixel height, CouperTexte shortens
 * what is still too wide, and EcrireTexte or a rotated variant places the result. Multi-line text
 * is first broken by DecomposerTexte, paragraph by paragraph. Font heights are set negative, and
 * the measuring methods change the canvas font temporarily.
 */
#include "ui/controls/ImpressionDessin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/base/Chaines.h"

namespace qv {

namespace {

constexpr double PouceParCm = 0.39370078740157480316;

// Ties to even (the default rounding mode).
Integer Arrondir(double AValeur) { return Integer(std::nearbyint(AValeur)); }

// The platform's MulDiv: A × B / C rounded half away from zero.
Integer MulDiv(Integer A, Integer B, Integer C) {
  // Returns -1 instead of dividing by zero, so a font whose PixelsParPouce is 0 does not stop the
  // program.
  if (C == 0) return -1;
  const Int64 P = Int64(A) * Int64(B);
  // Adding half the divisor before the integer division rounds the absolute value, and the sign is
  // put back afterwards. For 10 × 96 / 72: (1920 + 72) / 144 gives 13.
  const Int64 Q = (std::llabs(P) * 2 + std::llabs(Int64(C))) / (2 * std::llabs(Int64(C)));
  return Integer((P < 0) != (C < 0) ? -Q : Q);
}

TTailleImp& ResolutionEcran() {
  // Starts at 96 by 96 and is returned by reference, so DefinirResolutionEcran writes into this
  // same object.
  static TTailleImp R{96, 96};
  return R;
}

std::unique_ptr<TConvertisseurUnitesImp>& Courant() {
  static std::unique_ptr<TConvertisseurUnitesImp> C;
  return C;
}

// The default resolver keeps only the low three bytes, so 0x8000000F becomes 0x0F until a real
// system colour resolver is installed.
TColor TroisOctetsBas(TColor ACouleur) { return ACouleur & 0xFFFFFF; }
TResolveurCouleur GResolveur = &TroisOctetsBas;

bool EstSeparateur(WideChar C, const String& ASeparateur) { return ASeparateur.find(C) != String::npos; }

String Rogner(StringView ATexte) { return String(Trim(ATexte)); }

}  // namespace

// The stored height is negative, hence the sign change. At 96 pixels per inch a height of -13
// gives 10 points, and SetTaille(10) gives -13 back.
Integer TPoliceImp::Taille() const { return -MulDiv(Hauteur, 72, PixelsParPouce); }
void TPoliceImp::SetTaille(Integer APoints) { Hauteur = -MulDiv(APoints, PixelsParPouce, 72); }

// ---- converter ----

TConvertisseurUnitesImp::TConvertisseurUnitesImp(const TTailleImp* AResolutionSortie) {
  // Simulation takes precedence over a resolution passed by the caller. Without either, output
  // pixels equal screen pixels.
  if (ImpressionSimulee)
    FPixelsPerInchPrinter = {PixelsPerInchSimule(), PixelsPerInchSimule()};
  else
    FPixelsPerInchPrinter = AResolutionSortie ? *AResolutionSortie : PixelsPerInchScreen();
  // This is a copy: a later DefinirResolutionEcran changes new converters only, not this one.
  FPixelsPerInchScreen = PixelsPerInchScreen();
}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp() {
  FPixelsPerInchPrinter = {};
  FPixelsPerInchScreen = {};
}

TTailleImp TConvertisseurUnitesImp::PixelsPerInchScreen() { return ResolutionEcran(); }
void TConvertisseurUnitesImp::DefinirResolutionEcran(TTailleImp AResolution) { ResolutionEcran() = AResolution; }

Integer TConvertisseurUnitesImp::InchesEnPixelsX(double AInches) const { return Arrondir(AInches * FPixelsPerInchPrinter.cx); }
Integer TConvertisseurUnitesImp::InchesEnPixelsY(double AInches) const { return Arrondir(AInches * FPixelsPerInchPrinter.cy); }
Integer TConvertisseurUnitesImp::CentimetresEnPixelsX(double ACms) const {
  // At 600 pixels per inch, 21 cm is 21 × 600 × 0.3937 = 4960.6, rounded to 4961.
  return Arrondir(ACms * FPixelsPerInchPrinter.cx * PouceParCm);
}
Integer TConvertisseurUnitesImp::CentimetresEnPixelsY(double ACms) const {
  return Arrondir(ACms * FPixelsPerInchPrinter.cy * PouceParCm);
}
Integer TConvertisseurUnitesImp::PicasEnPixelsY(double APicas) const {
  // One unit here is 1/72 inch, so 12 units at 600 pixels per inch give 100 pixels.
  return Arrondir(APicas * (1.0 / 72.0) * FPixelsPerInchPrinter.cy);
}
double TConvertisseurUnitesImp::PixelsYEnPicas(double APix) const { return APix / (FPixelsPerInchPrinter.cy / 72.0); }
double TConvertisseurUnitesImp::PixelsEnMillimetresX(double APix) const {
  return APix * 2.54 * 100 / FPixelsPerInchPrinter.cx;
}
double TConvertisseurUnitesImp::PixelsEnMillimetresY(double APix) const {
  return APix * 2.54 * 100 / FPixelsPerInchPrinter.cy;
}
Integer TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(double AMms) const {
  // The factor 0.1 turns millimetres into centimetres: 25.4 mm at 96 pixels per inch gives 96
  // pixels.
  return Arrondir(AMms * 0.1 * FPixelsPerInchScreen.cx * PouceParCm);
}
Integer TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(double AMms) const {
  return Arrondir(AMms * 0.1 * FPixelsPerInchScreen.cy * PouceParCm);
}
double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(double APix) const {
  return APix * 10 / PouceParCm / FPixelsPerInchScreen.cx;
}
double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(double APix) const {
  return APix * 10 / PouceParCm / FPixelsPerInchScreen.cy;
}
Integer TConvertisseurUnitesImp::PixelsEnPixelsEcranX(double APix) const {
  // Rounds to the nearest pixel, whereas the opposite conversion, PixelsEcranEnPixelsX, rounds
  // down. With 96 and 600 pixels per inch, 10 screen pixels give 62 (from 62.5), and 62 printer
  // pixels give 10 (from 9.92).
  return Arrondir(APix * FPixelsPerInchScreen.cx / FPixelsPerInchPrinter.cx);
}
Integer TConvertisseurUnitesImp::PixelsEnPixelsEcranY(double APix) const {
  return Arrondir(APix * FPixelsPerInchScreen.cy / FPixelsPerInchPrinter.cy);
}
Integer TConvertisseurUnitesImp::PixelsEcranEnPixelsX(double APix) const {
  return Integer(std::floor(APix * FPixelsPerInchPrinter.cx / FPixelsPerInchScreen.cx));
}
Integer TConvertisseurUnitesImp::PixelsEcranEnPixelsY(double APix) const {
  return Integer(std::floor(APix * FPixelsPerInchPrinter.cy / FPixelsPerInchScreen.cy));
}

TConvertisseurUnitesImp* ConvertisseurUnitesCourant() { return Courant().get(); }
void DefinirConvertisseurUnitesCourant(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur) {
  // The former converter is destroyed here, so a pointer kept from ConvertisseurUnitesCourant
  // becomes invalid. Passing null leaves no current converter.
  Courant() = std::move(AConvertisseur);
}

// A null resolver restores the default one, so CouleurRGB can call GResolveur without a test.
void DefinirResolveurCouleursSysteme(TResolveurCouleur AResolveur) { GResolveur = AResolveur ? AResolveur : &TroisOctetsBas; }
// A non-zero high byte marks a colour that needs resolving; plain colours pass through unchanged.
TColor CouleurRGB(TColor ACouleur) { return (ACouleur >> 24) != 0 ? GResolveur(ACouleur) : ACouleur; }

// ---- drawing ----

namespace {

// Pen, brush and font put back at the end of a primitive.
struct TEtatCanevas {
  ICanevasImpression& C;
  TPinceauImp Pinceau;
  TBrosseImp Brosse;
  // The pen and brush are copied, while the canvas is held by reference and must outlive this
  // object.
  explicit TEtatCanevas(ICanevasImpression& A) : C(A), Pinceau(A.Pinceau()), Brosse(A.Brosse()) {}
  ~TEtatCanevas() {
    C.Pinceau() = Pinceau;
    C.Brosse() = Brosse;
  }
};

}  // namespace

bool TDessinImp::AdapterResolutionFont(Integer APixelsPerInch, TPoliceImp& AFont) {
  if (AFont.PixelsParPouce == APixelsPerInch) return false;
  // The point size must be read before PixelsParPouce changes, because Taille depends on it. A
  // height of -13 at 96 is 10 points, which becomes -83 at 600.
  const Integer Taille = AFont.Taille();
  AFont.PixelsParPouce = APixelsPerInch;
  AFont.SetTaille(Taille);
  return true;
}

void TDessinImp::EncadrerRect(ICanevasImpression& ACanvas, const TRectImp& R, TypeTraitsCellule ATraits) {
  // The full frame wins over the single sides. It is one closed line of five points, the last
  // repeating the first.
  if (ATraits & TraitCellule(impTraitCadre)) {
    ACanvas.Polyligne({{R.Left, R.Top}, {R.Right, R.Top}, {R.Right, R.Bottom}, {R.Left, R.Bottom}, {R.Left, R.Top}});
    return;
  }
  if (ATraits & TraitCellule(impTraitHaut)) ACanvas.Polyligne({{R.Left, R.Top}, {R.Right, R.Top}});
  if (ATraits & TraitCellule(impTraitDroite)) ACanvas.Polyligne({{R.Right, R.Top}, {R.Right, R.Bottom}});
  if (ATraits & TraitCellule(impTraitBas)) ACanvas.Polyligne({{R.Right, R.Bottom}, {R.Left, R.Bottom}});
  if (ATraits & TraitCellule(impTraitGauche)) ACanvas.Polyligne({{R.Left, R.Bottom}, {R.Left, R.Top}});
}

void TDessinImp::PeindreRect(ICanevasImpression& ACanvas, const TRectImp& ARect, TColor AColor) {
  TEtatCanevas Etat(ACanvas);
  ACanvas.Brosse() = {AColor, bsSolid};
  ACanvas.RemplirRect(ARect);
}

void TDessinImp::PeindreRect(ICanevasImpression& ACanvas, const TRectImp& ARect, TColor AColor, Integer AEpaisseurBord) {
  // Only the right and bottom edges move outwards; the left and top stay where they are.
  PeindreRect(ACanvas, {ARect.Left, ARect.Top, ARect.Right + AEpaisseurBord, ARect.Bottom + AEpaisseurBord}, AColor);
}

void TDessinImp::TracerTrait(ICanevasImpression& ACanvas, Integer X1, Integer Y1, Integer X2, Integer Y2) {
  ACanvas.Polyligne({{X1, Y1}, {X2, Y2}});
}

void TDessinImp::TracerTraitDeCouleur(ICanevasImpression& ACanvas, Integer X1, Integer Y1, Integer X2, Integer Y2,
                                      TColor ACouleurTrait, TStylePinceau AStyleTrait) {
  TEtatCanevas Etat(ACanvas);
  ACanvas.Pinceau().Couleur = ACouleurTrait;
  ACanvas.Pinceau().Style = AStyleTrait;
  TracerTrait(ACanvas, X1, Y1, X2, Y2);
}

void TDessinImp::DessinerEllipseSurCanvas(ICanevasImpression& ACanvas, Integer Xc, Integer Yc, Integer a, Integer b,
                                          TStylePinceau AStylePen, TColor AColorPen, TColor AColorBrush) {
  TEtatCanevas Etat(ACanvas);
  ACanvas.Pinceau().Style = AStylePen;
  ACanvas.Pinceau().Couleur = AColorPen;
  // With clNone the brush is cleared and only the outline is drawn.
  if (AColorBrush == clNone)
    ACanvas.Brosse().Style = bsClear;
  else
    ACanvas.Brosse() = {AColorBrush, bsSolid};
  // The two radii extend both ways from the centre: centre (50, 40) with radii 20 and 10 gives the
  // box (30, 30, 70, 50).
  ACanvas.Ellipse({Xc - a, Yc - b, Xc + a, Yc + b});
}

void TDessinImp::DessinerCercleSurCanvas(ICanevasImpression& ACanvas, Integer Xc, Integer Yc, Integer r,
                                         TStylePinceau AStylePen, TColor AColorPen, TColor AColorBrush) {
  DessinerEllipseSurCanvas(ACanvas, Xc, Yc, r, r, AStylePen, AColorPen, AColorBrush);
}

void TDessinImp::TracerHachureRect(ICanevasImpression& ACanvas, const TRectImp& R, Integer AEspacement, TColor ACouleur,
                                   Integer AEpaisseurPen, Integer APosXDepart) {
  TEtatCanevas Etat(ACanvas);
  ACanvas.Pinceau().Couleur = ACouleur;
  Integer X, Reste;
  // A hatch that crosses the end of the spacing period also appears at the left edge, where its
  // remainder is drawn first. With a start of 8, a thickness of 3 and a spacing of 10, one line is
  // drawn at the left edge and the next hatch begins at offset 8.
  if (APosXDepart + AEpaisseurPen > AEspacement) {
    X = R.Left;
    Reste = APosXDepart + AEpaisseurPen - AEspacement;
  } else {
    X = R.Left + APosXDepart;
    Reste = AEpaisseurPen;
  }
  // A spacing that would not move the position (below 1 with a pen of 1) still ends the loop.
  const Integer Pas = std::max(AEspacement - AEpaisseurPen + 1, 1);
  // X runs along the top edge and then, past R.Right, down the right edge. This is why the loop
  // extends by the rectangle's height: the diagonals must also fill the bottom right corner.
  while (X < R.Right + R.Hauteur()) {
    // Each line goes down to the left at 45 degrees. Its start moves from the top edge to the
    // right edge and its end from the left edge to the bottom edge, so both points stay on the
    // rectangle's border.
    const TPointImp Debut = X > R.Right ? TPointImp{R.Right, R.Top + X - R.Right} : TPointImp{X, R.Top};
    const TPointImp Fin =
        X > R.Left + R.Hauteur() ? TPointImp{X + R.Top - R.Bottom, R.Bottom} : TPointImp{R.Left, R.Top + X - R.Left};
    ACanvas.Polyligne({Debut, Fin});
    // A thick hatch is made of adjacent lines one pixel apart. With a thickness of 3 and a spacing
    // of 10, lines fall at 0, 1 and 2, then a step of 8 leads to 10.
    if (Reste > 1) {
      ++X;
      --Reste;
    } else {
      X += Pas;
      Reste = AEpaisseurPen;
    }
  }
}

TColor TDessinImp::CouleurTexteSurFond(TColor ACouleurFond) {
  const TColor C = CouleurRGB(ACouleurFond);
  // Weighted brightness with red in the low byte. Pure red gives about 76 and takes white text;
  // pure green gives about 150 and takes black text.
  const double L = 0.299 * (C & 0xFF) + 0.587 * ((C >> 8) & 0xFF) + 0.114 * ((C >> 16) & 0xFF);
  return L > 100 ? clNoir : clBlanc;
}

TPoliceImp TDessinImp::CreerPoliceInclinee(const TPoliceImp& AModele, Integer AAngle) {
  // Works on a copy, so the model font is unchanged. The angle is stored as received, and
  // EcrireTexteIncline passes it in tenths of a degree.
  TPoliceImp Police = AModele;
  AdapterResolutionFont(AModele.PixelsParPouce, Police);
  Police.Orientation = AAngle;
  return Police;
}

String TDessinImp::CouperTexte(IMesureImpression& ACanvas, const String& ATexte, Integer ALargeur,
                               const String& ATexteCoupure) {
  if (ACanvas.LargeurTexte(ATexte) <= ALargeur) return ATexte;
  String S = ATexte;
  while (!S.empty()) {
    S.pop_back();
    // The suffix is measured together with the shortened text, so the whole result fits. If even
    // the suffix alone is too wide, it is returned anyway and may exceed the width.
    if (ACanvas.LargeurTexte(S + ATexteCoupure) <= ALargeur) break;
  }
  return S + ATexteCoupure;
}

void TDessinImp::EcrireTexte(ICanevasImpression& ACanvas, const TRectImp& R, const String& ATexte, Integer AAlignHoriz,
                             Integer AAlignVert, bool ACouperSiDepasse, const String& ATexteCoupure) {
  // Alignment codes are 1 for right or bottom, 2 for centred and any other value for left or top.
  const String Texte = ACouperSiDepasse ? CouperTexte(ACanvas, ATexte, R.Largeur(), ATexteCoupure) : ATexte;
  const TTailleImp T = ACanvas.TailleTexte(Texte);
  // Orientation is in tenths of a degree, so 900 is a quarter turn. The text then runs upwards
  // from Y, and centring adds half its length: in a rectangle from 0 to 100, a length of 40 starts
  // at 70 and ends at 30.
  const bool Tourne = ACanvas.Police().Orientation == 900;
  Integer Y = R.Top;
  if (AAlignVert == 1)
    Y = R.Bottom - T.cy;
  else if (AAlignVert == 2)
    Y = Tourne ? (R.Top + R.Bottom + T.cx) / 2 : (R.Top + R.Bottom - T.cy) / 2;
  Integer X = R.Left;
  if (AAlignHoriz == 1)
    X = R.Right - T.cx;
  else if (AAlignHoriz == 2)
    // A font turned a quarter is as wide as its height.
    X = Tourne ? (R.Left + R.Right - T.cy) / 2 : (R.Left + R.Right - T.cx) / 2;
  const TStyleBrosse Style = ACanvas.Brosse().Style;
  // A clear brush keeps the text from painting a background; the former style is put back after
  // the output.
  ACanvas.Brosse().Style = bsClear;
  ACanvas.SortieTexte(X, Y, Texte);
  ACanvas.Brosse().Style = Style;
}

void TDessinImp::EcrireTexteAjuste(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                   Integer ATailleMin, Integer AAlignHoriz, Integer AAlignVert, bool ACouperSiDepasse,
                                   const String& ATexteCoupure) {
  const Integer H0 = ACanvas.Police().Hauteur;
  // A minimum of 0 or less turns the fitting off. Otherwise the minimum wins over the computed
  // height, so the text may still be too wide and is then cut only when ACouperSiDepasse is set.
  if (ATailleMin > 0) ACanvas.Police().Hauteur = -std::max(CalculerTaillePolice(ACanvas, ARect, ATexte), ATailleMin);
  EcrireTexte(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
  ACanvas.Police().Hauteur = H0;
}

void TDessinImp::EcrireTexteVertical(ICanevasImpression& ACanvas, const TRectImp& R, const String& ATexte,
                                     Integer AAlignHoriz, Integer AAlignVert, bool ACouperTexte,
                                     const String& ATexteCoupure) {
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  // The text runs along the height, so it is cut against R.Hauteur(), and this is measured before
  // the font is turned.
  const String Texte = ACouperTexte ? CouperTexte(ACanvas, ATexte, R.Hauteur(), ATexteCoupure) : ATexte;
  ACanvas.Police().Orientation = 900;
  ACanvas.Police().Pas = fpFixed;
  const TTailleImp T = ACanvas.TailleTexte(Texte);
  // The text is drawn upwards from Y, so aligning it to the top means starting one text length
  // below R.Top.
  Integer Y = R.Top + T.cx;
  if (AAlignVert == 1)
    Y = R.Bottom;
  else if (AAlignVert == 2)
    Y = (R.Top + R.Bottom) / 2 + T.cx / 2;
  Integer X = R.Left;
  if (AAlignHoriz == 1)
    X = R.Right - T.cy;
  else if (AAlignHoriz == 2)
    X = (R.Left + R.Right) / 2 - T.cy / 2;
  ACanvas.Brosse().Style = bsClear;
  ACanvas.SortieTexte(X, Y, Texte);
}

void TDessinImp::EcrireTexteVerticalAjuste(ICanevasImpression& ACanvas, const TRectImp& R, const String& ATexte,
                                           Integer ATailleMin, Integer AAlignHoriz, Integer AAlignVert,
                                           bool ACouperSiDepasse, const String& ATexteCoupure) {
  const Integer H0 = ACanvas.Police().Hauteur;
  if (ATailleMin > 0) {
    // A rectangle with width and height exchanged, so that CalculerTaillePolice can measure the
    // text as horizontal. (10, 20, 40, 120), which is 30 by 100, becomes (10, 90, 110, 120), which
    // is 100 by 30.
    const TRectImp Tourne{R.Left, R.Bottom + R.Left - R.Right, R.Bottom + R.Left - R.Top, R.Bottom};
    ACanvas.Police().Hauteur = -std::max(CalculerTaillePolice(ACanvas, Tourne, ATexte), ATailleMin);
  }
  EcrireTexteVertical(ACanvas, R, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
  ACanvas.Police().Hauteur = H0;
}

void TDessinImp::EcrireTextesDroiteEtGaucheAjustes(ICanevasImpression& ACanvas, const TRectImp& R,
                                                   const String& ATexteDroite, const String& ATexteGauche,
                                                   Integer ATailleMin, Integer AAlignVert) {
  if (R.Largeur() > 0) {
    // Compares both texts plus one space with the available width. A total of 240 in a width of
    // 200 gives 1.2, so a height of 12 is reduced to 10, but not below the minimum.
    const double Rapport =
        double(ACanvas.LargeurTexte(ATexteGauche) + ACanvas.LargeurTexte(ATexteDroite) + ACanvas.LargeurTexte(u" ")) /
        R.Largeur();
    if (Rapport > 0.999)
      ACanvas.Police().Hauteur =
          -std::max(Integer(std::floor(std::abs(ACanvas.Police().Hauteur) / Rapport)), std::abs(ATailleMin));
  }
  if (!ATexteGauche.empty()) {
    TRectImp Gauche = R;
    // The right text has priority: the left one receives what remains after it and a space, and is
    // not drawn when nothing remains.
    Gauche.Right = R.Right - ACanvas.LargeurTexte(ATexteDroite) - ACanvas.LargeurTexte(u" ");
    if (Gauche.Left < Gauche.Right) EcrireTexte(ACanvas, Gauche, ATexteGauche, 0, AAlignVert, true, u".");
  }
  if (!ATexteDroite.empty()) EcrireTexte(ACanvas, R, ATexteDroite, 1, AAlignVert, true, u".");
}

bool TDessinImp::EcrireTexteMultiligne(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                       Integer AAlignHoriz, Integer AAlignVert, Integer AMargeVertical,
                                       const String& ASeparateur, const String& ATexteCoupure) {
  const Integer L = std::abs(ACanvas.Police().Hauteur) + AMargeVertical;
  // The number of whole lines that fit. When there is none, or the text is blank, nothing is drawn
  // and the result is false.
  const Integer N = L > 0 ? ARect.Hauteur() / L : 0;
  if (N <= 0 || Trim(ATexte).empty()) return false;
  std::vector<String> Lignes;
  if (DecomposerTexteAvecRetourChariot(ACanvas, ATexte, ARect.Largeur(), u" ", Lignes)) {
    if (Integer(Lignes.size()) > N) {
      // Only the first surplus line is joined to the last one kept, and the others are dropped.
      // The joined line is then cut at the width by EcrireTexte, which adds ATexteCoupure when it
      // is too long.
      Lignes[size_t(N - 1)] += ASeparateur + Lignes[size_t(N)];
      Lignes.resize(size_t(N));
    }
    const Integer n = Integer(Lignes.size());
    TRectImp R = ARect;
    if (AAlignVert == 2) {
      // Centres the block of n lines. With a height of 100 and three lines of 20, the block runs
      // from 20 to 80 within the rectangle.
      R.Top = ARect.Top + ARect.Hauteur() / 2 - (L * n) / 2;
      R.Bottom = (L * n) / 2 + ARect.Bottom - ARect.Hauteur() / 2;
    }
    for (Integer i = 0; i < n; ++i) {
      TRectImp Ligne = R;
      if (AAlignVert == 1) {
        // Bottom alignment counts the bands upwards from the bottom, so the last line ends on
        // R.Bottom.
        Ligne.Top = std::max(R.Bottom - (n - i) * L, R.Top);
        Ligne.Bottom = R.Bottom - (n - i - 1) * L;
      } else {
        Ligne.Top = R.Top + i * L;
        Ligne.Bottom = std::min(R.Top + (i + 1) * L, R.Bottom);
      }
      EcrireTexte(ACanvas, Ligne, Lignes[size_t(i)], AAlignHoriz, 2, true, ATexteCoupure);
    }
    return true;
  }
  // Reached when a word could not be kept whole. The original text is then drawn as a single cut
  // line, so false does not mean that nothing was drawn.
  TRectImp Bande = ARect;
  if (AAlignVert == 0)
    Bande.Bottom = std::min(ARect.Bottom, ARect.Top + L);
  else if (AAlignVert == 1)
    Bande.Top = std::max(ARect.Top, ARect.Bottom - L);
  EcrireTexte(ACanvas, Bande, ATexte, AAlignHoriz, 2, true, ATexteCoupure);
  return false;
}

Integer TDessinImp::CalculerTaillePolice(IMesureImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                         bool AEstTexteVertical) {
  // An empty or inverted rectangle gives 0, which callers must not take for a usable height.
  // Otherwise the result is positive and never exceeds the font's current height.
  if (ARect.Top >= ARect.Bottom || ARect.Left >= ARect.Right) return 0;
  Integer H = ARect.Hauteur(), W = ARect.Largeur();
  if (AEstTexteVertical) std::swap(H, W);
  TPoliceImp& Police = ACanvas.Police();
  const Integer H0 = Police.Hauteur;
  if (H < std::abs(H0)) Police.Hauteur = -H;
  Integer Resultat;
  const Integer w = ACanvas.LargeurTexte(ATexte);
  if (w <= W) {
    Resultat = std::abs(Police.Hauteur);
  } else {
    // Scales the height by the width ratio: a text 200 wide at height 15 in a width of 100 gives
    // 7. Glyph widths do not scale exactly, so the text is measured again and one more pixel is
    // removed if it is still too wide.
    Police.Hauteur = -std::max(Integer(std::floor(double(W) / w * std::abs(Police.Hauteur))), 1);
    Resultat = ACanvas.LargeurTexte(ATexte) > W ? std::max(std::abs(Police.Hauteur) - 1, 1) : std::abs(Police.Hauteur);
  }
  // The font is only borrowed for measuring; the caller decides whether to apply the result.
  Police.Hauteur = H0;
  return Resultat;
}

Integer TDessinImp::CalculerTaillePoliceAvecAngle(IMesureImpression& ACanvas, const TRectImp& ARect,
                                                  const String& ATexte, double AAngle) {
  if (ARect.Top >= ARect.Bottom || ARect.Left >= ARect.Right) return 0;
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  TPoliceImp& Police = ACanvas.Police();
  for (;;) {
    Police.Hauteur = -CalculerTaillePolice(ACanvas, ARect, ATexte);
    const TTailleImp T = ACanvas.TailleTexte(ATexte);
    const double Angle = T.cx != 0 ? std::atan(double(T.cy) / T.cx) : std::numbers::pi / 2;
    // The height of the text box once turned: the box's own diagonal angle is added to the text
    // angle. A text 100 by 20 at 30 degrees takes about 67 pixels.
    const Integer d = Arrondir(std::sin(Angle + AAngle * std::numbers::pi / 180) * std::hypot(double(T.cy), double(T.cx)));
    if (d <= ARect.Hauteur() || Police.Taille() <= 1 || std::abs(Police.Hauteur) <= 1) break;
    const Integer Avant = Police.Hauteur;
    Police.SetTaille(Police.Taille() - 1);
    // At a low resolution, one point less can round to the same pixel height. Without this test
    // the loop would repeat the same measurement forever.
    if (Police.Hauteur == Avant) break;
  }
  // The result is negative, ready to be used as a font height, unlike the positive result of
  // CalculerTaillePolice.
  return -std::abs(Police.Hauteur);
}

Integer TDessinImp::CalculerTaillePoliceMultiLigne(IMesureImpression& ACanvas, Integer ALargeur,
                                                   const std::vector<String>& AStrs) {
  const Integer H = std::abs(ACanvas.Police().Hauteur);
  if (AStrs.empty()) return H;
  const String* Large = &AStrs.front();
  Integer Max = ACanvas.LargeurTexte(*Large);
  for (const String& S : AStrs) {
    const Integer w = ACanvas.LargeurTexte(S);
    if (w > Max) {
      Max = w;
      Large = &S;
    }
  }
  // Only the widest string decides. The rectangle is one pixel taller than the font, so the height
  // never limits the result.
  return CalculerTaillePolice(ACanvas, {0, 0, ALargeur, H + 1}, *Large);
}

void TDessinImp::EcrireTexteAvecAngle(ICanevasImpression& ACanvas, const TRectImp& R, const String& ATexte,
                                      double AAngle, Integer AAlignHoriz) {
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  // The angle in tenths of a degree, rounded up: 12.34 degrees gives 124.
  ACanvas.Police().Orientation = Integer(std::ceil(AAngle * 10));
  ACanvas.Police().Pas = fpFixed;
  ACanvas.Brosse().Style = bsClear;
  // Half a line height serves as the margin that keeps the turned text away from the edges.
  const Integer h = ACanvas.HauteurTexte(u"T") / 2;
  const Integer Y = R.Bottom - h;
  Integer X = R.Left + h;
  if (AAlignHoriz == 1)
    X = R.Right - (3 * h) / 2;
  else if (AAlignHoriz == 2)
    X = R.Left + (R.Right - R.Left - h) / 2;
  ACanvas.SortieTexte(X, Y, ATexte);
}

void TDessinImp::EcrireTexteIncline(ICanevasImpression& ACanvas, const TRectImp& R, const String& ATexte, double AAngle) {
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  ACanvas.Police() = CreerPoliceInclinee(ACanvas.Police(), Arrondir(AAngle * 10));
  // The output is clipped to R, so an inclined text that is too long does not spill over the
  // neighbouring area.
  ACanvas.SortieTexteDecoupee(R, R.Left, R.Bottom - std::abs(ACanvas.Police().Hauteur), ATexte);
}

bool TDessinImp::DecomposerTexte(IMesureImpression& ACanvas, const String& AChaineADecouper, Integer ALargeurMax,
                                 const String& ASeparateur, std::vector<String>* ATableauChaine) {
  if (!ATableauChaine) return false;
  auto Large = [&](const String& T) { return ACanvas.LargeurTexte(T) > ALargeurMax; };
  String S = Rogner(AChaineADecouper);
  // A blank text still yields one empty line, which preserves empty paragraphs between two line
  // breaks.
  if (S.empty()) ATableauChaine->push_back({});
  bool Resultat = true;
  String Reste;
  for (;;) {
    if (S.empty()) return Resultat;
    if (!Large(S)) {
      ATableauChaine->push_back(S);
      return Resultat;
    }
    // p: the length before the last break character (0 when none).
    size_t p = 0;
    for (size_t i = S.size(); i > 0; --i)
      if (EstSeparateur(S[i - 1], ASeparateur)) {
        p = i;
        break;
      }
    // A break character at the very end would leave an empty tail and no progress, so the search
    // resumes before it.
    if (p == S.size() && S.size() > 1) {
      p = 0;
      for (size_t i = S.size() - 1; i > 0; --i)
        if (EstSeparateur(S[i - 1], ASeparateur)) {
          p = i;
          break;
        }
    }
    String Fin = Rogner(StringView(S).substr(p));
    String Debut = Rogner(StringView(S).substr(0, p));
    // Happens when the text is a single break character wider than the limit. Returning prevents
    // an endless loop, as nothing could be moved to the next line.
    if (Fin.empty()) return false;
    // The tail is a piece too wide for a line of its own, while the head already fits. The whole
    // text is then shortened from its end, at spaces where possible and otherwise one character at
    // a time, and the result becomes false.
    if (Large(Fin) && !Large(Debut)) {
      Debut = S;
      Fin.clear();
      while (!Debut.empty() && Large(Debut)) {
        const String Rogne = Rogner(Debut);
        const size_t Espace = Rogne.rfind(u' ');
        size_t c = Espace == String::npos ? 0 : Espace + 1;
        if (c == 0 || c >= Rogne.size()) c = Debut.size() - 1;
        Fin = Rogner(StringView(Debut).substr(c)) + Fin;
        Debut = Rogner(StringView(Debut).substr(0, c));
      }
      Resultat = false;
    }
    // Tails are taken from the end, so each goes before the previous ones to keep the reading
    // order. "aa bb cc" in a width of five equal characters gives "aa bb", and then "cc" is
    // processed as the remaining text.
    Reste = Reste.empty() ? Fin : Fin + u" " + Reste;
    S = Debut;
    if (!S.empty() && !Large(S)) {
      ATableauChaine->push_back(S);
      S = Reste;
      Reste.clear();
    }
  }
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(IMesureImpression& ACanvas, const String& AChaineADecouper,
                                                  Integer ALargeurMax, const String& ASeparateur,
                                                  std::vector<String>& ATableauChaine) {
  const String Texte = Rogner(AChaineADecouper);
  if (Texte.empty()) {
    ATableauChaine.push_back({});
    return true;
  }
  bool Resultat = true;
  size_t Debut = 0;
  for (;;) {
    // Only the pair \r\n separates paragraphs; a lone \n stays inside its paragraph. Lines are
    // appended to the vector, which is not emptied first.
    const size_t Saut = Texte.find(u"\r\n", Debut);
    const String Paragraphe = Texte.substr(Debut, Saut == String::npos ? String::npos : Saut - Debut);
    // A forced cut in one paragraph makes the final result false, but the following paragraphs are
    // still broken into lines.
    if (!DecomposerTexte(ACanvas, Paragraphe, ALargeurMax, ASeparateur, &ATableauChaine)) Resultat = false;
    if (Saut == String::npos) break;
    Debut = Saut + 2;
  }
  return Resultat;
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(IMesureImpression& ACanvas, const String& AChaineADecouper,
                                                  Integer ALargeurMax, const String& ASeparateur,
                                                  TypeListeString& ATableauChaine) {
  // Unlike the vector overload, this one replaces the list's former content.
  ATableauChaine.Vider();
  std::vector<String> Lignes;
  const bool Resultat = DecomposerTexteAvecRetourChariot(ACanvas, AChaineADecouper, ALargeurMax, ASeparateur, Lignes);
  for (String& L : Lignes) ATableauChaine.Ajouter(std::move(L));
  return Resultat;
}

void TDessinImp::EncadrerParallelogramme(ICanevasImpression& ACanvas, const TRectImp& R, double AAngle,
                                         double ACoeffHauteur, TColor AColor) {
  const double a = AAngle * std::numbers::pi / 180, t = std::tan(a);
  const double W = R.Largeur(), H = R.Hauteur();
  // The sides lean by the tangent of the angle times the height above R.Bottom. For a height of
  // 100, a coefficient of 1.5 and 45 degrees, the lower edge is 50 above the bottom and shifted by
  // 50, and the upper edge is 150 above and shifted by 150.
  const Integer e = Integer(std::ceil(t * ACoeffHauteur * H));
  const double g = (ACoeffHauteur - 1) * H;
  const Integer s = Integer(std::ceil(t * g));
  const Integer Bas = R.Bottom - Integer(std::ceil(g)), Haut = R.Bottom - Integer(std::ceil(ACoeffHauteur * H));
  ACanvas.Brosse().Couleur = AColor;
  ACanvas.Brosse().Style = bsSolid;
  ACanvas.Polygone({{R.Left + s, Bas}, {R.Left + e, Haut}, {R.Left + e + Integer(W), Haut}, {R.Left + s + Integer(W), Bas}});
}

void TDessinImp::FixerPolice(TPoliceImp& APolice, const String& ANomPolice, TypePica AHauteur) {
  APolice.Nom = ANomPolice;
  const TConvertisseurUnitesImp* C = ConvertisseurUnitesCourant();
  // Without a current converter, a temporary one supplies the resolution. At 600 pixels per inch,
  // 12 units give a height of -100.
  APolice.Hauteur = -(C ? *C : TConvertisseurUnitesImp()).PicasEnPixelsY(AHauteur);
}

TRectImp TDessinImp::ReductionCarre(const TRectImp& R, double ARapportCarreRect) {
  // The smaller scaled side is kept so that the square respects both dimensions. A 100 by 60
  // rectangle at 0.5 gives a side of 30, placed 35 from the left and 15 from the top.
  const Integer Cote = std::min(Arrondir(ARapportCarreRect * R.Hauteur()), Arrondir(ARapportCarreRect * R.Largeur()));
  TRectImp Res;
  Res.Left = Cote < R.Largeur() ? R.Left + (R.Largeur() - Cote) / 2 : R.Left;
  Res.Right = Res.Left + Cote;
  Res.Top = Cote < R.Hauteur() ? R.Top + (R.Hauteur() - Cote) / 2 : R.Top;
  Res.Bottom = Res.Top + Cote;
  return Res;
}

TRectImp TDessinImp::ReduireRect(const TRectImp& R, double ATauxReduction) {
  // The rate is the share that is kept: 0.8 on a width of 100 removes 10 on each side.
  const Integer d = Arrondir((1 - ATauxReduction) * R.Largeur() / 2);
  const Integer e = Arrondir(R.Hauteur() * (1 - ATauxReduction) / 2);
  TRectImp Res{R.Left + d, R.Top + e, R.Right - d, R.Bottom - e};
  // A negative rate would cross the edges over; the rectangle is then reduced to zero size instead
  // of being inverted.
  Res.Right = std::max(Res.Right, Res.Left);
  Res.Bottom = std::max(Res.Bottom, Res.Top);
  return Res;
}

void TDessinImp::DessinerImage(ICanevasImpression& ACanvas, const TRectImp& ARect, const TBitmap32& ABmp) {
  ACanvas.EtirerImage(ARect, ABmp);
}

void TDessinImp::DessinerImageSurCanvas(ICanevasImpression& ACanvas, const TRectImp& ARect, const TBitmap32* AImage,
                                        bool ANiveauDeGris, TColor AColorFondImage, TColor ACouleurTransparente) {
  if (!AImage) return;
  const TColor Fond = CouleurRGB(AColorFondImage == clNone ? ACanvas.Brosse().Couleur : AColorFondImage);
  // TColor holds red in its low byte whereas a pixel holds it in the third, so red and blue are
  // exchanged before any comparison or replacement.
  const Cardinal PixelFond = ((Fond & 0xFF) << 16) | (Fond & 0xFF00) | ((Fond >> 16) & 0xFF);
  const TColor T = ACouleurTransparente == clNone ? clNone : CouleurRGB(ACouleurTransparente);
  const Cardinal PixelTransparent = ((T & 0xFF) << 16) | (T & 0xFF00) | ((T >> 16) & 0xFF);
  // Works on a copy, so the caller's picture keeps its pixels.
  TBitmap32 Travail = *AImage;
  for (Cardinal& P : Travail.Pixels) {
    // The high byte is removed first, otherwise it would prevent a match with the transparent
    // colour.
    P &= 0xFFFFFF;
    if (T != clNone && P == PixelTransparent) P = PixelFond;
    // Grey comes after the replacement, so the background colour put in place of transparent
    // pixels is turned grey too.
    if (ANiveauDeGris) {
      const TypeCouleurRGB C = TypeCouleurRGB::DepuisPixel(P);
      const Cardinal g = Cardinal(Arrondir(0.3 * C.Rouge + 0.59 * C.Vert + 0.11 * C.Bleu));
      P = (g << 16) | (g << 8) | g;
    }
  }
  ACanvas.EtirerImage(ARect, Travail);
}

TRectImp TDessinImp::GetRectangleLimiteImage(const TRectImp& ARect, const TBitmap32* AImage) {
  if (!AImage || AImage->Largeur <= 0 || AImage->Hauteur <= 0) return ARect;
  // The smaller of the two scales keeps the proportions and makes the whole picture fit. A 50 by
  // 50 picture in a 200 by 100 rectangle is doubled to 100 by 100, with 50 removed on the left and
  // right.
  const double f = std::min(double(ARect.Hauteur()) / AImage->Hauteur, double(ARect.Largeur()) / AImage->Largeur);
  const Integer Largeur = Integer(AImage->Largeur * f), Hauteur = Integer(AImage->Hauteur * f);
  TRectImp R = ARect;
  if (Largeur < R.Largeur()) {
    const Integer m = (R.Largeur() - Largeur) / 2;
    R.Left += m;
    R.Right -= m;
  }
  if (Hauteur < R.Hauteur()) {
    // The integer half drops an odd pixel, so the result can be one pixel larger than the scaled
    // picture.
    const Integer m = (R.Hauteur() - Hauteur) / 2;
    R.Top += m;
    R.Bottom -= m;
  }
  return R;
}

TColor TDessinImp::GetCouleurPalette(Integer AIndicePalette) {
  static constexpr Byte Palette[12][3] = {{166, 202, 240}, {0, 0, 255},   {0, 128, 0},   {128, 128, 0},
                                          {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {255, 0, 0},
                                          {0, 255, 0},     {255, 255, 0}, {128, 0, 0},   {255, 0, 255}};
  // Indices wrap around after the twelve entries, so 13 gives the same blue as 1. A negative
  // remainder gives white.
  const Integer i = AIndicePalette % 12;
  if (i < 0) return clBlanc;
  return TUtilitairesCouleur::SetRGB(Palette[i][0], Palette[i][1], Palette[i][2]);
}

}  // namespace qv
