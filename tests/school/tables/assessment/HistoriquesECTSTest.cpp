// The history lines and the students' ECTS credits: one line per year, level, student,
// meta-subject, subject, teacher and class, the refusals of the key and of the references, the
// lists by year, class, student and teacher, a line's children; one credit record per student and
// link of a period with a service.
#include "../timetable/AideRelationsCours.h"

#include <functional>

#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tables/XiObj.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

using L = TCardinalDynArray;

class HistoriquesECTS : public TAideRelationsCours {
 protected:
  HistoriquesECTS() {
    FEleve = Article(FEleves, 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
    FAutreEleve = Article(FEleves, 42, [](TypeEleve& E) { E.Nom = u"BOB"; });
    FProf = UnProfesseur(11, u"DUPONT");
    F6A = UneClasse(21, u"6A");
    FNiveau = Article(*FBase->Table<TXiNiveau>(), 31, [](TypeNiveau& N) { N.Libelle = u"6EME"; });
    FEtablissement = Article(*FBase->Table<TXiEtablissement>(), 51, [](TypeEtablissement& E) { E.Nom = u"Collège"; });
  }

  // A line of the student in 2020, changed by AChanger.
  TypeHistorique Ligne(std::function<void(TypeHistorique&)> AChanger = {}) const {
    TypeHistorique H;
    FHistoriques.InitialiserContenu(H);
    H.Annee = 2020;
    H.NumeroEleve = FEleve;
    if (AChanger) AChanger(H);
    return H;
  }
  Cardinal Creer(std::function<void(TypeHistorique&)> AChanger = {}) {
    TypeHistorique H = Ligne(std::move(AChanger));
    return FHistoriques.Creer(H);
  }
  Cardinal Ident(Cardinal ANumero) const { return FHistoriques.Lire(ANumero).Ident; }

  TXiEleve_Base& FEleves = *test::TableEleves(*FBase);
  TXiHistorique& FHistoriques = *FBase->Table<TXiHistorique>();
  TXiECTSEleve& FECTS = *FBase->Table<TXiECTSEleve>();
  Cardinal FEleve = 0, FAutreEleve = 0, FProf = 0, F6A = 0, FNiveau = 0, FEtablissement = 0;
};

// What is not part of the key makes no second line: a line that differs only by its occurrence,
// establishment, averages or parent is refused, as are a line without student and a line naming
// a missing subject, level, class or parent; nothing changes. A line whose class, teacher,
// subject, level and establishment are 0 is accepted; so is one that differs by any key field.
TEST_F(HistoriquesECTS, UneLigneParCleEtSesReferences) {
  const Cardinal Premiere = Creer([&](TypeHistorique& H) {
    H.NumeroMatiere = FMaths;
    H.NumeroEtablissement = FEtablissement;
    H.Occurrence = 1;
    H.MoyenneEleve = 1200;
  });
  const struct {
    const char* Nom;
    std::function<void(TypeHistorique&)> Changer;
  } Refusees[] = {
      {"une autre occurrence", [&](TypeHistorique& H) { H.NumeroMatiere = FMaths; H.Occurrence = 2; }},
      {"un autre établissement", [&](TypeHistorique& H) { H.NumeroMatiere = FMaths; }},
      {"d'autres moyennes", [&](TypeHistorique& H) { H.NumeroMatiere = FMaths; H.MoyenneEleve = H.MoyenneClasse = 900; }},
      {"un autre père", [&](TypeHistorique& H) { H.NumeroMatiere = FMaths; H.IdentHistoriquePere = Ident(Premiere); }},
      {"sans élève", [&](TypeHistorique& H) { H.NumeroEleve = 0; }},
      {"un élève manquant", [&](TypeHistorique& H) { H.NumeroEleve = 999; }},
      {"un élève historique manquant", [&](TypeHistorique& H) { H.GenreEleveHistorique = EH_EleveHistorique; }},
      {"une matière manquante", [&](TypeHistorique& H) { H.NumeroMatiere = 999; }},
      {"un niveau manquant", [&](TypeHistorique& H) { H.NumeroNiveau = 999; }},
      {"une classe manquante", [&](TypeHistorique& H) { H.NumeroClasse = 999; }},
      {"un père manquant", [&](TypeHistorique& H) { H.IdentHistoriquePere = 999; }},
  };
  for (const auto& C : Refusees) {
    EXPECT_ANY_THROW(Creer(C.Changer)) << C.Nom;
    EXPECT_EQ(FHistoriques.NombreArticles(), 1u) << C.Nom;
  }
  EXPECT_NE(Creer(), 0u);  // the same line without subject: another key
  const std::function<void(TypeHistorique&)> Acceptees[] = {
      [&](TypeHistorique& H) { H.Annee = 2021; },
      [&](TypeHistorique& H) { H.NumeroNiveau = FNiveau; },
      [&](TypeHistorique& H) { H.NumeroEleve = FAutreEleve; },
      [&](TypeHistorique& H) { H.NumeroProfesseur = FProf; },
      [&](TypeHistorique& H) { H.NumeroClasse = F6A; },
  };
  for (const auto& Changer : Acceptees) EXPECT_NE(Creer(Changer), 0u);
  EXPECT_EQ(FHistoriques.GetNumeroHistorique(2020, 0, EH_Eleve, FEleve, 0, FMaths, PH_Professeur, 0, CH_Classe, 0),
            Premiere);
  EXPECT_EQ(FHistoriques.GetNumeroHistorique(2020, 0, EH_Eleve, FEleve, 0, FMaths, PH_Professeur, 0, CH_Classe, F6A), 0u);
  // A change onto a key another line holds is refused too.
  TypeHistorique Double = FHistoriques.Lire(Premiere);
  Double.NumeroMatiere = 0;
  EXPECT_ANY_THROW(FHistoriques.Modifier(Premiere, Double));
  EXPECT_EQ(FHistoriques.Lire(Premiere).NumeroMatiere, FMaths);
}

// The lists: by year (every year with -1; the parent lines only unless asked), by class and by
// student with their year filter, by class in year order, by teacher, subject, level and
// establishment.
TEST_F(HistoriquesECTS, LesListes) {
  const auto Ligne_ = [&](Cardinal AAnnee, bool APere, Cardinal AEleve, Cardinal AClasse, Cardinal AMatiere) {
    return Creer([&](TypeHistorique& H) {
      H.Annee = AAnnee;
      H.EstPere = APere;
      H.NumeroEleve = AEleve;
      H.NumeroClasse = AClasse;
      H.NumeroMatiere = AMatiere;
      H.NumeroProfesseur = AMatiere ? FProf : 0;
      H.NumeroNiveau = AClasse ? FNiveau : 0;
      H.NumeroEtablissement = AClasse ? FEtablissement : 0;
    });
  };
  const Cardinal P2021 = Ligne_(2021, true, FEleve, F6A, 0);
  const Cardinal F2021 = Ligne_(2021, false, FEleve, F6A, FMaths);
  const Cardinal P2020 = Ligne_(2020, true, FEleve, F6A, 0);
  const Cardinal F2020 = Ligne_(2020, false, FEleve, F6A, FFrancais);
  const Cardinal Autre2020 = Ligne_(2020, true, FAutreEleve, 0, 0);
  // In the key's order: year, level (none first), student.
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDAnnee(-1, false), (L{Autre2020, P2020, P2021}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDAnnee(2020, true), (L{Autre2020, P2020, F2020}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDAnnee(2019, true), L{});
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeClasse(F6A, CH_Classe), (L{P2020, F2020, P2021, F2021}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeClasse(F6A, CH_ClasseHistorique), L{});
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeClasseFiltres(CH_Classe, F6A, -1, false), (L{P2020, P2021}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeClasseFiltres(CH_Classe, F6A, 2021, true), (L{P2021, F2021}));
  // The student's lines, the latest year first.
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDEleve(EH_Eleve, FEleve, -1, true), (L{P2021, F2021, P2020, F2020}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDEleve(EH_Eleve, FEleve, 2020, false), (L{P2020}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDEleve(EH_EleveHistorique, FEleve, -1, true), L{});
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeProfesseur(FProf, PH_Professeur), (L{F2021, F2020}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeProfesseur(FProf, PH_ProfesseurHistorique), L{});
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeMatiere(FMaths), (L{F2021}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeMetaMatiere(0).size(), 5u);
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDeNiveau(FNiveau).size(), 4u);
  EXPECT_EQ(FHistoriques.GetListeHistoriquesDEtablissement(FEtablissement).size(), 4u);
}

// A line's children: the lines that name it as their parent and are not parents, by ident; none
// for a line no other names; a missing line raises. A parent named by a child is not deleted.
TEST_F(HistoriquesECTS, LesLignesFilles) {
  const Cardinal Pere = Creer([](TypeHistorique& H) { H.EstPere = true; });
  const Cardinal IdentPere = Ident(Pere);
  const auto Fille = [&](Cardinal AMatiere, bool AEstPere = false) {
    return Creer([&](TypeHistorique& H) {
      H.NumeroMatiere = AMatiere;
      H.IdentHistoriquePere = IdentPere;
      H.EstPere = AEstPere;
    });
  };
  const Cardinal Francais = Fille(FFrancais);
  const Cardinal Maths = Fille(FMaths);
  Fille(FMatiereVide, true);  // a parent line naming it: no child
  EXPECT_EQ(FHistoriques.GetListeHistoriquesFils(Pere), (L{Francais, Maths}));
  EXPECT_EQ(FHistoriques.GetListeHistoriquesFils(Maths), L{});
  EXPECT_THROW(FHistoriques.GetListeHistoriquesFils(999), EExceptionArticleInexistant);
  EXPECT_ANY_THROW(FHistoriques.Supprimer(Pere));
  EXPECT_TRUE(FHistoriques.ArticleExiste(Pere));
  EXPECT_TRUE(FHistoriques.Supprimer(Maths));
  // A parent line naming itself as parent has no child and is deleted: only another line keeps it.
  const Cardinal SonPropre = Creer([&](TypeHistorique& H) { H.EstPere = true; H.NumeroMatiere = FMaths; H.Annee = 2030; });
  TypeHistorique Lui = FHistoriques.Lire(SonPropre);
  Lui.IdentHistoriquePere = Lui.Ident;
  FHistoriques.Modifier(SonPropre, Lui);
  EXPECT_EQ(FHistoriques.GetListeHistoriquesFils(SonPropre), L{});
  EXPECT_TRUE(FHistoriques.Supprimer(SonPropre));
}

// One credit record per student and link: a second one, one without student or link, refused;
// the lookups by student and link.
TEST_F(HistoriquesECTS, LesCreditsECTS) {
  const Cardinal Periode = Article(*FBase->Table<TXiPeriodeNotation>(), 61, [](TypePeriodeNotation& P) {
    P.Libelle = u"Trimestre 1";
  });
  const Cardinal Service = Article(*FBase->Table<TXiService>(), 71, [&](TypeService& S) {
    S.GenreService = GS_Matiere;
    S.NumeroMatiere = FMaths;
    S.NumeroClasse = F6A;
  });
  const Cardinal Lien = Article(*FBase->Table<TXiRelationPeriodeNotationService>(), 81,
                                [&](TypeRelationPeriodeNotationService& R) {
                                  R.NumeroPeriodeNotation = Periode;
                                  R.NumeroService = Service;
                                });
  const auto Credits = [&](Cardinal AEleve, Cardinal ALien) {
    return Nouveau(FECTS, [&](TypeECTSEleve& E) {
      E.NumeroEleve = AEleve;
      E.NumeroRelationPeriodeNotationService = ALien;
      E.NbECTS = 3;
    });
  };
  const Cardinal Alice = Credits(FEleve, Lien);
  const Cardinal Bob = Credits(FAutreEleve, Lien);
  for (const auto& [Eleve, Relation] : {std::pair{FEleve, Lien}, {0u, Lien}, {FEleve, 0u}, {999u, Lien}, {FEleve, 999u}}) {
    EXPECT_ANY_THROW(Credits(Eleve, Relation)) << Eleve << " " << Relation;
    EXPECT_EQ(FECTS.NombreArticles(), 2u);
  }
  EXPECT_EQ(FECTS.GetNumeroECTSEleve(FEleve, Lien), Alice);
  EXPECT_EQ(FECTS.GetNumeroECTSEleve(FEleve, 999), 0u);
  EXPECT_EQ(FECTS.GetListeECTSDeRelation(Lien), (L{Alice, Bob}));
}

}  // namespace
}  // namespace qv
