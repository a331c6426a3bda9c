// Filters that keep only the characters a context allows, so that text from a request can be
// written into the HTML request log or into a setting without markup or script. Each filter
// replaces every forbidden character by ARemplacement (which may be empty); the patterns are
// single negated classes of PCRE2.
#pragma once

#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TFiltreFailleXSS : public TClasseNonInstanciable {
 public:
  static String AutoriserNumerique(StringView ATexte, StringView ARemplacement);
  static String AutoriserAlphabetique(StringView ATexte, StringView ARemplacement);
  static String AutoriserAlphaNumerique(StringView ATexte, StringView ARemplacement);
  static String FiltrerURL(StringView ATexte, StringView ARemplacement);
  // Each "/" first becomes two backslashes.
  static String FiltrerURIPourLog(StringView ATexte, StringView ARemplacement);
  // Each "/" first becomes two backslashes (then each replaced).
  static String FiltrerAdresseIP(StringView ATexte, StringView ARemplacement);
  static String FiltrerSuiviConnexionPourLog(StringView ATexte, StringView ARemplacement);
  static String FiltrerXForwardedForPourLog(StringView ATexte, StringView ARemplacement);
  static String FiltrePourParametreSecuriteClientServeur(StringView ATexte, StringView ARemplacement);
  // " & < > as entities.
  static String HTMLEncode(StringView ATexte);
};

}  // namespace qv
