// The homework items', their pupils' links' and the books' visas' services reached over the
// network by their wire indexes on the served base's list: an item renamed, a pupil linked to it
// and the book given the administration's visa, the other logged-in client hearing of the first;
// the item's deletion as a "SIMULATION" changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/I_ServiceRelationTravailAFaireEleve.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using TravauxAFaireReseau = essai::EcoleServieParIndiceTest;

// Preparation writes straight to the base through the services and tables; the calls under test
// then go over the network, and the checks at the end read the tables directly.
TEST_F(TravauxAFaireReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  struct TPrepares {
    Cardinal Eleve, Cahier, Travail;
  };
  // The rows are made in the order they depend on each other: the course, its book for one week,
  // then the item in that book. Week 6 lies within the course's weeks 1 to 30. The numbers start
  // at 0 and are filled in by the services, so an item number still at 0 shows that the chain was
  // not completed.
  const TPrepares P = Preparer([&] {
    TBaseXiVlt& X = Xi();
    Cardinal Eleve = 0, Cahier = 0, Travail = 0;
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(C);
    TypeDomaine Semaine;
    Semaine.Inclure(6);
    GetServiceCahierDeTexte(Liste())->Creer(Cours, Semaine, Cahier);
    GetServiceTravailAFaire(Liste())->CreerDeCahierDeTexte(Cahier, G1_AApprendre, u"Leçon 3", 46010, Travail);
    return TPrepares{Eleve, Cahier, Travail};
  });
  ASSERT_NE(P.Travail, 0u);
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                         const TBytes& AAnnexes = {}) {
    return essai::RequeteOperation(*Liste(), AService, AOperation, AValeurs, AAnnexes);
  };
  // Ten plain characters without a terminating zero, sent as the call's annex; the three real
  // calls leave theirs empty.
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  TEssai Resultat;
  // An ASSERT that fails inside a helper only returns from that helper, so this wrapper is needed
  // to stop the test before it reads an unfilled Resultat. The rename, the link and the visa are
  // the real calls; the deletion is the one tried. Dates count days, so 46011.5 is noon on the day
  // after 46010.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Appel(IServiceTravailAFaire::IID, "ModifierLibelle",
             {V("ANumeroTravailAFaire", P.Travail), V("ALibelle", String(u"Leçon 4"))}),
       Appel(IServiceRelationTravailAFaireEleve::IID, "Creer",
             {V("ANumeroEleve", P.Eleve), V("ANumeroTravailAFaire", P.Travail),
              V("ADateRealisation", TDateTime(46011.5))}),
       Appel(IServiceVisaCahierDeTexte::IID, "Creer",
             {V("ANumeroCahierDeTexte", P.Cahier), V("AGenreIndividu", tGI_Administratif),
              V("ANumeroIndividu", Cardinal(0)), V("ADateVisa", TDateTime(46012))})},
      Appel(IServiceTravailAFaire::IID, "Supprimer",
            {V("ANumeroTravailAFaire", P.Travail), V("ASuppressionFichierExterne", Boolean(false))}, Simulation),
      Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  // Checked before the row is read. The new label shows that the real call was kept, while the
  // item, its link, the visa and the book all still being there shows that the simulated deletion
  // removed none of them.
  ASSERT_TRUE(Xi().Table<TXiTravailAFaire>()->ArticleExiste(P.Travail));
  EXPECT_EQ(Xi().Table<TXiTravailAFaire>()->Lire(P.Travail).Libelle, u"Leçon 4");
  EXPECT_EQ(Xi().Table<TXiRelationTravailAFaireEleve>()->GetListeRelationsDeTravailAFaire(P.Travail).size(), 1u);
  EXPECT_EQ(Xi().Table<TXiVisaCahierDeTexte>()->NumerosVisasDeCahierDeTexte(P.Cahier).size(), 1u);
  EXPECT_TRUE(Xi().Table<TXiCahierDeTexte>()->ArticleExiste(P.Cahier));
}

}  // namespace
}  // namespace qv
