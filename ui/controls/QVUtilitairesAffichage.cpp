/*
 * Measures text, fits buttons and combos to it, shortens captions and paths, paints hatching and
 * places controls side by side. Widths go through one shared measuring function, with an estimate
 * when none is installed; the shortening routines take their own measure from the caller instead.
 */
#include "ui/controls/QVUtilitairesAffichage.h"

#include <algorithm>

namespace qv {

namespace {
// Without a font engine: an average glyph of 3/4 of the point size, a tenth wider in bold.
Integer Estimation(const TPolice& APolice, const String& ATexte) {
  // Integer division rounds down: size 8 gives 6 per character, in bold too since 8 / 10 is 0,
  // while bold size 10 gives 7 + 1 = 8.
  const Integer Glyphe = std::max<Integer>(1, APolice.Taille * 3 / 4 + (APolice.Gras ? APolice.Taille / 10 : 0));
  return Integer(ATexte.size()) * Glyphe;
}

// A local static is built on first use, so a measure can be installed even during static
// initialisation.
TMesureTexte& Mesure() {
  static TMesureTexte M;
  return M;
}
}  // namespace

TMesureTexte TQVRetaillageObjet::DefinirMesureTexte(TMesureTexte AMesure) {
  TMesureTexte Ancienne = std::move(Mesure());
  Mesure() = std::move(AMesure);
  return Ancienne;
}

Integer TQVRetaillageObjet::LargeurTexteSelonPolice(const TPolice& AFont, const String& ATexte) {
  return Mesure() ? Mesure()(AFont, ATexte) : Estimation(AFont, ATexte);
}

Integer TQVRetaillageObjet::HauteurTexteSelonPolice(const TPolice& AFont, const String&) {
  return AFont.Taille * 4 / 3 + 2;  // a line of the font: its size in pixels plus the leading
}

void TQVRetaillageObjet::RetaillerBoutonPourTexte(TBoutonTexte& ABouton, const String& ATexte, bool ASelonCharte) {
  if (ASelonCharte) {
    ABouton.Police = TPolice{};
    ABouton.Hauteur = 26;
    // The font is reset before measuring, as the width depends on it. With the estimate, 10
    // characters give 60 + 30 = 90, and 5 give 60, raised to 75.
    ABouton.Largeur = std::max(75, LargeurTexteSelonPolice(ABouton.Police, ATexte) + 30);
  } else {
    ABouton.Largeur = LargeurTexteSelonPolice(ABouton.Police, ATexte);
  }
}

void TQVRetaillageObjet::RetaillerComboFonctionContenu(TComboTexte& ACombo, bool ASelonCharte) {
  if (ASelonCharte) {
    ACombo.Police = TPolice{};
    ACombo.Police.Gras = true;
    ACombo.Hauteur = 20;
  }
  Integer Largeur = 0;
  for (const String& I : ACombo.Items) Largeur = std::max(Largeur, LargeurTexteSelonPolice(ACombo.Police, I));
  // With no item selected, the combo's own text must fit as well.
  if (ACombo.ItemIndex < 0) Largeur = std::max(Largeur, LargeurTexteSelonPolice(ACombo.Police, ACombo.Texte));
  ACombo.Largeur = Largeur + 25;
}

String TQVEcrireTexte::DoublerEperluette(const String& ACaption) {
  String R;
  for (char16_t C : ACaption) {
    R += C;
    if (C == u'&') R += C;
  }
  return R;
}

void TQVEcrireTexte::Truncate(String& AChaine, const TLargeurTexte& ACanvas, Integer ATaille,
                              const String& AStrAAjouterSiDepassement) {
  if (AChaine.empty() || !ACanvas) return;
  if (ATaille <= 0) {
    AChaine.clear();
    return;
  }
  String Reste = AChaine, Resultat = AChaine;
  // A text exactly ATaille wide is cut too. The suffix joins only after the first cut: with
  // characters 1 wide, "abcdef", a limit of 5 and "..." end as "a...", of width 4.
  while (ACanvas(Resultat) >= ATaille) {
    Reste.pop_back();
    if (Reste.empty()) return;  // nothing would remain: unchanged
    Resultat = Reste + AStrAAjouterSiDepassement;
  }
  AChaine = Resultat;
}

String TQVEcrireTexte::TruncatePath(const String& APath, const TLargeurTexte& ACanvas, Integer ATaille) {
  // A path exactly as wide as the limit is kept, whereas a shortened one must be narrower.
  if (!ACanvas || ACanvas(APath) <= ATaille) return APath;
  // Positions from 0: I is the first character after the head.
  size_t I = 0;
  if (APath.starts_with(u"//")) {
    const size_t Troisieme = APath.find(u'/', 2);
    I = Troisieme == String::npos ? APath.size() : Troisieme + 1;
  } else {
    const size_t Premier = APath.find(u'/');
    I = Premier == String::npos ? 0 : Premier + 1;
  }
  // P1 the last "/" at or after I, P2 the one before it; the cut C is the character before one of them.
  const size_t P1 = APath.rfind(u'/');
  if (P1 == String::npos || P1 < I || P1 == 0) return APath;
  const size_t P2 = APath.rfind(u'/', P1 - 1);
  const bool AvecP2 = P2 != String::npos && P2 >= I && P2 > 0;
  // In positions from 1 as the cut is reckoned: c = p − 1, the head ends at i.
  const Integer i = Integer(I) + 1;
  Integer c = AvecP2 ? Integer(P2) : Integer(P1);
  if (i + 3 >= c) c = Integer(P1);
  // Past this test c - 3 is greater than I, so the head's length cannot go negative and the
  // protected start is whole.
  if (i + 3 >= c) return APath;
  String Tete = APath.substr(0, size_t(c - 3));
  String Queue = APath.substr(size_t(c));
  auto Texte = [&] { return Tete + u"..." + Queue; };
  while (ACanvas(Texte()) >= ATaille && Tete.size() > I) Tete.pop_back();
  while (ACanvas(Texte()) >= ATaille && !Queue.empty()) Queue.erase(0, 1);
  return Texte();
}

void TQVDessinerObjet::DessinerHachures(TBitmap32& ABitmap, Integer ALeft, Integer ATop, Integer ARight, Integer ABottom,
                                        Integer AEspacement, Integer AEpaisseur, Cardinal ACouleur) {
  // Negative values would allow a modulo by zero below, or an X that moves backwards.
  if (AEspacement < 0 || AEpaisseur < 0) return;
  auto Peindre = [&](Integer X, Integer Y) {
    if (X >= 0 && Y >= 0 && X < ABitmap.Largeur && Y < ABitmap.Hauteur && X < ARight) ABitmap.Pixel(X, Y) = ACouleur;
  };
  for (Integer Y = ATop; Y < ABottom; ++Y) {
    const Integer K = Y - ATop + 1;
    Integer X = ALeft;
    // This opening run shifts the pattern from row to row. With spacing 2 and thickness 1, the
    // first three rows open with 1, 2 and 0 painted pixels, so the one-pixel gap falls in columns
    // 1, 2 and 0.
    for (Integer N = K % (AEspacement + 1); N > 0; --N) Peindre(X++, Y);
    while (X < ARight) {
      X += AEpaisseur;
      for (Integer N = 0; N < AEspacement && X < ARight; ++N) Peindre(X++, Y);
      // With both values at 0, X would never advance and the loop would not end.
      if (AEpaisseur == 0 && AEspacement == 0) break;
    }
  }
}

void PlacerADroiteDe(TControleAffichage& AControle, const TControleAffichage* ALabel, Integer AEcart) {
  AControle.Left = AEcart + (ALabel ? ALabel->Left + ALabel->Largeur : 0);
}

void PlacerAGaucheDe(TControleAffichage& AControle, const TControleAffichage* AVoisin, Integer AEcart) {
  const Integer Bord = AVoisin ? AVoisin->Left : (AControle.Parent() ? AControle.Parent()->LargeurClient() : 0);
  // The control's width must be final before this call. In a parent 200 wide with no neighbour, a
  // control of 50 and a gap of 5 land at 145.
  AControle.Left = Bord - AControle.Largeur - AEcart;
}

}  // namespace qv
