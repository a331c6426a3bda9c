/*
 * Checks how the router picks a handler for a method and URL, and how a handler admits or refuses
 * a caller by address. Handlers answer with their own name, so a lookup or a response body shows
 * which one was chosen or ran. The first test fills one router and queries it through Trouve, and
 * its later steps rely on the links and filters added earlier. The second calls handlers directly
 * on connections without a socket, with the peer address and headers set by hand.
 */
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "tests/http/AideHttp.h"

namespace qv {
namespace {

class TTraitementNomme : public TTraitementRequeteHttp {
 public:
  explicit TTraitementNomme(String ANom) : Nom(std::move(ANom)) {}
  void ComposerReponse(TQvConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) override { AReponse.Corps = Nom; }
  String Nom;
};

// Accepts GET paths that start with Prefixe, compared case-sensitively, and records in Vues what
// it was asked, so a test can see both the text received and the number of calls.
class TFiltrePrefixe : public TFiltreTraitementRequeteHttp {
 public:
  explicit TFiltrePrefixe(String APrefixe) : TFiltreTraitementRequeteHttp(GRH_Get), Prefixe(std::move(APrefixe)) {}
  Boolean EstConcernePar(StringView AUrl) override {
    Vues.emplace_back(AUrl);
    return AUrl.substr(0, Prefixe.size()) == Prefixe;
  }
  String Prefixe;
  std::vector<String> Vues;
};

// The cast is unchecked: handlers registered in a router passed here must be TTraitementNomme.
String Trouve(const TAiguilleurHttp& A, TypeGenreRequeteHttp G, StringView U) {
  TTraitementRequeteHttp* T = nullptr;
  if (!A.TrouverTraitement(G, U, T)) return u"<aucun>";
  return static_cast<TTraitementNomme*>(T)->Nom;
}

TEST(AiguilleurHttp, OrdreDeRecherche) {
  TAiguilleurHttp A;
  A.AjouterLien(GRH_Get, u"Log.html", std::make_unique<TTraitementNomme>(u"log"));
  A.AjouterLien(GRH_Get, u"\\LOG.HTML", std::make_unique<TTraitementNomme>(u"second"));  // same URL: ignored
  A.AjouterLien(GRH_Get, u"/mon fichier.js", std::make_unique<TTraitementNomme>(u"blanc"));
  // Added out of alphabetical order, so finding /z, /a and /m can't depend on the order of
  // insertion.
  for (const char16_t* U : {u"/b", u"/z", u"/a", u"/m"}) A.AjouterLien(GRH_Get, U, std::make_unique<TTraitementNomme>(U));
  auto F = std::make_unique<TFiltrePrefixe>(u"/mon");
  // Taken before the move, since the router owns the filter afterwards; valid only while A lives.
  auto* Filtre = F.get();
  A.AjouterFiltre(std::move(F), std::make_unique<TTraitementNomme>(u"filtre"));
  A.AjouterFiltre(std::make_unique<TFiltrePrefixe>(u"/m"), std::make_unique<TTraitementNomme>(u"filtre2"));
  struct {
    TypeGenreRequeteHttp Genre;
    const char16_t* Url;
    const char16_t* Attendu;
  } const Cas[] = {
      {GRH_Get, u"/log.html", u"log"},         {GRH_Get, u"/Log.HTML", u"log"},
      {GRH_Get, u"log.html", u"log"},          {GRH_Get, u"/mon%20fichier.js", u"blanc"},
      {GRH_Get, u"/mon+fichier.js", u"blanc"}, {GRH_Get, u"/monautre", u"filtre"},
      {GRH_Get, u"/mx", u"filtre2"},           {GRH_Get, u"/m", u"/m"},
      {GRH_Get, u"/z", u"/z"},                 {GRH_Get, u"/a", u"/a"},
      {GRH_Get, u"/inconnu", u"<aucun>"},      {GRH_Post, u"/log.html", u"<aucun>"},
  };
  // Exact links win over filters: /m finds its own link although the second filter accepts it too.
  // Filters are tried in order of addition: both accept /monautre and the first answers, while /mx
  // fails "/mon" and falls to "/m".
  for (const auto& C : Cas) EXPECT_EQ(Trouve(A, C.Genre, C.Url), C.Attendu) << StringVersUtf8(C.Url);
  // Filters receive the path as it came, escapes kept.
  Filtre->Vues.clear();
  EXPECT_EQ(Trouve(A, GRH_Get, u"/mon%20autre"), u"filtre");
  // A single entry also shows that the filter was asked once for one lookup.
  EXPECT_EQ(Filtre->Vues, (std::vector<String>{u"/mon%20autre"}));
  // The default handler comes last; replacing it hands the previous one back.
  A.DefinirTraitementParDefaut(GRH_Get, std::make_unique<TTraitementNomme>(u"defaut"));
  EXPECT_EQ(Trouve(A, GRH_Get, u"/inconnu"), u"defaut");
  auto Precedent = A.DefinirTraitementParDefaut(GRH_Get, nullptr);
  ASSERT_TRUE(Precedent);
  EXPECT_EQ(static_cast<TTraitementNomme*>(Precedent.get())->Nom, u"defaut");
  EXPECT_EQ(Trouve(A, GRH_Get, u"/inconnu"), u"<aucun>");
}

// Allowed ranges: the peer decides; X-Forwarded-For only through a trusted proxy (its first
// entry), and a caller outside gets 403 without the handler running.
TEST(AiguilleurHttp, AdressesAutorisees) {
  auto Serveur = TQvServeurHttp::Creer();
  struct {
    const char16_t* Pair;
    const char16_t* XForwardedFor;  // nullptr: no header
    const char16_t* Proxys;
    bool Accepte;
  } const Cas[] = {
      {u"127.0.0.1", nullptr, u"", true},
      {u"10.0.0.2", nullptr, u"", false},
      {u"10.0.0.2", u"127.0.0.1", u"", false},  // not a trusted proxy: the header is ignored
      {u"10.0.0.2", u"127.0.0.1", u"10.0.0.2", true},
      {u"10.0.0.2", u" 127.0.0.1 , 10.9.9.9", u"10.0.0.0-10.0.0.255", true},
      {u"10.0.0.2", u"10.9.9.9, 127.0.0.1", u"10.0.0.2", false},
      {u"10.0.0.2", u"pas une adresse", u"10.0.0.2", false},
  };
  for (const auto& C : Cas) {
    // The server is shared by the rows, so its proxy list is set anew for each one.
    Serveur->ProxysDeConfiance.Initialiser(C.Proxys);
    auto Connexion = ConnexionSansSocket(*Serveur);
    Connexion->PeerAddr = C.Pair;
    if (C.XForwardedFor) Connexion->EnTetes = {u"Host: x", u"x-forwarded-for: " + String(C.XForwardedFor)};
    TTraitementNomme T(u"servi");
    T.DefinirIpsAutorisees(u"127.0.0.1");
    TReponseHttp R(true);
    THttpGetFlag Flag = hgWillSendMySelf;
    T.VerifierEtComposerReponse(*Connexion, Flag, R);
    EXPECT_EQ(R.Statut, C.Accepte ? 200u : 403u) << StringVersUtf8(C.Pair) << " " << (C.XForwardedFor ? StringVersUtf8(C.XForwardedFor) : "");
    // The body is checked apart from the status: a handler that ran before the refusal would leave
    // "servi" behind a 403.
    EXPECT_EQ(R.Corps == u"servi", C.Accepte);
  }
  // Without an allowed list, every caller.
  auto Connexion = ConnexionSansSocket(*Serveur);
  Connexion->PeerAddr = u"8.8.8.8";
  TTraitementNomme T(u"servi");
  TReponseHttp R(true);
  THttpGetFlag Flag = hgWillSendMySelf;
  T.VerifierEtComposerReponse(*Connexion, Flag, R);
  EXPECT_EQ(R.Corps, u"servi");
}

}  // namespace
}  // namespace qv
