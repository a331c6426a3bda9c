// The web entries over the network: a client of the web front end's kind (8) sends each handler
// kind's request through IServiceBrennix.TraiterSaisiesNet by its wire index on the served
// base's list, another logged-in client hears of each change, and the base holds what each
// handler wrote; a request refused midway leaves the base and its file as they were.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/AideSaisiesWebReseau.h"
#include "webentry/I_ServiceBrennix.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

class EntreeWebReseau : public essai::EcoleServieParIndiceTest {
 protected:
  void SetUp() override {
    EcoleServieParIndiceTest::SetUp();
    FEcole = Preparer([&] { return essai::PreparerEcoleSaisiesWeb(Xi(), Liste()); });
  }
  // The call of TraiterSaisiesNet with that request and no streams.
  TBytes Appel(const String& ATexte) { return Requete<IServiceBrennix>(u"TraiterSaisiesNet", essai::EntreeSaisieWeb(ATexte)); }
  // Client A, logged in, declares itself of the web front end's kind only, then runs AEtapes with
  // B, logged in too, hearing of A's changes.
  void AvecClientWeb(const std::function<void(TClientEssaiServeur&, TClientEssaiServeur&)>& AEtapes) {
    const TBytes Proxies8 = TEnvironnementServeurEssai::RequeteProxies(Liste()->IdentifiantReseau(), 8);
    FEnv->AvecClient([&] {
      TClientEssaiServeur A, B;
      for (TClientEssaiServeur* Client : {&A, &B}) {
        Client->Connecter(FEnv->FPort);
        TEnvironnementServeurEssai::Loguer(*Client);
      }
      ASSERT_FALSE(essai::ReponseException(Appeler(A, Proxies8)));
      AEtapes(A, B);
    });
  }
  static TBytes Appeler(TClientEssaiServeur& AClient, const TBytes& ARequete) {
    return AClient.Requete(u"TOrdreInvocationService", ARequete, CGenreInterlocuteurProgrammes);
  }

  essai::TEcoleSaisiesWeb FEcole;
};

// Each handler kind once, one after the other: answered without a result (the output ends with
// the nil result), B notified of each, and what it wrote in the served base.
TEST_F(EntreeWebReseau, ChaqueGenreParIndiceDepuisLeFrontalWeb) {
  const std::vector<essai::TCasSaisieWeb> Cas = essai::CasSaisiesWeb(FEcole);
  std::vector<TBytes> Reponses;
  std::vector<bool> Notifiees;
  AvecClientWeb([&](TClientEssaiServeur& A, TClientEssaiServeur& B) {
    for (const essai::TCasSaisieWeb& C : Cas) {
      Reponses.push_back(Appeler(A, Appel(C.Texte)));
      Notifiees.push_back(!essai::ReponseException(Reponses.back()) &&
                          !B.Attendre(CM_ENVOYER_OrdreReseau).Donnees.empty());
    }
  });
  ASSERT_EQ(Reponses.size(), Cas.size());
  for (size_t N = 0; N < Cas.size(); ++N) {
    SCOPED_TRACE(Cas[N].Nom);
    EXPECT_TRUE(essai::ReponseSansResultat(Reponses[N]));
    EXPECT_TRUE(Notifiees[N]);
    Cas[N].Verifier(Xi());
  }
}

// A request whose later element is refused: the call answers the exception, the base's file and
// the tables the handler writes are as before.
TEST_F(EntreeWebReseau, UneSaisieRefuseeEnCoursNeLaisseRien) {
  const auto Compte = [&] {
    return std::vector<Cardinal>{Xi().Table<TXiDevoir>()->NombreArticles(), Xi().Table<TXiNoteDEleve>()->NombreArticles(),
                                 Xi().Table<TXiCahierDeTexte>()->NombreArticles(),
                                 Xi().Table<TXiContenuDeCours>()->NombreArticles(),
                                 Xi().Table<TXiAbsenceEleve>()->NombreArticles()};
  };
  const auto Observation = [&] {
    return Xi().Table<TXiRelationElevePilierDeCompetence>()->Lire(
        essai::NumeroDe<TXiRelationElevePilierDeCompetence>(Xi(), FEcole.LienLangue)).Observation;
  };
  const std::vector<Cardinal> Avant = Compte();
  for (const auto& Cas : essai::SaisiesWebRefuseesEnCours(FEcole)) {
    SCOPED_TRACE(Cas.first);
    const String& Texte = Cas.second;
    TBytes Reponse, FichierAvant, FichierApres;
    AvecClientWeb([&](TClientEssaiServeur& A, TClientEssaiServeur&) {
      FichierAvant = test::LireOctetsFichier(FNom);
      Reponse = Appeler(A, Appel(Texte));
      FichierApres = test::LireOctetsFichier(FNom);
    });
    EXPECT_TRUE(essai::ReponseException(Reponse));
    EXPECT_TRUE(FichierAvant == FichierApres) << "the base file changed";
    EXPECT_EQ(Compte(), Avant);
    EXPECT_EQ(Observation(), u"");
    EXPECT_EQ(essai::AppreciationDuStage(Xi(), FEcole), u"");
  }
}

}  // namespace
}  // namespace qv
