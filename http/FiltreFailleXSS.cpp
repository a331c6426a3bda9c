/*
 * Cleans text by allow-lists: a filter hands RemplacerTout a negated character class, and each
 * UTF-16 unit outside it becomes the caller's replacement. Two filters first turn slashes into
 * backslashes. HTML encoding is apart: it keeps every character and writes four of them as
 * entities. No state is kept between calls.
 */
#include "http/FiltreFailleXSS.h"

// Must come before pcre2.h: it maps the unsuffixed names to the 16-bit library, whose code units
// match char16_t.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <memory>

#include "core/base/Exception.h"

namespace qv {

namespace {

// Every match of APattern in ATexte replaced by ARemplacement (taken literally). The text is
// matched by UTF-16 units, so that no unit, not even an unpaired surrogate, escapes a class.
String RemplacerTout(StringView ATexte, const char16_t* APattern, StringView ARemplacement) {
  int Erreur;
  PCRE2_SIZE Position;
  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> Code(
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(APattern), PCRE2_ZERO_TERMINATED, 0,
                    &Erreur, &Position, nullptr),
      &pcre2_code_free);
  if (!Code) throw Exception(u"pcre2_compile");
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> Donnees(
      pcre2_match_data_create_from_pattern(Code.get(), nullptr), &pcre2_match_data_free);
  String Resultat;
  Resultat.reserve(ATexte.size());
  PCRE2_SIZE Debut = 0;
  while (Debut <= ATexte.size()) {
    const int N = pcre2_match(Code.get(), reinterpret_cast<PCRE2_SPTR>(ATexte.data()), ATexte.size(), Debut, 0,
                              Donnees.get(), nullptr);
    if (N == PCRE2_ERROR_NOMATCH) break;
    if (N < 0) throw Exception(u"pcre2_match");
    const PCRE2_SIZE* V = pcre2_get_ovector_pointer(Donnees.get());
    Resultat.append(ATexte.substr(Debut, V[0] - Debut));
    Resultat.append(ARemplacement);
    // Each pattern used here takes exactly one unit, so "a1bc" filtered by [^0-9] with "_" gives
    // "_1__", and a surrogate pair gives two replacements. The + 1 keeps an empty match from
    // looping forever.
    Debut = V[1] > V[0] ? V[1] : V[1] + 1;
  }
  // Adds the kept tail after the last match; the test also keeps substr from starting past the
  // end.
  if (Debut < ATexte.size()) Resultat.append(ATexte.substr(Debut));
  return Resultat;
}

String BarresEnAntislashs(StringView ATexte) {
  String R;
  for (char16_t C : ATexte) {
    // The literal is two backslashes, so "a/b" grows by one unit.
    if (C == u'/') R += u"\\\\";
    else R += C;
  }
  return R;
}

}  // namespace

String TFiltreFailleXSS::AutoriserNumerique(StringView ATexte, StringView ARemplacement) {
  return RemplacerTout(ATexte, u"[^0-9]", ARemplacement);
}
String TFiltreFailleXSS::AutoriserAlphabetique(StringView ATexte, StringView ARemplacement) {
  return RemplacerTout(ATexte, u"[^a-zA-Z]", ARemplacement);
}
String TFiltreFailleXSS::AutoriserAlphaNumerique(StringView ATexte, StringView ARemplacement) {
  return RemplacerTout(ATexte, u"[^a-zA-Z0-9]", ARemplacement);
}
String TFiltreFailleXSS::FiltrerURL(StringView ATexte, StringView ARemplacement) {
  return RemplacerTout(ATexte, uR"([^a-zA-Z0-9\:\-\._\?\,\'/\\\+&%\$#\=~])", ARemplacement);
}
String TFiltreFailleXSS::FiltrerURIPourLog(StringView ATexte, StringView ARemplacement) {
  return RemplacerTout(BarresEnAntislashs(ATexte), uR"([^0-9a-zA-Z.\\])", ARemplacement);
}
String TFiltreFailleXSS::FiltrerAdresseIP(StringView ATexte, StringView ARemplacement) {
  // The class excludes the backslash, so one "/" ends as two replacements: "1/2" with "_" gives
  // "1__2".
  return RemplacerTout(BarresEnAntislashs(ATexte), uR"([^0-9_a-zA-Z\;\-\.])", ARemplacement);
}
String TFiltreFailleXSS::FiltrerSuiviConnexionPourLog(StringView ATexte, StringView ARemplacement) {
  return RemplacerTout(ATexte, uR"([^0-9a-zA-Z,_"\s])", ARemplacement);
}
String TFiltreFailleXSS::FiltrerXForwardedForPourLog(StringView ATexte, StringView ARemplacement) {
  return RemplacerTout(ATexte, uR"([^0-9.\s\[\]])", ARemplacement);
}
String TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(StringView ATexte, StringView ARemplacement) {
  return RemplacerTout(ATexte, u"[^0-9a-zA-Z.;:]", ARemplacement);
}

// One pass over the source, so the "&" of an entity just written is not encoded again; text
// already encoded is, "&lt;" becoming "&amp;lt;".
String TFiltreFailleXSS::HTMLEncode(StringView ATexte) {
  String R;
  for (char16_t C : ATexte) {
    switch (C) {
      case u'"': R += u"&quot;"; break;
      case u'&': R += u"&amp;"; break;
      case u'<': R += u"&lt;"; break;
      case u'>': R += u"&gt;"; break;
      default: R += C;
    }
  }
  return R;
}

}  // namespace qv
