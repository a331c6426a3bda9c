// The served base's service list over the network: every proxy reached by its GUID as a client
// program calls it (the server-only ones refused), and the base journal's service called by its
// wire index, the other client told, a dry run leaving the base and its file as they were; a
// grid sequence created by its wire index, the other client told.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "core/base/OctetsLE.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "school/services/teaching/ServiceInformationBase.interface.h"
#include "school/services/teaching/ServiceSequence.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/teaching/TableDor_Sequence.h"
#include "store/NetBase.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

using ServicesLocauxReseau = essai::EcoleServieTest;

std::vector<char> Octets(const String& AFichier) {
  std::ifstream F(StringVersUtf8(AFichier), std::ios::binary);
  return {std::istreambuf_iterator<char>(F), {}};
}

// Each proxy of the list called by its GUID with a method it does not have: a server-only one is
// refused before anything else (the proxy-management service excepted); a school service is
// reached, its proxy answering that it has no such method.
TEST_F(ServicesLocauxReseau, ChaqueProxyDeLaListeServieAtteintOuRefuse) {
  TListeProxiesServicesInvocables& Liste = *FEnv->FBase->GetListeProxies();
  const TGUID Identifiant = Liste.IdentifiantReseau();
  constexpr Integer Inconnue = 9999;
  struct TCas {
    TGUID Service;
    Integer Masque;
    TBytes Reponse;
  };
  std::vector<TCas> Cas;
  for (const auto& P : Liste.TableauProxies(-1)) Cas.push_back({P->GetGuidService(), P->GetMasqueTypeClient(), {}});
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    for (TCas& K : Cas) K.Reponse = C.Appeler(TEnvironnementServeurEssai::RequeteAppel(Identifiant, K.Service, Inconnue));
  });
  size_t ServeurSeul = 0, Ecole = 0;
  for (const TCas& K : Cas) {
    SCOPED_TRACE(StringVersUtf8(K.Service.VersChaine()));
    ASSERT_TRUE(essai::ReponseException(K.Reponse));
    // (ASCII parts of "L'invocation à distance n'est pas autorisée pour ce type de service" and
    // "Méthode 9999 inconnue du service {GUID}".)
    const bool Refuse = essai::ReponseContient(K.Reponse, "n'est pas autoris") &&
                        essai::ReponseContient(K.Reponse, "e pour ce type de service");
    const bool Atteint = essai::ReponseContient(
        K.Reponse, "thode 9999 inconnue du service " + StringVersUtf8(K.Service.VersChaine()));
    if (K.Masque == cMasqueServiceServeurSeul && K.Service != cGuidServiceGestionProxies) {
      EXPECT_TRUE(Refuse);
      ++ServeurSeul;
    } else if (K.Masque == 10) {
      EXPECT_TRUE(Atteint);
      ++Ecole;
    }
  }
  // Both kinds met (the server-only ones dwindle as the stand-ins give way to the services).
  EXPECT_GT(ServeurSeul, 0u);
  EXPECT_GT(Ecole, 40u);
}

TEST_F(ServicesLocauxReseau, UneEntreeDuJournalCreeeParSonIndice) {
  const TGUID Identifiant = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  const Integer Creer = essai::IndiceOperation<IServiceInformationBase>(u"Creer");
  ASSERT_EQ(Creer, 4);
  const TBytes Entree = {static_cast<Byte>(IBO_ImportSTSMaj)};
  TXiInformationBase& Journal = *Xi().Table<TXiInformationBase>();
  const Integer Avant = Journal.NombreArticles();
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponses.push_back(C.Appeler(TEnvironnementServeurEssai::RequeteAppel(Identifiant, IServiceInformationBase::IID,
                                                                          Creer, Entree)));
    Notification = C.Notification();
  });
  ASSERT_EQ(Reponses.size(), 1u);
  ASSERT_FALSE(essai::ReponseException(Reponses[0]));
  ASSERT_EQ(Journal.NombreArticles(), Avant + 1);
  const Cardinal Numero = Journal.ListeNumeros().back();
  const TypeInformationBase E = Journal.Lire(Numero);
  EXPECT_EQ(E.Operation, IBO_ImportSTSMaj);
  EXPECT_EQ(E.ResultatOperation, IBR_Ok);
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponses[0]);
  ASSERT_GE(Sortie.size(), 4u);
  EXPECT_EQ(LireCardinalLE(Sortie.data()), E.Ident);
  EXPECT_FALSE(Notification.Donnees.empty());

  // The same call as a dry run: answered, and nothing of it left in the base or its file.
  const std::vector<char> Fichier = Octets(FNom);
  const Cardinal CompteurIdent = Journal.CompteurIdent();
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponses.push_back(C.Appeler(
        TEnvironnementServeurEssai::RequeteAppel(Identifiant, IServiceInformationBase::IID, Creer, Entree, Simulation)));
  });
  ASSERT_EQ(Reponses.size(), 2u);
  EXPECT_FALSE(essai::ReponseException(Reponses[1]));
  EXPECT_EQ(Journal.NombreArticles(), Avant + 1);
  EXPECT_EQ(Journal.CompteurIdent(), CompteurIdent);
  EXPECT_EQ(Octets(FNom), Fichier);
}

TEST_F(ServicesLocauxReseau, UneSequenceCreeeParSonIndice) {
  const TGUID Identifiant = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  const Integer Creer = essai::IndiceOperation<IServiceSequence>(u"Creer");
  ASSERT_EQ(Creer, 4);
  TBytes Entree = essai::ChaineFormatter("M3");
  const TBytes PlaceEtDuree = essai::Idents({4, 2});
  Entree.insert(Entree.end(), PlaceEtDuree.begin(), PlaceEtDuree.end());
  TXiSequence& Sequences = *Xi().Table<TXiSequence>();
  const Integer Avant = Sequences.NombreArticles();
  TBytes Reponse;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(TEnvironnementServeurEssai::RequeteAppel(Identifiant, IServiceSequence::IID, Creer, Entree));
    Notification = C.Notification();
  });
  ASSERT_FALSE(essai::ReponseException(Reponse));
  ASSERT_EQ(Sequences.NombreArticles(), Avant + 1);
  const TypeSequence S = Sequences.Lire(Sequences.ListeNumeros().back());
  EXPECT_EQ(S.CodeSequence, u"M3");
  EXPECT_EQ(S.PlaceDebut, 4u);
  EXPECT_EQ(S.DureeSequence, 2u);
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponse);
  ASSERT_GE(Sortie.size(), 4u);
  EXPECT_EQ(LireCardinalLE(Sortie.data()), S.Ident);
  EXPECT_FALSE(Notification.Donnees.empty());
}

}  // namespace
}  // namespace qv
