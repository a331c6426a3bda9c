// The meta-subjects' links to levels, teachers, exams and students over a small school (two
// meta-subjects, a level, a teacher, two exams, a student): their defaults and lookups.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

using L = TCardinalDynArray;

class RelationsMetaMatieres : public TAideRelationsCours {
 protected:
  Cardinal ExamenMeta(Cardinal AExamen, Cardinal AMeta, Cardinal AOrdre) {
    TypeRelationExamenScolaireMetaMatiere R;
    FExamens.InitialiserContenu(R);
    R.NumeroExamenScolaire = AExamen;
    R.NumeroMetaMatiere = AMeta;
    R.Ordre = AOrdre;
    return FExamens.Creer(R);
  }
  TXiRelationExamenScolaireMetaMatiere& FExamens = *FBase->Table<TXiRelationExamenScolaireMetaMatiere>();
  const Cardinal FFrancais = Article(*FBase->Table<TXiMetaMatiere>(), 51, [](TypeMetaMatiere& M) { M.Libelle = u"FR"; });
  const Cardinal FHistoire = Article(*FBase->Table<TXiMetaMatiere>(), 52, [](TypeMetaMatiere& M) { M.Libelle = u"HG"; });
  const Cardinal FSixieme = Article(*FBase->Table<TXiNiveau>(), 61, [](TypeNiveau& N) { N.Libelle = u"6E"; });
  const Cardinal FBrevet = Article(*FBase->Table<TXiExamenScolaire>(), 71, [](TypeExamenScolaire& E) { E.Abreviation = u"DNB"; });
  const Cardinal FCap = Article(*FBase->Table<TXiExamenScolaire>(), 72, [](TypeExamenScolaire& E) { E.Abreviation = u"CAP"; });
};

// Two meta-subjects of a level at one position come by their idents, a hidden one after the shown
// ones whatever its position; a new level link is shown at position 0, a new teacher link holds
// four empty sums; a teacher's links are found by their three values, listed by meta-subject
// and by level.
TEST_F(RelationsMetaMatieres, LesNiveauxEtLesProfesseurs) {
  TXiRelationNiveauMetaMatiere& Niveaux = *FBase->Table<TXiRelationNiveauMetaMatiere>();
  TypeRelationNiveauMetaMatiere N;
  Niveaux.InitialiserContenu(N);
  EXPECT_TRUE(N.EstAffiche);
  EXPECT_EQ(N.Ordre, 0u);
  N.Ident = 90;
  N.NumeroNiveau = FSixieme;
  N.NumeroMetaMatiere = FFrancais;
  N.Ordre = 3;
  const Cardinal Tard = Niveaux.CreerArticleSansControle(N);
  N.Ident = 80;
  N.NumeroMetaMatiere = FHistoire;
  const Cardinal Tot = Niveaux.CreerArticleSansControle(N);
  EXPECT_EQ(Niveaux.NumerosRelationsDeNiveau(FSixieme), (L{Tot, Tard}));
  N.Ident = 70;
  N.NumeroMetaMatiere = Article(*FBase->Table<TXiMetaMatiere>(), 53, [](TypeMetaMatiere& M) { M.Libelle = u"SVT"; });
  N.Ordre = 1;
  N.EstAffiche = false;
  const Cardinal Cache = Niveaux.CreerArticleSansControle(N);
  EXPECT_EQ(Niveaux.NumerosRelationsDeNiveau(FSixieme), (L{Cache, Tot, Tard}));
  const L Affichees = Niveaux.GetListeRelationsAfficheesDeNiveau(FSixieme);
  ASSERT_EQ(Affichees.size(), 3u);
  EXPECT_EQ(Affichees.back(), Cache);
  TXiRelationProfMetaMatiere& Profs = *FBase->Table<TXiRelationProfMetaMatiere>();
  TypeRelationProfMetaMatiere P;
  Profs.InitialiserContenu(P);
  EXPECT_EQ(P.Moyennes | P.EcartsSup | P.EcartsInf | P.Coefficients, 0u);
  const Cardinal Cinquieme = Article(*FBase->Table<TXiNiveau>(), 62, [](TypeNiveau& X) { X.Libelle = u"5E"; });
  const Cardinal Martin = UnProfesseur(91, u"MARTIN"), Bernard = UnProfesseur(92, u"BERNARD");
  const auto Lien = [&](Cardinal AMeta, Cardinal ANiveau, Cardinal AProf) {
    return Article(Profs, 100 + Profs.NombreArticles(), [&](TypeRelationProfMetaMatiere& R) {
      R.NumeroMetaMatiere = AMeta;
      R.NumeroNiveau = ANiveau;
      R.NumeroProfesseur = AProf;
    });
  };
  const Cardinal A = Lien(FFrancais, Cinquieme, Martin), B = Lien(FFrancais, FSixieme, Bernard),
                 C = Lien(FHistoire, FSixieme, Martin), D = Lien(FFrancais, FSixieme, Martin);
  EXPECT_EQ(Profs.GetNumeroRelation(FFrancais, FSixieme, Martin), D);
  EXPECT_EQ(Profs.GetNumeroRelation(FHistoire, Cinquieme, Martin), 0u);
  EXPECT_EQ(Profs.GetListeRelationsDeMetaMatiere(FFrancais), Bernard < Martin ? (L{B, D, A}) : (L{D, A, B}));
  EXPECT_EQ(Profs.GetListeRelationsDeNiveau(FSixieme), Bernard < Martin ? (L{B, D, C}) : (L{D, C, B}));
}

// An exam's tests by position, its meta-subjects by number, a meta-subject's exams each once by
// number; none for a meta-subject no exam uses. The second link of one pair is refused.
TEST_F(RelationsMetaMatieres, LesExamens) {
  const Cardinal HistoireBrevet = ExamenMeta(FBrevet, FHistoire, 1);
  const Cardinal FrancaisBrevet = ExamenMeta(FBrevet, FFrancais, 2);
  ExamenMeta(FCap, FHistoire, 1);
  EXPECT_EQ(FExamens.GetListeRelationsDExamen(FBrevet), (L{HistoireBrevet, FrancaisBrevet}));
  EXPECT_EQ(FExamens.GetListeMetaMatieresDExamen(FBrevet), (L{FFrancais, FHistoire}));
  EXPECT_EQ(FExamens.GetListeExamensDeMetaMatiere(FHistoire), (L{FBrevet, FCap}));
  EXPECT_EQ(FExamens.GetListeExamensDeMetaMatiere(FFrancais), (L{FBrevet}));
  EXPECT_EQ(FExamens.GetNumeroRelation(FBrevet, FFrancais), FrancaisBrevet);
  const Cardinal Autre = Article(*FBase->Table<TXiMetaMatiere>(), 53, [](TypeMetaMatiere& M) { M.Libelle = u"SVT"; });
  EXPECT_TRUE(FExamens.GetListeExamensDeMetaMatiere(Autre).empty());
  EXPECT_THROW(ExamenMeta(FBrevet, FFrancais, 5), EExceptionCreationImpossible);
  EXPECT_EQ(FExamens.NombreArticles(), 3u);
  EXPECT_TRUE(FExamens.EstSupprimable(HistoireBrevet));
  EXPECT_FALSE(FExamens.EstModifiable(999));
}

// A student's links with a meta-subject, the one without a subject among them, the other
// student's and the other meta-subject's left out.
TEST_F(RelationsMetaMatieres, LesElevesDUneMetaMatiere) {
  TXiRelationMetaMatiereEleve& Eleves = *FBase->Table<TXiRelationMetaMatiereEleve>();
  const Cardinal Alice = Article(*test::TableEleves(*FBase), 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
  const Cardinal Bruno = Article(*test::TableEleves(*FBase), 42, [](TypeEleve& E) { E.Nom = u"BRUNO"; });
  const auto Lien = [&](Cardinal AMeta, Cardinal AEleve, Cardinal AMatiere) {
    return Eleves.Creer(TypeRelationMetaMatiereEleve{0, AMeta, AEleve, AMatiere});
  };
  const Cardinal SansMatiere = Lien(FFrancais, Alice, 0);
  const Cardinal Maths = Lien(FFrancais, Alice, FMaths);
  Lien(FFrancais, Bruno, FMaths);
  Lien(FHistoire, Alice, FMaths);
  EXPECT_EQ(Eleves.GetListeRelationsDeMetaMatiereEtEleve(FFrancais, Alice), (L{SansMatiere, Maths}));
  EXPECT_TRUE(Eleves.GetListeRelationsDeMetaMatiereEtEleve(FHistoire, Bruno).empty());
}

}  // namespace
}  // namespace qv
