/*
 * Gives the common print options their starting folders and moves the options between the object
 * and a property tree. Reading passes each field's present value as the default, so the
 * constructor's folders survive a tree that lacks their keys.
 */
#include "print/ImpressionOptionsCommun.h"

#include "core/config/DonneesApplication.h"

namespace qv {

TOptionsImpressionCommun::TOptionsImpressionCommun()
    : RepertoirePDF(RepertoireFichierLocalParDefaut(u"pdf")), RepertoireICAL(RepertoireFichierLocalParDefaut(u"ical")) {}

// Only a to z are shifted, so digits, capitals and accented letters pass through unchanged: "pdf"
// gives "PDF". The name is appended directly to the data folder, with no separator added here.
String TOptionsImpressionCommun::RepertoireFichierLocalParDefaut(const String& AGenre) {
  String Genre;
  for (char16_t C : AGenre) Genre += C >= u'a' && C <= u'z' ? char16_t(C - u'a' + u'A') : C;
  return RepertoireDonneesApplication() + Genre;
}

void TOptionsImpressionCommun::LireOptions(const TProprietes& AProps) {
  RepertoirePDF = AProps.Get(u"RepertoirePDF", RepertoirePDF);
  RepertoireICAL = AProps.Get(u"RepertoireICAL", RepertoireICAL);
  PublipostageAvecEtiquettes = AProps.Get(u"PublipostageAvecEtiquettes", Boolean(PublipostageAvecEtiquettes));
  NumeroEnteteRemplace = AProps.Get(u"NumeroEnteteRemplace", NumeroEnteteRemplace);
  ObjetMailPublipostage = AProps.Get(u"ObjetMailPublipostage", ObjetMailPublipostage);
}

void TOptionsImpressionCommun::EcrireOptions(TProprietes& AProps) const {
  using V = TProprietes::TypeValeurProp;
  AProps.Ajouter(u"RepertoirePDF", V::DepuisString(RepertoirePDF));
  AProps.Ajouter(u"RepertoireICAL", V::DepuisString(RepertoireICAL));
  AProps.Ajouter(u"PublipostageAvecEtiquettes", V::DepuisBoolean(PublipostageAvecEtiquettes));
  AProps.Ajouter(u"NumeroEnteteRemplace", V::DepuisCardinal(NumeroEnteteRemplace));
  AProps.Ajouter(u"ObjetMailPublipostage", V::DepuisString(ObjetMailPublipostage));
}

}  // namespace qv
