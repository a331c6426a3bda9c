// A web entry over the network, end to end: the served school base with its web data-entry
// service, a client of the web front end's kind that logs in and sends an entry with two
// attached streams, a test handler of kind 2 that renames the main establishment, the commit
// notified to a second client, the request journalled; the kinds of clients offered the service
// and a call before login.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/config/Journal.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "webentry/DictionnaireFlux.h"
#include "webentry/SaisieHttp.h"
#include "webentry/ServiceBrennix.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

class TJournalLignes : public TCustomJournal {
 public:
  explicit TJournalLignes(const String& ADossier) : TCustomJournal(u"SaisieHttp", ADossier + u"/.log", true, 0, false) {}
  void Journaliser(const String& ATexte) override { FLignes.push_back(ATexte); }
  String GetTypeMime() override { return u"text/plain"; }
  std::vector<String> FLignes;
};

// Renames the main establishment to the text of the request's element Nom, and notes the
// streams it was given.
class TSaisieRenommer : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;
  Int64 FTaille = -1;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) override {
    String Nom;
    TXmlUtilitaire U;
    VerifierXml(U.GetNoeudTexte(Nom, P.NoeudParametres, u"Nom"));
    FTaille = P.DictionnaireFlux ? P.DictionnaireFlux->Taille() : -1;
    auto& Etablissements = *FBaseXi->Table<TXiEtablissement>();
    const Cardinal N = Etablissements.ListeNumeros().front();
    TypeEtablissement E = Etablissements.Lire(N);
    E.Nom = Nom;
    Etablissements.Modifier(N, E);
  }
};

bool Contient(const TBytes& AOctets, const TBytes& AMotif) {
  return std::search(AOctets.begin(), AOctets.end(), AMotif.begin(), AMotif.end()) != AOctets.end();
}
TBytes Guid(const TGUID& AGuid) {
  auto F = essai::Ecrivain();
  F->EcrireGuid(AGuid);
  return essai::Ecrits(*F);
}

using SaisieHttpReseau = essai::EcoleServieTest;

TEST_F(SaisieHttpReseau, UneSaisieDuFrontalWebModifieLaBaseEtSeJournalise) {
  TListeProxiesServicesInvocables& Liste = *FEnv->FBase->GetListeProxies();
  auto* Service = dynamic_cast<TServiceBrennix*>(
      static_cast<IServiceBrennix*>(Supports<IServiceBrennix>(Liste.GetService(IServiceBrennix::IID)).get()));
  ASSERT_NE(Service, nullptr);
  auto Saisie = std::make_unique<TSaisieRenommer>(&Xi(), Service->XmlDonnee());
  TSaisieRenommer* Renommer = Saisie.get();
  Service->AjouterSaisie(HttpSaisieClientLeger_Notes, std::move(Saisie));
  TJournalLignes Journal(FDossier.Texte());

  // The request: its text, then the dictionary of two streams of 10 and 32 bytes.
  TDictionnaireFlux Flux;
  for (const auto& [Nom, Taille] : {std::pair<const char16_t*, Int64>{u"f1", 10}, {u"f2", 32}}) {
    Flux.AjouterFlux(Nom, std::make_unique<TFluxSerialisable>());
    Flux.GetFlux(Nom)->SetSize(Taille);
  }
  auto Entree = essai::Ecrivain();
  Entree->EcrireChaine(u"<R><Saisie G='2'/><Espace G='0'/><_Signature_/><Nom T='3'>Lycée du Web</Nom></R>");
  Entree->EcrireObjet(&Flux, nullptr);
  const TGUID ListeBase = Liste.IdentifiantReseau();
  const TBytes Appel = TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceBrennix::IID,
                                                               essai::CIndicePremiereMethode, essai::Ecrits(*Entree));
  const TBytes Proxies8 = TEnvironnementServeurEssai::RequeteProxies(ListeBase, 8);

  TBytes Reponse, ReponseAvantLogin, Offerts2, Offerts8;
  TypeOrdreDecode Notification;
  bool AvantLoginRefuse = false;
  FEnv->AvecClient([&] {
    TClientEssaiServeur SansLogin;
    SansLogin.Connecter(FEnv->FPort);
    try {
      ReponseAvantLogin = SansLogin.Requete(u"TOrdreInvocationService", Appel, CGenreInterlocuteurProgrammes);
      AvantLoginRefuse = essai::ReponseException(ReponseAvantLogin);
    } catch (const std::exception&) {
      AvantLoginRefuse = true;  // no answer: the connection is dropped
    }
  });
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Offerts2 = C.Proxies;
    Offerts8 = C.Appeler(Proxies8);
    Reponse = C.Appeler(Appel);
    Notification = C.Notification();
  });

  EXPECT_TRUE(AvantLoginRefuse);
  // Only kind 8 is offered the service.
  EXPECT_FALSE(Contient(TEnvironnementServeurEssai::SortieAppel(Offerts2), Guid(IServiceBrennix::IID)));
  EXPECT_TRUE(Contient(TEnvironnementServeurEssai::SortieAppel(Offerts8), Guid(IServiceBrennix::IID)));
  // The entry ran, answered no result, changed the base and was notified to B.
  ASSERT_FALSE(essai::ReponseException(Reponse));
  // The output: the dictionary's content as the call left it (an object parameter comes back),
  // then the nil result.
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponse);
  ASSERT_GE(Sortie.size(), 7u);
  EXPECT_OCTETS(essai::Chaine("NIL"), TBytes(Sortie.end() - 7, Sortie.end()));
  EXPECT_EQ(Renommer->FTaille, 42);
  EXPECT_EQ(Xi().Table<TXiEtablissement>()->Lire(Xi().Table<TXiEtablissement>()->ListeNumeros().front()).Nom,
            u"Lycée du Web");
  EXPECT_TRUE(Contient(Notification.Donnees, essai::ChaineFormatter("Lycée du Web")));
  ASSERT_EQ(Journal.FLignes.size(), 1u);
  const String& Ligne = Journal.FLignes[0];
  EXPECT_TRUE(Ligne.starts_with(u"Genre: 2; NomRequete: R; Taille: 42; Duree: ")) << StringVersUtf8(Ligne);
  EXPECT_TRUE(Ligne.ends_with(u" ms"));
}

}  // namespace
}  // namespace qv
