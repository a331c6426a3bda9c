// The reusable handlers on a connection without socket: files below a root, the WSDL with the
// request's host, SOAP requests handed to a test dispatcher.
#include "http/TraitementRequeteFichier.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "http/MIME.h"
#include "tests/http/AideHttp.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

// The lookup takes the extension without its dot and ignores case, so PNG and Docx match. An
// unknown or empty extension gives application/binary.
TEST(TypesMIME, ParExtension) {
  struct Cas {
    const char16_t* Extension;
    const char16_t* Type;
  };
  for (const Cas& C : {Cas{u"PNG", u"image/png"}, Cas{u"inconnue", u"application/binary"}, Cas{u"mpeg", u"video/mpeg"},
                       Cas{u"mp3", u"audio/mpeg"}, Cas{u"", u"application/binary"}, Cas{u"Docx", u"application/msword"}})
    EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(C.Extension), C.Type) << StringVersUtf8(C.Extension);
  EXPECT_EQ(TTypesMIME::C_ImageXIcon(), u"image/ico");
}

// Each test gets its own server and connection. The local address and port set here are what the
// WSDL test expects when the Host header is unusable.
class Traitements : public ::testing::Test {
 protected:
  void SetUp() override {
    S = TQvServeurHttp::Creer();
    C = ConnexionSansSocket(*S);
    C->LocalAddr = u"10.0.0.5";
    C->LocalPort = 8000;
  }
  // The flag starts at hgSendDoc, so the check fails unless the handler itself takes charge of
  // sending. Each call makes a new response, but the connection is shared: headers and path set on
  // it stay in force for later calls.
  std::unique_ptr<TReponseHttp> Composer(TTraitementRequeteHttp& ATraitement) {
    auto R = std::make_unique<TReponseHttp>(true);
    THttpGetFlag Drapeau = hgSendDoc;
    ATraitement.ComposerReponse(*C, Drapeau, *R);
    EXPECT_EQ(Drapeau, hgWillSendMySelf);
    return R;
  }
  // The marker text keeps a missing stream distinct from an empty one.
  static std::string Octets(const TReponseHttp& R) {
    return R.CorpsStream ? std::string(R.CorpsStream->begin(), R.CorpsStream->end()) : std::string("<aucun>");
  }
  std::unique_ptr<TQvServeurHttp> S;
  std::shared_ptr<TQvConnexionHttp> C;
};

TEST_F(Traitements, FichierSousSaRacineAvecDateEtIfModifiedSince) {
  DossierTemporaire D;
  D.Ecrire("site/page.HTML", "<p>un</p>");
  D.Ecrire("site/sans", "x");
  D.Ecrire("dehors.txt", "secret");
  std::filesystem::create_symlink(D.Chemin() / "dehors.txt", D.Chemin() / "site" / "lien.txt");
  TTraitementRequeteHttpFichier F(D.Texte("site"));

  // %2E must be decoded to a dot before the file is looked up, and the upper-case extension must
  // still give text/html.
  C->Chemin = u"/page%2EHTML";
  auto R = Composer(F);
  EXPECT_EQ(R->Statut, 200u);
  EXPECT_EQ(Octets(*R), "<p>un</p>");
  EXPECT_EQ(R->TypeMime, u"text/html");
  EXPECT_EQ(R->Charset, u"");
  // The date sent back as received: 304, then 200 once the file has changed.
  const std::string Entete = S->ComposerEntete(*C, *R);
  const size_t P = Entete.find("Last-Modified: ");
  ASSERT_NE(P, std::string::npos);
  // The header name with its colon and space is 15 characters long. With P = 100 and the line end
  // at 144, the date starts at 115 and has 144 - 100 - 15 = 29 characters.
  const std::string Date = Entete.substr(P + 15, Entete.find("\r\n", P) - P - 15);
  C->EnTetes = {u"If-Modified-Since: " + Utf8VersString(Date)};
  R = Composer(F);
  EXPECT_EQ(R->Statut, 304u);
  EXPECT_FALSE(R->CorpsStream);
  D.Ecrire("site/page.HTML", "<p>deux</p>");
  const std::string Nom = (D.Chemin() / "site/page.HTML").string();
  // HTTP dates count whole seconds, so a rewrite within the same second could still answer 304.
  // Moving the file time 5 seconds ahead makes the change visible.
  utimbuf Dates{std::time(nullptr) + 5, std::time(nullptr) + 5};
  ASSERT_EQ(::utime(Nom.c_str(), &Dates), 0);
  R = Composer(F);
  EXPECT_EQ(R->Statut, 200u);
  EXPECT_EQ(Octets(*R), "<p>deux</p>");
  // A date that cannot be parsed is ignored and the whole file is sent.
  C->EnTetes = {u"If-Modified-Since: pas une date"};
  EXPECT_EQ(Composer(F)->Statut, 200u);
  C->EnTetes.clear();

  C->Chemin = u"/sans";
  EXPECT_EQ(Composer(F)->TypeMime, u"application/binary");
  // Parent steps, plain, encoded or with backslashes, a link leading out of the root, the root
  // itself and a doubled slash all get the same 404 as an absent file.
  for (const char16_t* Dehors : {u"/../dehors.txt", u"/%2E%2E/dehors.txt", u"\\..\\dehors.txt", u"/lien.txt", u"/",
                                 u"/absent.txt", u"//etc/passwd"}) {
    C->Chemin = Dehors;
    R = Composer(F);
    EXPECT_EQ(R->Statut, 404u) << StringVersUtf8(Dehors);
    EXPECT_FALSE(R->CorpsStream);
  }
}

TEST_F(Traitements, WsdlAvecLHoteDeLaRequete) {
  // The resource begins with a UTF-8 byte order mark, which must not reach the body. Both
  // placeholders are replaced, not just the first.
  RecenserRessourceProgramme(u"ESSAI.WSDL", "\xEF\xBB\xBF<a href=\"http://{RequestHost}/x\"/><b>{RequestHost}</b>");
  TTraitementRequeteWsdl W(u"ESSAI.WSDL");
  C->Host = u"serveur.lycee:8080";
  auto R = Composer(W);
  EXPECT_EQ(R->Corps, u"<a href=\"http://serveur.lycee:8080/x\"/><b>serveur.lycee:8080</b>");
  EXPECT_EQ(R->TypeMime, u"text/xml");
  EXPECT_EQ(R->Charset, u"utf-8");
  EXPECT_EQ(R->Connexion, u"close");
  EXPECT_EQ(R->ConnexionProxy, u"close");
  // A host that is empty, holds markup, has a non-numeric port or one above 65535, or leaves a
  // bracket open is replaced by the local address and port. Copied as is, the quote in the second
  // one would end the href attribute.
  for (const char16_t* Hote : {u"", u"x\"><script>", u"a:b", u"h:99999", u"[::1"}) {
    C->Host = Hote;
    EXPECT_EQ(Composer(W)->Corps, u"<a href=\"http://10.0.0.5:8000/x\"/><b>10.0.0.5:8000</b>") << StringVersUtf8(Hote);
  }
  C->Host = u"[::1]:80";
  EXPECT_EQ(Composer(W)->Corps, u"<a href=\"http://[::1]:80/x\"/><b>[::1]:80</b>");
  // An unknown resource fails at construction, before any request.
  EXPECT_THROW(TTraitementRequeteWsdl(u"ABSENTE"), Exception);
}

// The arguments are recorded before Panne is thrown, so they can be read even after a failed call.
class TDispatcheurEssai : public IDispatcheurSoap {
 public:
  std::string Dispatcher(const String& AChemin, const String& AAction, const TBytes& ARequete, bool ASoap12) override {
    Chemin = AChemin;
    Action = AAction;
    Soap12 = ASoap12;
    if (!Panne.empty()) throw Exception(Panne);
    return "<r>" + std::string(ARequete.begin(), ARequete.end()) + " é</r>";
  }
  String Chemin, Action, Panne;
  bool Soap12 = false;
};

TEST_F(Traitements, SoapVersionParRequeteEtFaute) {
  TDispatcheurEssai D;
  TTraitementRequeteSoap T(&D);
  C->DonneesRecues = {'e', 'n', 'v'};
  // The header name is matched whatever its case, and the action keeps its quotes.
  C->EnTetes = {u"soapaction: \"urn:VtSvcAdminServeur-Port#Etat\""};
  auto R = Composer(T);
  EXPECT_EQ(D.Chemin, u"/soap");
  EXPECT_EQ(D.Action, u"\"urn:VtSvcAdminServeur-Port#Etat\"");
  EXPECT_FALSE(D.Soap12);
  EXPECT_EQ(R->Corps, u"<r>env é</r>");
  EXPECT_EQ(R->TypeMime, u"text/xml");
  EXPECT_EQ(R->Charset, u"UTF-8");
  EXPECT_EQ(R->Connexion, u"close");

  C->EnTetes = {u"Content-Type: application/soap+xml; charset=utf-8; action=\"urn:Port#Lire\""};
  // SOAP 1.2 carries the action as a Content-Type parameter, and here the quotes are removed.
  C->ContentType = u"application/soap+xml; charset=utf-8; action=\"urn:Port#Lire\"";
  R = Composer(T);
  EXPECT_TRUE(D.Soap12);
  EXPECT_EQ(D.Action, u"urn:Port#Lire");
  EXPECT_EQ(R->TypeMime, u"application/soap+xml");

  // SOAP 1.1 again: the version is not kept from the request before.
  C->EnTetes = {u"SOAPAction: \"\""};
  // ContentType still holds the 1.2 value here, so the reply's version follows the headers in
  // EnTetes.
  EXPECT_EQ(Composer(T)->TypeMime, u"text/xml");

  // The exception's text becomes the faultstring with <, > and & escaped and quotes left alone,
  // under status 200.
  D.Panne = u"Base <fermée> & \"verrouillée\"";
  R = Composer(T);
  EXPECT_EQ(R->Statut, 200u);
  EXPECT_EQ(R->Corps,
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            u"<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" >\r\n"
            u"  <soapenv:Body>\r\n"
            u"    <soapenv:Fault>\r\n"
            u"      <faultcode>soapenv:Server</faultcode>\r\n"
            u"      <faultstring>Base &lt;fermée&gt; &amp; \"verrouillée\"</faultstring>\r\n"
            u"    </soapenv:Fault>\r\n"
            u"  </soapenv:Body>\r\n"
            u"</soapenv:Envelope>");
  EXPECT_EQ(R->TypeMime, u"text/xml");
}

}  // namespace
}  // namespace qv
