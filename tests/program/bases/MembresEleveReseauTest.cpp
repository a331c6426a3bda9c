// The students' memberships on the served base, as this product's client program reaches them
// (kind 8): a client moves a student to another class from a date (AffecterEleveALaClasse, wire
// index 3), creates a teaching service and deletes the class the student left; the other
// logged-in client is told of each change. The school client program (kind 2) is refused the
// move. A "SIMULATION" move out of every class changes neither the base nor its file.
#include <gtest/gtest.h>

#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "services/ServiceDeListe.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

class MembresEleveReseau : public essai::EcoleServieTest {
 protected:
  TListeProxiesServicesInvocables& Liste() { return *FEnv->FBase->GetListeProxies(); }
};

TEST_F(MembresEleveReseau, UnClientDuProduitDeplaceUnEleveCreeUnServiceEtSupprimeUneClasse) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  constexpr TDateTime Debut = 46266, Fin = 46570, Date = 46400;
  Cardinal X = 0, Y = 0, Eleve = 0, Lien = 0;
  GetServiceClasse(&Liste())->Creer(u"5X", false, X);
  GetServiceClasse(&Liste())->Creer(u"5Y", false, Y);
  GetServiceEleve(&Liste())->Creer(u"Martin", u"Lea", EncodeDate(2014, 9, 1), Eleve);
  ServiceRecense<IServiceRelationRessourceEleveDor>(&Liste())->CreerAvecDates(X, TypeGenreRessource::Classe, Eleve,
                                                                             Debut, Fin, Lien);
  ASSERT_EQ(essai::IndiceOperation<IServiceRelationRessourceEleve>(u"AffecterEleveALaClasse"), 3);
  const TBytes Deplacer = essai::RequeteOperation(
      Liste(), IServiceRelationRessourceEleve::IID, "AffecterEleveALaClasse",
      {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroClasse", Y), essai::V("ADateDebut", Date),
       essai::V("ADateFin", Fin)});
  TypeMatiere M;
  Xi().Table<TXiMatiere>()->InitialiserContenu(M);
  M.Ident = 7201;
  M.Libelle = u"Lettres";
  const Cardinal Matiere = Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
  TypeProfesseur P{};
  P.Ident = 7200;
  P.Nom = u"HUGO";
  TypeService S;
  Xi().Table<TXiService>()->InitialiserContenu(S);
  S.NumeroMatiere = Matiere;
  S.NumeroClasse = Y;
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
  S.NumeroProfesseur = Professeur;
  const TBytes CreerService =
      essai::RequeteOperation(Liste(), IServiceService::IID, "Creer", {essai::V("AService", S)});
  const TBytes SupprimerClasse =
      essai::RequeteOperation(Liste(), IServiceClasse::IID, "Supprimer", {essai::V("ANumeroClasse", X)});
  const auto [IndiceDeplacer, EntreeSortie] = essai::EntreeOperation(
      Liste(), IServiceRelationRessourceEleve::IID, "AffecterEleveALaClasse",
      {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroClasse", Cardinal(0)), essai::V("ADateDebut", Date),
       essai::V("ADateFin", Fin)});
  const TBytes& Simulation = essai::cAnnexesSimulation;
  const TBytes SortieEssai = TEnvironnementServeurEssai::RequeteAppel(
      Liste().IdentifiantReseau(), IServiceRelationRessourceEleve::IID, IndiceDeplacer, EntreeSortie, Simulation);
  Preparation->Valider();

  std::vector<TBytes> Reponses;
  std::vector<TypeOrdreDecode> Notifications;
  TBytes RefusEcole, ReponseEssai, FichierAvant, FichierApres;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    // The clients declared themselves school client programs (kind 2): the move is not theirs.
    RefusEcole = C.Appeler(Deplacer);
    C.Appeler(TEnvironnementServeurEssai::RequeteProxies(Liste().IdentifiantReseau(), 8));
    for (const TBytes& Appel : {Deplacer, CreerService, SupprimerClasse}) {
      Reponses.push_back(C.Appeler(Appel));
      if (!essai::ReponseException(Reponses.back())) Notifications.push_back(C.Notification());
    }
    FichierAvant = test::LireOctetsFichier(FNom);
    ReponseEssai = C.Appeler(SortieEssai);
    FichierApres = test::LireOctetsFichier(FNom);
  });
  EXPECT_TRUE(essai::ReponseException(RefusEcole));
  ASSERT_EQ(Reponses.size(), 3u);
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  ASSERT_EQ(Notifications.size(), 3u);
  for (const TypeOrdreDecode& Notification : Notifications) EXPECT_FALSE(Notification.Donnees.empty());

  // The student is in Y from the date; his time in X went with X.
  auto& Relations = *Xi().Table<TXiRelationRessourceEleve>();
  std::vector<std::tuple<Cardinal, TDateTime, TDateTime>> Liens;
  for (const Cardinal N : Relations.NumerosRelationsDEleve(Eleve)) {
    const TypeRelationRessourceEleve R = Relations.Lire(N);
    Liens.emplace_back(R.NumeroRessource, R.DateDebut, R.DateFin);
  }
  EXPECT_EQ(Liens, (std::vector<std::tuple<Cardinal, TDateTime, TDateTime>>{{Y, Date, Fin}}));
  EXPECT_FALSE(Xi().Table<TXiClasse>()->ArticleExiste(X));
  EXPECT_NE(Xi().Table<TXiService>()->GetNumeroService(GS_Matiere, Matiere, Y, 0, Professeur), 0u);
  // The dry run, made last (the memberships above are read after it): answered, the file untouched.
  EXPECT_FALSE(essai::ReponseException(ReponseEssai));
  EXPECT_EQ(FichierAvant, FichierApres);
}

}  // namespace
}  // namespace qv
