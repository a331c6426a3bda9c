// The drawing primitives and the unit converter of the printed pages, the preview and the PDF
// targets.
//
// Everything here is display-free. Lengths and fonts are measured through IMesureImpression and
// drawn through ICanevasImpression (both below); the window half gives a canvas over a QPainter
// (ui/widgets/CanevasQt.h), the tests a canvas of their own with fixed glyph widths.
//
// Conventions of both interfaces:
// - a rectangle is Left, Top, Right, Bottom in device pixels, Right and Bottom outside;
// - a font's height (TPoliceImp::Hauteur) is negative: minus the character height in pixels at
//   the font's resolution; its size in points follows from it and from that resolution;
// - a font's orientation is in tenths of a degree, counter-clockwise; a text is placed by the top
//   left corner of its cell before the rotation, and measured unrotated;
// - a text is drawn over its cell filled with the brush unless the brush style is bsClear.
//
// Rounding is to the nearest integer with ties to even; integer division truncates toward zero.
#pragma once

#include <memory>
#include <vector>

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

struct TRectImp {
  Integer Left = 0, Top = 0, Right = 0, Bottom = 0;
  Integer Largeur() const { return Right - Left; }
  Integer Hauteur() const { return Bottom - Top; }
  friend bool operator==(const TRectImp&, const TRectImp&) = default;
};
struct TPointImp {
  Integer X = 0, Y = 0;
  friend bool operator==(const TPointImp&, const TPointImp&) = default;
};
struct TTailleImp {
  Integer cx = 0, cy = 0;
  friend bool operator==(const TTailleImp&, const TTailleImp&) = default;
};

enum TStylePinceau : Byte { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TStyleBrosse : Byte { bsSolid, bsClear };
enum TPasPolice : Byte { fpDefault, fpVariable, fpFixed };

struct TPoliceImp {
  String Nom = u"Arial";
  Integer Hauteur = -11;
  Integer PixelsParPouce = 96;
  bool Gras = false, Italique = false, Souligne = false, Barre = false;
  TColor Couleur = clNoir;
  Integer Orientation = 0;
  TPasPolice Pas = fpDefault;
  // The size in points: −Hauteur × 72 / resolution, rounded half away from zero.
  Integer Taille() const;
  void SetTaille(Integer APoints);
  friend bool operator==(const TPoliceImp&, const TPoliceImp&) = default;
};
struct TPinceauImp {
  TColor Couleur = clNoir;
  TStylePinceau Style = psSolid;
  Integer Epaisseur = 1;
};
struct TBrosseImp {
  TColor Couleur = clBlanc;
  TStyleBrosse Style = bsSolid;
};

// What the fitting and the word wrap need: the current font, writable, and text extents in it.
struct IMesureImpression {
  virtual ~IMesureImpression() = default;
  virtual TPoliceImp& Police() = 0;
  virtual TTailleImp TailleTexte(const String& ATexte) = 0;
  Integer LargeurTexte(const String& ATexte) { return TailleTexte(ATexte).cx; }
  Integer HauteurTexte(const String& ATexte) { return TailleTexte(ATexte).cy; }
};

struct ICanevasImpression : IMesureImpression {
  virtual TPinceauImp& Pinceau() = 0;
  virtual TBrosseImp& Brosse() = 0;
  // The device's resolution in pixels per inch.
  virtual TTailleImp Resolution() = 0;
  // Lines between successive points with the pen.
  virtual void Polyligne(const std::vector<TPointImp>& APoints) = 0;
  // The closed polygon filled with the brush and outlined with the pen.
  virtual void Polygone(const std::vector<TPointImp>& APoints) = 0;
  // The ellipse inside the rectangle, filled with the brush and outlined with the pen.
  virtual void Ellipse(const TRectImp& ARect) = 0;
  // The rectangle filled with the brush, no outline.
  virtual void RemplirRect(const TRectImp& ARect) = 0;
  virtual void SortieTexte(Integer X, Integer Y, const String& ATexte) = 0;
  // The same, nothing drawn outside AClip.
  virtual void SortieTexteDecoupee(const TRectImp& AClip, Integer X, Integer Y, const String& ATexte) = 0;
  // The whole picture stretched into the rectangle.
  virtual void EtirerImage(const TRectImp& ARect, const TBitmap32& AImage) = 0;
};

enum TypeTraitCellule : Byte { impTraitHaut, impTraitBas, impTraitGauche, impTraitDroite, impTraitCadre };
using TypeTraitsCellule = Byte;
constexpr TypeTraitsCellule TraitCellule(TypeTraitCellule ATrait) { return TypeTraitsCellule(1u << ATrait); }

using TypePica = Integer;

class TConvertisseurUnitesImp {
 public:
  // The output device's resolution; none: the screen's (no printer is asked for its own: the
  // report engine hands its target's resolution).
  explicit TConvertisseurUnitesImp(const TTailleImp* AResolutionSortie = nullptr);
  ~TConvertisseurUnitesImp();

  static TTailleImp PixelsPerInchScreen();
  static constexpr Integer PixelsPerInchSimule() { return 600; }
  // Installed by the window half at start: the primary screen's logical resolution (96 until
  // then).
  static void DefinirResolutionEcran(TTailleImp AResolution);

  TTailleImp PixelsPerInchPrinter() const { return FPixelsPerInchPrinter; }

  Integer InchesEnPixelsX(double AInches) const;
  Integer InchesEnPixelsY(double AInches) const;
  Integer CentimetresEnPixelsX(double ACms) const;
  Integer CentimetresEnPixelsY(double ACms) const;
  Integer PicasEnPixelsY(double APicas) const;
  double PixelsYEnPicas(double APix) const;
  // Tenths of a millimetre (hundredths of a centimetre), as the report engine's paper sizes.
  double PixelsEnMillimetresX(double APix) const;
  double PixelsEnMillimetresY(double APix) const;
  Integer MillimetresEnPixelsEcranX(double AMms) const;
  Integer MillimetresEnPixelsEcranY(double AMms) const;
  double PixelsEcranXEnMillimetres(double APix) const;
  double PixelsEcranYEnMillimetres(double APix) const;
  Integer PixelsEnPixelsEcranX(double APix) const;
  Integer PixelsEnPixelsEcranY(double APix) const;
  Integer PixelsEcranEnPixelsX(double APix) const;
  Integer PixelsEcranEnPixelsY(double APix) const;

 private:
  TTailleImp FPixelsPerInchPrinter;
  TTailleImp FPixelsPerInchScreen;
};

// Never set by this program: a simulated device of 600 pixels per inch in place of the printer.
inline bool ImpressionSimulee = false;
// The converter the report engine installs from its current target (the previous one freed);
// without one, FixerPolice converts at the screen's resolution.
TConvertisseurUnitesImp* ConvertisseurUnitesCourant();
void DefinirConvertisseurUnitesCourant(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur);

// Turns a system colour (fourth byte set) into its red, green and blue; the window half installs
// its palette's, the default keeps the three low bytes.
using TResolveurCouleur = TColor (*)(TColor ACouleur);
void DefinirResolveurCouleursSysteme(TResolveurCouleur AResolveur);
TColor CouleurRGB(TColor ACouleur);

// The font of a canvas put back when it goes out of scope.
class TFontSauvegarde {
 public:
  explicit TFontSauvegarde(TPoliceImp* AFont) : FFontSauvegarde(AFont ? *AFont : TPoliceImp{}), FFontReference(AFont) {}
  ~TFontSauvegarde() {
    if (FFontReference) *FFontReference = FFontSauvegarde;
  }
  TFontSauvegarde(const TFontSauvegarde&) = delete;
  TFontSauvegarde& operator=(const TFontSauvegarde&) = delete;

 private:
  TPoliceImp FFontSauvegarde;
  TPoliceImp* FFontReference;
};

// Alignments: horizontal 0 left, 1 right, 2 centre; vertical 0 top, 1 bottom, 2 centre.
class TDessinImp {
 public:
  TDessinImp() = delete;

  static bool AdapterResolutionFont(Integer APixelsPerInch, TPoliceImp& AFont);
  static void EncadrerRect(ICanevasImpression& ACanvas, const TRectImp& ARect, TypeTraitsCellule ATraits);
  static void PeindreRect(ICanevasImpression& ACanvas, const TRectImp& ARect, TColor AColor);
  static void PeindreRect(ICanevasImpression& ACanvas, const TRectImp& ARect, TColor AColor, Integer AEpaisseurBord);
  static void TracerTrait(ICanevasImpression& ACanvas, Integer X1, Integer Y1, Integer X2, Integer Y2);
  static void TracerTraitDeCouleur(ICanevasImpression& ACanvas, Integer X1, Integer Y1, Integer X2, Integer Y2,
                                   TColor ACouleurTrait, TStylePinceau AStyleTrait);
  static void DessinerEllipseSurCanvas(ICanevasImpression& ACanvas, Integer Xc, Integer Yc, Integer a, Integer b,
                                       TStylePinceau AStylePen, TColor AColorPen, TColor AColorBrush);
  static void DessinerCercleSurCanvas(ICanevasImpression& ACanvas, Integer Xc, Integer Yc, Integer r,
                                      TStylePinceau AStylePen, TColor AColorPen, TColor AColorBrush);
  static void TracerHachureRect(ICanevasImpression& ACanvas, const TRectImp& ARect, Integer AEspacement,
                                TColor ACouleur, Integer AEpaisseurPen, Integer APosXDepart);
  static TColor CouleurTexteSurFond(TColor ACouleurFond);
  static TPoliceImp CreerPoliceInclinee(const TPoliceImp& AModele, Integer AAngle);

  // The text cut to AWidth with the ending (see the source).
  static String CouperTexte(IMesureImpression& ACanvas, const String& ATexte, Integer ALargeur,
                            const String& ATexteCoupure);
  static void EcrireTexte(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte, Integer AAlignHoriz,
                          Integer AAlignVert, bool ACouperSiDepasse, const String& ATexteCoupure);
  static void EcrireTexteAjuste(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                Integer ATailleMin, Integer AAlignHoriz, Integer AAlignVert, bool ACouperSiDepasse,
                                const String& ATexteCoupure);
  static void EcrireTexteVertical(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                  Integer AAlignHoriz, Integer AAlignVert, bool ACouperTexte, const String& ATexteCoupure);
  static void EcrireTexteVerticalAjuste(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                        Integer ATailleMin, Integer AAlignHoriz, Integer AAlignVert, bool ACouperSiDepasse,
                                        const String& ATexteCoupure);
  static void EcrireTextesDroiteEtGaucheAjustes(ICanevasImpression& ACanvas, const TRectImp& ARect,
                                                const String& ATexteDroite, const String& ATexteGauche,
                                                Integer ATailleMin, Integer AAlignVert);
  static bool EcrireTexteMultiligne(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                    Integer AAlignHoriz, Integer AAlignVert, Integer AMargeVertical,
                                    const String& ASeparateur, const String& ATexteCoupure);
  static Integer CalculerTaillePolice(IMesureImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                      bool AEstTexteVertical = false);
  static Integer CalculerTaillePoliceAvecAngle(IMesureImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                               double AAngle);
  static Integer CalculerTaillePoliceMultiLigne(IMesureImpression& ACanvas, Integer ALargeur,
                                                const std::vector<String>& AStrs);
  static void EcrireTexteAvecAngle(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                   double AAngle, Integer AAlignHoriz);
  static void EcrireTexteIncline(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte, double AAngle);
  // ASeparateur: the break characters. False when a word had to be broken, when the text after
  // a break is blank, or when not one character fits; the lines made so far stay in the list.
  static bool DecomposerTexte(IMesureImpression& ACanvas, const String& AChaineADecouper, Integer ALargeurMax,
                              const String& ASeparateur, std::vector<String>* ATableauChaine);
  static bool DecomposerTexteAvecRetourChariot(IMesureImpression& ACanvas, const String& AChaineADecouper,
                                               Integer ALargeurMax, const String& ASeparateur,
                                               std::vector<String>& ATableauChaine);
  static bool DecomposerTexteAvecRetourChariot(IMesureImpression& ACanvas, const String& AChaineADecouper,
                                               Integer ALargeurMax, const String& ASeparateur,
                                               TypeListeString& ATableauChaine);
  static void EncadrerParallelogramme(ICanevasImpression& ACanvas, const TRectImp& ARect, double AAngle,
                                      double ACoeffHauteur, TColor AColor);
  static void FixerPolice(TPoliceImp& APolice, const String& ANomPolice, TypePica AHauteur);
  static TRectImp ReductionCarre(const TRectImp& ARect, double ARapportCarreRect);
  static TRectImp ReduireRect(const TRectImp& ARect, double ATauxReduction);
  static void DessinerImage(ICanevasImpression& ACanvas, const TRectImp& ARect, const TBitmap32& ABmp);
  // AImage may be none (nothing drawn). Pixels of ACouleurTransparente (clNone: none) show the
  // background: AColorFondImage, or the brush's colour when that is clNone.
  static void DessinerImageSurCanvas(ICanevasImpression& ACanvas, const TRectImp& ARect, const TBitmap32* AImage,
                                     bool ANiveauDeGris, TColor AColorFondImage, TColor ACouleurTransparente = clNone);
  static TRectImp GetRectangleLimiteImage(const TRectImp& ARect, const TBitmap32* AImage);
  static TColor GetCouleurPalette(Integer AIndicePalette);
};

}  // namespace qv
