#include "core/serial/ResultatBaseDor.h"

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SCourrierModeleOriginalInexistant, u"Le modèle original de la lettre type n'existe pas sur le disque.")
QV_RESOURCESTRING(SErreurFichierCourrier, u"Erreur lors de la manipulation d'un fichier courrier")
QV_RESOURCESTRING(SErreurLogiqueMetier, u"Erreur logique metier")

QV_DEFINIR_CLASSE(TResultatCourrierModeleOriginalInexistant, TResultatBase)
QV_DEFINIR_CLASSE(TResultatErreurFichierCourrier, TResultatBase)
QV_DEFINIR_CLASSE(TResultatErreurLogiqueMetier, TResultatBase)

String TResultatCourrierModeleOriginalInexistant::GetMessage() { return Texte(SCourrierModeleOriginalInexistant); }
String TResultatErreurFichierCourrier::GetMessage() { return Texte(SErreurFichierCourrier); }
String TResultatErreurLogiqueMetier::GetMessage() { return Texte(SErreurLogiqueMetier); }

}  // namespace qv
