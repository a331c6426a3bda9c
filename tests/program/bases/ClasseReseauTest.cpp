// The classes' service on the served base, reached by its wire index as a client program calls
// it: a class created by one client reaches the other, with its level from its name and its
// constraints record; a name taken is refused and nothing reaches the other client; a class
// deleted by one client goes with its constraints record, and the other is told.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/OctetsLE.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

class ClasseReseau : public essai::EcoleServieTest {};

TEST_F(ClasseReseau, UneClasseCreeeParUnClientVaALAutre) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  // Creer is the interface's first operation: wire index 3; its input is the name, then the
  // default-class flag (one byte).
  ASSERT_EQ(IServiceClasse::InfosService().Methode(0)->FNom, String(u"Creer"));
  TBytes Entree = essai::ChaineFormatter("5A");
  Entree.push_back(0);
  const TBytes Creer = TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceClasse::IID, 3, Entree);
  TBytes Reponse, Refus;
  std::vector<TypeOrdreDecode> Notifications;
  Cardinal ClassesAvant = 0;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(Creer);
    if (essai::ReponseException(Reponse)) return;
    Notifications.push_back(C.Notification());
    ClassesAvant = Xi().Table<TXiClasse>()->NombreArticles();
    Refus = C.Appeler(Creer);
  });
  ASSERT_FALSE(Reponse.empty());
  ASSERT_FALSE(essai::ReponseException(Reponse));
  ASSERT_EQ(Notifications.size(), 1u);
  EXPECT_FALSE(Notifications[0].Donnees.empty());
  EXPECT_TRUE(essai::ReponseException(Refus));

  TXiClasse& Classes = *Xi().Table<TXiClasse>();
  EXPECT_EQ(Classes.NombreArticles(), ClassesAvant);
  const Cardinal N = Classes.ChercherParNomExact(u"5A");
  ASSERT_NE(N, 0u);
  // The out number comes first in the answer, as the class's ident.
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponse);
  ASSERT_GE(Sortie.size(), 4u);
  EXPECT_EQ(Classes.NumeroDeIdent(LireCardinalLE(Sortie.data())), N);
  EXPECT_EQ(Classes.Lire(N).NumeroNiveau, Xi().Table<TXiNiveau>()->Niveau5eme());
  EXPECT_TRUE(Xi().Table<TXiContraintesClasse>()->ArticleExiste(Classes.Lire(N).NumeroContraintes));
}

TEST_F(ClasseReseau, UneClasseSupprimeeParUnClientLEstPourLAutre) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  TBytes Entree = essai::ChaineFormatter("4B");
  Entree.push_back(0);
  TBytes Reponse;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceClasse::IID, 3, Entree));
  });
  ASSERT_FALSE(essai::ReponseException(Reponse));
  TXiClasse& Classes = *Xi().Table<TXiClasse>();
  const Cardinal N = Classes.ChercherParNomExact(u"4B");
  ASSERT_NE(N, 0u);
  const Cardinal Contraintes = Classes.Lire(N).NumeroContraintes;
  // Supprimer takes the class as its ident.
  const TInfosInterfaceService& Infos = IServiceClasse::InfosService();
  Integer Indice = -1;
  for (Integer K = 0; K < Infos.NombreMethodes(); ++K)
    if (String(Infos.Methode(K)->FNom) == u"Supprimer") Indice = K;
  ASSERT_GE(Indice, 0);
  TBytes Ident(4);
  EcrireCardinalLE(Ident.data(), Classes.IdentDeNumero(N));
  const TBytes Supprimer =
      TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceClasse::IID, 3 + Cardinal(Indice), Ident);
  std::vector<TypeOrdreDecode> Notifications;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(Supprimer);
    if (!essai::ReponseException(Reponse)) Notifications.push_back(C.Notification());
  });
  ASSERT_FALSE(essai::ReponseException(Reponse));
  ASSERT_EQ(Notifications.size(), 1u);
  EXPECT_FALSE(Notifications[0].Donnees.empty());
  EXPECT_EQ(Classes.ChercherParNomExact(u"4B"), 0u);
  EXPECT_FALSE(Xi().Table<TXiContraintesClasse>()->ArticleExiste(Contraintes));
}

}  // namespace
}  // namespace qv
