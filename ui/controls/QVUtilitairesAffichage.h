// Display helpers of the controls and screens: text measurement and fitting, path shortening,
// hatching, and placing controls beside one another.
//
// Text widths come from a measuring function (the display's font engine when there is one);
// the server without a display measures with an estimate of the font's average glyph width.
// Paths use "/" as delimiter; a path opening with "//" is a network path whose head runs up to
// its third "/", any other path keeps its first "/" as head.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "ui/controls/QVSkinnable.h"
#include "ui/controls/QVbsSkinData.h"

namespace qv {

using TMesureTexte = std::function<Integer(const TPolice& APolice, const String& ATexte)>;
// A text's width in one font: what a canvas gives.
using TLargeurTexte = std::function<Integer(const String& ATexte)>;

struct TBoutonTexte {
  TPolice Police;
  Integer Largeur = 0;
  Integer Hauteur = 0;
};

struct TComboTexte {
  TPolice Police;
  std::vector<String> Items;
  Integer ItemIndex = -1;
  String Texte;
  Integer Largeur = 0;
  Integer Hauteur = 0;
};

class TQVRetaillageObjet {
 public:
  // Installs the measuring function (nullptr: back to the estimate); returns the former one.
  static TMesureTexte DefinirMesureTexte(TMesureTexte AMesure);
  static Integer LargeurTexteSelonPolice(const TPolice& AFont, const String& ATexte);
  static Integer HauteurTexteSelonPolice(const TPolice& AFont, const String& ATexte);
  // Chart style: Arial 8 normal, height 26, width = text + 30, at least 75.
  static void RetaillerBoutonPourTexte(TBoutonTexte& ABouton, const String& ATexte, bool ASelonCharte);
  static void RetaillerComboFonctionContenu(TComboTexte& ACombo, bool ASelonCharte);
};

class TQVEcrireTexte {
 public:
  static String DoublerEperluette(const String& ACaption);
  // Cuts the text until it is narrower than ATaille, with the suffix after it; unchanged when
  // nothing of it would remain.
  static void Truncate(String& AChaine, const TLargeurTexte& ACanvas, Integer ATaille, const String& AStrAAjouterSiDepassement);
  static String TruncatePath(const String& APath, const TLargeurTexte& ACanvas, Integer ATaille);
};

class TQVDessinerObjet {
 public:
  // Diagonal stripes in ACouleur (a pixel colour 0x00RRGGBB) over the rectangle [ALeft, ARight)
  // × [ATop, ABottom), clipped to the picture.
  static void DessinerHachures(TBitmap32& ABitmap, Integer ALeft, Integer ATop, Integer ARight, Integer ABottom,
                               Integer AEspacement, Integer AEpaisseur, Cardinal ACouleur);
};

void PlacerADroiteDe(TControleAffichage& AControle, const TControleAffichage* ALabel, Integer AEcart);
void PlacerAGaucheDe(TControleAffichage& AControle, const TControleAffichage* AVoisin, Integer AEcart);

}  // namespace qv
