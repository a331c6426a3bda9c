/*
 * Unwraps folder codes and looks folders up through a manager that may be null.
 */
#include "core/systeme/I_GestionnaireRepertoire.h"

namespace qv {

String ExtraireCode(const String& ATexte) {
  if (ATexte.size() < 2) return {};
  // The search starts at 1 to step over the opening bar: in "|ABC|\x" it stops at 4, leaving the 3
  // characters "ABC".
  const size_t Fin = ATexte.find(u'|', 1);
  return Fin == String::npos ? String() : ATexte.substr(1, Fin - 1);
}

String RepertoireDeCategorie(IGestionnaireRepertoire* AGestionnaire, const String& ACategorie) {
  if (!AGestionnaire) return {};
  const String Code = AGestionnaire->GetCodeCategorie(ACategorie);
  return Code.empty() ? String() : AGestionnaire->GetChemin(ExtraireCode(Code));
}

String RepertoireDeCodeOuDefaut(IGestionnaireRepertoire* AGestionnaire, const String& ACode, const String& ADefaut) {
  const String Chemin = AGestionnaire ? AGestionnaire->GetChemin(ACode) : String();
  return Chemin.empty() ? ADefaut : Chemin;
}

}  // namespace qv
