#include "core/base/PagesDeCode.h"

#include <iterator>
#include <string_view>

#include <gtest/gtest.h>

#include "core/base/Unicode.h"

namespace qv {
namespace {

TEST(PagesDeCode, Ansi0x80A0x9FAllerRetour) {
  // Every byte comes back, the 0x80-0x9F range included (€, œ, Ÿ, typographic quotes...).
  std::string LOctets;
  for (int O = 0; O < 256; ++O) LOctets.push_back(static_cast<char>(O));
  const String LTexte = AnsiVersString(LOctets);
  ASSERT_EQ(LTexte.size(), 256u);
  EXPECT_EQ(LTexte.substr(0x80, 32),
            u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
  EXPECT_EQ(LTexte[0xE9], u'é');
  EXPECT_EQ(StringVersAnsi(LTexte), LOctets);
  EXPECT_EQ(StringVersAnsi(u"Cœur à 10 €"), "C\x9C" "ur \xE0 10 \x80");
}

TEST(PagesDeCode, CaracteresHorsDeLaPage) {
  struct Cas {
    const char16_t* Texte;
    const char* Ansi;
    const char* Ascii;
  };
  const Cas LCas[] = {
      {u"élève", "\xE9l\xE8ve", "eleve"},
      {u"Œuvre", "\x8Cuvre", "OEuvre"},
      {u"Łukasz Wałęsa", "Lukasz Walesa", "Lukasz Walesa"},                   // best fit
      {u"« l’été »", "\xAB l\x92\xE9t\xE9 \xBB", "\" l'ete \""},
      {u"x\u2026", "x\x85", "x..."},                                           // ellipsis
      {u"a\u00A0b", "a\xA0" "b", "a b"},                                        // no-break space
      {u"\u4E2D\u6587", "??", "??"},                                           // no fit at all
      {u"a\U0001F600b", "a?b", "a?b"},                                         // one "?" for a pair
      {u"a\xD800" "b", "a?b", "a?b"},                                          // lone surrogate
      {u"\u0080", "?", "?"},                                                   // C1 control 0x80 is not €
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Ascii);
    EXPECT_EQ(StringVersAnsi(C.Texte), C.Ansi);
    const TBytes LAscii = TEncoding::ASCII().GetBytes(C.Texte);
    EXPECT_EQ(std::string(LAscii.begin(), LAscii.end()), C.Ascii);
  }
}

TEST(PagesDeCode, EncodagesEtPreambules) {
  EXPECT_EQ(TEncoding::UTF8().GetPreamble(), (TBytes{0xEF, 0xBB, 0xBF}));
  EXPECT_EQ(TEncoding::Unicode().GetBytes(u"é€"), (TBytes{0xE9, 0x00, 0xAC, 0x20}));
  EXPECT_EQ(TEncoding::BigEndianUnicode().GetBytes(u"é€"), (TBytes{0x00, 0xE9, 0x20, 0xAC}));
  EXPECT_EQ(TEncoding::Unicode().GetString(TBytes{0xE9, 0x00, 0x41}), u"é\uFFFD");
  EXPECT_EQ(TEncoding::ASCII().GetString(TBytes{0x41, 0xE9}), u"A?");
  EXPECT_TRUE(TEncoding::ANSI().GetPreamble().empty());
  EXPECT_EQ(TEncoding::GetEncoding(1252), &TEncoding::ANSI());
  EXPECT_EQ(TEncoding::GetEncoding(20127), &TEncoding::ASCII());
  EXPECT_EQ(TEncoding::GetEncoding(850), &TEncoding::OEM850());
  EXPECT_EQ(TEncoding::GetEncoding(437), nullptr);
}

TEST(PagesDeCode, Page850) {
  // Every byte comes back; the French letters sit where DOS put them, not where Windows does.
  TBytes LOctets;
  for (int O = 0; O < 256; ++O) LOctets.push_back(static_cast<Byte>(O));
  const String LTexte = TEncoding::OEM850().GetString(LOctets);
  ASSERT_EQ(LTexte.size(), 256u);
  EXPECT_EQ(TEncoding::OEM850().GetBytes(LTexte), LOctets);
  EXPECT_EQ(TEncoding::OEM850().GetString(TBytes{0x82, 0x8A, 0x85, 0x87, 0x90, 0xB7}), u"éèàçÉÀ");
  // Outside the page: best fit, then "?".
  EXPECT_EQ(TEncoding::OEM850().GetBytes(u"Œ€"), (TBytes{'O', 'E', '?'}));
}

// UTF-8 decoded: the ASCII runs read by words of eight bytes up to a byte that is not ASCII,
// wherever it falls, then one sequence at a time, and runs again after it.
TEST(PagesDeCode, Utf8EnRunsAscii) {
  const struct {
    std::string_view Utf8;
    String Attendu;
  } Cas[] = {
      {"", u""},
      {"abcdefgh", u"abcdefgh"},
      {"abcdefgh\xC3\xA9", u"abcdefgh\u00E9"},
      {"abcdefg\xC3\xA9xyz12345678", u"abcdefg\u00E9xyz12345678"},
      {"0123456789abcdef\xF0\x9F\x98\x80!", u"0123456789abcdef\xD83D\xDE00!"},
      {"abcdefgh\xFFijklmnopq", u"abcdefgh\uFFFDijklmnopq"},
      {"abcdefghij\xE2\x82", u"abcdefghij\uFFFD\uFFFD"},
      {"\xC3\xA9t\xC3\xA9 abcdefghijklmnop \xC3\xA0 la plage\xFF!  \xC5\x93uvre", u"été abcdefghijklmnop à la plage\uFFFD!  œuvre"},
  };
  // Into a text reused from case to case (a longer one before it, in both orders): nothing of
  // the previous text is left.
  String Reutilise = u"un texte plus long que chacun des cas, gardé d'un cas à l'autre";
  String ReutiliseCodage = Reutilise;
  for (const auto& C : Cas) {
    EXPECT_EQ(Utf8VersString(C.Utf8), C.Attendu) << C.Utf8;
    EXPECT_EQ(TEncoding::UTF8().GetString(reinterpret_cast<const Byte*>(C.Utf8.data()), C.Utf8.size()), C.Attendu);
    Utf8VersString(C.Utf8, Reutilise);
    EXPECT_EQ(Reutilise, C.Attendu) << C.Utf8;
    TEncoding::UTF8().VersTexte(reinterpret_cast<const Byte*>(C.Utf8.data()), C.Utf8.size(), ReutiliseCodage);
    EXPECT_EQ(ReutiliseCodage, C.Attendu) << C.Utf8;
  }
  for (auto I = std::size(Cas); I-- > 0;) {
    Utf8VersString(Cas[I].Utf8, Reutilise);
    EXPECT_EQ(Reutilise, Cas[I].Attendu) << Cas[I].Utf8;
  }
  // Encoded again, into a buffer reused from case to case (a longer one before it): the same
  // bytes, in one pass whether the text is ASCII or not. A lone surrogate gives U+FFFD.
  std::string Octets = "un tampon plus long que chacun des cas, garde d'un cas a l'autre";
  for (const auto& C : Cas) {
    if (C.Utf8.find('\xFF') != std::string_view::npos || C.Utf8.ends_with("\xE2\x82")) continue;
    TEncoding::UTF8().VersOctets(C.Attendu, Octets);
    EXPECT_EQ(Octets, C.Utf8);
    EXPECT_EQ(StringVersUtf8(C.Attendu), C.Utf8);
  }
  // Texts longer than the blocks the conversions gather, accents and a pair at every offset.
  String Long;
  std::string LongUtf8;
  for (int I = 0; I < 700; ++I) {
    const int Genre = I % 11;
    Long += Genre == 3 ? u"\u00E9" : Genre == 7 ? u"\xD83D\xDE00" : Genre == 9 ? u"\u0153" : u"a";
    LongUtf8 += Genre == 3 ? "\xC3\xA9" : Genre == 7 ? "\xF0\x9F\x98\x80" : Genre == 9 ? "\xC5\x93" : "a";
  }
  TEncoding::UTF8().VersOctets(Long, Octets);
  EXPECT_EQ(Octets, LongUtf8);
  Utf8VersString(LongUtf8, Reutilise);
  EXPECT_EQ(Reutilise, Long);
  const String Ascii(1500, u'z');
  EXPECT_EQ(StringVersUtf8(Ascii), std::string(1500, 'z'));
  EXPECT_EQ(Utf8VersString(std::string(1500, 'z')), Ascii);
  const String Seul = u"a\xD800" u"b\xDC00";
  EXPECT_EQ(StringVersUtf8(Seul), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  // Another encoding gives what GetString gives.
  String Ansi = u"reste";
  TEncoding::ANSI().VersTexte(reinterpret_cast<const Byte*>("\xE9t\xE9"), 3, Ansi);
  EXPECT_EQ(Ansi, u"été");
}

}  // namespace
}  // namespace qv
