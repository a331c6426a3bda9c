/*
 * Checks the text filters character by character, then the HTML encoding. The first test is a
 * table: each row gives a filter, an input, the replacement text and the expected output, so a new
 * case is one more row.
 */
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "http/FiltreFailleXSS.h"

namespace qv {
namespace {

using TFiltre = String (*)(StringView, StringView);

TEST(FiltreFailleXSS, Filtres) {
  struct {
    TFiltre Filtre;
    const char16_t* Entree;
    const char16_t* Remplacement;
    const char16_t* Sortie;
  } const Cas[] = {
      {&TFiltreFailleXSS::AutoriserAlphabetique, u"GET", u"?", u"GET"},
      {&TFiltreFailleXSS::AutoriserAlphabetique, u"G<T", u"?", u"G?T"},
      {&TFiltreFailleXSS::FiltrerURIPourLog, u"/a/b.js", u"?", uR"(\\a\\b.js)"},
      {&TFiltreFailleXSS::FiltrerURIPourLog, u"/x?y=<s>", u"?", uR"(\\x?y??s?)"},
      {&TFiltreFailleXSS::FiltrerXForwardedForPourLog, u"10.0.0.1, 10.0.0.2", u"?", u"10.0.0.1? 10.0.0.2"},
      {&TFiltreFailleXSS::FiltrerAdresseIP, u"1.2.3.4/24", u"?", u"1.2.3.4??24"},
      {&TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur, u"127.0.0.1; 10.0.0.1", u"", u"127.0.0.1;10.0.0.1"},
      {&TFiltreFailleXSS::AutoriserNumerique, u"a1b2", u"", u"12"},
      {&TFiltreFailleXSS::AutoriserAlphaNumerique, u"é1<", u"-", u"-1-"},
      {&TFiltreFailleXSS::FiltrerURL, u"/a?b=1&c=%20#x<", u"_", u"/a?b=1&c=%20#x_"},
      {&TFiltreFailleXSS::FiltrerSuiviConnexionPourLog, u"\"\", \"a<b>\"", u"?", u"\"\", \"a?b?\""},
      // Each UTF-16 unit counts, an unpaired surrogate too, so nothing slips past a class.
      {&TFiltreFailleXSS::AutoriserAlphabetique, u"a\U0001F600b\xD800<", u"?", u"a??b??"},
  };
  // The input is printed on failure, to tell which row went wrong.
  for (const auto& C : Cas) EXPECT_EQ(C.Filtre(C.Entree, C.Remplacement), C.Sortie) << StringVersUtf8(C.Entree);
}

TEST(FiltreFailleXSS, HTMLEncode) {
  EXPECT_EQ(TFiltreFailleXSS::HTMLEncode(u"<a href=\"x\">&é"), u"&lt;a href=&quot;x&quot;&gt;&amp;é");
}

}  // namespace
}  // namespace qv
