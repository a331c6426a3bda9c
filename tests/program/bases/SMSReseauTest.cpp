// The sent text messages' and templates' services reached over the network by their wire indexes
// on the served base's list: a template created, a message sent to a teacher about a student
// (each person travelling by his kind), the other logged-in client hearing of the first; a
// template's deletion as a "SIMULATION" changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/life/ServiceSMSType.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using SMSReseau = essai::EcoleServieParIndiceTest;

// The records the calls refer to are made directly in the served base first. The two creations
// then go over the network, followed by the simulated deletion. Resultat brings back the
// deletion's reply and the file's content before and after it, while the creations are checked by
// reading the tables.
TEST_F(SMSReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  struct TPrepares {
    Cardinal Eleve, Professeur, Modele;
  };
  // The lambda hands back record numbers, because that is the form in which the calls below name
  // the student, the teacher and the template.
  const TPrepares P = Preparer([&] {
    TBaseXiVlt& X = Xi();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
    Cardinal Professeur = 0;
    GetServiceProfesseur(Liste())->Creer(u"Curie", u"Marie", Professeur);
    const Cardinal Modele = CreerArticleVide(X.Table<TXiSMSType>(), [](TypeSMSTypeCP& S) { S.Libelle = u"Retard"; });
    return TPrepares{Eleve, Professeur, Modele};
  });
  // The number starts at 0, so a creation that assigned nothing stops the test here.
  ASSERT_NE(P.Professeur, 0u);
  // The annexes are empty for an ordinary call; the simulated deletion passes its marker through
  // them, beside the named values.
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                         const TBytes& AAnnexes = {}) {
    return essai::RequeteOperation(*Liste(), AService, AOperation, AValeurs, AAnnexes);
  };
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  TEssai Resultat;
  // A fatal assertion inside the helper only leaves the helper, so this wrapper is what stops the
  // test before it reads an unfilled Resultat.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Appel(IServiceSMSType::IID, "Creer",
             {V("AOrigineCreation", OCSMST_Utilisateur), V("AGenreDestinataire", GIM_Responsable),
              V("ACategorie", CM_Absence), V("ALibelle", String(u"Absence")), V("ATexte", String(u"Absent ce jour")),
              V("AProduitsUtilisateurs", TypeProduitsMessage{PQV_VELTRAC}),
              V("AOptionsVisibilite", TypeOptionsVisibiliteMessage{OVM_Client})}),
       Appel(IServiceSMSEnvoye::IID, "Creer",
             {V("AVTSMID", String(u"GW-1")), V("ADateEnvoi", TDateTime(46300.5)), V("AGenreCible", GIM_Eleve),
              V("ANumeroCible", P.Eleve), V("AGenreDestinataire", GIM_Professeur),
              V("ANumeroDestinataire", P.Professeur), V("ATelDestinataire", String(u"0611223344")),
              V("ANumeroSMSType", P.Modele), V("AProduitEnvoyeur", PQV_VELTRAC)})},
      Appel(IServiceSMSType::IID, "Supprimer", {V("ANumeroSMSType", P.Modele)}, Simulation), Resultat));
  // The deletion must have been answered normally; otherwise an unchanged base would prove no more
  // than a refused call.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  TXiSMSType& Modeles = *Xi().Table<TXiSMSType>();
  ASSERT_TRUE(Modeles.ArticleExiste(P.Modele));
  // The new template's number is found again by the kind, category and label sent above, with 0
  // meaning that none matches.
  const Cardinal Cree = Modeles.GetNumeroParGenreCategorieEtLibelle(GIM_Responsable, CM_Absence, u"Absence");
  ASSERT_NE(Cree, 0u);
  EXPECT_EQ(Modeles.Lire(Cree).ProduitsUtilisateurs, TypeProduitsMessage{PQV_VELTRAC});
  // The teacher is searched by number and kind together, since a number alone does not tell which
  // kind of person it belongs to.
  const TCardinalDynArray Envois = Xi().Table<TXiSMSEnvoye>()->GetListeNumerosParDestinataire(P.Professeur, GIM_Professeur);
  // Exactly one message is required before front(), which is undefined on an empty array.
  ASSERT_EQ(Envois.size(), 1u);
  const TypeSMSEnvoyeCP E = Xi().Table<TXiSMSEnvoye>()->Lire(Envois.front());
  EXPECT_EQ(E.NumeroCible, P.Eleve);
  EXPECT_EQ(E.NumeroSMSType, P.Modele);
  EXPECT_EQ(E.TelDestinataire, u"0611223344");
}

}  // namespace
}  // namespace qv
