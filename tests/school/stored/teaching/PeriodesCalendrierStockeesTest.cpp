// The calendar periods on a stored school base: the layout and appearance by writer kind and
// version, the current record written to a base file and read back, the origins the timetabling
// product's older records take from their root labels, and the built-in whole-year period.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include <optional>

#include "school/stored/teaching/NetTableDor_PeriodeCalendrier.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

class PeriodesCalendrierStockees : public StoreTest {
 protected:
  void TearDown() override {
    SetPaysCourantPourEssai(0);
    RetablirInstanciateursNetDor();
  }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  static Cardinal CreerPeriode(TBaseDorEssai& B, Cardinal AIdent, TypeOrigineCreationPeriodeCalendrier AOrigine,
                               const String& ALibelle) {
    TypePeriodeCalendrier P{};
    P.Ident = AIdent;
    P.OrigineCreation = AOrigine;
    P.Libelle = ALibelle;
    return B.Xi().Table<TXiPeriodeCalendrier>()->CreerArticleSansControle(P);
  }
};

TEST_F(PeriodesCalendrierStockees, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetPeriodeCalendrier>()->FTailleStockee, 30);
  EXPECT_EQ(InfoType<TypeNetPeriodeCalendrierDorAvant2000>()->FTailleStockee, 128);
  EXPECT_EQ(InfoType<TypeNetPeriodeCalendrierKRTAvant1600>()->FTailleStockee, 127);
  VerifierLayouts({
      {u"PERIODECALENDRIER", PQV_KRT, {8, 5}, u""},
      {u"PERIODECALENDRIER", PQV_KRT, {9, 0, 0, 0}, u"TNetPeriodeCalendrierKRTAvant1600"},
      {u"PERIODECALENDRIER", PQV_KRT, {16}, u"TNetPeriodeCalendrierDorAvant2000"},
      {u"PERIODECALENDRIER", PQV_VELTRAC, {11, 9}, u""},
      {u"PERIODECALENDRIER", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetPeriodeCalendrierDorAvant2000"},
      {u"PERIODECALENDRIER", PQV_DORVAN, {19}, u""},
      {u"PERIODECALENDRIER", PQV_DORVAN, {20, 0, 0, 0}, u"TNetPeriodeCalendrier"},
  });
}

// The current record as its fixture, in a base file written whole and opened again.
TEST_F(PeriodesCalendrierStockees, UneBaseFichierRelitLesPeriodes) {
  const std::vector<TArticleStocke> Articles = {
      {u"PERIODECALENDRIER", TOctetsBloc()
                                 .C(CanariArticle).C(5).Octet(OCPC_Expl_Trimestriel).Chaine(u"Trimestre 1")
                                 .Brut({0x06, 0, 0, 0, 0, 0, 0, 0}).Chaine(u"T1").Chaine(u"Trimestre 1").I(255).B(true)
                                 .Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("periodes.vlt"), Articles, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& R) {
        auto& Periodes = *R.Xi().Table<TXiPeriodeCalendrier>();
        const TypePeriodeCalendrier P = Periodes.Lire(Periodes.NumeroDeIdent(5));
        EXPECT_EQ(P.OrigineCreation, OCPC_Expl_Trimestriel);
        EXPECT_EQ(P.DomainePeriode, TypeDomaine(0x06));  // weeks 1 and 2
        EXPECT_EQ(P.Couleur, 255);
        EXPECT_TRUE(P.EstCloturee);
      });
}

// The root labels of the timetabling product's periods, by country edition.
TEST_F(PeriodesCalendrierStockees, LOrigineDesAnciennesPeriodesSuitLeurLibelleRacine) {
  struct TCas {
    Byte Pays;
    const char16_t* Racine;
    TypeOrigineCreationPeriodeCalendrier Origine;
  };
  const TCas Cas[] = {
      {1, u"Quadrimestre 2", OCPC_Expl_Semestriel},
      {0, u"Quadrimestre 2", OCPC_Utilisateur},
      {0, u"semestre 1", OCPC_Expl_Semestriel},
      {6, u"Term 3", OCPC_Expl_Trimestriel},
      {4, u"Trimester 1", OCPC_Expl_Trimestriel},
      {1, u"17", OCPC_Expl_Hebdo},
      {1, u"52", OCPC_Expl_Hebdo},
      {1, u"53", OCPC_Utilisateur},
      {1, u"017", OCPC_Utilisateur},
      {0, u"f", OCPC_Expl_Hebdo},
      {0, u"  année complète", OCPC_Pre_AnneeComplete},
      {0, u"année complète", OCPC_Utilisateur},
      {0, u"  annee complete", OCPC_Utilisateur},  // accents count
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(OrigineDeLibelleRacineKRT(C.Racine, C.Pays), C.Origine) << int(C.Pays) << " " << StringVersUtf8(C.Racine);

  // Through the 127-byte record of an Italian edition.
  SetPaysCourantPourEssai(1);
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  TOctetsBloc O;
  O.C(7);
  ChaineCourte<25>(O, u"Second quadrimestre").Brut({0, 0, 0, 0, 0, 0, 0, 0});
  ChaineCourte<2>(O, u"Q2");
  ChaineCourte<25>(O, u"Quadrimestre 2").I(0).B(false);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"PERIODECALENDRIER"), O.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Periodes = *Base.Xi().Table<TXiPeriodeCalendrier>();
  const TypePeriodeCalendrier P = Periodes.Lire(Periodes.NumeroDeIdent(7));
  EXPECT_EQ(P.OrigineCreation, OCPC_Expl_Semestriel);
  EXPECT_EQ(P.Libelle, u"Second quadrimestre");
  EXPECT_EQ(P.Abreviation, u"Q2");
}

// The whole-year period, by base: made on an empty base; a whole-year period of another label
// kept; nothing more at a second pass; nothing on a read-only base.
TEST_F(PeriodesCalendrierStockees, LaPeriodeAnneeComplete) {
  struct TCas {
    bool LectureSeule;
    bool AvecPeriode;
  };
  for (const TCas& C : {TCas{false, false}, TCas{false, true}, TCas{true, false}}) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << " " << C.AvecPeriode);
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    auto& Periodes = *Base.Xi().Table<TXiPeriodeCalendrier>();
    const Cardinal Existante = C.AvecPeriode ? CreerPeriode(Base, 30, OCPC_Pre_AnneeComplete, u"Toute l'année") : 0;
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiPeriodeCalendrier::Classe(), C.LectureSeule);
    if (C.LectureSeule) {
      EXPECT_EQ(Periodes.NombreArticles(), 0u);
      EXPECT_EQ(Periodes.NumeroPeriodeAnneeComplete(), 0u);
      continue;
    }
    ASSERT_EQ(Periodes.NombreArticles(), 1u);
    const Cardinal Annee = Periodes.NumeroPeriodeAnneeComplete();
    ASSERT_NE(Annee, 0u);
    if (C.AvecPeriode) {
      EXPECT_EQ(Annee, Existante);
      continue;
    }
    const TypePeriodeCalendrier P = Periodes.Lire(Annee);
    EXPECT_EQ(P.OrigineCreation, OCPC_Pre_AnneeComplete);
    EXPECT_EQ(P.Libelle, u"  Année Complète");
    EXPECT_EQ(P.Abreviation, u"AC");
    EXPECT_EQ(P.LibelleRacine, u"AC");
    EXPECT_EQ(P.DomainePeriode.NombreSemaines(), 52);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
