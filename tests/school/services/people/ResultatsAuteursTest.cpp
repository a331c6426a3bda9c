// The students' competence and sub-item results name who gave them: a staff member's, a
// teacher's or a former teacher's deletion leaves them to the administration, and a former
// teacher's go to the teacher later created with his names; the results another person of the
// same number gave under another genre stay his.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "core/base/Chaines.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"

namespace qv {
namespace {

using TAuteur = std::pair<TypeGenreIndividu, Cardinal>;

// One student with one pillar result, whose element takes the competences assessed.
class ResultatsAuteurs : public test::ServicesEleves {
 protected:
  ResultatsAuteurs() {
    test::PreparerProfesseurs(*FBase);
    Article<TXiAutorisationProfesseur>([](TypeAutorisationProfesseur& P) { P.OrigineCreation = OCAPr_Pre_Profil1; });
    FEleve = Eleve(u"Petit");
    const Cardinal Palier = Article<TXiPalier>([](TypePalier& P) { P.Code = u"P3"; });
    const Cardinal Pilier = Article<TXiPilierDeCompetence>([](TypePilierDeCompetence& P) { P.Code = u"MATH"; });
    FElement = Article<TXiElementPilierDeCompetence>([&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = Pilier;
      E.NumeroPalier = Palier;
    });
    FRelationPilier = Article<TXiRelationElevePilierDeCompetence>([&](TypeRelationElevePilierDeCompetence& R) {
      R.NumeroEleve = FEleve;
      R.NumeroPilierDeCompetence = Pilier;
      R.NumeroPalier = Palier;
    });
  }

  // A competence result and a sub-item result given by that author, each on an item of its own
  // (one result per student, item and pillar result); the number unchecked, so that a genre
  // whose table does not hold it can stand beside the real author.
  std::pair<Cardinal, Cardinal> Resultats(TAuteur AAuteur) {
    TypeRelationEleveCompetence C;
    Table<TXiRelationEleveCompetence>().InitialiserContenu(C);
    C.Ident = ++FIdent;
    C.NumeroEleve = FEleve;
    C.NumeroCompetence = Article<TXiCompetence>([&](TypeCompetence& K) {
      K.NumeroElementPilierDeCompetence = FElement;
      K.Ordre = Integer(FIdent);
      K.IdCompetence = u"C" + IntToStr(Integer(FIdent));
    });
    C.NumeroRelationElevePilier = FRelationPilier;
    std::tie(C.GenreIndividu, C.NumeroIndividu) = AAuteur;
    TypeRelationEleveSousItem S;
    Table<TXiRelationEleveSousItem>().InitialiserContenu(S);
    S.Ident = FIdent;
    S.NumeroEleve = FEleve;
    S.NumeroSousItem = Article<TXiSousItem>([&](TypeSousItem& K) {
      K.NumeroCompetence = C.NumeroCompetence;
      K.IdSousItem = u"S" + IntToStr(Integer(FIdent));
    });
    S.NumeroRelationElevePilier = FRelationPilier;
    std::tie(S.GenreIndividu, S.NumeroIndividu) = AAuteur;
    return {Table<TXiRelationEleveCompetence>().CreerArticleSansControle(C),
            Table<TXiRelationEleveSousItem>().CreerArticleSansControle(S)};
  }
  // The authors of the pair of results.
  std::pair<TAuteur, TAuteur> Auteurs(std::pair<Cardinal, Cardinal> AResultats) {
    const TypeRelationEleveCompetence C = Table<TXiRelationEleveCompetence>().Lire(AResultats.first);
    const TypeRelationEleveSousItem S = Table<TXiRelationEleveSousItem>().Lire(AResultats.second);
    return {{C.GenreIndividu, C.NumeroIndividu}, {S.GenreIndividu, S.NumeroIndividu}};
  }
  static std::pair<TAuteur, TAuteur> Deux(TAuteur AAuteur) { return {AAuteur, AAuteur}; }

  Cardinal Professeur(const String& ANom) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N);
    return N;
  }
  Cardinal Ancien(const String& ANom) {
    Cardinal N = 0;
    GetServiceProfesseurHistorique(Liste())->Creer(ANom, u"Jean", 0, N);
    return N;
  }

  Cardinal FEleve = 0, FElement = 0, FRelationPilier = 0, FIdent = 500;
};

TEST_F(ResultatsAuteurs, LeDepartDeLAuteurLaisseSesResultatsALAdministration) {
  const struct {
    const char* Cas;
    TypeGenreIndividu Genre, AutreGenre;
    std::function<Cardinal()> Creer;
    std::function<void(Cardinal)> Supprimer;
    std::function<bool(Cardinal)> Existe;
  } Cas[] = {
      {"personnel", tGI_Personnel, tGI_Professeur,
       [&] {
         TypePersonnel P;
         Table<TXiPersonnel>().InitialiserContenu(P);
         P.Nom = u"Blanc";
         return Table<TXiPersonnel>().CreerArticleSansControle(P);
       },
       [&](Cardinal N) { GetServicePersonnel(Liste())->Supprimer(N); },
       [&](Cardinal N) { return Table<TXiPersonnel>().ArticleExiste(N); }},
      {"professeur", tGI_Professeur, tGI_ProfesseurHistorique, [&] { return Professeur(u"Gris"); },
       [&](Cardinal N) { GetServiceProfesseur(Liste())->Supprimer(N); },
       [&](Cardinal N) { return Table<TXiProfesseur>().ArticleExiste(N); }},
      {"ancien professeur", tGI_ProfesseurHistorique, tGI_Personnel, [&] { return Ancien(u"Roux"); },
       [&](Cardinal N) { GetServiceProfesseurHistorique(Liste())->Supprimer(N); },
       [&](Cardinal N) { return Table<TXiProfesseurHistorique>().ArticleExiste(N); }},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Cas);
    const Cardinal N = C.Creer();
    const auto Siens = Resultats({C.Genre, N}), Autres = Resultats({C.AutreGenre, N});
    C.Supprimer(N);
    EXPECT_FALSE(C.Existe(N));
    EXPECT_EQ(Auteurs(Siens), Deux({tGI_Administratif, 0}));
    EXPECT_EQ(Auteurs(Autres), Deux({C.AutreGenre, N}));
  }
}

// A former teacher's results go to the teacher created with his names, another's stay his.
TEST_F(ResultatsAuteurs, LesResultatsDeLAncienVontAuProfesseurDeSesNoms) {
  const Cardinal A = Ancien(u"Dupont");
  const auto DeLAncien = Resultats({tGI_ProfesseurHistorique, A});
  const Cardinal Autre = Ancien(u"Martin");
  const auto DeLAutre = Resultats({tGI_ProfesseurHistorique, Autre});
  const Cardinal Revenu = Professeur(u"Dupont");
  EXPECT_EQ(Auteurs(DeLAncien), Deux({tGI_Professeur, Revenu}));
  EXPECT_EQ(Auteurs(DeLAutre), Deux({tGI_ProfesseurHistorique, Autre}));
  EXPECT_FALSE(Table<TXiProfesseurHistorique>().ArticleExiste(A));
}

}  // namespace
}  // namespace qv
