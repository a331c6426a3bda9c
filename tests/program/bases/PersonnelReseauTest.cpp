// The staff and inspectors' services on the served base, reached by their wire index as a client
// program calls them: each change is stored and reaches the other logged-in client; the
// inspectors' integrity interface answers the server's own code only.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/Chaines.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Discipline.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_RelationInspecteurDiscipline.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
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
  static TBytes Idents(std::initializer_list<Cardinal> AIdents) {
    TBytes Octets(4 * AIdents.size());
    size_t I = 0;
    for (const Cardinal Ident : AIdents) EcrireCardinalLE(Octets.data() + 4 * I++, Ident);
    return Octets;
  }
};

TEST_F(PersonnelReseau, ChaqueNouvelleInterfaceParSonIndiceVaAuxAutresClients) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  TypeDiscipline D{};
  D.Ident = 4100;
  D.Nom = u"LETTRES";
  D.Libelle = u"Lettres";
  Xi().Table<TXiDiscipline>()->CreerArticleSansControle(D);
  TypePersonnel P{};
  P.Ident = 4200;
  P.Nom = u"Sortant";
  P.EstExtrait = true;
  Xi().Table<TXiPersonnel>()->CreerArticleSansControle(P);
  const TBytes CreerInspecteur = TEnvironnementServeurEssai::RequeteAppel(
      ListeBase, IServiceInspecteurPedagogique::IID, Indice<IServiceInspecteurPedagogique>(u"Creer"),
      [] {
        TBytes E = essai::ChaineFormatter("Morel");
        const TBytes Prenom = essai::ChaineFormatter("Eve");
        E.insert(E.end(), Prenom.begin(), Prenom.end());
        return E;
      }());
  const TBytes SupprimerPersonnel = TEnvironnementServeurEssai::RequeteAppel(
      ListeBase, IServicePersonnel::IID, Indice<IServicePersonnel>(u"Supprimer"), Idents({4200}));
  const TBytes Integrite = TEnvironnementServeurEssai::RequeteAppel(
      ListeBase, IServiceIntegriteInspecteurPedagogique::IID, essai::CIndicePremiereMethode, Idents({0}));
  TBytes Inspecteur, Lien, Suppression, Refus;
  std::vector<TypeOrdreDecode> Notifications;
  FEnv->AvecClient([&] {
    TClientEssaiServeur A, B;
    A.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(A);
    B.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(B);
    Inspecteur = A.Requete(u"TOrdreInvocationService", CreerInspecteur, CGenreInterlocuteurProgrammes);
    Notifications.push_back(B.Attendre(CM_ENVOYER_OrdreReseau));
    TBytes Entree = TEnvironnementServeurEssai::SortieAppel(Inspecteur);
    const TBytes Discipline = Idents({4100});
    Entree.insert(Entree.end(), Discipline.begin(), Discipline.end());
    Lien = A.Requete(u"TOrdreInvocationService",
                     TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceRelationInspecteurDiscipline::IID,
                                                              essai::CIndicePremiereMethode, Entree),
                     CGenreInterlocuteurProgrammes);
    Notifications.push_back(B.Attendre(CM_ENVOYER_OrdreReseau));
    Suppression = A.Requete(u"TOrdreInvocationService", SupprimerPersonnel, CGenreInterlocuteurProgrammes);
    Notifications.push_back(B.Attendre(CM_ENVOYER_OrdreReseau));
    Refus = A.Requete(u"TOrdreInvocationService", Integrite, CGenreInterlocuteurProgrammes);
  });
  for (const TBytes* R : {&Inspecteur, &Lien, &Suppression}) EXPECT_FALSE(essai::ReponseException(*R));
  EXPECT_TRUE(essai::ReponseException(Refus));
  for (const TypeOrdreDecode& N : Notifications) EXPECT_FALSE(N.Donnees.empty());
  auto& Liens = *Xi().Table<TXiRelationInspecteurDiscipline>();
  const Cardinal NumeroInspecteur = Xi().Table<TXiInspecteurPedagogique>()->NumeroDeIdent(
      LireCardinalLE(TEnvironnementServeurEssai::SortieAppel(Inspecteur).data()));
  ASSERT_NE(NumeroInspecteur, 0u);
  EXPECT_EQ(Liens.GetDisciplinesDInspecteur(NumeroInspecteur),
            (TCardinalDynArray{Xi().Table<TXiDiscipline>()->NumeroDeIdent(4100)}));
  EXPECT_EQ(Xi().Table<TXiPersonnel>()->NumeroDeIdent(4200), 0u);
}

}  // namespace
}  // namespace qv
