// The groups', the subjects' and the subjects' families' services reached over the network by
// their wire indexes on the served base's list: a group, a meta-subject and a subject created in
// the served base, each creation's commit reaching the other logged-in client.
#include <gtest/gtest.h>

#include <string>

#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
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

TEST_F(GroupesMatieresReseau, UneMatiereCreeeVaAuxAutresClients) {
  // Creer(label, code, meta-subject, colour, default sub-subjects, initial constraints): the two
  // texts, the meta-subject's ident 0 (none: taken from the label), the colour, two Booleans.
  TBytes Matiere = EntreeNombresEtTextes({}, {"Physique LV2", "PHY"});
  const TBytes Nombres = EntreeNombresEtTextes({0, 0x00FF00});
  Matiere.insert(Matiere.end(), Nombres.begin(), Nombres.end());
  Matiere.push_back(1);
  Matiere.push_back(0);
  const TBytes RequeteMatiere = Requete<IServiceMatiere>(u"Creer", Matiere);
  TBytes Reponse;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(RequeteMatiere);
    Notification = C.Notification();
  });
  EXPECT_FALSE(essai::ReponseException(Reponse));
  EXPECT_FALSE(Notification.Donnees.empty());
  const TXiMatiere& Matieres = *Xi().Table<TXiMatiere>();
  Cardinal N = 0;
  for (const Cardinal M : Matieres.ListeNumeros())
    if (Matieres.Lire(M).Code == u"PHY") N = M;
  ASSERT_NE(N, 0u);
  // The meta-subject from the label, a living language, with the subject's colour; the two
  // default sub-subjects.
  const TypeMatiere Cree = Matieres.Lire(N);
  ASSERT_NE(Cree.NumeroMetaMatiere, 0u);
  EXPECT_EQ(Xi().Table<TXiMetaMatiere>()->Lire(Cree.NumeroMetaMatiere).Libelle, u"LV2");
  EXPECT_EQ(Xi().Table<TXiMetaMatiere>()->Lire(Cree.NumeroMetaMatiere).CouleurMeta, 0x00FF00);
  EXPECT_TRUE(Cree.EstLVE);
  const TXiSousMatiere& Sous = *Xi().Table<TXiSousMatiere>();
  int SousMatieres = 0;
  for (const Cardinal U : Sous.ListeNumeros()) SousMatieres += Sous.Lire(U).NumeroMatiereMere == N;
  EXPECT_EQ(SousMatieres, 2);
}

}  // namespace
}  // namespace qv
