// The homework book's display texts: a lesson content's title, text and category, a
// homework's text and date, and the plain text of the HTML fragments they are entered as.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesPlaces;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuPersonnel;
class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
class TXiContenuDeCours;
class TXiCours;
class TXiDocumentJoint;
class TXiDossierProgression;
class TXiModeleTravailAFaire;
class TXiPersonnel;
class TXiProgression;
class TXiRelationCahierDeTexteElement;
class TXiTravailAFaire;
class TXiVisaCahierDeTexte;

class TRequetesVisuCahierDeTexte : public TRequetesVisu {
 public:
  // None is owned; only the lesson contents, their categories and the homework are read.
  TRequetesVisuCahierDeTexte(TXiCahierDeTexte*, TXiCategorieCahierDeTexte* ACategories,
                             TXiContenuDeCours* AContenus, TXiTravailAFaire* ATravaux, TXiModeleTravailAFaire*,
                             TXiRelationCahierDeTexteElement*, TXiVisaCahierDeTexte*, TXiDocumentJoint*,
                             TXiProgression*, TXiDossierProgression*, TXiCours*, TXiPersonnel*, TRequetesPlaces*,
                             TRequetesVisuPersonnel*, TRequetesVisuInspecteurPedagogique*)
      : FCategories(ACategories), FContenus(AContenus), FTravaux(ATravaux) {}

  // Each text is empty for an article that does not exist.
  String GetTitreContenuDeCours(Cardinal ANumero) const;
  // With AEnTexteBrut, the plain text of a non-empty text, trimmed.
  String GetLibelleContenuDeCours(Cardinal ANumero, bool AEnTexteBrut) const;
  String GetCategorieContenuDeCours(Cardinal ANumero) const;
  String GetLibelleTravailAFaire(Cardinal ANumero, bool AEnTexteBrut) const;
  // "weekday day month" (the day without leading zero), with the long or the short names;
  // empty for a date of 0 or below.
  String GetDateTravailAFaire(Cardinal ANumero, bool ANomsLongs) const;
  static String ChaineDateTravailAFaire(TDateTime ADate, bool ANomsLongs);

  // The characters outside tags, "<br>" removed without a space; then the HTML entities decoded
  // (kept as they are when one is malformed) and the non-breaking spaces made ordinary. A text
  // with neither "<" nor ">" is returned as it is, entities included.
  static String TexteBrutDeHtml(StringView ATexte);

 private:
  // The homework of that number (its date and text); false when there is none.
  bool LireTravailAFaire(Cardinal ANumero, TDateTime& ADate, String& ALibelle) const;

  TXiCategorieCahierDeTexte* FCategories;
  TXiContenuDeCours* FContenus;
  TXiTravailAFaire* FTravaux;
};

}  // namespace qv
