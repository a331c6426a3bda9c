/*
 * Checks the HTML and XML entity tables and the text routines built on them: converting between
 * names and codes, decoding, escaping, and replacing characters an encoding cannot hold. Malformed
 * entities must raise EConvertError, in some cases with an exact message. The last test covers
 * line breaks and wrapping, which use no entity table.
 */
#include <gtest/gtest.h>

#include "core/base/EntiteHtml.h"
#include "core/base/Exception.h"
#include "core/base/RoutinesTexte.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

// The message of the EConvertError that AAction raises.
template <class F>
String MessageErreur(F AAction) {
  // Only EConvertError is caught; any other exception reaches the test. If nothing is raised, the
  // text returned below matches no expected message, so the comparison fails.
  try {
    AAction();
  } catch (const EConvertError& E) {
    return E.Message();
  }
  return u"(aucune erreur)";
}

TEST(Entites, Tables) {
  const TEntitesHtml& Html = EntitesHtml();
  // Each call returns the same table object, not a new one.
  EXPECT_EQ(&Html, &EntitesHtml());
  Cardinal Code = 0;
  EXPECT_TRUE(Html.ChercherCodeEntite(u"&nbsp;", Code));
  EXPECT_EQ(Code, 160u);
  EXPECT_TRUE(Html.ChercherCodeEntite(u"&euro;", Code));
  EXPECT_EQ(Code, 8364u);
  EXPECT_TRUE(Html.ChercherCodeEntite(u"&OElig;", Code));
  EXPECT_EQ(Code, 338u);
  EXPECT_FALSE(Html.ChercherCodeEntite(u"&apos;", Code));  // not an HTML 4.01 entity
  EXPECT_FALSE(Html.ChercherCodeEntite(u"&EACUTE;", Code));  // names keep their case
  EXPECT_EQ(Html.EntiteDuCaractere(u'é'), u"&eacute;");
  // A character without a name falls back to its decimal code: U+0101 is 257.
  EXPECT_EQ(Html.EntiteDuCaractere(u'\u0101'), u"&#257;");

  TEntitesXml Xml;
  EXPECT_EQ(Xml.EntiteDuCaractere(u'\''), u"&apos;");
  EXPECT_EQ(Xml.EntiteDuCaractere(u'é'), u"&#233;");
  // A later addition replaces the earlier one.
  Xml.AjouterEntite(39, u"&apostrophe;");
  EXPECT_EQ(Xml.EntiteDuCaractere(u'\''), u"&apostrophe;");
}

TEST(Entites, ConversionsEntreNomsEtCodes) {
  const TEntitesHtml& Html = EntitesHtml();
  EXPECT_EQ(Html.RemplacerNomsEntitesParCodes(u"a &eacute; b"), u"a &#233; b");
  EXPECT_EQ(Html.RemplacerNomsEntitesParCodes(u"&#65;&lt;"), u"&#65;&#60;");
  // In this direction a lone & is left alone, whereas the conversion from names to codes below
  // raises on it.
  EXPECT_EQ(Html.RemplacerCodesEntitesParNoms(u"&#233;t&#233; &#257; & x"), u"&eacute;t&eacute; &#257; & x");

  EXPECT_EQ(MessageErreur([&] { Html.RemplacerNomsEntitesParCodes(u"x & y"); }),
            u"Une entité n'est pas terminée dans la chaîne 'x & y' à la position 3");
  // Codes stop at 65535, one 16-bit unit, and positions in messages count from 1: the & is the
  // second character.
  EXPECT_EQ(MessageErreur([&] { Html.RemplacerNomsEntitesParCodes(u"a&#70000;"); }),
            u"L'entité '&#70000;' est invalide, chaîne 'a&#70000;', position 2");
  EXPECT_EQ(MessageErreur([&] { Html.RemplacerNomsEntitesParCodes(u"&foo;"); }), u"L'entité '&foo;' est inconnue");
  // No digits, hexadecimal, a sign, a blank, and a number too large for 64 bits.
  for (const char16_t* Invalide : {u"&#;", u"&#x41;", u"&#-1;", u"&# 65;", u"&#99999999999999999999;"})
    EXPECT_THROW(Html.RemplacerNomsEntitesParCodes(Invalide), EConvertError) << StringVersUtf8(Invalide);
  EXPECT_THROW(Html.RemplacerCodesEntitesParNoms(u"&#12"), EConvertError);
  EXPECT_EQ(Html.RemplacerNomsEntitesParCodes(u"&#65535;"), u"&#65535;");
}

TEST(Entites, Decodage) {
  EXPECT_EQ(DecoderEntites(u"a &eacute; b", EntitesHtml(), false), u"a é b");
  TEntitesXml Xml;
  // With true, the entities for codes 34 to 65 used here stay as written, while &#233; is decoded
  // to é.
  EXPECT_EQ(DecoderEntites(u"&amp;&#65;", Xml, true), u"&amp;&#65;");
  EXPECT_EQ(DecoderEntites(u"&amp;&#65;", Xml, false), u"&A");
  EXPECT_EQ(DecoderEntites(u"&lt;b&gt; &#233;&apos;&quot;", Xml, true), u"&lt;b&gt; é&apos;&quot;");
  // A decoded "&" is not read again.
  EXPECT_EQ(DecoderEntites(u"&amp;eacute;", EntitesHtml(), false), u"&eacute;");
  EXPECT_THROW(DecoderEntites(u"x & y", Xml, false), EConvertError);
}

TEST(Entites, EchappementEtCaracteresNonEncodables) {
  // Existing entities are not recognized: the & of &amp; is escaped again, so escaping twice
  // changes the text twice. The flag adds the double quote only.
  EXPECT_EQ(EchapperXML(u"<a href=\"x\">l'&amp;</a>", false), u"&lt;a href=\"x\"&gt;l'&amp;amp;&lt;/a&gt;");
  EXPECT_EQ(EchapperXML(u"\"'", true), u"&quot;'");

  EXPECT_EQ(RemplacerCaracteresNonEncodables(u"Élève à 10 € — ā", TEncoding::ASCII(), EntitesHtml()),
            u"&Eacute;l&egrave;ve &agrave; 10 &euro; &mdash; &#257;");
  EXPECT_EQ(RemplacerCaracteresNonEncodables(u"Élève à 10 € — ā", TEncoding::ANSI(), EntitesHtml()),
            u"Élève à 10 € — &#257;");
  // Outside the 16-bit plane: the two surrogates, which decoding puts back together.
  const String Emoji = u"ok \U0001F600";
  const String Remplace = RemplacerCaracteresNonEncodables(Emoji, TEncoding::ASCII(), EntitesHtml());
  // U+1F600 is stored as D83D and DE00, which are 55357 and 56832 in decimal.
  EXPECT_EQ(Remplace, u"ok &#55357;&#56832;");
  EXPECT_EQ(DecoderEntites(Remplace, EntitesHtml(), false), Emoji);
  EXPECT_EQ(RemplacerCaracteresNonEncodables(Emoji, TEncoding::UTF8(), EntitesHtml()), Emoji);
}

TEST(Entites, SautsDeLigneEtCoupure) {
  // Only the CR LF pair gets a <br>, placed before the break, which stays.
  EXPECT_EQ(SautsDeLigneEnBR(u"a\r\nb\nc\r"), u"a<br>\r\nb\nc\r");
  EXPECT_EQ(NormaliserFinsDeLigne(u"a\rb\nc\r\nd", SL_CRLF), u"a\r\nb\r\nc\r\nd");
  // CR LF is one break, but LF CR is two, hence the two final line feeds.
  EXPECT_EQ(NormaliserFinsDeLigne(u"a\rb\nc\r\nd\n\r", SL_LF), u"a\nb\nc\nd\n\n");
  EXPECT_EQ(NormaliserFinsDeLigne(u"a\r\n\r\nb", SL_CR), u"a\r\rb");

  struct Cas {
    const char16_t* Texte;
    Integer Largeur;
    const char16_t* Attendu;
  };
  // Blanks stay at the end of their line and count in the width. In "bb cc dd" at width 5, the
  // blank after "cc" would be the 6th character, so the cut falls after "bb ".
  const Cas LCas[] = {
      {u"aaa bbb ccc", 5, u"aaa \nbbb \nccc"},
      {u"abcdefgh", 3, u"abc\ndef\ngh"},        // no blank: cut at the width
      {u"abc", 3, u"abc"},
      {u"aaaaaa\nbb cc dd", 5, u"aaaaa\na\nbb \ncc dd"},  // existing breaks are kept
      {u"a b", 0, u"a\n \nb"},                 // the width is at least 1
      {u"ab    cd", 3, u"ab \n   \ncd"},
  };
  for (const auto& C : LCas) EXPECT_EQ(CouperLignes(C.Texte, u"\n", C.Largeur), C.Attendu) << StringVersUtf8(C.Texte);
  EXPECT_EQ(CouperLignesSelonSautDeLigne(u"aaa bbb", 4, SL_CRLF), u"aaa \r\nbbb");
  // With an empty separator the text comes back unchanged, even where it exceeds the width.
  EXPECT_EQ(CouperLignes(u"abcdef", u"", 2), u"abcdef");
}

}  // namespace
}  // namespace qv
