// The resources' absences' services reached over the network by their wire indexes on the served
// base's list: one client gives a class outing two accompanying teachers (the other logged-in
// client hearing of it) and deletes a former teacher's link; a "SIMULATION" deletion of the
// outing changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using AbsencesRessourcesReseau = essai::EcoleServieParIndiceTest;

// The preparation writes a class outing and the link of a third teacher to it, and returns their
// numbers. The real calls delete that link, then assign the first two teachers to the outing; the
// dry run then asks for the outing's deletion. The checks read both sides of the result: each
// assigned teacher has an absence over the outing's places and a link to it, while the third
// teacher's link is gone.
TEST_F(AbsencesRessourcesReseau, AccompagnateursEtLienParIndiceLAutreEstPrevenu) {
  struct TPrepares {
    Cardinal T1, T2, T3, Sortie, Lien;
  };
  // Everything is made in one validated level, and only the numbers leave it, so the requests
  // below can name rows that exist in the served base.
  const TPrepares P = Preparer([&] {
    TPrepares R{};
    GetServiceProfesseur(Liste())->Creer(u"Un", u"Jean", R.T1);
    GetServiceProfesseur(Liste())->Creer(u"Deux", u"Jean", R.T2);
    GetServiceProfesseur(Liste())->Creer(u"Trois", u"Jean", R.T3);
    Cardinal NumeroClasse = 0;
    GetServiceClasse(Liste())->Creer(u"6A", false, NumeroClasse);
    TypeMotifAbsenceRessource M;
    Xi().Table<TXiMotifAbsenceRessource>()->InitialiserContenu(M);
    M.Libelle = u"Sortie";
    // The reason's status is set per kind of resource: for teachers it is the accompanying one,
    // though the outing itself belongs to a class.
    M.StatutMotif[TypeGenreRessource::Professeur] = Accompagnateur;
    const Cardinal Motif = Xi().Table<TXiMotifAbsenceRessource>()->Creer(M);
    TypeAbsenceRessource A;
    Xi().Table<TXiAbsenceRessource>()->InitialiserContenu(A);
    A.GenreRessource = TypeGenreRessource::Classe;
    A.NumeroRessource = NumeroClasse;
    A.NumeroMotif = Motif;
    // These places, 700 to 719, are what the accompanying teachers' own absences must show at the
    // end.
    A.PlaceDebut = 700;
    A.PlaceFin = 719;
    R.Sortie = Xi().Table<TXiAbsenceRessource>()->Creer(A);
    TypeRelationAbsenceRessourceProf L;
    Xi().Table<TXiRelationAbsenceRessourceProf>()->InitialiserContenu(L);
    L.NumeroAbsenceRessource = R.Sortie;
    L.NumeroProf = R.T3;
    // The link is written directly in its table, so no service call is involved in making it.
    R.Lien = Xi().Table<TXiRelationAbsenceRessourceProf>()->Creer(L);
    return R;
  });
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                         const TBytes& AAnnexes = {}) {
    return essai::RequeteOperation(*Liste(), AService, AOperation, AValeurs, AAnnexes);
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  TEssai Resultat;
  // The link is deleted first, while its number surely still names a row: the second call asks for
  // the total removal of the former accompanying teachers. The first call is also the one whose
  // notification AppelerPuisEssayer waits for. The dry run comes last, when the outing has its new
  // teachers.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Appel(IServiceRelationAbsenceRessourceProf::IID, "Supprimer", {V("ANumeroRelationAbsenceRessourceProf", P.Lien)}),
       Appel(IServiceAbsenceRessource::IID, "AffecterAccompagnateursANumero",
             {V("ANumeroAbsenceRessource", P.Sortie), V("AAccompagnateurs", TCardinalDynArray{P.T1, P.T2}),
              V("ASuppressionTotaleAnciensAccompagnateurs", Boolean(true))})},
      Appel(IServiceAbsenceRessource::IID, "Supprimer", {V("ANumeroAbsenceRessource", P.Sortie)}, Simulation), Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  const auto& Absences = *Xi().Table<TXiAbsenceRessource>();
  // The simulated deletion must leave the outing in place.
  EXPECT_TRUE(Absences.ArticleExiste(P.Sortie));
  for (const Cardinal T : {P.T1, P.T2}) {
    const TCardinalDynArray L = Absences.GetListeAbsencesDeRessource(T, TypeGenreRessource::Professeur);
    // The assignment must have created exactly one absence for this teacher. Stopping here on a
    // wrong size also protects the L[0] reads below.
    ASSERT_EQ(L.size(), 1u) << T;
    EXPECT_EQ(Absences.Lire(L[0]).PlaceDebut, 700u);
    EXPECT_EQ(Absences.Lire(L[0]).PlaceFin, 719u);
  }
  const auto& Liens = *Xi().Table<TXiRelationAbsenceRessourceProf>();
  // A relation number of 0 means that no link exists between the outing and the teacher.
  EXPECT_EQ(Liens.GetNumeroRelation(P.Sortie, P.T3), 0u);
  for (const Cardinal T : {P.T1, P.T2}) EXPECT_NE(Liens.GetNumeroRelation(P.Sortie, T), 0u) << T;
}

}  // namespace
}  // namespace qv
