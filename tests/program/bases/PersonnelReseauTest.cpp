// The staff and inspectors' services on the served base, reached by their wire index as a client
// program calls them: each change to a stored table reaches the other logged-in client; the
// inspectors' integrity interface answers the server's own code only.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/Chaines.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

class PersonnelReseau : public essai::EcoleServieTest {
 protected:
  template <class I>
  static Integer Indice(const char16_t* AOperation) {
    const TInfosInterfaceService& Infos = I::InfosService();
    for (Integer N = 0; N < Infos.NombreMethodes(); ++N)
      if (String(Infos.Methode(N)->FNom) == AOperation) return cPremiereMethodeService + N;
    ADD_FAILURE() << "operation";
    return 0;
  }
  // The input of a creation by surname and first name.
  static TBytes Noms(const std::string& ANom, const std::string& APrenom) {
    TBytes E = essai::ChaineFormatter(ANom);
    const TBytes Prenom = essai::ChaineFormatter(APrenom);
    E.insert(E.end(), Prenom.begin(), Prenom.end());
    return E;
  }
  // The ident a creation answers: its out number comes first (then its result, if any).
  static Cardinal IdentDe(const TBytes& AReponse) {
    const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(AReponse);
    return Sortie.size() >= 4 ? LireCardinalLE(Sortie.data()) : 0;
  }
};

TEST_F(PersonnelReseau, ChaqueNouvelleInterfaceParSonIndiceVaAuxAutresClients) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  TypeDiscipline D{};
  D.Ident = 4100;
  D.Nom = u"LETTRES";
  D.Libelle = u"Lettres";
  Xi().Table<TXiDiscipline>()->CreerArticleSansControle(D);
  const Cardinal AvantPersonnels = Xi().Table<TXiPersonnel>()->NombreArticles();
  const TBytes CreerInspecteur = TEnvironnementServeurEssai::RequeteAppel(
      ListeBase, IServiceInspecteurPedagogique::IID, Indice<IServiceInspecteurPedagogique>(u"Creer"),
      Noms("Morel", "Eve"));
  // The staff members' creation is the interface's first operation.
  ASSERT_EQ(Indice<IServicePersonnel>(u"Creer"), 3);
  const TBytes CreerPersonnel =
      TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServicePersonnel::IID, 3, Noms("Sortant", "Luc"));
  const TBytes Integrite = TEnvironnementServeurEssai::RequeteAppel(
      ListeBase, IServiceIntegriteInspecteurPedagogique::IID, essai::CIndicePremiereMethode, essai::Idents({0}));
  TBytes Personnel, Inspecteur, Lien, Suppression, Refus;
  std::vector<TypeOrdreDecode> Notifications;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    // A call by A; B hears of a change made to a stored table. False when the call was refused.
    const auto Appeler = [&](const TBytes& ARequete, TBytes& AReponse, bool AStockee = true) {
      AReponse = C.Appeler(ARequete);
      if (essai::ReponseException(AReponse)) return false;
      if (AStockee) Notifications.push_back(C.Notification());
      return true;
    };
    if (Appeler(CreerPersonnel, Personnel))
      Appeler(TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServicePersonnel::IID,
                                                       Indice<IServicePersonnel>(u"Supprimer"),
                                                       essai::Idents({IdentDe(Personnel)})),
              Suppression);
    if (Appeler(CreerInspecteur, Inspecteur)) {
      const TBytes Entree = essai::Idents({IdentDe(Inspecteur), 4100});
      // The links are kept in memory only (no stored layout yet): nothing goes to B.
      Appeler(TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceRelationInspecteurDiscipline::IID,
                                                       essai::CIndicePremiereMethode, Entree),
              Lien, false);
    }
    Refus = C.Appeler(Integrite);
  });
  for (const TBytes* R : {&Personnel, &Suppression, &Inspecteur, &Lien}) {
    ASSERT_FALSE(R->empty());
    EXPECT_FALSE(essai::ReponseException(*R));
  }
  EXPECT_EQ(Notifications.size(), 3u);
  EXPECT_TRUE(essai::ReponseException(Refus));
  for (const TypeOrdreDecode& N : Notifications) EXPECT_FALSE(N.Donnees.empty());
  auto& Liens = *Xi().Table<TXiRelationInspecteurDiscipline>();
  const Cardinal NumeroInspecteur = Xi().Table<TXiInspecteurPedagogique>()->NumeroDeIdent(IdentDe(Inspecteur));
  ASSERT_NE(NumeroInspecteur, 0u);
  EXPECT_EQ(Liens.GetDisciplinesDInspecteur(NumeroInspecteur),
            (TCardinalDynArray{Xi().Table<TXiDiscipline>()->NumeroDeIdent(4100)}));
  // The member made by the creation was the one deleted.
  EXPECT_NE(IdentDe(Personnel), 0u);
  EXPECT_EQ(Xi().Table<TXiPersonnel>()->NumeroDeIdent(IdentDe(Personnel)), 0u);
  EXPECT_EQ(Xi().Table<TXiPersonnel>()->NombreArticles(), AvantPersonnels);
}

}  // namespace
}  // namespace qv
