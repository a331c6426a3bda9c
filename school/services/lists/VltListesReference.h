// The people reference lists of the current school base found by label, and their labels given
// back: kinships, professions, situations, student statuses (by long label), countries (by name
// or nationality), and whether a civility or a country exists by ident, name or nationality. A label is found at
// the first article at or after it in the label index, when both texts are the same once trimmed
// and ignoring case and accents. Nothing raises: 0, false, an empty text or array.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TLienParente {
 public:
  static Cardinal GetArticleNumero(const String& ALibelleLong);
  static String StrLibelleLong(Cardinal ANumero);
};

class TProfession {
 public:
  static Cardinal GetArticleNumero(const String& ALibelleLong);
  static String StrLibelleLong(Cardinal ANumero);
};

class TSituation {
 public:
  static Cardinal GetArticleNumero(const String& ALibelleLong);
  static String StrLibelleLong(Cardinal ANumero);
};

class TStatutEleve {
 public:
  static Cardinal GetArticleNumero(const String& ALibelleLong);
};

class TPays {
 public:
  static Cardinal GetArticleNumeroDeNom(const String& ANom);
  static Cardinal GetArticleNumeroDeNationalite(const String& ANationalite);
  static bool ExisteNom(const String& ANom) { return GetArticleNumeroDeNom(ANom) != 0; }
  static bool ExisteNationalite(const String& ANationalite) { return GetArticleNumeroDeNationalite(ANationalite) != 0; }
  // The country named as the translated "France"; empty when none.
  static TCardinalDynArray GetArticlesParDefaut();
  static String StrNom(Cardinal ANumero);
};

bool ExisteCiviliteParIdent(Cardinal AIdent);
bool ExistePaysParIdent(Cardinal AIdent);
// The text exactly as the index compares it (case ignored, accents and blanks counting).
bool ExistePaysParNom(const String& ANom);
bool ExistePaysParNationalite(const String& ANationalite);

}  // namespace qv
