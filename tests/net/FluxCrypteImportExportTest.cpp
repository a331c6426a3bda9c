/*
 * Writes an encrypted XML export for two RSA recipients and reads it back, checking the element
 * order, what is unreadable in clear and what each private key recovers. The fixture fixes the
 * clock, because the document carries its time of writing. Ecrire produces a good document;
 * Modifier parses one, hands its root to a callback and serialises the tree again, which is how
 * damaged inputs are made. A refused read or write must also leave its output stream empty, even
 * of bytes it held before.
 */
#include "net/FluxCrypteImportExport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/Xml.h"
#include "core/systeme/Base64.h"
#include "core/systeme/CryptographieMS.h"
#include "tests/support/net/ClesRsaEssai.h"

namespace qv {
namespace {

using essai::ClesRsa;
using essai::CreerClesRsa;
using essai::TClesRsa;

// One structure serves both sides: the exponent goes in the same place, E for writing and D for
// reading, with the modulus N in both.
TypeInfosDestinataireExport Public(const String& ANom, const TClesRsa& ACles) { return {ANom, ACles.E, ACles.N}; }
TypeInfosDestinataireExport Prive(const String& ANom, const TClesRsa& ACles) { return {ANom, ACles.D, ACles.N}; }

// The pair is made on the first call and kept, so the reader gets the private half of the key the
// document was written for. A new pair at each call could not decipher it.
const TClesRsa& SecondesCles() {
  static const TClesRsa LCles = CreerClesRsa();
  return LCles;
}

// A literal becomes a string_view up to its first NUL, so contents given this way cannot include a
// zero byte.
TBytes OctetsTexte(std::string_view ATexte) { return TBytes(ATexte.begin(), ATexte.end()); }

class FluxCrypte : public ::testing::Test {
 protected:
  // DefinirHorloge returns the clock it replaces, which TearDown puts back so that later tests are
  // not left at this time. 7 March 2026, 9:05 is read back as "07/03/26 09:05".
  void SetUp() override { FHorloge = DefinirHorloge([] { return EncodeDate(2026, 3, 7) + EncodeTime(9, 5, 0, 0); }); }
  void TearDown() override { DefinirHorloge(FHorloge); }

  // A document for both recipients, the maker's first.
  TBytes Ecrire(const TBytes& AContenu) {
    TFluxCrypteExport Export(u"123456", u"SPR", u"0690001A", u"55555", u"Collège Lumière", u"69008 Lyon");
    Export.AjouterDestinataireExport(Public(u"QUORVALE", ClesRsa()));
    Export.AjouterDestinataireExport(Public(u"KOSMOS", SecondesCles()));
    Export.SetBlob(AContenu);
    return Export.ProduireDansOctets();
  }
  // The document changed by AModifier, written back.
  static TBytes Modifier(const TBytes& ADocument, const std::function<void(TNoeudXml&)>& AModifier) {
    TDocumentXml D = TDocumentXml::Analyser(std::string(ADocument.begin(), ADocument.end()));
    // Racine is a handle on the tree of D, not a copy: what AModifier changes through it appears
    // in D.VersOctets.
    TNoeudXml Racine = D.Racine();
    AModifier(Racine);
    const std::string R = D.VersOctets(false);
    return TBytes(R.begin(), R.end());
  }
  static TNoeudXml Enfant(TNoeudXml& ARacine, StringView ANom) {
    return ARacine.SelectionnerElement(String(u"/EXPORT_QUORVALE/") + String(ANom));
  }

  THorloge FHorloge;
};

TEST_F(FluxCrypte, LuParChaqueDestinataireAvecSesElementsDansLOrdre) {
  const TBytes Contenu = OctetsTexte("PK\x03\x04 un contenu de zip quelconque, assez long pour plusieurs blocs AES");
  const TBytes Document = Ecrire(Contenu);
  const std::string Xml(Document.begin(), Document.end());
  // rfind from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(Xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << Xml;
  // The search begins at the root tag, so a line break after the XML declaration does not count.
  EXPECT_EQ(Xml.find(">\n<", Xml.find("<EXPORT_QUORVALE")), std::string::npos) << "no whitespace between elements";

  const TDocumentXml D = TDocumentXml::Analyser(Xml);
  std::vector<String> Noms;
  for (const TNoeudXml& E : D.Racine().Enfants()) Noms.push_back(E.Nom());
  // No application information is published in this test program: no LOGICIEL.
  EXPECT_EQ(Noms, (std::vector<String>{u"VERSION", u"CLES", u"VERIFICATION", u"LONGUEUR", u"CONTENU", u"DATEHEURE",
                                       u"UTILISATEUR", u"RNE", u"IDENTIFIANTMACHINE", u"NOMETABLISSEMENT",
                                       u"CODEPOSTALVILLE", u"IDENTIFIANTCLIENT"}));
  std::vector<String> Cles;
  for (const TNoeudXml& E : D.Racine().SelectionnerElement(u"/EXPORT_QUORVALE/CLES").Enfants()) Cles.push_back(E.Nom());
  EXPECT_EQ(Cles, (std::vector<String>{u"QUORVALE", u"KOSMOS"}));
  // Nothing personal in clear: the establishment, its town and the login are ciphered.
  EXPECT_EQ(Xml.find("Lumi"), std::string::npos);
  EXPECT_EQ(Xml.find("Lyon"), std::string::npos);
  EXPECT_EQ(Xml.find("0690001A"), std::string::npos);
  // 44 characters are the Base64 of a 32-byte SHA-256 digest: ten groups for 30 bytes and an
  // eleventh, with one "=", for the last two.
  EXPECT_EQ(D.Racine().SelectionnerElement(u"/EXPORT_QUORVALE/VERIFICATION").Texte().size(), 44u);
  const String Machine = D.Racine().SelectionnerElement(u"/EXPORT_QUORVALE/IDENTIFIANTMACHINE").Texte();
  EXPECT_EQ(Machine.size(), 64u);
  // The 64 hexadecimal digits are in upper case.
  EXPECT_EQ(Machine.find_first_of(u"abcdef"), String::npos);

  for (const TypeInfosDestinataireExport& Lecteur : {Prive(u"QUORVALE", ClesRsa()), Prive(u"KOSMOS", SecondesCles())}) {
    TFluxCrypteImport Import;
    EXPECT_EQ(Import.LireDepuisOctets(Lecteur, Document), Contenu) << StringVersUtf8(Lecteur.Nom);
    EXPECT_EQ(Import.Utilisateur(), u"SPR");
    EXPECT_EQ(Import.DateHeure(), u"07/03/26 09:05");
    TypeEmpreinteSHA256 E;
    CalculerSHA256Chaine(u"123456", E);
    EXPECT_EQ(Import.NumeroClient().size(), 64u);
    EXPECT_NE(Import.NumeroClient(), EmpreinteSHA256VersHexa(E)) << "the client number is salted";
  }
}

TEST_F(FluxCrypte, ContenuVideEtElementsFacultatifsAbsents) {
  const TBytes Document = Ecrire({});
  const TDocumentXml D = TDocumentXml::Analyser(std::string(Document.begin(), Document.end()));
  // One ciphered block of padding: 16 bytes, 24 characters.
  EXPECT_EQ(DecoderBase64(D.Racine().SelectionnerElement(u"/EXPORT_QUORVALE/CONTENU").Texte()).size(), 16u);
  EXPECT_TRUE(TFluxCrypteImport().LireDepuisOctets(Prive(u"QUORVALE", ClesRsa()), Document).empty());

  // These four elements may be missing: the contents are still returned and the accessors give
  // empty text. CONTENU and VERIFICATION are required, as the next test shows.
  const TBytes Allege = Modifier(Ecrire(OctetsTexte("abc")), [](TNoeudXml& R) {
    for (StringView N : {u"LONGUEUR", u"DATEHEURE", u"UTILISATEUR", u"IDENTIFIANTCLIENT"}) Enfant(R, N).Supprimer();
  });
  TFluxCrypteImport Import;
  EXPECT_EQ(Import.LireDepuisOctets(Prive(u"KOSMOS", SecondesCles()), Allege), OctetsTexte("abc"));
  EXPECT_TRUE(Import.Utilisateur().empty());
  EXPECT_TRUE(Import.DateHeure().empty());
}

TEST_F(FluxCrypte, DocumentsAlteresRefusesSansRienLaisser) {
  const TBytes Document = Ecrire(OctetsTexte("le contenu en clair"));
  // The returned callback owns copies of the name and the function, since it runs after this
  // lambda's parameters are gone. ANom may be a path below the root, such as CLES/QUORVALE.
  const auto RemplacerTexte = [](StringView ANom, std::function<String(const String&)> AFaire) {
    return [ANom = String(ANom), AFaire](TNoeudXml& R) {
      TNoeudXml E = R.SelectionnerElement(u"/EXPORT_QUORVALE/" + ANom);
      const String Nouveau = AFaire(E.Texte());
      E.DefinirValeur(Nouveau);
    };
  };
  // Changes the middle character, away from any "=" at the end, to another Base64 letter: the text
  // still decodes to the same number of bytes. An "A" becomes "B" and anything else "A", so the
  // text always differs.
  const auto ChangerUnCaractere = [](const String& T) {
    String R = T;
    R[R.size() / 2] = R[R.size() / 2] == u'A' ? u'B' : u'A';
    return R;
  };
  struct TCas {
    const char* Nom;
    TBytes Document;
    TypeInfosDestinataireExport Lecteur;
    const char16_t* Message;  // nullptr: any refusal
  };
  const TypeInfosDestinataireExport Quorvale = Prive(u"QUORVALE", ClesRsa());
  TBytes Cle255;
  {
    const TDocumentXml D = TDocumentXml::Analyser(std::string(Document.begin(), Document.end()));
    TBytes Bloc = DecoderBase64(D.Racine().SelectionnerElement(u"/EXPORT_QUORVALE/CLES/QUORVALE").Texte());
    // Dropping one byte leaves 255, encoded again as valid Base64, so the refusal comes from the
    // block's length and not from unreadable text.
    Bloc.pop_back();
    Cle255 = Modifier(Document, RemplacerTexte(u"CLES/QUORVALE", [&](const String&) { return EncoderBase64(Bloc); }));
  }
  // Each case spoils one thing, so that the message identifies the check that refused it. The name
  // with "/../" must be refused as a name: followed as a path from QUORVALE, it would lead
  // elsewhere in the tree.
  const std::vector<TCas> Cas = {
      {"destinataire absent", Document, Prive(u"AUTRE", ClesRsa()), u"Destinataire introuvable"},
      {"nom qui n'est pas un nom XML", Document, Prive(u"QUORVALE/../CLES", ClesRsa()), u"Destinataire introuvable"},
      {"bloc de 255 octets", Cle255, Quorvale, u"Corruption ou erreur de chiffrement"},
      {"mauvaise clé privée", Document, Prive(u"QUORVALE", SecondesCles()), u"Corruption ou erreur de chiffrement"},
      {"contenu modifié", Modifier(Document, RemplacerTexte(u"CONTENU", ChangerUnCaractere)), Quorvale, nullptr},
      {"contenu absent", Modifier(Document, [](TNoeudXml& R) { Enfant(R, u"CONTENU").Supprimer(); }), Quorvale,
       u"Contenu introuvable"},
      {"vérification absente", Modifier(Document, [](TNoeudXml& R) { Enfant(R, u"VERIFICATION").Supprimer(); }),
       Quorvale, u"Vérification introuvable"},
      {"vérification d'un autre contenu",
       Modifier(Document, RemplacerTexte(u"VERIFICATION", [](const String&) {
                  // A well-formed digest of another text has the right size and encoding, so only
                  // its comparison with the contents can fail.
                  TypeEmpreinteSHA256 E;
                  CalculerSHA256Chaine(u"autre", E);
                  return EncoderBase64(E.data(), E.size(), false);
                })),
       Quorvale, u"Corruption ou mauvais décryptage"},
      // The ciphered login in place of the length: deciphers, but is no number.
      {"longueur qui n'est pas un nombre",
       Modifier(Document, [](TNoeudXml& R) { Enfant(R, u"LONGUEUR").DefinirValeur(Enfant(R, u"UTILISATEUR").Texte()); }),
       Quorvale, u"Vérification longueur en erreur"},
  };
  for (const TCas& C : Cas) {
    TMemoryStream Xml, Clair;
    Xml.WriteBuffer(C.Document.data(), static_cast<Int64>(C.Document.size()));
    // Bytes already in the destination show that a refusal empties the stream, and does not merely
    // refrain from writing to it.
    Clair.WriteBuffer("reste", 5);
    try {
      TFluxCrypteImport().LireDepuisStream(C.Lecteur, Xml, Clair);
      ADD_FAILURE() << C.Nom << " read";
    } catch (const Exception& E) {
      if (C.Message) {
        EXPECT_EQ(E.Message(), C.Message) << C.Nom;
      }
    }
    EXPECT_EQ(Clair.GetSize(), 0) << C.Nom;
  }
  // Text that is not XML fails in the parser, with its own exception type, before any recipient is
  // looked for.
  EXPECT_THROW(TFluxCrypteImport().LireDepuisOctets(Quorvale, OctetsTexte("pas du XML")), EExceptionXML);
}

TEST_F(FluxCrypte, EcritureSansDestinataireRefuseeFluxVide) {
  TFluxCrypteExport Export(u"1", u"SPR", u"R", u"M", u"N", u"C");
  Export.SetBlob(OctetsTexte("x"));
  TMemoryStream Flux;
  Flux.WriteBuffer("avant", 5);
  // Without a recipient nobody could read the document, so writing throws, and the five bytes
  // already in the stream are gone as well.
  EXPECT_THROW(Export.ProduireDansStreamXML(Flux), EExceptionChiffrement);
  EXPECT_EQ(Flux.GetSize(), 0);
  // The recipient's name becomes an element name under CLES, where a space is not allowed; it is
  // refused on being added, not later at writing.
  EXPECT_THROW(Export.AjouterDestinataireExport(Public(u"deux mots", ClesRsa())), EExceptionChiffrement);
}

}  // namespace
}  // namespace qv
