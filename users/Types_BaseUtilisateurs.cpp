/*
 * Turns the state of the DozeZod service into a display text held as a resource string; a state
 * outside the three handled ones gives the empty text.
 */
#include "users/Types_BaseUtilisateurs.h"

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SEtatDozeZodNonActive, u"DozeZod non activé")
QV_RESOURCESTRING(SEtatDozeZodErreurActivation, u"Erreur d'activation de DozeZod")
QV_RESOURCESTRING(SEtatDozeZodActif, u"DozeZod actif")

String LibelleEtatDozeZod(TypeEtatDozeZod AEtat) {
  switch (AEtat) {
    case TypeEtatDozeZod::ELE_DemandeCreation: return Texte(SEtatDozeZodNonActive);
    case TypeEtatDozeZod::ELE_EchecCreation: return Texte(SEtatDozeZodErreurActivation);
    case TypeEtatDozeZod::ELE_Normal: return Texte(SEtatDozeZodActif);
    default: return {};
  }
}

}  // namespace qv
