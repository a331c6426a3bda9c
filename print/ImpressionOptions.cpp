/*
 * Holds the print settings of reports and their targets (printer, image, PDF), turns their lengths
 * and font sizes into pixels or millimetres, and loads and stores them in a property tree. Loading
 * starts from the values already in the object: an absent key changes nothing, and fonts, page
 * margins and enumerations are checked against their limits on the way in. Derived targets run the
 * base class's read, write or copy before their own. Conversions go through the current converter
 * when one is set and otherwise through one per thread for the screen; sizes of image documents
 * are computed from the screen's resolution.
 */
#include "print/ImpressionOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/Chaines.h"

namespace qv {

namespace {

constexpr double PouceParCm = 0.39370078740157480316;

// To the nearest, halves to even, within the range of Integer.
Integer Arrondi(double AValeur) {
  // The clamp comes before the cast because converting a double outside the range of Integer is
  // undefined. With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return Integer(std::clamp(std::nearbyint(AValeur), double(std::numeric_limits<Integer>::min()),
                            double(std::numeric_limits<Integer>::max())));
}

// What a tree may hold, as the printer's drivers accept it: a font of 1 to 1638 points, a length
// of at most 1000 cm (or as many pixels or inches) either way. A stored value outside is brought
// back within, so that no conversion to pixels leaves the range of Integer.
constexpr TypePica TaillePoliceMax = 1638;
constexpr double LongueurMax = 1000;
// A footer of more lines than this fits no page: the lines after it are not read.
constexpr size_t NbLignesPiedMax = 1000;

// The sub-tree under the path, or none; a value of another kind raises the tree's mismatch.
const TProprietes* SousArbre(const TProprietes& AProps, StringView APath) {
  // Presence is tested first so that an absent sub-tree is an ordinary case, which callers see as
  // a null pointer and skip.
  if (!AProps.ProprieteExiste(APath)) return nullptr;
  return AProps.GetAvecException(APath).VersProprietes();
}

// Adds an empty sub-tree and gives it to be filled.
TProprietes& AjouterSousArbre(TProprietes& AProps, StringView APath) {
  // The sub-tree is fetched back after being added, so the caller fills the node held by AProps
  // and not a temporary. The reference belongs to AProps and must not outlive it.
  AProps.Ajouter(APath, TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
  return *AProps.GetAvecException(APath).VersProprietes();
}

// The value under the path when present (its kind checked), the variable untouched otherwise.
template <class T>
void LireSi(const TProprietes& AProps, StringView APath, T& AVariable) {
  // The variable's current value is passed as the default, which is what leaves it as it was when
  // the key is absent. T must be a type that the tree's Get accepts.
  AVariable = AProps.Get(APath, AVariable);
}

// Goes through a local Boolean because LireSi deduces T from its argument, and the tree is to be
// asked for a Boolean and not a bool.
void LireBooleen(const TProprietes& AProps, StringView APath, bool& AVariable) {
  Boolean B = AVariable;
  LireSi(AProps, APath, B);
  AVariable = B;
}

// An enumeration stored as an integer; a value beyond AMaximum is not one of it and is left.
template <class E>
void LireEnumEntier(const TProprietes& AProps, StringView APath, E& AVariable, E AMaximum) {
  // The range is tested on the integer, before the cast to E, so the enumeration never receives a
  // value read outside 0 to AMaximum. AMaximum must therefore be the last enumerator: when one is
  // added after it, the calls have to change too, or the new value is ignored on reading.
  Integer V = Integer(AVariable);
  LireSi(AProps, APath, V);
  if (V >= 0 && V <= Integer(AMaximum)) AVariable = E(V);
}

void Ajouter(TProprietes& AProps, StringView APath, Integer AValeur) {
  AProps.Ajouter(APath, TProprietes::TypeValeurProp::DepuisInteger(AValeur));
}
void AjouterBooleen(TProprietes& AProps, StringView APath, bool AValeur) {
  AProps.Ajouter(APath, TProprietes::TypeValeurProp::DepuisBoolean(AValeur));
}

}  // namespace

// Callers should use the reference at once and not keep it: the fallback converter belongs to the
// calling thread, and a later call may replace it.
const TConvertisseurUnitesImp& ConvertisseurImpression() {
  if (const TConvertisseurUnitesImp* C = ConvertisseurUnitesCourant()) return *C;
  // Made again only when the screen's resolution changed, so that a reference stays valid.
  thread_local std::unique_ptr<TConvertisseurUnitesImp> Ecran;
  // The default-built converter takes the screen as its printer, so comparing its printer
  // resolution with the screen's present one tells whether it is out of date.
  if (!Ecran || Ecran->PixelsPerInchPrinter() != TConvertisseurUnitesImp::PixelsPerInchScreen())
    Ecran = std::make_unique<TConvertisseurUnitesImp>();
  return *Ecran;
}

// ---------------------------------------------------------------------------------------------

Integer TPoliceImpression::TailleSouhaiteeEnPixels(Integer ADelta) const {
  // The delta is added to the font size before the conversion, so it counts in the font's unit and
  // not in pixels.
  return ConvertisseurImpression().PicasEnPixelsY(TailleSouhaitee + ADelta);
}
Integer TPoliceImpression::TailleMinEnPixels() const { return ConvertisseurImpression().PicasEnPixelsY(TailleMin); }

// The clamps run even when no key was found, so both sizes lie within 1 to 1638 afterwards
// whatever they held before: 0 becomes 1 and 5000 becomes 1638.
void TPoliceImpression::LireProps(const TProprietes& AProps) {
  LireSi(AProps, u"TailleSouhaitee", TailleSouhaitee);
  LireSi(AProps, u"TailleMin", TailleMin);
  LireSi(AProps, u"Nom", Nom);
  TailleSouhaitee = std::clamp(TailleSouhaitee, 1, TaillePoliceMax);
  TailleMin = std::clamp(TailleMin, 1, TaillePoliceMax);
}

void TPoliceImpression::EcrireProps(TProprietes& AProps) const {
  Ajouter(AProps, u"TailleSouhaitee", TailleSouhaitee);
  Ajouter(AProps, u"TailleMin", TailleMin);
  AProps.Ajouter(u"Nom", TProprietes::TypeValeurProp::DepuisString(Nom));
}

// ---------------------------------------------------------------------------------------------

Integer TMargesBase::EnPixels(Integer AIndex) const {
  const double V = Valeur(AIndex);
  // Sides are numbered 0 left, 1 top, 2 right, 3 bottom, so an even index is a horizontal length
  // and uses the X resolution, which may differ from the Y one.
  const bool Horizontal = (AIndex % 2) == 0;
  const TConvertisseurUnitesImp& C = ConvertisseurImpression();
  switch (Unite) {
    case impCentimetre:
      return Horizontal ? C.CentimetresEnPixelsX(V) : C.CentimetresEnPixelsY(V);
    case impInch:
      return Horizontal ? C.InchesEnPixelsX(V) : C.InchesEnPixelsY(V);
    case impPixel:
      break;
  }
  // A length already in pixels is only rounded, with halves going up: 2.5 gives 3 and -2.5 gives
  // -2, whereas Arrondi would give 2 for the first.
  return Integer(std::clamp(std::floor(V + 0.5), double(std::numeric_limits<Integer>::min()),
                            double(std::numeric_limits<Integer>::max())));
}

// Centimetres and inches convert by fixed factors, 1 inch giving 25.4, and need no converter. Only
// pixels depend on a resolution.
TypeMillimetres TMarges::EnMillimetres(Integer AIndex) const {
  const double V = Valeur(AIndex);
  switch (Unite) {
    case impCentimetre:
      return V * 10;
    case impInch:
      return V / PouceParCm * 10;
    case impPixel:
      break;
  }
  const TConvertisseurUnitesImp& C = ConvertisseurImpression();
  // Pixels are made whole first, then taken from the converter's printer pixels to screen pixels
  // and from there to millimetres, each axis with its own functions.
  const double Pixels = Arrondi(V);
  return (AIndex % 2) == 0 ? C.PixelsEcranXEnMillimetres(C.PixelsEnPixelsEcranX(Pixels))
                           : C.PixelsEcranYEnMillimetres(C.PixelsEnPixelsEcranY(Pixels));
}

// ---------------------------------------------------------------------------------------------

TTailleImp TRenduImage::MillimetresFormat(TypeFormatDocument AFormat) {
  // Width then height, upright, in whole millimetres. The custom format has no fixed size and
  // yields 0 by 0, so callers test for impPersonnalise before coming here.
  switch (AFormat) {
    case impA5:
      return {148, 210};
    case impA4:
      return {210, 297};
    case impA3:
      return {297, 420};
    case impPersonnalise:
      break;
  }
  return {0, 0};
}

TTailleImp TRenduImage::TailleDocumentPixel() const {
  if (FormatDocument == impPersonnalise) return {FTailleX, FTailleY};
  const TTailleImp Mm = MillimetresFormat(FormatDocument);
  const TTailleImp Ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
  return {Arrondi(Mm.cx * 0.1 * PouceParCm * Ecran.cx), Arrondi(Mm.cy * 0.1 * PouceParCm * Ecran.cy)};
}

// The result is in tenths of a millimetre, which keeps one decimal in an integer: 96 pixels at 96
// per inch are 25.4 mm and give 254.
TTailleImp TRenduImage::TailleDocumentPersonnaliseMM() const {
  const TTailleImp Ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
  const double MmX = FTailleX * 10 / PouceParCm / Ecran.cx;
  const double MmY = FTailleY * 10 / PouceParCm / Ecran.cy;
  return {Arrondi(MmX * 10), Arrondi(MmY * 10)};
}

// Also in tenths of a millimetre, to agree with the custom case: A4 gives 2100 by 2970.
TTailleImp TRenduImage::TailleDocumentMM() const {
  if (FormatDocument == impPersonnalise) return TailleDocumentPersonnaliseMM();
  const TTailleImp Mm = MillimetresFormat(FormatDocument);
  return {Mm.cx * 10, Mm.cy * 10};
}

// ---------------------------------------------------------------------------------------------

void TOptionsCible::LireProps(const TProprietes& AProps) {
  LireBooleen(AProps, u"UnDocumentParRessource", UnDocumentParRessource);
}

void TOptionsCible::EcrireProps(TProprietes& AProps) const {
  AjouterBooleen(AProps, u"UnDocumentParRessource", UnDocumentParRessource);
}

void TOptionsCible::Assign(const TOptionsCible& ASource) {
  MargesNonImprimable.Assign(ASource.MargesNonImprimable);
  UnDocumentParRessource = ASource.UnDocumentParRessource;
  DeclencherAlerteCible = ASource.DeclencherAlerteCible;
  LimiteAlerteCible = ASource.LimiteAlerteCible;
}

// ---------------------------------------------------------------------------------------------

void TOptionsCibleImprimante::AjouterFormatPapier(const String& ANom, SmallInt ACode) {
  // The list stays sorted by name, which lower_bound relies on, and holds each name once. Adding a
  // name already there does nothing, so the first code given for it is kept.
  auto Position = std::lower_bound(FFormatPapierDisponible.begin(), FFormatPapierDisponible.end(), ANom,
                                   [](const TFormatPapier& F, const String& N) { return F.Nom < N; });
  if (Position != FFormatPapierDisponible.end() && Position->Nom == ANom) return;
  FFormatPapierDisponible.insert(Position, {ANom, ACode});
}

// Searches by code, while the list is ordered by name: if several names share the code, the first
// in name order is returned. An unknown code gives an empty text.
String TOptionsCibleImprimante::GetTexteFormatPapier() const {
  for (const TFormatPapier& F : FFormatPapierDisponible)
    if (F.Code == FormatPapier) return F.Nom;
  return {};
}

// Uses the resolution passed in and not the current converter. Only the left and top offsets are
// given, so the right and bottom margins repeat them.
void TOptionsCibleImprimante::CalculerMargesNonImprimable(TTailleImp AOffsetPhysique, TTailleImp AResolution) {
  MargesNonImprimable.Unite = impCentimetre;
  const TConvertisseurUnitesImp C(&AResolution);
  // Rounding up before the division makes the margin a multiple of 0.01 and never smaller than the
  // offset: a converted value of 42.3 becomes 43, then 0.43.
  const double Gauche = std::ceil(C.PixelsEnMillimetresX(AOffsetPhysique.cx)) / 100;
  const double Haut = std::ceil(C.PixelsEnMillimetresY(AOffsetPhysique.cy)) / 100;
  MargesNonImprimable.SetGauche(Gauche);
  MargesNonImprimable.SetDroite(Gauche);
  MargesNonImprimable.SetHaut(Haut);
  MargesNonImprimable.SetBas(Haut);
}

void TOptionsCibleImprimante::LireProps(const TProprietes& AProps) {
  TOptionsCible::LireProps(AProps);
  LireBooleen(AProps, u"CopiesTriees", CopiesTriees);
  // EcrireProps stores the paper code as an Integer, so it is read through one and then narrowed
  // to the field's SmallInt.
  Integer Format = FormatPapier;
  LireSi(AProps, u"FormatPapier", Format);
  FormatPapier = SmallInt(Format);
  LireBooleen(AProps, u"NoirEtBlanc", NoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProps(TProprietes& AProps) const {
  TOptionsCible::EcrireProps(AProps);
  AjouterBooleen(AProps, u"CopiesTriees", CopiesTriees);
  Ajouter(AProps, u"FormatPapier", FormatPapier);
  AjouterBooleen(AProps, u"NoirEtBlanc", NoirEtBlanc);
}

// A source of another kind gives only the common part. Paper formats are merged and not replaced:
// those already here stay, with their own codes, and only new names are added.
void TOptionsCibleImprimante::Assign(const TOptionsCible& ASource) {
  TOptionsCible::Assign(ASource);
  if (auto* S = dynamic_cast<const TOptionsCibleImprimante*>(&ASource)) {
    for (const TFormatPapier& F : S->FFormatPapierDisponible) AjouterFormatPapier(F.Nom, F.Code);
    NbCopies = S->NbCopies;
    FormatPapier = S->FormatPapier;
    CopiesTriees = S->CopiesTriees;
    Qualite = S->Qualite;
    NoirEtBlanc = S->NoirEtBlanc;
  }
}

// ---------------------------------------------------------------------------------------------

Integer TOptionsCibleImage::ConvertirTaille(Integer ATaille, TypeUniteConversion AConversion, TypeAxeImp AAxe) {
  // Built without a resolution, so the result does not depend on the converter current for a print
  // job. Any conversion other than MillimetreEnPixel is taken as pixels to millimetres, and any
  // axis other than impAbscisse as vertical.
  const TConvertisseurUnitesImp C;
  if (AConversion == MillimetreEnPixel)
    return AAxe == impAbscisse ? C.MillimetresEnPixelsEcranX(ATaille) : C.MillimetresEnPixelsEcranY(ATaille);
  return Arrondi(AAxe == impAbscisse ? C.PixelsEcranXEnMillimetres(ATaille) : C.PixelsEcranYEnMillimetres(ATaille));
}

void TOptionsCibleImage::LireProps(const TProprietes& AProps) {
  TOptionsCible::LireProps(AProps);
  const TProprietes* Image = SousArbre(AProps, u"ImageHTML");
  // The settings may lie in an ImageHTML sub-tree or directly in the target's own tree. When the
  // sub-tree exists, all the image keys are read from it alone, with no fallback to the outer
  // level for one that it lacks.
  const TProprietes& P = Image ? *Image : AProps;
  LireEnumEntier(P, u"FormatDocument", RenduImage.FormatDocument, impPersonnalise);
  // The locals start from the present sizes, so calling the setters without a stored value puts
  // the same numbers back.
  Integer X = RenduImage.TailleDocumentPersonnaliseX(), Y = RenduImage.TailleDocumentPersonnaliseY();
  LireSi(P, u"TailleDocumentPersonnaliseX", X);
  LireSi(P, u"TailleDocumentPersonnaliseY", Y);
  RenduImage.SetTailleDocumentPersonnaliseX(X);
  RenduImage.SetTailleDocumentPersonnaliseY(Y);
  LireEnumEntier(P, u"UniteDocumentPersonnalise", RenduImage.UniteDocumentPersonnalise, imgPixel);
}

// The image keys are written flat, beside those of the base class. LireProps finds them there as
// long as the tree has no ImageHTML entry.
void TOptionsCibleImage::EcrireProps(TProprietes& AProps) const {
  TOptionsCible::EcrireProps(AProps);
  Ajouter(AProps, u"FormatDocument", RenduImage.FormatDocument);
  Ajouter(AProps, u"TailleDocumentPersonnaliseX", RenduImage.TailleDocumentPersonnaliseX());
  Ajouter(AProps, u"TailleDocumentPersonnaliseY", RenduImage.TailleDocumentPersonnaliseY());
  Ajouter(AProps, u"UniteDocumentPersonnalise", RenduImage.UniteDocumentPersonnalise);
}

void TOptionsCibleImage::Assign(const TOptionsCible& ASource) {
  TOptionsCible::Assign(ASource);
  if (auto* S = dynamic_cast<const TOptionsCibleImage*>(&ASource)) RenduImage.Assign(S->RenduImage);
}

// ---------------------------------------------------------------------------------------------

void TOptionsCiblePDF::LireProps(const TProprietes& AProps) {
  TOptionsCibleImage::LireProps(AProps);
  LireBooleen(AProps, u"OuvertureDossier", OuvertureDossier);
  LireBooleen(AProps, u"PDFModifiable", PDFModifiable);
  LireBooleen(AProps, u"PDFImprimable", PDFImprimable);
}

void TOptionsCiblePDF::EcrireProps(TProprietes& AProps) const {
  TOptionsCibleImage::EcrireProps(AProps);
  AjouterBooleen(AProps, u"OuvertureDossier", OuvertureDossier);
  AjouterBooleen(AProps, u"PDFModifiable", PDFModifiable);
  AjouterBooleen(AProps, u"PDFImprimable", PDFImprimable);
}

// Calls the root class's Assign and then tests the source twice, from general to specific: a plain
// image target still passes on its document size, and only a PDF source passes on its folder
// settings.
void TOptionsCiblePDF::Assign(const TOptionsCible& ASource) {
  TOptionsCible::Assign(ASource);
  if (auto* S = dynamic_cast<const TOptionsCibleImage*>(&ASource)) RenduImage.Assign(S->RenduImage);
  if (auto* S = dynamic_cast<const TOptionsCiblePDF*>(&ASource)) {
    Repertoire = S->Repertoire;
    OuvertureDossier = S->OuvertureDossier;
    ConfirmationRepertoire = S->ConfirmationRepertoire;
  }
}

// ---------------------------------------------------------------------------------------------

bool TOptionsRapport::EnTetePagePresente() const {
  // The base name and the left heading count only if their text is more than blanks: with AvecBase
  // set and a NomBase of spaces, that part does not call for a header. Date, page number and logo
  // count by their flag alone.
  return AvecDate || AvecPage || AvecLogo || (AvecBase && !Trim(NomBase).empty()) ||
         (AvecEtablissement && !Trim(EnteteGauche).empty());
}

void TOptionsRapport::LireProps(const TProprietes& AProps) {
  LireEnumEntier(AProps, u"Orientation", Orientation, poLandscape);
  LireBooleen(AProps, u"Page.AvecPied", AvecPied);
  // An absent footer keeps the present lines, while a stored one replaces them all, even if its
  // text is empty.
  if (AProps.ProprieteExiste(u"Page.Pied")) {
    const String Texte = AProps.GetAvecException(u"Page.Pied").VersString();
    Pied.clear();
    size_t Debut = 0;
    while (Debut < Texte.size() && Pied.size() < NbLignesPiedMax) {
      // Blank lines inside the text are kept, but a final line end adds none: "a", CR LF, CR LF,
      // "b" gives three lines, the second empty. Skipping one CR and then one LF makes the pair
      // count once, and also moves past every line end, so the loop always advances.
      size_t Fin = Texte.find_first_of(u"\r\n", Debut);
      if (Fin == String::npos) Fin = Texte.size();
      Pied.push_back(Texte.substr(Debut, Fin - Debut));
      // A line ends at CR LF, CR or LF.
      Debut = Fin;
      if (Debut < Texte.size() && Texte[Debut] == u'\r') ++Debut;
      if (Debut < Texte.size() && Texte[Debut] == u'\n') ++Debut;
    }
  }
  LireBooleen(AProps, u"Page.Entete.NomBase", AvecBase);
  LireBooleen(AProps, u"Page.Entete.Logo", AvecLogo);
  LireSi(AProps, u"Page.Entete.LogoIdent", LogoIdent);
  LireBooleen(AProps, u"Page.Entete.NomEtablissement", AvecEtablissement);
  LireBooleen(AProps, u"Page.Entete.NumPage", AvecPage);
  LireBooleen(AProps, u"Page.Entete.Date", AvecDate);
  const char16_t* Marges[] = {u"Page.Marges.Gauche", u"Page.Marges.Haut", u"Page.Marges.Droite", u"Page.Marges.Bas"};
  for (Integer I = 0; I < 4; ++I) {
    long double V = MargesPage.Valeur(I);
    LireSi(AProps, Marges[I], V);
    // The finite test is needed because clamp lets a NaN through. NaN and infinities become 0,
    // while a finite 5000 becomes 1000. Negative margins are allowed, down to -1000.
    MargesPage.SetValeur(I, std::isfinite(double(V)) ? std::clamp(double(V), -LongueurMax, LongueurMax) : 0.0);
  }
  if (const TProprietes* P = SousArbre(AProps, u"PolicePied")) PolicePied.LireProps(*P);
}

void TOptionsRapport::EcrireProps(TProprietes& AProps) const {
  Ajouter(AProps, u"Orientation", Orientation);
  // Each parent is added before the dotted paths that go below it: Page first, then Page.Entete
  // and Page.Marges ahead of their own values.
  AjouterSousArbre(AProps, u"Page");
  AjouterBooleen(AProps, u"Page.AvecPied", AvecPied);
  String Texte;
  // Every line gets a CR LF, the last one too. A footer of one blank line thus remains distinct
  // from a footer without lines when LireProps splits the text again.
  for (const String& L : Pied) Texte += L + u"\r\n";
  AProps.Ajouter(u"Page.Pied", TProprietes::TypeValeurProp::DepuisString(Texte));
  AjouterSousArbre(AProps, u"Page.Entete");
  AjouterBooleen(AProps, u"Page.Entete.NomBase", AvecBase);
  AjouterBooleen(AProps, u"Page.Entete.Logo", AvecLogo);
  AProps.Ajouter(u"Page.Entete.LogoIdent", TProprietes::TypeValeurProp::DepuisCardinal(LogoIdent));
  AjouterBooleen(AProps, u"Page.Entete.NomEtablissement", AvecEtablissement);
  AjouterBooleen(AProps, u"Page.Entete.NumPage", AvecPage);
  AjouterBooleen(AProps, u"Page.Entete.Date", AvecDate);
  AjouterSousArbre(AProps, u"Page.Marges");
  AProps.Ajouter(u"Page.Marges.Haut", TProprietes::TypeValeurProp::DepuisExtended(MargesPage.Haut()));
  AProps.Ajouter(u"Page.Marges.Bas", TProprietes::TypeValeurProp::DepuisExtended(MargesPage.Bas()));
  AProps.Ajouter(u"Page.Marges.Gauche", TProprietes::TypeValeurProp::DepuisExtended(MargesPage.Gauche()));
  AProps.Ajouter(u"Page.Marges.Droite", TProprietes::TypeValeurProp::DepuisExtended(MargesPage.Droite()));
  PolicePied.EcrireProps(AjouterSousArbre(AProps, u"PolicePied"));
}

// ---------------------------------------------------------------------------------------------

Integer TOptionsImprimable::HauteurLigneStd(Integer ADeltaTaillePolice) const {
  // The delta changes the font's share only; the top and bottom text margins are added as they
  // are, each converted to pixels separately.
  return Police.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + MargesTexte.HautEnPixels() + MargesTexte.BasEnPixels();
}

Integer TOptionsImprimable::HauteurLigneCommentaireStd(Integer ADeltaTaillePolice) const {
  return PoliceCommentaire.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + MargesTexte.HautEnPixels() +
         MargesTexte.BasEnPixels();
}

Integer TOptionsImprimable::MiniMargeTexteEnPixels() const {
  const Integer M = std::min({MargesTexte.GaucheEnPixels(), MargesTexte.HautEnPixels(), MargesTexte.DroiteEnPixels(),
                              MargesTexte.BasEnPixels()});
  // Three quarters of the smallest margin, rounded down, and never less than 1: a margin of 4
  // gives 3 and 2 gives 1, while 1, 0 or a negative one fails the test and gives 1.
  return 3 * M > 3 ? (3 * M) / 4 : 1;
}

// Each font is read only if its sub-tree exists, and otherwise keeps its sizes and name. The paths
// must stay the same as those in EcrireProps.
void TOptionsImprimable::LireProps(const TProprietes& AProps) {
  LireEnumEntier(AProps, u"GestionRenvois", GestionRenvois, impRenvoisCumulesALaFin);
  if (const TProprietes* P = SousArbre(AProps, u"Police")) Police.LireProps(*P);
  LireBooleen(AProps, u"EstRenvoisParBloc", EstRenvoisParBloc);
  if (const TProprietes* P = SousArbre(AProps, u"RenduTitre.Police")) RenduTitre.Police.LireProps(*P);
  if (const TProprietes* P = SousArbre(AProps, u"PoliceCommentaire")) PoliceCommentaire.LireProps(*P);
}

void TOptionsImprimable::EcrireProps(TProprietes& AProps) const {
  Ajouter(AProps, u"GestionRenvois", GestionRenvois);
  Police.EcrireProps(AjouterSousArbre(AProps, u"Police"));
  AjouterBooleen(AProps, u"EstRenvoisParBloc", EstRenvoisParBloc);
  // The title's font lies one level deeper than the others, so its parent RenduTitre is added
  // first.
  AjouterSousArbre(AProps, u"RenduTitre");
  RenduTitre.Police.EcrireProps(AjouterSousArbre(AProps, u"RenduTitre.Police"));
  PoliceCommentaire.EcrireProps(AjouterSousArbre(AProps, u"PoliceCommentaire"));
}

}  // namespace qv
