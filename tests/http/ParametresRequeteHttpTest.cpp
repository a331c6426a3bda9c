/*
 * Checks how a connection looks up named parameters in its query and posted body, and how it
 * extracts a file from a multipart body. No socket is involved: the fixture writes the request
 * fields straight into the connection and then calls the lookups, so one connection can serve
 * several requests in a test.
 */
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "tests/http/AideHttp.h"

namespace qv {
namespace {

class ParametresRequeteHttp : public ::testing::Test {
 protected:
  void Requete(const char16_t* AMethode, const char16_t* AParametres, const char16_t* AType, const std::string& ACorps) {
    C->Methode = AMethode;
    C->Parametres = AParametres;
    C->ContentType = AType;
    C->DonneesRecues.assign(ACorps.begin(), ACorps.end());
  }
  // The "?" put in beforehand shows that GetParametre overwrites its argument with an empty string
  // when the name is absent.
  String Parametre(const char16_t* ANom, bool AHexa = false) {
    String V = u"?";
    C->GetParametre(ANom, AHexa, V);
    return V;
  }
  // Declared before the connection made from it, so the connection's reference is released first.
  std::unique_ptr<TQvServeurHttp> Serveur = TQvServeurHttp::Creer();
  std::shared_ptr<TQvConnexionHttp> C = ConnexionSansSocket(*Serveur);
};

// With AHexa the value is read as pairs of hex digits giving UTF-8 bytes, so c3a9 is é; without it
// the digits come back as they are.
TEST_F(ParametresRequeteHttp, RequeteEtCorpsEncode) {
  Requete(u"POST", u"Nom=requete&e=%C3%A9&h=c3a9&plus=a+b", u"application/x-www-form-urlencoded; charset=UTF-8",
          "nom=corps&seul=%C3%A9&hexa=c3a9&impair=c3a");
  struct {
    const char16_t* Nom;
    bool Hexa;
    const char16_t* Attendu;
  } const Cas[] = {
      {u"NOM", false, u"requete"},       // any case, the query first
      {u"e", false, u"é"},               // the query's escapes are UTF-8 bytes
      {u"h", false, u"c3a9"},            {u"h", true, u"é"},
      {u"plus", false, u"a b"},          {u"seul", false, u"\u00C3\u00A9"},  // the body's escapes are characters
      {u"hexa", true, u"é"},             {u"impair", true, u"\uFFFD"},  // odd last digit ignored: c3 alone
      {u"absent", false, u""},           {u"no", false, u""},  // whole names only
  };
  for (const auto& Cs : Cas) EXPECT_EQ(Parametre(Cs.Nom, Cs.Hexa), Cs.Attendu) << StringVersUtf8(Cs.Nom);
  // The charset parameter is cut off.
  EXPECT_EQ(C->TypeContenu(), u"application/x-www-form-urlencoded");
  // A GET does not look at a body.
  Requete(u"GET", u"", u"application/x-www-form-urlencoded", "nom=corps");
  EXPECT_EQ(Parametre(u"nom"), u"");
}

TEST_F(ParametresRequeteHttp, Multipart) {
  // The length is given because a plain literal would stop at the zero byte. The content also
  // holds "--" and CR LF, the pieces a boundary line is made of, and must survive intact.
  const std::string Contenu("\x01\x00\x02--\r\n", 7);
  Requete(u"POST", u"", u"multipart/form-data; boundary=XyZ",
          "--XyZ\r\nContent-Disposition: form-data; name=\"titre\"\r\n\r\nCahier é\r\n"
          "--XyZ\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"base.dor\"\r\n"
          "Content-Type: application/octet-stream\r\n\r\n" + Contenu + "\r\n--XyZ--\r\n");
  EXPECT_EQ(C->Frontiere(), u"XyZ");
  EXPECT_EQ(Parametre(u"titre"), u"Cahier é");
  String NomFichier;
  // The second pass also shows that extraction does not use up the body.
  for (const char16_t* Nom : {u"fichier", u"fic"}) {  // compared on the length asked for
    auto Flux = C->FluxFichierPoste(Nom, NomFichier);
    EXPECT_EQ(NomFichier, u"base.dor");
    ASSERT_EQ(Flux->GetSize(), 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Flux->Memory()), 7), Contenu);
  }
  // With no match the result is an empty stream, not null, and the file name is cleared.
  EXPECT_EQ(C->FluxFichierPoste(u"autre", NomFichier)->GetSize(), 0);
  EXPECT_TRUE(NomFichier.empty());
  C->ContentType = u"application/octet-stream";
  EXPECT_EQ(C->FluxFichierPoste(u"fichier", NomFichier)->GetSize(), 0);
  // The right type is put back so that the method alone explains the next empty result.
  C->ContentType = u"multipart/form-data; boundary=XyZ";
  C->Methode = u"GET";
  EXPECT_EQ(C->FluxFichierPoste(u"fichier", NomFichier)->GetSize(), 0);
}

}  // namespace
}  // namespace qv
