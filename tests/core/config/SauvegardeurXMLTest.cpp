/*
 * Checks that a property tree written as XML reads back the same, that malformed or oversized
 * documents are refused, and that sets convert to and from their bracketed text. Most tests go
 * through EnXML, which writes a tree under an Options root, and DepuisXML, which parses bytes into
 * a new tree. ExpectMemesArbres then compares two trees position by position, so order matters as
 * much as content. Other tests pin the exact bytes written, or feed hand-made documents to show
 * which spellings are accepted and which exception a bad one raises.
 */
#include "core/config/SauvegardeurXML.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/base/Unicode.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using TP = TProprietes;
using TV = TProprietes::TypeValeurProp;

std::string EnXML(const TP& AProps) {
  TDocumentXml D(u"Options");
  TSauvegardeurXML::EcrireXML(AProps, D.Racine());
  return D.VersOctets();
}

// Exceptions from the parser or the reader pass straight through, and the EXPECT_THROW tests rely
// on that. The half-filled tree is then freed, so a test that inspects what was read before an
// error has to call LireXML on its own tree.
std::unique_ptr<TP> DepuisXML(std::string_view AOctets) {
  auto P = std::make_unique<TP>();
  TDocumentXml D = TDocumentXml::Analyser(AOctets);
  EXPECT_EQ(TSauvegardeurXML::LireXML(*P, D.Racine()), 0);
  return P;
}

std::string Document(const std::string& ACorps) { return "<?xml version=\"1.0\"?><Options>" + ACorps + "</Options>"; }

using essai::MessageDe;

// Checks that two trees hold the same names, kinds and values, sub-trees compared deep.
void ExpectMemesArbres(const TP& A, const TP& B, const String& AChemin = {}) {
  // Asserted first because the loop indexes B with A's range. An ASSERT leaves just the current
  // call: a mismatch inside a sub-tree ends that level, and the caller goes on with its next
  // property.
  ASSERT_EQ(A.NbProprietes(), B.NbProprietes()) << StringVersUtf8(AChemin);
  for (Integer I = 0; I < A.NbProprietes(); ++I) {
    String NA, NB;
    TV VA, VB;
    A.GetPropNumero(I, NA, VA);
    B.GetPropNumero(I, NB, VB);
    const std::string Ou = StringVersUtf8(AChemin + u"/" + NA);
    ASSERT_EQ(NA, NB) << Ou;
    ASSERT_EQ(VA.TypeProp, VB.TypeProp) << Ou;
    // Group pointers are followed without a null test, so even an empty group must hold a tree.
    // NaN has its own branch because it is unequal to itself.
    if (VA.TypeProp == TP::tvProprietes)
      ExpectMemesArbres(*VA.VProprietes, *VB.VProprietes, AChemin + u"/" + NA);
    else if (VA.TypeProp == TP::tvExtended && std::isnan(VA.VExtended))
      EXPECT_TRUE(std::isnan(VB.VExtended)) << Ou;
    else
      EXPECT_TRUE(TV::EstEgal(VA, VB)) << Ou;
  }
}

TP& ArbreComplet(TP& P) {
  const Byte Octets[] = {0x00, 0x7F, 0x80, 0xFF, 0x3C};
  // Member N of a set is bit N & 7 of byte N >> 3, so 255 falls in byte 31 under mask 0x80, and 32
  // bytes cover 0 to 255.
  Byte Ensemble[32] = {};
  Ensemble[0] = 0x01;   // 0
  Ensemble[31] = 0x80;  // 255
  // The minimum is written as a subtraction because 2147483648 does not fit in an int, so negating
  // that literal would give a wider type. The Int64 minimum below is built the same way.
  P.Ajouter(u"entier", TV::DepuisInteger(-2147483647 - 1));
  P.Ajouter(u"cardinal", TV::DepuisCardinal(4294967295u));
  P.Ajouter(u"int64", TV::DepuisInt64(-9223372036854775807LL - 1));
  P.Ajouter(u"reel", TV::DepuisExtended(-1234.5678L));
  P.Ajouter(u"petit", TV::DepuisExtended(1.5E-7L));
  P.Ajouter(u"grand", TV::DepuisExtended(1E300L));
  P.Ajouter(u"nan", TV::DepuisExtended(std::numeric_limits<long double>::quiet_NaN()));
  P.Ajouter(u"infini", TV::DepuisExtended(-std::numeric_limits<long double>::infinity()));
  P.Ajouter(u"texte", TV::DepuisString(u"a & b < c > d \" e ' f ]]> g"));
  P.Ajouter(u"accents", TV::DepuisString(u"Élève à l'école, 中文, \U0001F600"));
  P.Ajouter(u"espaces", TV::DepuisString(u"  deux espaces\tune tabulation  "));
  // An XML parser turns a raw CR LF into a single LF, so the pair survives only if the writer or
  // the reader takes care of it.
  P.Ajouter(u"lignes", TV::DepuisString(u"un\r\ndeux\r\n"));
  P.Ajouter(u"vide", TV::DepuisString(u""));
  P.Ajouter(u"vrai", TV::DepuisBoolean(true));
  P.Ajouter(u"faux", TV::DepuisBoolean(false));
  // A dot separates levels: this creates groupe, then sous inside it, then x. The next line finds
  // groupe already there and adds an empty group beside sous.
  P.Ajouter(u"groupe.sous.x", TV::DepuisInteger(1));
  P.Ajouter(u"groupe.vide", TV::DepuisProprietes(nullptr));
  P.AjouterSet(u"ensemble", Ensemble, 32);
  P.AjouterSet(u"ensemblevide", Ensemble, 0);
  P.AjouterBlob(u"blob", Octets, 5);
  P.SetValeur(u"blobvide", TP::TValeurProp::CreateBlobVide(), false);
  P.Ajouter(u"date", TV::DepuisTDateTime(45292.75));
  // A raw line feed in an attribute is read back as a space, so this name returns unchanged only
  // if the line feed was written as a character reference.
  P.Ajouter(u"Nom & <spécial> \"\n", TV::DepuisInteger(3));
  P.AjouterStrings(u"liste", {u"x", u"y"});
  return P;
}

TEST(SauvegardeurXML, AllerRetourDeChaqueGenre) {
  TP P;
  ArbreComplet(P);
  const std::string Octets = EnXML(P);
  auto Relu = DepuisXML(Octets);
  ExpectMemesArbres(P, *Relu);
  EXPECT_EQ(Relu->Get(u"accents", String()), u"Élève à l'école, 中文, \U0001F600");
  EXPECT_EQ(Relu->Get(u"texte", String()), u"a & b < c > d \" e ' f ]]> g");
  EXPECT_EQ(Relu->Get(u"groupe.vide", static_cast<TP*>(nullptr))->NbProprietes(), 0);
  EXPECT_EQ(Relu->GetStrings(u"liste", {}), (std::vector<String>{u"x", u"y"}));
  // Written twice, the same bytes.
  EXPECT_EQ(EnXML(*Relu), Octets);
}

TEST(SauvegardeurXML, AllerRetourParUnFichier) {
  DossierTemporaire Dossier;
  TP P;
  ArbreComplet(P);
  const String Nom = Dossier.Fichier("Options Test.xml");
  {
    TDocumentXml D(u"Options");
    TSauvegardeurXML::EcrireXML(P, D.Racine());
    D.EnregistrerFichier(Nom);
    D.EnregistrerFichier(Nom);  // over an existing file
  }
  TP Relu;
  TDocumentXml D = TDocumentXml::ChargerFichier(Nom);
  EXPECT_EQ(D.Racine().Nom(), u"Options");
  TSauvegardeurXML::LireXML(Relu, D.Racine());
  ExpectMemesArbres(P, Relu);
  // Only the file itself is left in the folder: no temporary.
  EXPECT_EQ(std::distance(fs::directory_iterator(Dossier.Chemin()), fs::directory_iterator()), 1);
  EXPECT_THROW(D.EnregistrerFichier(Dossier.Fichier("absent/x.xml")), EExceptionXML);
}

TEST(SauvegardeurXML, FormeEcrite) {
  TP P;
  P.Ajouter(u"a", TV::DepuisInteger(-5));
  P.Ajouter(u"b", TV::DepuisString(u"x"));
  P.Ajouter(u"c", TV::DepuisCardinal(4294967295u));
  P.Ajouter(u"d", TV::DepuisBoolean(true));
  P.Ajouter(u"e", TV::DepuisExtended(0.1L));
  P.Ajouter(u"f", TV::DepuisExtended(1E20L));
  P.AjouterSet(u"g", nullptr, 0);
  P.SetValeur(u"h", TP::TValeurProp::CreateBlobVide(), false);
  const Byte Octets[] = {0xAB, 0x01};
  P.AjouterBlob(u"i", Octets, 2);
  // On a little-endian machine the Word 0x0102 lies in memory as 02 01, which gives the digits
  // 0201. The 30 bytes not supplied add 60 zeros, just as the empty set g is written as 64.
  Word Ensemble = 0x0102;  // members 1 and 8
  P.AjouterSet(u"j", &Ensemble, 2);
  P.Ajouter(u"k", TV::DepuisTDateTime(45292.5));
  P.Ajouter(u"l.m", TV::DepuisBoolean(false));
  // Compared byte for byte, so indentation, attribute order and number spelling are all fixed
  // here. True is written as -1, although the reader also takes 1 and True, and the dotted name
  // l.m comes out as nested elements.
  const std::string Attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Options>\n"
      "  <Integer nom=\"a\" val=\"-5\"/>\n"
      "  <String nom=\"b\">x</String>\n"
      "  <Cardinal nom=\"c\" val=\"4294967295\"/>\n"
      "  <Boolean nom=\"d\" val=\"-1\"/>\n"
      "  <Extended nom=\"e\" val=\"0.1\"/>\n"
      "  <Extended nom=\"f\" val=\"1E20\"/>\n"
      "  <Set nom=\"g\">" + std::string(64, '0') + "</Set>\n"
      "  <Blob nom=\"h\"/>\n"
      "  <Blob nom=\"i\">AB01</Blob>\n"
      "  <Set nom=\"j\">0201" + std::string(60, '0') + "</Set>\n"
      "  <TDateTime nom=\"k\" val=\"45292.5\"/>\n"
      "  <Proprietes nom=\"l\">\n"
      "    <Boolean nom=\"m\" val=\"0\"/>\n"
      "  </Proprietes>\n"
      "</Options>\n";
  EXPECT_EQ(EnXML(P), Attendu);
}

TEST(SauvegardeurXML, LectureDesValeurs) {
  // A Cardinal of -1 wraps to 4294967295 and $10 is read as hexadecimal 16. The character
  // references carry a real CR past the parser, which would turn a raw one into LF.
  auto P = DepuisXML(Document(
      "<!-- commentaire -->"
      "<Boolean nom='b1' val='1'/><Boolean nom='b2' val='True'/><Boolean nom='b3' val='0'/>"
      "<Boolean nom='b4' val='FALSE'/><Cardinal nom='c' val='-1'/><Int64 nom='l' val='$10'/>"
      "<String nom='lf'>a\nb</String><String nom='cr'>a&#13;b</String><String nom='crlf'>a&#13;\nb</String>"
      "<String nom='absent'/><Set nom='court'>FF0</Set><Set nom='arret'>01zz02</Set>"
      "<Blob nom='impair'>ABC</Blob><Extended nom='e' val=' 2.5e3 '/><TDateTime nom='d' val='45000.25'/>"
      "<Integer nom='x.y' val='4'/>"));
  EXPECT_TRUE(P->Get(u"b1", false));
  EXPECT_TRUE(P->Get(u"b2", false));
  EXPECT_FALSE(P->Get(u"b3", true));
  EXPECT_FALSE(P->Get(u"b4", true));
  EXPECT_EQ(P->Get(u"c", 0u), 4294967295u);
  EXPECT_EQ(P->Get(u"l", Int64(0)), 16);
  EXPECT_EQ(P->Get(u"lf", String()), u"a\r\nb");
  EXPECT_EQ(P->Get(u"cr", String()), u"a\r\nb");
  EXPECT_EQ(P->Get(u"crlf", String()), u"a\r\nb");
  EXPECT_EQ(P->Get(u"absent", u"x"), u"");
  // Hex text is read in pairs. In 01zz02 the reading stops at zz, so the 02 after it is not stored
  // and byte 2 stays 0. ABC yields AB alone, the odd last digit being dropped.
  TP::TypeByteSet Court = P->GetAvecException(u"court").VersSet();
  EXPECT_EQ(Court[0], 0xFF);
  EXPECT_EQ(Court[1], 0);
  TP::TypeByteSet Arret = P->GetAvecException(u"arret").VersSet();
  EXPECT_EQ(Arret[0], 1);
  EXPECT_EQ(Arret[2], 0);
  EXPECT_EQ(P->GetBlob(u"impair"), TBytes{0xAB});
  EXPECT_EQ(P->Get(u"e", 0.0L), 2500.0L);
  EXPECT_EQ(P->GetAvecException(u"d").TypeProp, TP::tvTDateTime);
  EXPECT_EQ(P->Get(u"d", 0.0), 45000.25);
  EXPECT_EQ(P->Get(u"x.y", 0), 4);  // a name is stored as a path
}

TEST(SauvegardeurXML, ErreursDeLecture) {
  // An unknown tag stops the reading; what was read stays.
  TP P;
  // Tag names are case-sensitive: integer is not Integer. Reading follows document order, so a is
  // already stored when the exception leaves and c is not reached.
  TDocumentXml D = TDocumentXml::Analyser(Document("<Integer nom='a' val='1'/><integer nom='b' val='2'/><Integer nom='c' val='3'/>"));
  EXPECT_EQ(MessageDe<EExceptionSauvegardeurXML>([&] { TSauvegardeurXML::LireXML(P, D.Racine()); }),
            u"Tag de type inconnu : integer");
  EXPECT_EQ(P.Get(u"a", 0), 1);
  EXPECT_FALSE(P.ProprieteExiste(u"c"));
  // The saver's exception is one of the tree's.
  EXPECT_THROW(DepuisXML(Document("<Proprietes nom='g'><Autre/></Proprietes>")), EExceptionPropriete);
  EXPECT_EQ(MessageDe<EExceptionSauvegardeurXML>([&] { DepuisXML(Document("du texte")); }), u"Tag de type inconnu : #text");

  // A missing val fails like an unreadable one. 2147483648 is one above the Integer maximum, and
  // an Int64 tolerates no trailing blank although an Extended accepts blanks on both sides.
  const char* Invalides[] = {
      "<Integer nom='a' val='x'/>",         "<Integer nom='a'/>",     "<Integer nom='a' val='2147483648'/>",
      "<Int64 nom='a' val='1 '/>",          "<Extended nom='a' val='1,5'/>", "<Boolean nom='a' val='oui'/>",
      "<TDateTime nom='a' val=''/>",
  };
  for (const char* Corps : Invalides) EXPECT_THROW(DepuisXML(Document(Corps)), EConvertError) << Corps;
  EXPECT_EQ(MessageDe<EConvertError>([&] { DepuisXML(Document("<Integer nom='a' val='x'/>")); }),
            u"'x' n'est pas une valeur entière correcte");
  // A name given twice, or one that begins with the separator.
  EXPECT_THROW(DepuisXML(Document("<Integer nom='a' val='1'/><Integer nom='A' val='2'/>")), EListError);
  EXPECT_THROW(DepuisXML(Document("<Integer nom='.a' val='1'/>")), EExceptionProprietePathInvalide);
}

TEST(SauvegardeurXML, ProfondeurBornee) {
  // Chemin(3) gives a.a.a, so N is the number of levels the name creates; 256 is the deepest
  // accepted.
  auto Chemin = [](int N) {
    std::string R = "a";
    for (int I = 1; I < N; ++I) R += ".a";
    return R;
  };
  EXPECT_EQ(DepuisXML(Document("<Integer nom='" + Chemin(256) + "' val='1'/>"))->Get(Utf8VersString(Chemin(256)), 0), 1);
  EXPECT_THROW(DepuisXML(Document("<Integer nom='" + Chemin(257) + "' val='1'/>")), EExceptionSauvegardeurXML);
  EXPECT_THROW(DepuisXML(Document("<Integer nom='" + Chemin(200000) + "' val='1'/>")), EExceptionSauvegardeurXML);
  // Nested elements and dotted names add up.
  std::string Corps;
  // Each element adds two levels, b and c, so 150 of them make 300 and x would be level 301.
  // Neither the names nor the element nesting passes 256 alone; their sum does.
  for (int I = 0; I < 150; ++I) Corps += "<Proprietes nom='b.c'>";
  Corps += "<Integer nom='x' val='1'/>";
  for (int I = 0; I < 150; ++I) Corps += "</Proprietes>";
  EXPECT_THROW(DepuisXML(Document(Corps)), EExceptionSauvegardeurXML);
}

TEST(SauvegardeurXML, DocumentsRefuses) {
  const char* MalFormes[] = {"", "<Options>", "<Options><Integer></Options>", "<a/><b/>", "<Options>&x;</Options>",
                             "\xff\xfe<"};
  for (const char* Texte : MalFormes) EXPECT_THROW(TDocumentXml::Analyser(Texte), EExceptionXML) << Texte;
  const String M = MessageDe<EExceptionXML>([] { TDocumentXml::Analyser("<Options>\n<Integer>\n</Options>"); });
  EXPECT_EQ(M.rfind(u"Document XML mal formé (ligne 3) : ", 0), 0u) << StringVersUtf8(M);
  // Too large: refused before parsing.
  EXPECT_THROW(TDocumentXml::Analyser(Document(""), 10), EExceptionXML);
}

TEST(SauvegardeurXML, EntiteExterneJamaisLue) {
  DossierTemporaire Dossier;
  const fs::path Secret = Dossier.Chemin() / "secret.txt";
  std::ofstream(Secret) << "CONTENU-SECRET";
  const std::string Corps = "<?xml version=\"1.0\"?>\n<!DOCTYPE Options [<!ENTITY x SYSTEM \"file://" +
                            Secret.string() + "\">]>\n<Options><String nom='s'>&x;</String></Options>";
  const String M = MessageDe<EExceptionXML>([&] { TDocumentXml::Analyser(Corps); });
  EXPECT_NE(M.find(u"DOCTYPE"), String::npos);
  EXPECT_EQ(M.find(u"SECRET"), String::npos);
  const fs::path Fichier = Dossier.Chemin() / "options.xml";
  std::ofstream(Fichier) << Corps;
  EXPECT_THROW(TDocumentXml::ChargerFichier(Utf8VersString(Fichier.string())), EExceptionXML);
  // Internal entities are refused the same way (no expansion at all).
  EXPECT_THROW(TDocumentXml::Analyser("<!DOCTYPE a [<!ENTITY b \"bbbb\">]><a>&b;&b;</a>"), EExceptionXML);
}

TEST(SauvegardeurXML, FichiersRefuses) {
  DossierTemporaire Dossier;
  EXPECT_THROW(TDocumentXml::ChargerFichier(Dossier.Fichier("absent.xml")), EExceptionXML);
  EXPECT_THROW(TDocumentXml::ChargerFichier(Utf8VersString(Dossier.Chemin().string())), EExceptionXML);
  const fs::path Grand = Dossier.Chemin() / "grand.xml";
  // 200 spaces plus 40 bytes of declaration and root tags make 240 bytes: above the limit of 100,
  // below the one of 1000.
  std::ofstream(Grand) << Document(std::string(200, ' '));
  EXPECT_THROW(TDocumentXml::ChargerFichier(Utf8VersString(Grand.string()), 100), EExceptionXML);
  EXPECT_NO_THROW(TDocumentXml::ChargerFichier(Utf8VersString(Grand.string()), 1000));
}

TEST(SauvegardeurXML, CaractereInterditRefuseALEcriture) {
  TP P;
  // U+0001 is forbidden in XML 1.0 even as a character reference, so the writer has no valid form
  // for it and must throw.
  P.Ajouter(u"s", TV::DepuisString(u"a\u0001b"));
  EXPECT_THROW(EnXML(P), EExceptionXML);
}

TEST(SauvegardeurXML, MettreAJourXML) {
  TP Ref, Inconnues;
  Ref.Ajouter(u"x", TV::DepuisInteger(1));
  Ref.Ajouter(u"y", TV::DepuisInteger(2));
  TDocumentXml D = TDocumentXml::Analyser(Document("<Integer nom='x' val='5'/><Integer nom='z' val='7'/>"));
  // The names already in Ref decide: x exists there and takes 5, y is absent from the document and
  // keeps 2, z is unknown to Ref and goes to Inconnues instead of being added.
  EXPECT_EQ(TSauvegardeurXML::MettreAJourXML(Ref, D.Racine(), &Inconnues), 0);
  EXPECT_EQ(Ref.Get(u"x", 0), 5);
  EXPECT_EQ(Ref.Get(u"y", 0), 2);
  EXPECT_EQ(Inconnues.NbProprietes(), 1);
  EXPECT_EQ(Inconnues.Get(u"z", 0), 7);
}

TEST(SauvegardeurXML, TexteDesReels) {
  // 1/3 is written with fifteen digits and loses its tail, which is why the return trip is
  // compared with a relative tolerance. Exponents carry neither a plus sign nor padding.
  const std::pair<long double, const char16_t*> Cas[] = {
      {1.5L, u"1.5"}, {-0.1L, u"-0.1"}, {1E20L, u"1E20"}, {1.5E-7L, u"1.5E-7"}, {123456789012345.0L, u"123456789012345"},
      {0.0001L, u"0.0001"}, {1.0L / 3, u"0.333333333333333"}, {45292.75L, u"45292.75"},
  };
  for (const auto& [V, T] : Cas) {
    EXPECT_EQ(ReelVersTexteXML(V), T);
    EXPECT_NEAR(static_cast<double>(TexteXMLVersReel(T)), static_cast<double>(V), 1E-15 * std::fabs(static_cast<double>(V)));
  }
}

TEST(EncodageSetOf, Decodage) {
  // Membres is what the set must hold after the call even when Resultat is false: members decoded
  // before the error stay, as 1 does in [1,,2].
  struct TCas {
    const char16_t* Texte;
    bool Resultat;
    std::vector<int> Membres;
  };
  // Blanks are accepted around a comma but not before the two dots. A reversed range is valid and
  // empty, 300 wraps to 300 - 256 = 44, and [1..2..3] fails without storing its first range.
  const TCas Cas[] = {
      {u"  [1, 3..5 ,7]  ", true, {1, 3, 4, 5, 7}},
      {u"[1,3 ..5]", false, {1}},
      {u"[5..3]", true, {}},
      {u"[1,,2]", false, {1}},
      {u"1,2", false, {}},
      {u"[300]", true, {44}},
      {u"[]", true, {}},
      {u"[0..2,5,7..8]", true, {0, 1, 2, 5, 7, 8}},
      {u"[254..255]", true, {254, 255}},
      {u"[1..2..3]", false, {}},
      {u"[x]", false, {}},
      {u"[", false, {}},
  };
  for (const TCas& C : Cas) {
    TypeSetOfByte E;
    // Starting from a full set shows that the decoder clears the result itself, also when it fails
    // at once.
    E.fill(0xFF);
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(C.Texte, E), C.Resultat) << StringVersUtf8(C.Texte);
    TypeSetOfByte Attendu{};
    for (int N : C.Membres) Attendu[N >> 3] |= static_cast<Byte>(1 << (N & 7));
    EXPECT_EQ(E, Attendu) << StringVersUtf8(C.Texte);
  }
}

TEST(EncodageSetOf, Encodage) {
  const std::pair<std::vector<int>, const char16_t*> Cas[] = {
      {{0, 1, 2, 5, 7, 8}, u"[0..2,5,7..8]"}, {{}, u"[]"}, {{254, 255}, u"[254..255]"}, {{4, 5}, u"[4..5]"}, {{9}, u"[9]"},
  };
  for (const auto& [Membres, Texte] : Cas) {
    TypeSetOfByte E{};
    for (int N : Membres) E[N >> 3] |= static_cast<Byte>(1 << (N & 7));
    String T;
    EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(T, E));
    EXPECT_EQ(T, Texte);
    TypeSetOfByte Relu;
    EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(T, Relu));
    EXPECT_EQ(Relu, E);
  }
}

}  // namespace
}  // namespace qv
