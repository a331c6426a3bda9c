// A student's averages per service, over services, per meta-subject and over the year, each case
// on a fresh base: which marks each computation gathers, how it weighs them, which settings of
// the period it reads; the state of the averages is as it was after each.
#include "tests/school/services/assessment/AideNotationCourante.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <functional>
#include <utility>

#include "school/services/assessment/VltMoyenne.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Groupe.h"

namespace qv {
namespace test {
namespace {

class VltMoyenne;
using TMoyennes = std::pair<Word, Word>;
struct TCasMoyenne {
  const char* Nom;
  TMoyennes (*Calculer)(VltMoyenne&);
  TMoyennes Attendu;  // (raw, net)
};

// Class A (trimesters) with students E and E2, class B with F; teacher P; Maths and French of one
// meta-subject; S the Maths service of A, S2 its French service; averages of the first trimester.
class VltMoyenne : public BaseNotation, public testing::WithParamInterface<TCasMoyenne> {
 public:
  void SetUp() override {
    BaseNotation::SetUp();
    A = Classe(u"6A");
    B = Classe(u"6B");
    P = Professeur(u"Prof");
    M = MetaMatiere(u"Lettres et sciences");
    Maths = Matiere(u"Maths", M);
    Francais = Matiere(u"Français", M);
    E = EleveDe(u"Eve", A);
    E2 = EleveDe(u"Emile", A);
    F = EleveDe(u"Fanny", B);
    S = Service(GS_Matiere, Maths, A, 0, P);
    S2 = Service(GS_Matiere, Francais, A, 0, P);
    Criteres(FP[pnTrimestre1]);
    ASSERT_TRUE(test::TableEleves(*FBase)->Courant().Acceder(E));
  }
  TDateTime T1(Integer AJour = 10) const { return cDebut + AJour; }
  TDateTime T2(Integer AJour = 10) const { return cFinT1 + AJour; }
  TDateTime T3(Integer AJour = 10) const { return cFinT2 + AJour; }
  // A test of the service in the period with E's mark.
  Cardinal NoteDe(Cardinal AService, TDateTime ADate, Cardinal APeriode, Integer APoints, Word ACoefficient = 256,
                  Cardinal AEleve = 0) {
    const Cardinal D = Devoir(AService, ADate, APeriode, ACoefficient);
    Note(D, AEleve ? AEleve : E, APoints);
    return D;
  }
  Cardinal SousService(Cardinal APere, const String& ALibelle, Cardinal AGroupe = 0) {
    TypeSousMatiere X{};
    X.NumeroMatiereMere = Table<TXiService>().GetNumeroMatiere(APere);
    X.Libelle = ALibelle;
    return Service(GS_SousMatiere, Article<TXiSousMatiere>(X), Table<TXiService>().GetNumeroClasse(APere), AGroupe, P,
                   APere);
  }
  void ModifierService(Cardinal AService, void (*AChanger)(TypeService&)) {
    TypeService X = Table<TXiService>().Lire(AService);
    AChanger(X);
    Table<TXiService>().Modifier(AService, X);
  }
  Cardinal CoefficientGeneral(Cardinal AMatiere, Cardinal AJeu, Cardinal APeriode, Word ACoefficient) {
    TypeCoefficientGeneral C{};
    C.NumeroMatiere = AMatiere;
    C.NumeroJeuCoefficient = AJeu;
    C.NumeroClasse = A;
    C.NumeroPeriodeNotation = APeriode;
    C.Coefficient = ACoefficient;
    return Article<TXiCoefficientGeneral>(C);
  }
  // E follows the coefficient set in the period.
  Cardinal Jeu(Cardinal APeriode) {
    TypeJeuCoefficient J{};
    J.NumeroClasse = A;
    J.NumeroPeriodeNotation = APeriode;
    const Cardinal N = Article<TXiJeuCoefficient>(J);
    TypeRelationEleveJeuCoefficient R{};
    R.NumeroEleve = E;
    R.NumeroJeuCoefficient = N;
    R.NumeroPeriodeNotation = APeriode;
    Article<TXiRelationEleveJeuCoefficient>(R);
    return N;
  }
  // The computations find the state of the averages as they left it.
  struct TEtatInchange {
    TypeEtatNotation Avant = EtatNotationCourant();
    ~TEtatInchange() {
      const TypeEtatNotation Apres = EtatNotationCourant();
      EXPECT_EQ(Apres.ChoixNotationCourant, Avant.ChoixNotationCourant);
      EXPECT_EQ(Apres.NumeroPeriodeNotationCourante, Avant.NumeroPeriodeNotationCourante);
      EXPECT_EQ(Apres.CriteresPeriodeNotation.NumeroPeriodeNotation, Avant.CriteresPeriodeNotation.NumeroPeriodeNotation);
      EXPECT_EQ(Apres.CriteresPeriodeNotation.DateFinNotation, Avant.CriteresPeriodeNotation.DateFinNotation);
      EXPECT_EQ(Apres.TrimestreCourant, Avant.TrimestreCourant);
    }
  };
  TMoyennes DuService(Cardinal AService, Cardinal AClasse = 0) {
    const TEtatInchange Etat;
    TMoyennes R;
    CalculerMoyennesDuService(AService, 0, AClasse, true, true, R.first, R.second);
    return R;
  }
  TMoyennes DesServices(std::initializer_list<Cardinal> AServices) {
    const TEtatInchange Etat;
    TypeEnsembleCardinal Ensemble;
    for (const Cardinal X : AServices) Ensemble.Ajouter(X);
    TMoyennes R;
    CalculerMoyenneDesServices(Ensemble, 0, 0, R.first, R.second);
    return R;
  }
  TMoyennes Annuelle(Cardinal AService, Cardinal AClasse) {
    const TEtatInchange Etat;
    TMoyennes R;
    CalculerMoyenneAnnuelleDuService(AService, 0, AClasse, R.first, R.second);
    return R;
  }
  void CoefficientDePeriode(Cardinal APeriode, Cardinal AClasse, Word ACoefficient) {
    TypeRelationPeriodeNotationClasse R;
    Table<TXiRelationPeriodeNotationClasse>().InitialiserContenu(R);
    R.NumeroPeriodeNotation = APeriode;
    R.NumeroClasse = AClasse;
    R.Coefficient = ACoefficient;
    Article<TXiRelationPeriodeNotationClasse>(R);
  }
  // E's bonus points in the service's settings of the first trimester, which take bonuses or not.
  void BonusDeE(bool AAvecBonus) {
    const Cardinal R = Reglages(FP[pnTrimestre1], S, [&](TypeRelationPeriodeNotationService& X) { X.AvecBonus = AAvecBonus; });
    TypeRelationEleveService L{};
    L.NumeroEleve = E;
    L.NumeroRelationPeriodeNotationService = R;
    L.Bonus = Points(2);
    Article<TXiRelationEleveService>(L);
  }

  Cardinal A = 0, B = 0, P = 0, M = 0, Maths = 0, Francais = 0, E = 0, E2 = 0, F = 0, S = 0, S2 = 0;
};

const TCasMoyenne cCas[] = {
    // Raw: the marks alike; net: weighted.
    {"PondereeEtSimple",
     [](VltMoyenne& T) {
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10);
       T.NoteDe(T.S, T.T1(20), T.FP[pnTrimestre1], 16, 512);
       T.NoteDe(T.S, T.T2(), T.FP[pnTrimestre2], 2);  // another period
       return T.DuService(T.S);
     },
     {Points(13), Points(14)}},
    {"EleveQuiNeSuitPasLeService",
     [](VltMoyenne& T) {
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10, 256, T.F);
       EXPECT_TRUE(test::TableEleves(*T.FBase)->Courant().Acceder(T.F));
       return T.DuService(T.S);
     },
     {cMoyenneNonCalculee, cMoyenneNonCalculee}},
    // E leaves A for B on day 30: S and the B service attached to it share one work record, so
    // with averages by sub-subject the three marks average together (14, not (10 + 16) / 2).
    {"DossierPartageParDeuxServices",
     [](VltMoyenne& T) {
       TXiRelationRessourceEleve& R = T.Table<TXiRelationRessourceEleve>();
       for (const Cardinal L : R.ListeNumeros())
         if (TypeRelationRessourceEleve X = R.Lire(L); X.NumeroEleve == T.E) {
           X.DateFin = T.T1(30);
           R.Modifier(L, X);
         }
       T.Membre(T.E, TypeGenreRessource::Classe, T.B, T.T1(31), T.cFin);
       const Cardinal Rattache = T.Service(GS_Matiere, T.Maths, T.B, 0, T.P);
       const Cardinal Ident = T.Table<TXiService>().IdentDeNumero(T.S);
       TypeService X = T.Table<TXiService>().Lire(Rattache);
       X.IdentServiceRattachement = Ident;
       T.Table<TXiService>().Modifier(Rattache, X);
       T.Reglages(T.FP[pnTrimestre1], T.S, [](TypeRelationPeriodeNotationService& X) { X.MoyenneParSousMatiere = true; });
       T.NoteDe(T.S, T.T1(10), T.FP[pnTrimestre1], 10);
       T.NoteDe(Rattache, T.T1(40), T.FP[pnTrimestre1], 16);
       T.NoteDe(Rattache, T.T1(50), T.FP[pnTrimestre1], 16);
       return T.DuService(T.S);
     },
     {Points(14), Points(14)}},
    // A sub-service of a group E is not in keeps his mark out; its empty record adds nothing.
    {"SousServiceNonSuivi",
     [](VltMoyenne& T) {
       TypeGroupe G{};
       G.NomVELTRAC = u"G1";
       const Cardinal SS = T.SousService(T.S, u"Oral", T.Article<TXiGroupe>(G));
       T.Reglages(T.FP[pnTrimestre1], T.S, [](TypeRelationPeriodeNotationService& X) { X.MoyenneParSousMatiere = true; });
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10);
       T.NoteDe(SS, T.T1(), T.FP[pnTrimestre1], 2);
       return T.DuService(T.S);
     },
     {Points(10), Points(10)}},
    // A test linked to S and to its sub-service counts once for each.
    {"DevoirDeDeuxServicesDuCalcul",
     [](VltMoyenne& T) {
       const Cardinal SS = T.SousService(T.S, u"Écrit");
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10);
       const Cardinal D = T.NoteDe(T.S, T.T1(20), T.FP[pnTrimestre1], 16);
       T.Lier(D, SS, T.FP[pnTrimestre1]);
       return T.DuService(T.S);
     },
     {Points(14), Points(14)}},
    {"BonusDeLEleveAvecBonus",
     [](VltMoyenne& T) {
       T.BonusDeE(true);
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10);
       return T.DuService(T.S);
     },
     {Points(10), Points(12)}},
    {"BonusDeLEleveSansAvecBonus",
     [](VltMoyenne& T) {
       T.BonusDeE(false);
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10);
       return T.DuService(T.S);
     },
     {Points(10), Points(10)}},
    // The optional service's average counts for what lies above 10: 12 + (16 - 10).
    {"ServiceFacultatifEnBonus",
     [](VltMoyenne& T) {
       T.ModifierService(T.S2, [](TypeService& X) { X.Facultatif = true; });
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 12);
       T.NoteDe(T.S2, T.T1(), T.FP[pnTrimestre1], 16);
       return T.DesServices({T.S, T.S2});
     },
     {Points(14), Points(18)}},
    {"CoefficientsGenerauxTousNuls",
     [](VltMoyenne& T) {
       T.CoefficientGeneral(T.Maths, 0, T.FP[pnTrimestre1], 0);
       T.CoefficientGeneral(T.Francais, 0, T.FP[pnTrimestre1], 0);
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 12);
       T.NoteDe(T.S2, T.T1(), T.FP[pnTrimestre1], 16);
       return T.DesServices({T.S, T.S2});
     },
     {Points(14), Points(14)}},
    // Under the second trimester E's set is the one he follows in the first: (3 x 12 + 16) / 4.
    {"JeuDeCoefficientsDUnePeriodePredefinie",
     [](VltMoyenne& T) {
       const Cardinal J = T.Jeu(T.FP[pnTrimestre1]);
       T.CoefficientGeneral(T.Maths, J, T.FP[pnTrimestre1], 768);
       T.CoefficientGeneral(T.Francais, J, T.FP[pnTrimestre1], 256);
       T.Criteres(T.FP[pnTrimestre2]);
       T.NoteDe(T.S, T.T2(), T.FP[pnTrimestre2], 12);
       T.NoteDe(T.S2, T.T2(), T.FP[pnTrimestre2], 16);
       return T.DesServices({T.S, T.S2});
     },
     {Points(14), Points(13)}},
    // A period of the school's own keeps its own set: (12 + 3 x 16) / 4.
    {"JeuDeCoefficientsDUnePeriodeDeLEtablissement",
     [](VltMoyenne& T) {
       T.Jeu(T.FP[pnTrimestre1]);
       const Cardinal U = PeriodeUtilisateur(T.Table<TXiPeriodeNotation>(), u"Stage", T.T1(5), T.T1(60));
       const Cardinal J = T.Jeu(U);
       T.CoefficientGeneral(T.Maths, J, U, 256);
       T.CoefficientGeneral(T.Francais, J, U, 768);
       T.Criteres(U, ParPeriode);
       T.NoteDe(T.S, T.T1(), U, 12);
       T.NoteDe(T.S2, T.T1(), U, 16);
       return T.DesServices({T.S, T.S2});
     },
     {Points(14), Points(15)}},
    // The three trimesters weighted 1, 2 and (no setting) 1 for the net average only.
    {"AnneeDesTrimestresPonderee",
     [](VltMoyenne& T) {
       T.CoefficientDePeriode(T.FP[pnTrimestre1], T.A, 256);
       T.CoefficientDePeriode(T.FP[pnTrimestre2], T.A, 512);
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10);
       T.NoteDe(T.S, T.T2(), T.FP[pnTrimestre2], 16);
       T.NoteDe(T.S, T.T3(), T.FP[pnTrimestre3], 13);
       return T.Annuelle(T.S, T.A);
     },
     {Points(13), Points(13, 75)}},
    // A class without rhythm: the year's criteria once, the period coefficients unread.
    {"AnneeDUneClasseSansRythme",
     [](VltMoyenne& T) {
       T.CoefficientDePeriode(T.FP[pnTrimestre2], T.A, 512);
       TypeClasse K = T.Table<TXiClasse>().Lire(T.A);
       K.GenreNotation = Aucun;
       T.Table<TXiClasse>().Modifier(T.A, K);
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10);
       T.NoteDe(T.S, T.T2(), T.FP[pnTrimestre2], 16);
       return T.Annuelle(T.S, T.A);
     },
     {Points(13), Points(13)}},
    // The class's average of its students' meta-subject averages: E (10, 16), E2 (14, 18).
    {"MetaMatiereDeLaClasse",
     [](VltMoyenne& T) {
       T.NoteDe(T.S, T.T1(), T.FP[pnTrimestre1], 10);
       T.NoteDe(T.S2, T.T1(), T.FP[pnTrimestre1], 16);
       T.NoteDe(T.S, T.T1(20), T.FP[pnTrimestre1], 14, 256, T.E2);
       T.NoteDe(T.S2, T.T1(20), T.FP[pnTrimestre1], 18, 256, T.E2);
       T.Courant<TXiClasse>(T.A);
       const VltMoyenne::TEtatInchange Etat;
       TMoyennes R;
       CalculerMoyenneClasseMetaMatiere(T.M, 0, R.first, R.second);
       return R;
     },
     {Points(14, 50), Points(14, 50)}},
};

TEST_P(VltMoyenne, Cas) { EXPECT_EQ(GetParam().Calculer(*this), GetParam().Attendu); }

INSTANTIATE_TEST_SUITE_P(Cas, VltMoyenne, testing::ValuesIn(cCas),
                         [](const testing::TestParamInfo<TCasMoyenne>& I) { return std::string(I.param.Nom); });

}  // namespace
}  // namespace test
}  // namespace qv
