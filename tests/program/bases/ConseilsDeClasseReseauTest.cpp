// The class councils' service reached over the network by its wire indexes on the served base's
// list: one client makes a council for a class of a session (its course unplaced, the class
// linked), the other logged-in client hears of it; a "SIMULATION" change of its colour answers
// and changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/I_ServiceConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ConseilsDeClasseReseau = essai::EcoleServieParIndiceTest;

TEST_F(ConseilsDeClasseReseau, ConseilPourUneClasseParIndiceLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeClasse C;
  Xi().Table<TXiClasse>()->InitialiserContenu(C);
  C.Ident = 7311;
  C.Nom = u"4C";
  C.Couleur = 4242;
  C.NumeroNiveau = Xi().Table<TXiNiveau>()->ListeNumeros().front();
  const Cardinal Classe = Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
  TypeSessionConseil S;
  Xi().Table<TXiSessionConseil>()->InitialiserContenu(S);
  S.Ident = 7312;
  S.Libelle = u"Conseils T1";
  const Cardinal Session = Xi().Table<TXiSessionConseil>()->CreerArticleSansControle(S);
  Preparation->Valider();

  const auto Requete = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), IServiceConseilDeClasse::IID, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), IServiceConseilDeClasse::IID,
                                                          Indice, Entree, AAnnexes);
  };
  const TXiConseilDeClasse& Conseils = *Xi().Table<TXiConseilDeClasse>();
  TEssai Resultat;
  const std::vector<TBytes> Creation = {
      Requete("NouveauAvecClasses", {V("ANumeroSession", Session), V("ATableauClasses", TCardinalDynArray{Classe})}),
  };
  ASSERT_EQ(Conseils.NombreArticles(), 0);
  const TBytes Essai = Requete("NouveauAvecClasses", {V("ANumeroSession", Session)}, {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Creation, Essai, Resultat));
  ASSERT_EQ(Conseils.NombreArticles(), 1);
  const Cardinal K = Conseils.ListeNumeros().front();
  const TypeConseilDeClasse Conseil = Conseils.Lire(K);
  EXPECT_EQ(Conseil.NumeroSession, Session);
  EXPECT_EQ(Conseil.CouleurConseil, 4242u);
  const TypeCours Cours = Xi().Table<TXiCours>()->Lire(Conseil.NumeroCours);
  EXPECT_EQ(Cours.StatutCours, ConseilDeClasse);
  EXPECT_EQ(Cours.Place, 65535u);
  EXPECT_EQ(Xi().Table<TXiRelationCoursRessource>()->RessourcesDeGenreDeCours(Conseil.NumeroCours, TypeGenreRessource::Classe),
            TCardinalDynArray{Classe});
  // The dry run: answered, nothing of it left, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);

  const std::vector<TBytes> Couleur = {
      Requete("ModifierCouleurConseil", {V("ANumeroConseilDeClasse", K), V("ACouleurConseil", Cardinal(77))}),
  };
  const TBytes EssaiCouleur = Requete("ModifierCouleurConseil", {V("ANumeroConseilDeClasse", K), V("ACouleurConseil", Cardinal(88))},
                                      {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Couleur, EssaiCouleur, Resultat));
  EXPECT_EQ(Conseils.Lire(K).CouleurConseil, 77u);
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
