// The timetable's settings on the served base, reached by their wire indexes as a client program
// calls them: an availability added, a subject constraint created (with its symmetric
// direction), a teacher's optimisation preference written, his rank on a room group and a
// relaxation created, each answered without an exception, the other client hearing of the first
// change.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "school/services/timetable/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/timetable/I_ServiceDisponibilite.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
namespace {

using essai::ReponseException;
using essai::RequeteOperation;
using essai::TDeuxClients;
using essai::V;

// Runs five service calls from one client against a base prepared directly through its tables,
// then reads those tables back to see what each call wrote. The teacher, subjects and room are
// created first, because their numbers are encoded into the requests. All five requests are built
// before the clients start, and the replies and the notification are kept in locals outside the
// client callback. The checks come after it, first on the replies and then on the tables.
class DisponibilitesContraintesReseau : public essai::EcoleServieParIndiceTest {};

TEST_F(DisponibilitesContraintesReseau, UnAppelParInterfaceParSonIndice) {
  test::PreparerProfesseurs(Xi());
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->NumeroDeIdent(
      ProfesseurAvecLogin(u"Durand", u"DURAND", u"Secret7", ProfilProfesseur(u"Profs", true)));
  // A general constraint (class 0), as every class's constraints start from.
  const Cardinal Classe = 0;
  // Declared outside the callback, which fills them by reference, because the requests and the
  // final checks need the numbers too.
  Cardinal Maths = 0, Anglais = 0, Groupe = 0;
  Preparer([&] {
    TypeMatiere M;
    Xi().Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = u"MATHS";
    M.Code = u"MA";
    Maths = Xi().Table<TXiMatiere>()->Creer(M);
    // M is reused for the second subject: only the label and code change, and the other fields
    // keep the values set by InitialiserContenu.
    M.Libelle = u"ANGLAIS";
    M.Code = u"AN";
    Anglais = Xi().Table<TXiMatiere>()->Creer(M);
    TypeSalle S;
    Xi().Table<TXiSalle>()->InitialiserContenu(S);
    S.Nom = u"B12";
    Groupe = Xi().Table<TXiSalle>()->Creer(S);
  });
  TypeDomaine Semaines;
  Semaines.InclureIntervalle(1, 10);
  TypePrefsOptim Preference;
  Xi().Table<TXiPrefsOptim>()->InitialiserContenu(Preference);
  // The kind goes with the number to designate the resource; the final check looks the preference
  // up by the same pair.
  Preference.GenreRessource = TypeGenreRessource::Professeur;
  Preference.NumeroRessource = Professeur;
  Preference.Preference = paoMatin;
  // The order matters: request 0 is sent apart from the others so that its notification can be
  // read, and the index of a failing reply names its request, for example 2 for the optimisation
  // preference.
  const std::vector<TBytes> Requetes = {
      RequeteOperation(*Liste(), IServiceDisponibilite::IID, "AjouterArticleNumero",
                       {V("AGenreArticle", GA_Professeur), V("ANumeroArticle", Professeur),
                        V("AGenreDispo", GD_IndisponibiliteDure), V("ADebut", Cardinal(3)), V("AFin", Cardinal(5)),
                        V("ADomaine", Semaines)}),
      RequeteOperation(*Liste(), IServiceContrainteMatiereClasse::IID, "Creer",
                       {V("ANumeroClasse", Classe), V("ANumeroMatiere1", Maths), V("ANumeroMatiere2", Anglais),
                        V("AIncompatibilite", MemeJournee), V("ASupprimerIncoherence", Boolean(true))}),
      RequeteOperation(*Liste(), IServicePrefsOptim::IID, "CreerOuModifier", {V("APrefsOptim", Preference)}),
      RequeteOperation(*Liste(), IServicePrioriteRessourceGroupeDeSalles::IID, "Creer",
                       {V("ANumeroGroupeDeSalles", Groupe), V("ANumeroRessource", Professeur),
                        V("AGenreRessource", TypeGenreRessource::Professeur), V("APrioriteRessource", Cardinal(1))}),
      RequeteOperation(*Liste(), IServiceRelationAssouplissementMatiereRessource::IID, "Creer",
                       {V("ADiagnostic", DiagVoeuCours), V("ANumeroRessource", Professeur),
                        V("AGenreRessource", TypeGenreRessource::Professeur), V("ANumeroMatiere", Maths)}),
  };
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](TDeuxClients& C) {
    Reponses.push_back(C.Appeler(Requetes[0]));
    // Read before the other four calls are sent, so that what is received belongs to the
    // availability and not to a later change.
    Notification = C.Notification();
    for (size_t N = 1; N < Requetes.size(); ++N) Reponses.push_back(C.Appeler(Requetes[N]));
  });
  // Checked first because the loop below runs over the replies: with only three of them it would
  // test three calls and say nothing of the other two.
  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(ReponseException(Reponses[N])) << "call " << N;
  EXPECT_FALSE(Notification.Donnees.empty());
  const TCardinalDynArray Dispos =
      Xi().Table<TXiDisponibilite>()->NumerosDisponibilitesDeArticle(Professeur, GA_Professeur);
  // Fatal, since Dispos[0] on the next line would be out of range if nothing had been written.
  ASSERT_EQ(Dispos.size(), 1u);
  // The request sent places 3 to 5; the end is expected back as place 5, not as a count of places,
  // which would be 3.
  EXPECT_EQ(Xi().Table<TXiDisponibilite>()->Lire(Dispos[0]).PlaceFin, 5u);
  // The call gave Maths then Anglais; the lookup has them swapped, so it passes only if the
  // reverse direction was stored too.
  EXPECT_TRUE(Xi().Table<TXiContrainteMatiereClasse>()->Existe(Classe, Anglais, Maths, MemeJournee));
  ASSERT_EQ(Xi().Table<TXiPrefsOptim>()->PrefsDeRessource(Professeur, TypeGenreRessource::Professeur).size(), 1u);
  EXPECT_EQ(Xi().Table<TXiPrioriteRessourceGroupeDeSalles>()->PrioritesDeGroupeDeSalles(Groupe).size(), 1u);
  // A count of the whole table: the single Creer call is expected to leave two records, so a
  // relaxation added to the preparation would change this number.
  EXPECT_EQ(Xi().Table<TXiRelationAssouplissementMatiereRessource>()->NombreArticles(), 2);
}

}  // namespace
}  // namespace qv
