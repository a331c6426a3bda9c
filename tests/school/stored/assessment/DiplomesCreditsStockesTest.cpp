// The exams' papers, the students' diploma records and their ECTS credits on a stored school base:
// the layout each base gets, the current records as their byte fixtures through a whole base file,
// the older diploma records (the "P3" stage, the old opinion turned into a head teacher's opinion
// once the base is read, a student missing or gone to the history, the records the pillar results
// call for), and the built-in exams' papers.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/assessment/NetTableDor_ECTSEleve.h"
#include "school/stored/assessment/NetTableDor_InfosBrevetEleve.h"
#include "school/stored/assessment/NetTableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/parameters/UtilitaireDor_DefinitionBrevet.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

namespace qv {
namespace test {
namespace {

// The services the papers' manager and the older records' conversions call, given by the test:
// the tables' checked operations.
class TServicesDiplomesEssai : public TServicesConversionRefuses {
 public:
  Cardinal AjouterMetaMatiereALExamenScolaire(TBaseXi* ABase, Cardinal AMetaMatiere, Cardinal AExamen, Cardinal AOrdre,
                                              const String& ACode, Word ACoefficient, bool ANonCalculee,
                                              bool AFacultatif) override {
    return AjouterMetaMatiereALExamenScolaireDansTable(ABase, AMetaMatiere, AExamen, AOrdre, ACode, ACoefficient,
                                                       ANonCalculee, AFacultatif);
  }
  Cardinal CreerInfosBrevetEleve(TBaseXi* ABase, Cardinal AEleve, Cardinal APalier, Cardinal ARelation) override {
    return CreerDansTable<TXiInfosBrevetEleve>(ABase, [&](TypeInfosBrevetEleve& I) {
      I.NumeroEleve = AEleve;
      I.NumeroPalier = APalier;
      I.NumeroRelationElevePilier = ARelation;
    });
  }
  void ModifierAvisChefDEtablissement(TBaseXi* ABase, Cardinal ANumero, Cardinal AAvis) override {
    ModifierDansTable<TXiInfosBrevetEleve>(ABase, ANumero,
                                           [&](TypeInfosBrevetEleve& I) { I.NumeroAvisChefDEtablissement = AAvis; });
  }
};

class DiplomesCreditsStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // What the records name, stored as their idents only: an exam 1, a meta-subject 2, a student 3,
  // the stage P3 4, a pillar result 5, a head teacher's opinion 6, an acquisition level 7, a
  // period-service link 8.
  static void RecenserReferences() {
    RecenserIdentsEssai<TXiExamenScolaire>(u"EXAMENSCOLAIRE");
    RecenserIdentsEssai<TXiMetaMatiere>(u"METAMATIERE");
    RecenserIdentsEssai<TXiEleve>(u"ELEVE");
    RecenserIdentsEssai<TXiPalier>(u"PALIER");
    RecenserIdentsEssai<TXiRelationElevePilierDeCompetence>(u"RELATIONELEVEPILIERDECOMPETENCE");
    RecenserIdentsEssai<TXiAvisChefDEtablissement>(u"AVISCHEFDETABLISSEMENT");
    RecenserIdentsEssai<TXiNiveauDAcquisition>(u"NIVEAUDACQUISITION");
    RecenserIdentsEssai<TXiRelationPeriodeNotationService>(u"RELATIONPERIODENOTATIONSERVICE");
  }
  static void Remplir(TBaseDorEssai& B) {
    ArticleEssai<TXiExamenScolaire>(B, 1);
    ArticleEssai<TXiMetaMatiere>(B, 2);
    ArticleEssai<TXiEleve>(B, 3);
    ArticleEssai<TXiPalier>(B, 4, [](TypePalier& P) { P.Code = u"P3"; });
    ArticleEssai<TXiRelationElevePilierDeCompetence>(B, 5);
    ArticleEssai<TXiAvisChefDEtablissement>(B, 6, [](TypeAvisChefDEtablissement& A) { A.Libelle = u"Favorable"; });
    ArticleEssai<TXiNiveauDAcquisition>(B, 7);
    ArticleEssai<TXiRelationPeriodeNotationService>(B, 8);
  }
  // A student of that ident, its name the ident (students' names are unique).
  static Cardinal EleveEssai(TBaseDorEssai& B, Cardinal AIdent) {
    return ArticleEssai<TXiEleve>(B, AIdent, [&](TypeEleve& E) { E.Nom = IntToStr(static_cast<Integer>(AIdent)); });
  }
  TPublicationServicesConversion<TServicesDiplomesEssai> FServices;
};

TEST_F(DiplomesCreditsStockes, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"INFOSBREVETELEVE", PQV_VELTRAC, {9, 0, 0, 5}, u""},
      {u"INFOSBREVETELEVE", PQV_VELTRAC, {9, 0, 1, 0}, u"TNetInfosBrevetEleveVLTAvant11_0_0", 20},
      {u"INFOSBREVETELEVE", PQV_VELTRAC, {11, 5}, u"TNetInfosBrevetEleveVLTAvant12_0_0", 17},
      {u"INFOSBREVETELEVE", PQV_VELTRAC, {19, 5}, u"TNetInfosBrevetEleveVLTAvantDorvan", 26},
      {u"INFOSBREVETELEVE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetInfosBrevetEleveVLTAvant21_0_0", 33},
      {u"INFOSBREVETELEVE", PQV_KRT, {19, 9}, u""},
      {u"INFOSBREVETELEVE", PQV_DORVAN, {20, 5}, u"TNetInfosBrevetEleveVLTAvant21_0_0", 33},
      {u"INFOSBREVETELEVE", PQV_DORVAN, {21, 0, 0, 0}, u"TNetInfosBrevetEleve", 36},
      {u"RELATIONEXAMENSCOLAIREMETAMATIERE", PQV_VELTRAC, {10, 5}, u"TNetRelationExamenScolaireMetaMatiereVLTAvant11_0_0", 24},
      {u"RELATIONEXAMENSCOLAIREMETAMATIERE", PQV_VELTRAC, {19, 5}, u"TNetRelationExamenScolaireMetaMatiereVLTAvantDorvan", 28},
      {u"RELATIONEXAMENSCOLAIREMETAMATIERE", PQV_KRT, {19, 9}, u""},
      {u"RELATIONEXAMENSCOLAIREMETAMATIERE", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationExamenScolaireMetaMatiere", 24},
      {u"ECTSELEVE", PQV_VELTRAC, {20, 9}, u""},
      {u"ECTSELEVE", PQV_KRT, {21, 0, 0, 0}, u"TNetECTSEleve", 16},
  });
}

// One article of each table in a base file written whole and opened again, every reference found
// again by its ident.
TEST_F(DiplomesCreditsStockes, UneBaseFichierRelitChaqueArticleALIdentique) {
  RecenserReferences();
  const std::vector<TArticleStocke> Articles = {
      {u"RELATIONEXAMENSCOLAIREMETAMATIERE",
       TOctetsBloc().C(CanariArticle).C(10).C(1).C(2).C(3).Chaine(u"EPR").W(512).B(true).B(false).Octets()},
      {u"INFOSBREVETELEVE",
       TOctetsBloc().C(CanariArticle).C(11).C(3).C(4).C(5).C(2).C(6).C(7).D(46000.5).Octets()},
      {u"ECTSELEVE", TOctetsBloc().C(CanariArticle).C(12).C(3).C(8).I(-2).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("diplomes.vlt"), Articles, [](TBaseDorEssai&) {}, Remplir, [](TBaseDorEssai& R) {
        const TypeRelationExamenScolaireMetaMatiere E = LuParIdent<TXiRelationExamenScolaireMetaMatiere>(R, 10);
        EXPECT_EQ(E.NumeroExamenScolaire, NumeroDeIdentEssai<TXiExamenScolaire>(R, 1));
        EXPECT_EQ(E.NumeroMetaMatiere, NumeroDeIdentEssai<TXiMetaMatiere>(R, 2));
        EXPECT_EQ(E.CodeEpreuve, u"EPR");
        EXPECT_EQ(E.Coefficient, 512);
        EXPECT_TRUE(E.Facultatif);
        const TypeInfosBrevetEleve I = LuParIdent<TXiInfosBrevetEleve>(R, 11);
        EXPECT_EQ(I.NumeroEleve, NumeroDeIdentEssai<TXiEleve>(R, 3));
        EXPECT_EQ(I.NumeroPalier, NumeroDeIdentEssai<TXiPalier>(R, 4));
        EXPECT_EQ(I.NumeroRelationElevePilier, NumeroDeIdentEssai<TXiRelationElevePilierDeCompetence>(R, 5));
        EXPECT_EQ(I.NumeroAvisChefDEtablissement, NumeroDeIdentEssai<TXiAvisChefDEtablissement>(R, 6));
        EXPECT_EQ(I.NumeroNiveauDAcquisitionSocle, NumeroDeIdentEssai<TXiNiveauDAcquisition>(R, 7));
        EXPECT_EQ(I.DateAttestationSocle, 46000.5);
        const TypeECTSEleve C = LuParIdent<TXiECTSEleve>(R, 12);
        EXPECT_EQ(C.NumeroRelationPeriodeNotationService, NumeroDeIdentEssai<TXiRelationPeriodeNotationService>(R, 8));
        EXPECT_EQ(C.NbECTS, -2);
      });
}

// The older papers' code as a short text of three characters.
TEST_F(DiplomesCreditsStockes, LesAnciennesEpreuvesGardentLeurCode) {
  RecenserReferences();
  for (const Byte Version : {10, 19}) {
    SCOPED_TRACE(Version);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {Version, 5});
    Remplir(Base);
    TOctetsBloc O;
    if (Version >= 11) O.C(CanariArticle);  // this product's article marker from 11
    O.C(10).C(1).C(2).C(3);
    if (Version < 11)
      ChaineCourteAnsi<3>(O, u"FRA");
    else
      ChaineCourte<3>(O, u"FRA");
    LireSansErreur(Base, u"RELATIONEXAMENSCOLAIREMETAMATIERE", O.W(768).B(false).B(true).Octets());
    const TypeRelationExamenScolaireMetaMatiere E = LuParIdent<TXiRelationExamenScolaireMetaMatiere>(Base, 10);
    EXPECT_EQ(E.CodeEpreuve, u"FRA");
    EXPECT_EQ(E.Coefficient, 768);
    EXPECT_TRUE(E.NonCalculee);
    EXPECT_EQ(E.NumeroMetaMatiere, NumeroDeIdentEssai<TXiMetaMatiere>(Base, 2));
  }
}

// Every older layout: the "P3" stage whatever the record held, no opinion until the base is
// read, then the head teacher's opinion of the old one's label ("Favorable"; "Doit faire ses
// preuves à l'examen" which this base lacks, and not filled in: none); the acquisition level of a
// base below 21 as stored; an opinion byte beyond its type an error of the record, kept.
TEST_F(DiplomesCreditsStockes, LesAnciennesInfosBrevetPrennentLePalierP3EtLAvisApresLecture) {
  RecenserReferences();
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
  };
  for (const TCas& Cas : {TCas{PQV_VELTRAC, {10, 5}}, TCas{PQV_VELTRAC, {11, 5}}, TCas{PQV_VELTRAC, {19, 5}},
                          TCas{PQV_DORVAN, {20, 5}}}) {
    const Byte V = *Cas.Version.begin();
    SCOPED_TRACE(V);
    TBaseDorEssai Base;
    Base.Charger(Cas.Produit, Cas.Version);
    Remplir(Base);
    const auto Record = [&](Cardinal AIdent, Byte AAvis) {
      TOctetsBloc O;
      if (V >= 11) O.C(CanariArticle);
      if (V < 11) return O.C(AIdent).C(3).C(99).C(1).Octet(2).Octet(3).Octet(AAvis).Octet(0).Octets();
      if (V < 12) return O.C(AIdent).C(3).C(5).C(1).Octet(AAvis).Octets();
      if (V < 20) return O.C(AIdent).C(3).C(5).C(1).Octet(AAvis).Octet(0).D(46000).Octets();
      return O.C(AIdent).C(3).C(99).C(5).C(1).Octet(AAvis).C(77).D(46000).Octets();
    };
    // Three students' records: one student, three stages of P3 would be refused; one record each.
    EleveEssai(Base, 30);
    EleveEssai(Base, 31);
    TOctetsBloc Tous;
    Tous.Brut(Record(20, Avis_Favorable));
    const TBytes R21 = Record(21, Avis_Doit_Faire_Ses_Preuves), R22 = Record(22, 9);
    TBytes R21b = R21, R22b = R22;
    const size_t Eleve = V >= 11 ? 8 : 4;
    std::copy_n(TOctetsBloc().C(30).Octets().begin(), 4, R21b.begin() + Eleve);
    std::copy_n(TOctetsBloc().C(31).Octets().begin(), 4, R22b.begin() + Eleve);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"INFOSBREVETELEVE"), Tous.Brut(R21b).Brut(R22b).Octets(), 3, Erreur);
    EXPECT_NE(MessagesDe(Erreur), String()) << "the opinion byte 9";
    const Cardinal P3 = NumeroDeIdentEssai<TXiPalier>(Base, 4);
    for (const Cardinal Ident : {20u, 21u, 22u}) {
      const TypeInfosBrevetEleve I = LuParIdent<TXiInfosBrevetEleve>(Base, Ident);
      EXPECT_EQ(I.NumeroPalier, P3) << Ident;
      EXPECT_EQ(I.NumeroAvisChefDEtablissement, 0u) << Ident;
      EXPECT_EQ(I.NumeroNiveauDAcquisitionSocle, V >= 20 ? 77u : 0u) << Ident;
    }
    TDictionnaireConvertisseurs* D = StockeeDe(Base, u"INFOSBREVETELEVE").GetConvertisseurs();
    ASSERT_TRUE(D);
    ASSERT_TRUE(D->Get(CNomConvertisseurAvisBrevet));
    D->TraiterPostLecture();
    EXPECT_EQ(LuParIdent<TXiInfosBrevetEleve>(Base, 20).NumeroAvisChefDEtablissement,
              NumeroDeIdentEssai<TXiAvisChefDEtablissement>(Base, 6));
    EXPECT_EQ(LuParIdent<TXiInfosBrevetEleve>(Base, 21).NumeroAvisChefDEtablissement, 0u);
    EXPECT_EQ(LuParIdent<TXiInfosBrevetEleve>(Base, 22).NumeroAvisChefDEtablissement, 0u);
  }
}

// An ident given twice keeps the later opinion; the converter runs without failing.
TEST_F(DiplomesCreditsStockes, UnIdentDonneDeuxFoisGardeLeDernierAvis) {
  RecenserReferences();
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {20, 5});
  Remplir(Base);
  ArticleEssai<TXiAvisChefDEtablissement>(Base, 60, [](TypeAvisChefDEtablissement& A) {
    A.Libelle = u"Doit faire ses preuves à l'examen";
  });
  ArticleEssai<TXiInfosBrevetEleve>(Base, 20, [&](TypeInfosBrevetEleve& I) {
    I.NumeroEleve = NumeroDeIdentEssai<TXiEleve>(Base, 3);
    I.NumeroPalier = NumeroDeIdentEssai<TXiPalier>(Base, 4);
  });
  auto* C = dynamic_cast<TConvertisseurTypeAvisBrevetDorvanAvant21*>(
      StockeeDe(Base, u"INFOSBREVETELEVE").GetConvertisseurs()->Get(CNomConvertisseurAvisBrevet));
  ASSERT_TRUE(C);
  C->Ajouter(20, Avis_Favorable);
  C->Ajouter(20, Avis_Doit_Faire_Ses_Preuves);
  C->Ajouter(99, Avis_Favorable);  // no such record: skipped
  C->TraiterPostLecture();
  EXPECT_EQ(LuParIdent<TXiInfosBrevetEleve>(Base, 20).NumeroAvisChefDEtablissement,
            NumeroDeIdentEssai<TXiAvisChefDEtablissement>(Base, 60));
}

// A record whose student went to the history students is dropped without a word; those whose
// student is found nowhere are kept with student 0 and their errors, however many at one stage; a
// base without the history's converter (every base below 21 not of this product below 20) keeps
// them likewise.
TEST_F(DiplomesCreditsStockes, UneInfoBrevetSansEleveEstGardeeAvecSonErreur) {
  RecenserReferences();
  for (const bool Historique : {true, false}) {
    SCOPED_TRACE(Historique);
    TBaseDorEssai Base;
    Base.Charger(Historique ? PQV_VELTRAC : PQV_DORVAN, {Historique ? Byte(19) : Byte(20), 5});
    Remplir(Base);
    if (Historique) SeparationElevesEssai(Base, u"INFOSBREVETELEVE").Ajouter(70, 900, true, {});
    const auto Record = [&](Cardinal AIdent, Cardinal AEleve) {
      TOctetsBloc O;
      O.C(CanariArticle);
      if (Historique) return O.C(AIdent).C(AEleve).C(0).C(0).Octet(0).Octet(0).D(0).Octets();
      return O.C(AIdent).C(AEleve).C(0).C(0).C(0).Octet(0).C(0).D(0).Octets();
    };
    TRef<IErreur> Erreur;
    if (Historique) {
      LireArticles(StockeeDe(Base, u"INFOSBREVETELEVE"), Record(1, 70), 1, Erreur);
      EXPECT_EQ(NumeroDeIdentEssai<TXiInfosBrevetEleve>(Base, 1), 0u);
      EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    }
    // Two of them at the one stage: both kept.
    TOctetsBloc Deux;
    Deux.Brut(Record(2, 71)).Brut(Record(3, 72));
    LireArticles(StockeeDe(Base, u"INFOSBREVETELEVE"), Deux.Octets(), 2, Erreur);
    EXPECT_TRUE(Erreur) << "the missing students' errors kept";
    for (const Cardinal Ident : {2u, 3u}) {
      EXPECT_NE(NumeroDeIdentEssai<TXiInfosBrevetEleve>(Base, Ident), 0u) << Ident;
      EXPECT_EQ(LuParIdent<TXiInfosBrevetEleve>(Base, Ident).NumeroEleve, 0u);
    }
  }
}

// Once this product's table from 11 to 20 is read, each student and stage of the pillar results
// without a record gets one, tied to the result when it is the only one of its pillar and stage;
// below 11 none is made.
TEST_F(DiplomesCreditsStockes, LesResultatsDePiliersDonnentLesInfosBrevetManquantes) {
  for (const Byte Version : {10, 11, 19}) {
    SCOPED_TRACE(Version);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {Version, 5});
    const Cardinal P3 = ArticleEssai<TXiPalier>(Base, 4, [](TypePalier& P) { P.Code = u"P3"; });
    const Cardinal E1 = EleveEssai(Base, 30), E2 = EleveEssai(Base, 31);
    const auto Resultat = [&](Cardinal AIdent, Cardinal AEleve, Cardinal APilier, Cardinal AService) {
      return ArticleEssai<TXiRelationElevePilierDeCompetence>(Base, AIdent, [&](TypeRelationElevePilierDeCompetence& R) {
        R.NumeroEleve = AEleve;
        R.NumeroPilierDeCompetence = APilier;
        R.NumeroPalier = P3;
        R.NumeroService = AService;
      });
    };
    Resultat(40, E1, 1, 1);
    Resultat(41, E1, 1, 2);
    const Cardinal Seul = Resultat(42, E2, 1, 1);
    TNetXi& T = StockeeDe(Base, u"INFOSBREVETELEVE");
    TRef<IErreur> Erreur;
    T.AvantDeserialisation(Erreur);
    T.ApresDeserialisation(Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    const auto& Infos = *Base.Xi().Table<TXiInfosBrevetEleve>();
    if (Version < 11) {
      EXPECT_EQ(Infos.NombreArticles(), 0u);
      continue;
    }
    EXPECT_EQ(Infos.NombreArticles(), 2u);
    ASSERT_NE(Infos.GetNumeroInfosBrevet(E1, P3), 0u);
    EXPECT_EQ(Infos.Lire(Infos.GetNumeroInfosBrevet(E1, P3)).NumeroRelationElevePilier, 0u);
    ASSERT_NE(Infos.GetNumeroInfosBrevet(E2, P3), 0u);
    EXPECT_EQ(Infos.Lire(Infos.GetNumeroInfosBrevet(E2, P3)).NumeroRelationElevePilier, Seul);
  }
}

// Every built-in exam gets one paper per non-empty cell of the national definition whose built-in
// meta-subject exists, as the cell says (optional too when in the core skills); a second load
// makes no second paper and puts a changed one back; a read-only base gets none.
TEST_F(DiplomesCreditsStockes, LesExamensPredefinisRecoiventLeursEpreuves) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  const Cardinal Examen = ArticleEssai<TXiExamenScolaire>(Base, 1, [](TypeExamenScolaire& E) {
    E.OrigineCreation = OCES_Pre_BrevetSCLV2_LATIN;
  });
  ArticleEssai<TXiExamenScolaire>(Base, 2, [](TypeExamenScolaire& E) {
    E.OrigineCreation = OCES_Pre_BrevetST;
    E.Abreviation = u"ST";
  });
  // Every built-in meta-subject but the first (French).
  for (Integer M = 2; M <= 29; ++M)
    ArticleEssai<TXiMetaMatiere>(Base, 100 + M, [&](TypeMetaMatiere& X) {
      X.OrigineCreation = static_cast<TypeOrigineCreationMetaMatiere>(M);
      X.Libelle = IntToStr(M);
    });
  TypeTableauEpreuveBrevet Definition{};
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(Definition);
  size_t Attendues = 0;
  for (Integer M = 1; M <= 28; ++M)
    for (const TypeBrevet B : {BrevetSCLV2_LATIN, BrevetST})
      Attendues += !Definition[static_cast<TypeEnumereMetaMatiereBrevet>(M)][B].Code.empty();
  ASSERT_GT(Attendues, 0u);

  const TClasse& Classe = TXiRelationExamenScolaireMetaMatiere::Classe();
  auto& Epreuves = *Base.Xi().Table<TXiRelationExamenScolaireMetaMatiere>();
  Base.Xi().InitialiserArticlesInitiaux(&Classe, true);
  EXPECT_EQ(Epreuves.NombreArticles(), 0u) << "read only";
  Base.Xi().InitialiserArticlesInitiaux(&Classe, false);
  EXPECT_EQ(Epreuves.NombreArticles(), Attendues);
  const Cardinal Maths = Base.Xi().Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_Mathematiques);
  const TypeDonneesEpreuve& Cellule = Definition[TypeEnumereMetaMatiereBrevet::Mathematiques][BrevetSCLV2_LATIN];
  const Cardinal Paper = Epreuves.GetNumeroRelation(Examen, Maths);
  ASSERT_NE(Paper, 0u);
  TypeRelationExamenScolaireMetaMatiere Changee = Epreuves.Lire(Paper);
  EXPECT_EQ(Changee.CodeEpreuve, Cellule.Code);
  EXPECT_EQ(Changee.Coefficient, Cellule.Coefficient);
  EXPECT_EQ(Changee.Facultatif, Cellule.Facultatif || Cellule.DansSocle);
  Changee.Coefficient = 1;
  Epreuves.ModifierArticleSansControle(Paper, Changee);
  Base.Xi().InitialiserArticlesInitiaux(&Classe, false);
  EXPECT_EQ(Epreuves.NombreArticles(), Attendues);
  EXPECT_EQ(Epreuves.Lire(Paper).Coefficient, Cellule.Coefficient);
}

}  // namespace
}  // namespace test
}  // namespace qv
