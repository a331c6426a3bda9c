// The teachers' service and his links' services on the served base, reached by their wire index as
// a client program calls them: a teacher created or changed by one logged-in client reaches the
// other; the links are kept in memory only (no stored layout yet), so they reach no other client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/OctetsLE.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServicesRelationsProfesseur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_AHE.h"
#include "school/tables/people/TableDor_RelationProfAHE.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationProfNiveau.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

class ProfesseurReseau : public essai::EcoleServieTest {
 protected:
  // The input of a creation by surname and first name.
  static TBytes Noms(const std::string& ANom, const std::string& APrenom) {
    TBytes E = essai::ChaineFormatter(ANom);
    const TBytes Prenom = essai::ChaineFormatter(APrenom);
    E.insert(E.end(), Prenom.begin(), Prenom.end());
    return E;
  }
};

TEST_F(ProfesseurReseau, UnProfesseurCreeParUnClientVaALAutre) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  // Creer (surname, first name) is the interface's second operation: wire index 4.
  ASSERT_EQ(String(IServiceProfesseur::InfosService().Methode(1)->FNom), u"Creer");
  const TBytes Creer =
      TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceProfesseur::IID, 4, Noms("Curie", "Marie"));
  TBytes Reponse;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(Creer);
    if (!essai::ReponseException(Reponse)) Notification = C.Notification();
  });
  ASSERT_FALSE(Reponse.empty());
  ASSERT_FALSE(essai::ReponseException(Reponse));
  EXPECT_FALSE(Notification.Donnees.empty());
  // The out number travels as the new teacher's ident.
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponse);
  ASSERT_GE(Sortie.size(), 4u);
  const Cardinal N = Xi().Table<TXiProfesseur>()->NumeroDeIdent(LireCardinalLE(Sortie.data()));
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Xi().Table<TXiProfesseur>()->Lire(N).Nom, u"Curie");
}

// Each link service by its wire index: the preferred subject (a teacher's change, heard by the
// other client) makes a manual main link; then a link of each kind.
TEST_F(ProfesseurReseau, LesLiensDUnProfesseurParLeurIndice) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  TypeMatiere M{};
  M.Ident = 4200;
  M.Libelle = u"Maths";
  Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
  M.Ident = 4201;
  M.Libelle = u"Physique";
  Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
  TypeNiveau Niv{};
  Niv.Ident = 4300;
  Niv.Libelle = u"Atelier";
  Xi().Table<TXiNiveau>()->CreerArticleSansControle(Niv);
  TypeMetaMatiere Meta{};
  Meta.Ident = 4400;
  Meta.Libelle = u"Théâtre";  // not one of the built-in meta-subjects' labels
  Xi().Table<TXiMetaMatiere>()->CreerArticleSansControle(Meta);
  TypePoleDisciplinaire Pole{};
  Pole.Ident = 4500;
  Pole.Libelle = u"Sciences";
  Xi().Table<TXiPoleDisciplinaire>()->CreerArticleSansControle(Pole);
  TypeAHE E{};
  E.Ident = 4600;
  E.Code = u"A1";
  Xi().Table<TXiAHE>()->CreerArticleSansControle(E);
  // A call of the operation of I by its wire index: the idents, then the bytes that follow them.
  struct TAppel {
    TGUID Interface;
    Integer Indice;
    std::vector<Cardinal> Idents;
    std::vector<Byte> Suite;
  };
  Cardinal Professeur = 0;
  std::vector<TBytes> Reponses;
  size_t Notifications = 0;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    // A call by A; B hears of a change to a stored table. False when the call was refused.
    const auto Appeler = [&](const TGUID& AInterface, Integer AIndice, TBytes AEntree, bool AStockee) {
      Reponses.push_back(C.Appeler(TEnvironnementServeurEssai::RequeteAppel(ListeBase, AInterface, AIndice, AEntree)));
      if (essai::ReponseException(Reponses.back())) return false;
      if (AStockee && !C.Notification().Donnees.empty()) ++Notifications;
      return true;
    };
    if (!Appeler(IServiceProfesseur::IID, essai::IndiceOperation<IServiceProfesseur>(u"Creer"), Noms("Curie", "Marie"),
                 true))
      return;
    const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponses.back());
    Professeur = Sortie.size() >= 4 ? LireCardinalLE(Sortie.data()) : 0;
    Appeler(IServiceProfesseur::IID, essai::IndiceOperation<IServiceProfesseur>(u"ModifierMatierePref"),
            essai::Idents({Professeur, 4200}), true);
    // Then a link of each kind (what B hears of them is not counted).
    const TAppel Liens[] = {
        // not by hand
        {IServiceRelationProfMatiere::IID, essai::IndiceOperation<IServiceRelationProfMatiere>(u"Creer"),
         {Professeur, 4201}, {0}},
        {IServiceRelationProfMetaMatiere::IID, essai::IndiceOperation<IServiceRelationProfMetaMatiere>(u"Creer"),
         {Professeur, 4400, 4300}, {}},
        // order 1, by hand
        {IServiceRelationProfNiveau::IID, essai::IndiceOperation<IServiceRelationProfNiveau>(u"Creer"),
         {Professeur, 4300, 1}, {1}},
        {IServiceRelationProfPoleDisciplinaire::IID,
         essai::IndiceOperation<IServiceRelationProfPoleDisciplinaire>(u"Creer"), {Professeur, 4500}, {}},
        // half a day, a Double
        {IServiceRelationProfAHE::IID, essai::IndiceOperation<IServiceRelationProfAHE>(u"Creer"),
         {Professeur, 4600}, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}},
    };
    for (const TAppel& L : Liens) {
      TBytes Entree(4 * L.Idents.size());
      for (size_t I = 0; I < L.Idents.size(); ++I) EcrireCardinalLE(Entree.data() + 4 * I, L.Idents[I]);
      Entree.insert(Entree.end(), L.Suite.begin(), L.Suite.end());
      Appeler(L.Interface, L.Indice, Entree, false);
    }
  });
  ASSERT_EQ(Reponses.size(), 7u);
  for (const TBytes& R : Reponses) EXPECT_FALSE(essai::ReponseException(R));
  EXPECT_EQ(Notifications, 2u);
  const Cardinal N = Xi().Table<TXiProfesseur>()->NumeroDeIdent(Professeur);
  ASSERT_NE(N, 0u);
  const auto& Matieres = *Xi().Table<TXiRelationProfMatiere>();
  const TCardinalDynArray LiensMatiere = Matieres.MatieresDuProfesseur(N);
  ASSERT_EQ(LiensMatiere.size(), 2u);
  // The preferred subject's link comes first: main, by hand; the other neither.
  EXPECT_TRUE(Matieres.Lire(LiensMatiere[0]).MatierePrincipale && Matieres.Lire(LiensMatiere[0]).CreationManuelle);
  EXPECT_FALSE(Matieres.Lire(LiensMatiere[1]).MatierePrincipale || Matieres.Lire(LiensMatiere[1]).CreationManuelle);
  const auto& Niveaux = *Xi().Table<TXiRelationProfNiveau>();
  const Cardinal LienNiveau = Niveaux.ChercherRelation(N, Xi().Table<TXiNiveau>()->NumeroDeIdent(4300));
  ASSERT_NE(LienNiveau, 0u);
  EXPECT_EQ(Niveaux.Lire(LienNiveau).Ordre, 1);
  EXPECT_TRUE(Niveaux.Lire(LienNiveau).CreationManuelle);
  EXPECT_EQ(Xi().Table<TXiRelationProfMetaMatiere>()->NumerosRelationsDeProfesseur(N).size(), 1u);
  EXPECT_EQ(Xi().Table<TXiRelationProfPoleDisciplinaire>()->NumerosRelationsDeProfesseur(N).size(), 1u);
  const TCardinalDynArray AHE = Xi().Table<TXiRelationProfAHE>()->AHEsDeProfesseur(N);
  ASSERT_EQ(AHE.size(), 1u);
  EXPECT_EQ(Xi().Table<TXiRelationProfAHE>()->Lire(AHE[0]).DureeAHE.Valeur(), 0.5);
}

}  // namespace
}  // namespace qv
