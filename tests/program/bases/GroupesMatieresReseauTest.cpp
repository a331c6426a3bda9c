// The groups' and the subjects' families' services reached over the network by their wire
// indexes on the served base's list: a group and a meta-subject created in the served base, the
// creation's commit reaching the other logged-in client.
#include <gtest/gtest.h>

#include <string>

#include "school/services/people/I_ServiceGroupe.h"
#include "school/services/people/I_ServicesFamillesMatieres.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;
using essai::IndiceOperation;
using essai::TEnvironnementServeurEssai;

class GroupesMatieresReseau : public essai::EcoleServieTest {
 protected:
  TListeProxiesServicesInvocables* Liste() { return FEnv->FBase->GetListeProxies(); }
  template <class I>
  TBytes Requete(const char16_t* AOperation, const TBytes& AEntree) {
    return TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), I::IID, IndiceOperation<I>(AOperation),
                                                    AEntree);
  }
};

TEST_F(GroupesMatieresReseau, UnGroupeEtUneFamilleCreesVontAuxAutresClients) {
  // Creer(name, made by the timetabling product, updated from it): the text, then two Booleans.
  TBytes Groupe = EntreeNombresEtTextes({}, {"Latin 3e"});
  Groupe.push_back(0);
  Groupe.push_back(1);
  // Creer(label, long label, pillar): the two texts, then the pillar 0.
  TBytes Meta = EntreeNombresEtTextes({}, {"OPTIONS", "Options facultatives"});
  const TBytes Pilier = EntreeNombresEtTextes({0});
  Meta.insert(Meta.end(), Pilier.begin(), Pilier.end());
  const TBytes RequeteGroupe = Requete<IServiceGroupe>(u"Creer", Groupe);
  const TBytes RequeteMeta = Requete<IServiceMetaMatiere>(u"Creer", Meta);

  TBytes ReponseGroupe, ReponseMeta;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    ReponseGroupe = C.Appeler(RequeteGroupe);
    Notification = C.Notification();
    ReponseMeta = C.Appeler(RequeteMeta);
  });
  EXPECT_FALSE(essai::ReponseException(ReponseGroupe));
  EXPECT_FALSE(Notification.Donnees.empty());
  const Cardinal N = Xi().Table<TXiGroupe>()->ChercherParNom(u"Latin 3e");
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Xi().Table<TXiGroupe>()->Lire(N).NomKRT, u"Latin 3e");
  EXPECT_TRUE(Xi().Table<TXiGroupe>()->Lire(N).MAJAutoDepuisKRT);
  EXPECT_FALSE(essai::ReponseException(ReponseMeta));
  const Cardinal M = Xi().Table<TXiMetaMatiere>()->ChercherParLibelle(u"OPTIONS", false);
  ASSERT_NE(M, 0u);
  EXPECT_EQ(Xi().Table<TXiMetaMatiere>()->Lire(M).LibelleLong, u"Options facultatives");
}

}  // namespace
}  // namespace qv
