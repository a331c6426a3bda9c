// The students' absences', lateness' and follow-ups' services reached over the network by their
// wire indexes on the served base's list: one client calls, the other logged-in client hears of
// it; a "SIMULATION" call changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using AbsencesElevesReseau = essai::EcoleServieParIndiceTest;


// Each test creates a pupil through EleveCree, then wraps one operation in a lambda that Requete
// turns into call bytes. AppelerPuisEssayer sends the plain request, then the same operation with
// other values and the simulation annexes, keeping the dry run's answer and the file's bytes
// around it. SansEffet judges that result, and the test then reads the served tables directly
// through Xi(). Since the two requests carry different values, a dry run that took effect would
// show in the tables.
class AbsencesEleves : public AbsencesElevesReseau {
 protected:
  // The service returns the new number through its last argument. Preparer validates the level
  // before handing that number back, so the pupil exists in the served base before a request names
  // it.
  Cardinal EleveCree() {
    return Preparer([&] {
      Cardinal N = 0;
      GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), N);
      return N;
    });
  }
  // EntreeOperation gives both the operation's index and its encoded input, so the two come from
  // the same operation name. This overload hides the base fixture's template Requete, which takes
  // bytes already encoded.
  TBytes Requete(const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                 const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree,
                                                           AAnnexes);
  }
  // Looks at the dry run alone; AppelerPuisEssayer has already checked the answers of the real
  // calls. The files are compared byte for byte.
  void SansEffet(const TEssai& AResultat) {
    EXPECT_FALSE(essai::ReponseException(AResultat.Reponse));
    EXPECT_EQ(AResultat.FichierAvant, AResultat.FichierApres);
  }
};

TEST_F(AbsencesEleves, UneAbsenceCreeeParIndiceAvecSonSuivi) {
  const Cardinal Eleve = EleveCree();
  const auto Creer = [&](Cardinal ADebut, const TBytes& AAnnexes = {}) {
    TypeAbsenceEleve A;
    // The defaults are filled in first: run after the assignments below, this call could overwrite
    // them.
    Xi().Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = Eleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = ADebut + 3;
    return Requete(IServiceAbsenceEleve::IID, "Creer", {V("AAbsenceEleve", A), V("AAffecterStatutMotif", true)},
                   AAnnexes);
  };
  TEssai Resultat;
  // An ASSERT inside AppelerPuisEssayer leaves only that method, so the wrapper is needed to stop
  // the test before Resultat is judged.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Creer(100)}, Creer(200, essai::cAnnexesSimulation), Resultat));
  SansEffet(Resultat);
  const TXiAbsenceEleve& Absences = *Xi().Table<TXiAbsenceEleve>();
  // Only the real creation at place 100 counts; the simulated one at 200 would make two rows. The
  // count also guards the front() below.
  ASSERT_EQ(Absences.NombreArticles(), 1);
  const Cardinal A = Absences.ListeNumeros().front();
  EXPECT_EQ(Absences.Lire(A).NumeroEleve, Eleve);
  EXPECT_EQ(Absences.Lire(A).PlaceFin, 103u);
  // The element's kind is passed with its number, because the table holds follow-ups of latenesses
  // as well as of absences.
  EXPECT_EQ(Xi().Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(A, GAR_Absence).size(), 1u);
}

TEST_F(AbsencesEleves, UnRetardCreeParIndiceAvecSonSuivi) {
  const Cardinal Eleve = EleveCree();
  const auto Creer = [&](Cardinal APlace, const TBytes& AAnnexes = {}) {
    // The cast makes the duration a Cardinal, where a bare 5 would be an int.
    return Requete(IServiceRetard::IID, "Creer", {V("ANumeroEleve", Eleve), V("APlace", APlace), V("ADuree", Cardinal(5))},
                   AAnnexes);
  };
  TEssai Resultat;
  // The real lateness is at place 40 and the simulated one at 41, so the place read back tells
  // which one was stored.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Creer(40)}, Creer(41, essai::cAnnexesSimulation), Resultat));
  SansEffet(Resultat);
  const TXiRetard& Retards = *Xi().Table<TXiRetard>();
  ASSERT_EQ(Retards.NombreArticles(), 1);
  const Cardinal R = Retards.ListeNumeros().front();
  EXPECT_EQ(Retards.Lire(R).Place, 40u);
  EXPECT_EQ(Retards.Lire(R).Duree, 5u);
  EXPECT_EQ(Xi().Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(R, GAR_Retard).size(), 1u);
}

TEST_F(AbsencesEleves, UnSuiviCommenteParIndice) {
  const Cardinal Eleve = EleveCree();
  // The comment needs an existing follow-up, obtained here by creating a lateness. front() relies
  // on that creation having made one.
  const Cardinal Suivi = Preparer([&] {
    Cardinal R = 0;
    GetServiceRetard(Liste())->Creer(Eleve, 40, 0, 5, 0, R);
    return Xi().Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(R, GAR_Retard).front();
  });
  const auto Commenter = [&](const String& ATexte, const TBytes& AAnnexes = {}) {
    return Requete(IServiceSuiviAbsenceRetard::IID, "ModifierCommentaire",
                   {V("ANumeroSuiviAbsenceRetard", Suivi), V("ACommentaire", ATexte)}, AAnnexes);
  };
  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Commenter(u"Appel des parents")}, Commenter(u"Autre", essai::cAnnexesSimulation), Resultat));
  SansEffet(Resultat);
  // The text of the real call must still be there: the dry run aimed at the same follow-up with
  // another text.
  EXPECT_EQ(Xi().Table<TXiSuiviAbsenceRetard>()->Lire(Suivi).Commentaire, u"Appel des parents");
}

}  // namespace
}  // namespace qv
