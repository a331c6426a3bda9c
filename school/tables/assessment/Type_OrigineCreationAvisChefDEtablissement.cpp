/*
 * Gives the labels of the built-in head teacher's opinions, either translated or in French. Both
 * functions use the same array and range test and differ only in how they read the text.
 */
#include "school/tables/assessment/Type_OrigineCreationAvisChefDEtablissement.h"

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SAvisChefNonRempli, u"Avis non rempli")
QV_RESOURCESTRING(SAvisChefTresFavorable, u"Très favorable")
QV_RESOURCESTRING(SAvisChefFavorable, u"Favorable")
QV_RESOURCESTRING(SAvisChefDoitFaireSesPreuves, u"Doit faire ses preuves à l'examen")
QV_RESOURCESTRING(SAvisChefCasSoumisAuJury, u"Cas soumis au jury")
QV_RESOURCESTRING(SAvisChefDefavorable, u"Défavorable")

namespace {

// The entries follow the order of the enumeration: OCACDE_Favorable is 2 and takes the third one.
// The assertion below compares the counts, not the order.
const TResourceString* const LibellesOrigineCreationAvisChefDEtablissement[] = {
    &SAvisChefNonRempli,           &SAvisChefTresFavorable,   &SAvisChefFavorable,
    &SAvisChefDoitFaireSesPreuves, &SAvisChefCasSoumisAuJury, &SAvisChefDefavorable};
static_assert(std::size(LibellesOrigineCreationAvisChefDEtablissement) == OCACDE_Defavorable + 1);

}  // namespace

String LibelleOrigineCreationAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine) {
  const auto N = static_cast<size_t>(AOrigine);
  return N < std::size(LibellesOrigineCreationAvisChefDEtablissement)
             ? Texte(*LibellesOrigineCreationAvisChefDEtablissement[N])
             : String();
}

// Reads FTexte, the text written in the declaration, instead of calling Texte, so the interface
// language has no effect on the result.
String LibelleFrancaisOrigineCreationAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine) {
  const auto N = static_cast<size_t>(AOrigine);
  return N < std::size(LibellesOrigineCreationAvisChefDEtablissement)
             ? String(LibellesOrigineCreationAvisChefDEtablissement[N]->FTexte)
             : String();
}

}  // namespace qv
