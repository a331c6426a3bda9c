// The SAX helpers over libxml2: the vendors, the document element of good and bad files, the
// counter, the encodings a file declares, and hostile files refused with the place of the fault.
#include "imports/national/UtilitairesSAX.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/base/Unicode.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

class UtilitairesSAX : public testing::Test {
 protected:
  String Fichier(const std::string& ANom, const std::string& AOctets) {
    const auto Chemin = FDossier.Chemin() / ANom;
    // Binary mode matters here, since several tests write a byte-order mark or bytes of a given
    // encoding that must reach the parser unchanged.
    std::ofstream(Chemin, std::ios::binary) << AOctets;
    return Utf8VersString(Chemin.string());
  }
  test::DossierTemporaire FDossier;
};

// Keeps the text it receives.
class TTextes : public TTraitementSax {
 public:
  // A SAX parser may deliver one text in several pieces, so they are appended; keeping the last
  // piece would lose the beginning.
  void characters(const String& ATexte) override { FTexte += ATexte; }
  String FTexte;
};

// Parses with the given handler and the error handler; the message of the fatal error, empty
// when the parse went through.
String Lire(const String& AFichier, TTraitementSax& AContenu, TGestionnaireErreurSax& AErreurs) {
  // Serves twice: GetXMLReader may write to it when no reader is found, and the handler below puts
  // the fatal error in it. It stays empty when neither happens.
  String Message;
  TRef<IXMLReader> Lecteur = TUtilitairesSAX::GetXMLReader(u"MSXML", Message);
  Lecteur->putContentHandler(&AContenu);
  Lecteur->putErrorHandler(&AErreurs);
  try {
    Lecteur->ParseURL(AFichier);
  } catch (const ESAXParseException& E) {
    // ESAXParseException is the one type turned into a message; another exception leaves the
    // function and fails the test.
    Message = E.Message();
  }
  // Reached after a good parse and after a fatal error alike. Both handlers belong to the caller,
  // so the reader is made to let go of them before it returns.
  Lecteur->putContentHandler(nullptr);
  Lecteur->putErrorHandler(nullptr);
  return Message;
}

// Success leaves Message alone, which is why it starts with a text of its own; a vendor that is
// not installed gives a null reader and writes the reason.
TEST_F(UtilitairesSAX, LeVendeurGeneriqueRepondUnAutreNonInstalle) {
  String Message = u"inchangé";
  EXPECT_TRUE(TUtilitairesSAX::GetXMLReader(u"MSXML", Message));
  EXPECT_TRUE(TUtilitairesSAX::GetXMLReader(u"", Message));  // the default vendor
  EXPECT_EQ(Message, u"inchangé");
  EXPECT_FALSE(TUtilitairesSAX::GetXMLReader(u"MSXML60", Message));
  EXPECT_EQ(Message, u"MSXML60 n'est pas installé");
  EXPECT_EQ(TEnregistrementVendeursMsXml::Instance().DescriptionVendeurEffectif(), u"LIBXML2");
}

// The name comes from the first start tag, without its prefix, so what follows may be broken: the
// first case has a wrong end tag and stray brackets after the root and still answers BEE_ELEVES.
TEST_F(UtilitairesSAX, NoeudRacine) {
  const struct {
    const char* FContenu;
    const char16_t* FRacine;
  } Cas[] = {
      {"<?xml version=\"1.0\"?>\n<ns:BEE_ELEVES xmlns:ns=\"urn:x\"><a></b><<<", u"BEE_ELEVES"},
      {"<STS_EDT/>", u"STS_EDT"},
      {"", u""},
      {"ceci n'est pas du XML", u""},
      {"\xEF\xBB\xBF<BEE_COMMUN>", u"BEE_COMMUN"},  // a byte-order mark, then a cut-off file
  };
  int N = 0;
  for (const auto& C : Cas) {
    String Message;
    EXPECT_EQ(TUtilitairesSAX::NoeudRacine(Fichier("f" + std::to_string(N++) + ".xml", C.FContenu), Message), C.FRacine)
        << C.FContenu;
    // Content without a root element gives an empty name and no message, so the caller has the
    // empty name alone to go by.
    EXPECT_TRUE(Message.empty());
  }
  String Message;
  // A file that does not exist gives the same empty name, without an exception.
  EXPECT_EQ(TUtilitairesSAX::NoeudRacine(Utf8VersString((FDossier.Chemin() / "absent.xml").string()), Message), u"");
}

TEST_F(UtilitairesSAX, CompteurDeNoeudsEtErreursNonFatales) {
  auto Erreurs = CreerPossede<TGestionnaireErreurSax>();
  auto Compteur = CreerPossede<TCompteurNoeuds>();
  EXPECT_EQ(Lire(Fichier("c.xml", "<r a=\"1\"><c/></r>"), *Compteur, *Erreurs), u"");
  // Attributes count as nodes: r, its attribute a and the element c make 3. The depth returns to 0
  // once the root is closed.
  EXPECT_EQ(Compteur->NombreNoeuds(), 3);
  EXPECT_EQ(Compteur->Profondeur(), 0);
  // An undeclared prefix is an error, not a fatal one: the parse goes on to the end.
  auto Autre = CreerPossede<TCompteurNoeuds>();
  EXPECT_EQ(Lire(Fichier("p.xml", "<p:r><c x=\"1\"/><c/></p:r>"), *Autre, *Erreurs), u"");
  // p:r, the first c, its attribute x and the second c: the last one is counted only if the parse
  // goes on after the prefix error.
  EXPECT_EQ(Autre->NombreNoeuds(), 4);
  EXPECT_EQ(Erreurs->ErreurFatale(), nullptr);
}

// The same character, the euro sign, is written as three bytes in UTF-8 and as one different byte
// in each of the other two. A declared encoding that was ignored would give another character or a
// fatal error.
TEST_F(UtilitairesSAX, EncodageDeclareParLeFichier) {
  const struct {
    const char* FEncodage;
    std::string FOctetsEuro;
  } Cas[] = {{"UTF-8", "\xE2\x82\xAC"}, {"ISO-8859-15", "\xA4"}, {"Windows-1252", "\x80"}};
  for (const auto& C : Cas) {
    auto Erreurs = CreerPossede<TGestionnaireErreurSax>();
    auto Textes = CreerPossede<TTextes>();
    const std::string Xml = std::string("<?xml version=\"1.0\" encoding=\"") + C.FEncodage + "\"?><r>" + C.FOctetsEuro + "</r>";
    EXPECT_EQ(Lire(Fichier("e.xml", Xml), *Textes, *Erreurs), u"") << C.FEncodage;
    EXPECT_EQ(Textes->FTexte, u"\u20AC") << C.FEncodage;
  }
}

TEST_F(UtilitairesSAX, FichiersHostilesRefusesAvecLaPlaceDeLaFaute) {
  // The text of this file would turn up in the parsed content if the external entity of the second
  // case were loaded; the end of the loop checks that it does not.
  const std::string Secret = (FDossier.Chemin() / "secret.txt").string();
  std::ofstream(Secret) << "MOT-SECRET";
  std::string Bombe = "<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY a0 \"ha\">";
  // Declares a1 to a9 with ten ampersands as a placeholder for each value.
  for (int I = 1; I < 10; ++I)
    Bombe += "<!ENTITY a" + std::to_string(I) + " \"" + std::string(10, '&') + "\">";
  for (int I = 1; I < 10; ++I) {
    const std::string Ref = "&a" + std::to_string(I - 1) + ";";
    std::string Dix;
    for (int J = 0; J < 10; ++J) Dix += Ref;
    const std::string Trou = "\"" + std::string(10, '&') + "\"";
    Bombe.replace(Bombe.find(Trou), Trou.size(), "\"" + Dix + "\"");
  }
  Bombe += "]><b>&a9;</b>";
  std::string Profond;
  // The 10000 elements are never closed, but the limit of 100 levels is passed long before the end
  // of the file, so nesting is the fault reported.
  for (int I = 0; I < 10000; ++I) Profond += "<e>";
  std::string Attributs = "<r";
  // The names a0 to a299 differ because a repeated attribute is an error of its own, which would
  // hide the limit of 256.
  for (int I = 0; I < 300; ++I) Attributs += " a" + std::to_string(I) + "=\"1\"";
  Attributs += "/>";
  const struct {
    const char* FNom;
    std::string FContenu;
    const char16_t* FRaison;  // part of the message; nullptr: the parser's own
  } Cas[] = {
      {"bombe", Bombe, u"DOCTYPE"},
      {"entite-externe", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + Secret + "\">]><r>&x;</r>", u"DOCTYPE"},
      {"dtd-http", "<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/r.dtd\"><r/>", u"DOCTYPE"},
      {"imbrication", Profond, u"plus de 100 éléments imbriqués"},
      {"attribut-64Mo", "<r a=\"" + std::string(64 * 1024 * 1024, 'x') + "\"/>", nullptr},
      {"texte-2Mo", "<r>" + std::string(2 * 1024 * 1024, 'x') + "</r>", u"un texte ou une valeur d'attribut de plus de 1048576 octets"},
      {"attributs", Attributs, u"plus de 256 attributs dans l'élément r"},
      {"nom-long", "<" + std::string(300, 'n') + "/>", u"un nom de plus de 256 octets"},
      {"tronque", "<?xml version=\"1.0\"?>\n<r>\n  <a>du texte", nullptr},
      {"entite-non-declaree", "<r>&x;</r>", nullptr},
      {"encodage-inconnu", "<?xml version=\"1.0\" encoding=\"X-INCONNU-42\"?><r>abc</r>", nullptr},
  };
  for (const auto& C : Cas) {
    // New handlers for each file: a fatal error or a text kept from the previous case would
    // otherwise pass for the result of this one.
    auto Erreurs = CreerPossede<TGestionnaireErreurSax>();
    auto Textes = CreerPossede<TTextes>();
    const String Chemin = Fichier(std::string(C.FNom) + ".xml", C.FContenu);
    const String Message = Lire(Chemin, *Textes, *Erreurs);
    SCOPED_TRACE(C.FNom);
    // An assertion that stops the test, because the lines below dereference the pointer.
    ASSERT_NE(Erreurs->ErreurFatale(), nullptr);
    EXPECT_EQ(Erreurs->ErreurFatale()->Message(), Message);
    // The message must begin with the path and the line, not merely contain them: 0 is the one
    // position accepted.
    EXPECT_EQ(Message.rfind(Chemin + u", ligne ", 0), 0u) << StringVersUtf8(Message);
    EXPECT_GE(Erreurs->ErreurFatale()->Ligne(), 1);
    if (C.FRaison) {
      EXPECT_NE(Message.find(C.FRaison), String::npos) << StringVersUtf8(Message);
    }
    EXPECT_EQ(Textes->FTexte.find(u"MOT-SECRET"), String::npos);
    // Two expansions of a0 side by side give "haha" and three give this text, so a partly expanded
    // bomb would be seen as well.
    EXPECT_EQ(Textes->FTexte.find(u"hahaha"), String::npos);
  }
}

TEST_F(UtilitairesSAX, LaPlaceDUneFauteEstCelleDuFichier) {
  auto Erreurs = CreerPossede<TGestionnaireErreurSax>();
  auto Textes = CreerPossede<TTextes>();
  Lire(Fichier("l.xml", "<r>\n<a>\n</b>\n</r>"), *Textes, *Erreurs);
  ASSERT_NE(Erreurs->ErreurFatale(), nullptr);
  EXPECT_EQ(Erreurs->ErreurFatale()->Ligne(), 3);
}

}  // namespace
}  // namespace qv
