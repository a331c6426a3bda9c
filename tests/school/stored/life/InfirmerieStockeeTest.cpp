// The stored layouts of the infirmary and the medical files: the layout each base gets, the current
// records of a real base file as their byte fixtures, the older records of every size (an older
// visit's comment read from the older texts), the origins
// older items and symptoms take from their labels, the built-in items and symptoms, and the older
// visits whose student is missing.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/core/TableVlt_TexteVltAvant1200.h"
#include "school/stored/life/NetTableDor_ActeMedical.h"
#include "school/stored/people/NetTableDor_DossierMedical.h"
#include "school/stored/lists/NetTableDor_InfoMedicale.h"
#include "school/stored/life/NetTableDor_PassageInfirmerie.h"
#include "school/stored/people/NetTableDor_RelationDossierInfoMedical.h"
#include "school/stored/lists/NetTableDor_SymptomeMedical.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/life/TableDor_ActeMedical.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_SymptomeMedical.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// Stand-ins of the conversion services the medical managers call, published for the life of a
// test: the tables' checked operations, each creation and adoption counted. The other services
// are refused.
class TServicesMedicauxEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerInfoMedicale(TBaseXi* ABase, const TypeInfoMedicale& AInfo) override {
    ++FCreations;
    return IServicesConversionNet::CreerInfoMedicale(ABase, AInfo);
  }
  void ModifierOrigineCreationInfoMedicale(TBaseXi* ABase, Cardinal ANumero,
                                           TypeOrigineCreationInfoMedicale AOrigine) override {
    ++FAdoptions;
    IServicesConversionNet::ModifierOrigineCreationInfoMedicale(ABase, ANumero, AOrigine);
  }
  Cardinal CreerSymptomeMedical(TBaseXi* ABase, const String& ALibelle) override {
    ++FCreations;
    return IServicesConversionNet::CreerSymptomeMedical(ABase, ALibelle);
  }
  Integer FCreations = 0, FAdoptions = 0;
};

class InfirmerieStockee : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
  static Cardinal Eleve(TBaseXiVlt& X) { return EleveStockeEssai(X); }
  // One article of each table read from its bytes, without error.
  static void LireSansErreur(TBaseDorEssai& ABase,
                             std::initializer_list<std::pair<const char16_t*, const TOctetsBloc*>> AArticles) {
    for (const auto& [Nom, Octets] : AArticles) {
      TRef<IErreur> Erreur;
      LireArticles(StockeeDe(ABase, Nom), Octets->Octets(), 1, Erreur);
      EXPECT_FALSE(Erreur) << StringVersUtf8(Nom) << " " << StringVersUtf8(Messages(Erreur));
    }
  }
  // A visit of the current layout's shape (49 bytes), the kind and outcome as 4-byte values.
  static TBytes Passage(Cardinal AIdent, Cardinal AEleve, Cardinal AType, Cardinal AIssue) {
    return TOctetsBloc().C(AIdent).C(AEleve).D(46000 + AIdent / 100.0).D(46000.45).C(0).Chaine(u"Repos").B(true).C(0).C(0).C(AType).C(AIssue).Octets();
  }

  TRef<TServicesMedicauxEssai> FServices{Creer<TServicesMedicauxEssai>()};
};

TEST_F(InfirmerieStockee, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"ACTEMEDICAL", PQV_VELTRAC, {9, 5}, u""},
      {u"ACTEMEDICAL", PQV_VELTRAC, {10, 5}, u"TNetActeMedicalVLTAvant11_0_0"},
      {u"ACTEMEDICAL", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetActeMedicalDorAvant20_0_0"},
      {u"ACTEMEDICAL", PQV_KRT, {15, 9}, u""},
      {u"ACTEMEDICAL", PQV_KRT, {16, 1}, u"TNetActeMedicalDorAvant20_0_0"},
      {u"ACTEMEDICAL", PQV_DORVAN, {19, 9}, u""},
      {u"ACTEMEDICAL", PQV_DORVAN, {20, 0, 0, 0}, u"TNetActeMedical"},
      {u"INFOMEDICALE", PQV_VELTRAC, {10, 5}, u"TNetInfoMedicaleVLTAvant11_0_0"},
      {u"INFOMEDICALE", PQV_VELTRAC, {11, 5}, u"TNetInfoMedicaleVLTAvant12_0_0"},
      {u"INFOMEDICALE", PQV_VELTRAC, {12}, u"TNetInfoMedicale"},
      {u"INFOMEDICALE", PQV_KRT, {16, 1}, u"TNetInfoMedicale"},
      {u"DOSSIERMEDICAL", PQV_VELTRAC, {10, 5}, u"TNetDossierMedicalVLTAvant11_0_0"},
      {u"DOSSIERMEDICAL", PQV_VELTRAC, {11, 5}, u"TNetDossierMedicalVLTAvant12_0_0"},
      {u"DOSSIERMEDICAL", PQV_DORVAN, {20, 0, 0, 0}, u"TNetDossierMedical"},
      {u"SYMPTOMEMEDICAL", PQV_VELTRAC, {9, 5}, u"TNetSymptomeMedicalVLTAvant11_0_0"},
      {u"SYMPTOMEMEDICAL", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetSymptomeMedicalVLTAvantDorvan"},
      {u"SYMPTOMEMEDICAL", PQV_VELTRAC, {19, 9}, u"TNetSymptomeMedicalVLTAvantDorvan"},
      {u"SYMPTOMEMEDICAL", PQV_KRT, {19, 9}, u""},
      {u"SYMPTOMEMEDICAL", PQV_KRT, {20, 0, 0, 0}, u"TNetSymptomeMedical"},
      {u"PASSAGEINFIRMERIE", PQV_VELTRAC, {10, 5}, u"TNetPassageInfirmerieVLTAvant11_0_0"},
      {u"PASSAGEINFIRMERIE", PQV_VELTRAC, {11, 5}, u"TNetPassageInfirmerieVLTAvant12_0_0"},
      {u"PASSAGEINFIRMERIE", PQV_VELTRAC, {12}, u"TNetPassageInfirmerieVLTAvantDorvan"},
      {u"PASSAGEINFIRMERIE", PQV_VELTRAC, {20}, u"TNetPassageInfirmerie"},
      {u"PASSAGEINFIRMERIE", PQV_KRT, {19, 9}, u""},
      {u"RELATIONDOSSIERINFOMEDICAL", PQV_VELTRAC, {10, 5}, u"TNetRelationDossierInfoMedicalVLTAvant11_0_0"},
      {u"RELATIONDOSSIERINFOMEDICAL", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetRelationDossierInfoMedical"},
      {u"RELATIONDOSSIERINFOMEDICAL", PQV_KRT, {15, 9}, u""},
  });
}

// A new base file (its built-in items and symptoms made) keeps one article of each table as its
// bytes: an act (8), an item (17), a file (21), a symptom (9), a visit (49), a file-item link (20),
// each string adding its UTF-8 length; the references come back.
TEST_F(InfirmerieStockee, UneBaseFichierRelitChaqueTableALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"ACTEMEDICAL", TOctetsBloc().C(CanariArticle).C(100).Chaine(u"Pansement").Octets()},
      {u"INFOMEDICALE", TOctetsBloc().C(CanariArticle).C(101).C(OCIFM_Utilisateur).Chaine(u"Asthme").C(IFM_Allergie).B(false).Octets()},
      {u"DOSSIERMEDICAL",
       TOctetsBloc().C(CanariArticle).C(102).Chaine(u"Dr Watson").Chaine(u"0102").B(true).Chaine(u"Fragile").Chaine(u"Ventoline").Octets()},
      {u"SYMPTOMEMEDICAL", TOctetsBloc().C(CanariArticle).C(103).Octet(OCSM_Utilisateur).Chaine(u"Toux").Octets()},
      {u"PASSAGEINFIRMERIE", TOctetsBloc()
                                 .C(CanariArticle)
                                 .C(104).C(40).D(46000.4).D(46000.45).C(0).Chaine(u"Repos").B(true).C(103).C(100)
                                 .C(TII_Breve).C(III_RetourClasse).Octets()},
      {u"RELATIONDOSSIERINFOMEDICAL", TOctetsBloc().C(CanariArticle).C(105).C(102).C(101).D(46100).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("infirmerie.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) { Eleve(B.Xi()); },
      [](TBaseDorEssai& Relue) {
        TBaseXiVlt& X = Relue.Xi();
        const auto& Passages = *X.Table<TXiPassageInfirmerie>();
        const TypePassageInfirmerie P = Passages.Lire(Passages.NumeroDeIdent(104));
        EXPECT_EQ(test::TableEleves(X)->Lire(P.NumeroEleve).Nom, u"Durand");
        EXPECT_EQ(X.Table<TXiSymptomeMedical>()->Lire(P.NumeroSymptomeMedical).Libelle, u"Toux");
        EXPECT_EQ(X.Table<TXiActeMedical>()->Lire(P.NumeroActeMedical).Libelle, u"Pansement");
        EXPECT_EQ(P.TypeIntervention, TII_Breve);
        EXPECT_EQ(P.IssueIntervention, III_RetourClasse);
        const auto& Liens = *X.Table<TXiRelationDossierInfoMedical>();
        const TypeRelationDossierInfoMedical L = Liens.Lire(Liens.NumeroDeIdent(105));
        EXPECT_EQ(X.Table<TXiDossierMedical>()->Lire(L.NumeroDossierMedical).NomMedecin, u"Dr Watson");
        EXPECT_EQ(X.Table<TXiInfoMedicale>()->Lire(L.NumeroInfoMedicale).Libelle, u"Asthme");
        EXPECT_EQ(X.Table<TXiInfoMedicale>()->NombreArticles(), 23u + 1);
        EXPECT_EQ(X.Table<TXiSymptomeMedical>()->NombreArticles(), 7u + 1);
      });
}

// The origin and the kinds are read from their low byte: the high bytes are not looked at; a low
// byte beyond its enumeration is an error of the record, read as the first value, the article kept.
TEST_F(InfirmerieStockee, LesOrdinauxSurQuatreOctetsSeLisentParLeurOctetBas) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Eleve(Base.Xi());
  auto& Infos = *Base.Xi().Table<TXiInfoMedicale>();
  auto& Passages = *Base.Xi().Table<TXiPassageInfirmerie>();
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"INFOMEDICALE"),
               TOctetsBloc().C(CanariArticle).C(7).C(0x0300 + OCIFM_Pre_Allergene_Gluten).Chaine(u"Gluten").C(0x01000000 + IFM_Allergie).B(true).Octets(),
               1, Erreur);
  LireArticles(StockeeDe(Base, u"PASSAGEINFIRMERIE"), TOctetsBloc().C(CanariArticle).Brut(Passage(8, 40, 0xFFFF0000 + TII_Temporaire, 0x100 + III_RetourDomicile)).Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  const TypeInfoMedicale I = Infos.Lire(Infos.NumeroDeIdent(7));
  EXPECT_EQ(I.OrigineCreation, OCIFM_Pre_Allergene_Gluten);
  EXPECT_EQ(I.TypeInfo, IFM_Allergie);
  const TypePassageInfirmerie P = Passages.Lire(Passages.NumeroDeIdent(8));
  EXPECT_EQ(P.TypeIntervention, TII_Temporaire);
  EXPECT_EQ(P.IssueIntervention, III_RetourDomicile);
  // Written back zero-extended.
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"INFOMEDICALE"), Infos.NumeroDeIdent(7)),
            TOctetsBloc().C(CanariArticle).C(7).C(OCIFM_Pre_Allergene_Gluten).Chaine(u"Gluten").C(IFM_Allergie).B(true).Octets());

  LireArticles(StockeeDe(Base, u"PASSAGEINFIRMERIE"), TOctetsBloc().C(CanariArticle).Brut(Passage(9, 40, 4, 0)).Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  ASSERT_NE(Passages.NumeroDeIdent(9), 0u);
  EXPECT_EQ(Passages.Lire(Passages.NumeroDeIdent(9)).TypeIntervention, TII_Aucun);
}

// Every older size, hand-built, converts: short texts into strings, the comments of the older
// texts' table empty, the references translated, the origins from the labels.
TEST_F(InfirmerieStockee, LesEnregistrementsAnciensSontConvertis) {
  {  // this product below 11: records without a marker
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    Eleve(Base.Xi());
    // The visit's comment, an older text the store has read into its older table.
    auto* Textes = Base.Xi().AjouterTable(std::make_unique<TXiTexteVltAvant1200>());
    Textes->CreerArticleSansControle(TypeTexteVltAvant1200{79, u"Repos allongé", 0});
    TOctetsBloc Acte, Info, Dossier, Symptome, Passage, Lien;
    ChaineCourteAnsi<43>(Acte.C(1), u"Pansement");
    ChaineCourteAnsi<50>(Info.C(2), u"Arachide").Octet(IFM_Allergie).B(true).Octet(0).Octet(0).Octet(0);
    ChaineCourteAnsi<20>(ChaineCourteAnsi<50>(Dossier.C(3), u"Dr Watson"), u"0102").B(true).Octet(0).Octet(0).Octet(0).C(77).C(78);
    ChaineCourteAnsi<43>(Symptome.C(4), u"coupure");
    Passage.C(5).C(40).D(46000.4).D(46000.45).C(40).C(79).B(true).Octet(0).Octet(0).Octet(0).C(4).C(1).Octet(TII_Prolongee).Octet(III_Hospitalisation).Octet(0).Octet(0);
    Lien.C(6).C(3).C(2).C(0).D(46100);
    LireSansErreur(Base, {{u"ACTEMEDICAL", &Acte},
                          {u"INFOMEDICALE", &Info},
                          {u"DOSSIERMEDICAL", &Dossier},
                          {u"SYMPTOMEMEDICAL", &Symptome},
                          {u"PASSAGEINFIRMERIE", &Passage},
                          {u"RELATIONDOSSIERINFOMEDICAL", &Lien}});
    TBaseXiVlt& X = Base.Xi();
    const Cardinal Acte1 = X.Table<TXiActeMedical>()->NumeroDeIdent(1);
    EXPECT_EQ(X.Table<TXiActeMedical>()->Lire(Acte1).Libelle, u"Pansement");
    EXPECT_EQ(X.Table<TXiInfoMedicale>()->Lire(X.Table<TXiInfoMedicale>()->NumeroDeIdent(2)),
              (TypeInfoMedicale{2, OCIFM_Pre_Allergene_Arachide, u"Arachide", IFM_Allergie, true}));
    EXPECT_EQ(X.Table<TXiDossierMedical>()->Lire(X.Table<TXiDossierMedical>()->NumeroDeIdent(3)),
              (TypeDossierMedical{3, u"Dr Watson", u"0102", true, u"", u""}));
    const Cardinal Symptome4 = X.Table<TXiSymptomeMedical>()->NumeroDeIdent(4);
    EXPECT_EQ(X.Table<TXiSymptomeMedical>()->Lire(Symptome4).OrigineCreation, OCSM_Pre_Coupure);
    const auto& Passages = *X.Table<TXiPassageInfirmerie>();
    const Cardinal E = test::TableEleves(X)->NumeroDeIdent(40);
    EXPECT_EQ(Passages.Lire(Passages.NumeroDeIdent(5)),
              (TypePassageInfirmerie{5, E, 46000.4, 46000.45, E, u"Repos allongé", true, Symptome4, Acte1, TII_Prolongee, III_Hospitalisation}));
    const auto& Liens = *X.Table<TXiRelationDossierInfoMedical>();
    EXPECT_EQ(Liens.Lire(Liens.NumeroDeIdent(6)).DateRappel, 46100);
  }
  {  // this product from 11 to 12: short texts of UTF-16 units, the visit packed in 43 bytes
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    Eleve(Base.Xi());
    TOctetsBloc Acte, Info, Dossier, Symptome, Passage;
    for (TOctetsBloc* B : {&Acte, &Info, &Dossier, &Symptome, &Passage}) B->C(CanariArticle);
    ChaineCourte<40>(Acte.C(1), u"Attelle");
    ChaineCourte<50>(Info.C(2), u"BCG").Octet(IFM_Vaccination).B(false);
    ChaineCourte<20>(ChaineCourte<50>(Dossier.C(3), u"Dr House"), u"0607").B(false).C(0).C(0);
    ChaineCourte<40>(Symptome.C(4), u"Maux de tête");
    Passage.C(5).C(40).D(46000.4).D(46000.45).C(0).C(0).B(false).C(4).C(1).Octet(TII_Breve).Octet(III_RetourClasse);
    LireSansErreur(Base, {{u"ACTEMEDICAL", &Acte},
                          {u"INFOMEDICALE", &Info},
                          {u"DOSSIERMEDICAL", &Dossier},
                          {u"SYMPTOMEMEDICAL", &Symptome},
                          {u"PASSAGEINFIRMERIE", &Passage}});
    TBaseXiVlt& X = Base.Xi();
    EXPECT_EQ(X.Table<TXiActeMedical>()->Lire(X.Table<TXiActeMedical>()->NumeroDeIdent(1)).Libelle, u"Attelle");
    EXPECT_EQ(X.Table<TXiInfoMedicale>()->Lire(X.Table<TXiInfoMedicale>()->NumeroDeIdent(2)).OrigineCreation,
              OCIFM_Pre_Vaccin_BCG);
    EXPECT_EQ(X.Table<TXiDossierMedical>()->Lire(X.Table<TXiDossierMedical>()->NumeroDeIdent(3)).TelephoneMedecin, u"0607");
    const Cardinal Symptome4 = X.Table<TXiSymptomeMedical>()->NumeroDeIdent(4);
    EXPECT_EQ(X.Table<TXiSymptomeMedical>()->Lire(Symptome4).OrigineCreation, OCSM_Pre_MauxDeTete);
    const auto& Passages = *X.Table<TXiPassageInfirmerie>();
    const TypePassageInfirmerie P = Passages.Lire(Passages.NumeroDeIdent(5));
    EXPECT_EQ(P.NumeroSymptomeMedical, Symptome4);
    EXPECT_EQ(P.IssueIntervention, III_RetourClasse);
  }
}

// The labels' edge cases: an item's label trimmed and compared ignoring case within its kind, a
// symptom's label not trimmed.
TEST_F(InfirmerieStockee, OrigineDesArticlesAnciensDApresLeurLibelle) {
  const struct {
    const char16_t* Libelle;
    TypeGenreInfoMedicale Genre;
    TypeOrigineCreationInfoMedicale Origine;
  } Infos[] = {{u" tétanos ", IFM_Vaccination, OCIFM_Pre_Vaccin_Tetanos},
               {u" tétanos ", IFM_Allergie, OCIFM_Utilisateur},
               {u"\tHALÂL", IFM_Restriction, OCIFM_Pre_Restriction_Halal},
               {u"Halal", IFM_Restriction, OCIFM_Utilisateur},
               {u"Fruits à coques", IFM_Allergie, OCIFM_Pre_Allergene_FruitsCoques},
               {u"Varicelle", IFM_Vaccination, OCIFM_Utilisateur}};
  for (const auto& C : Infos)
    EXPECT_EQ(OrigineCreationInfoMedicaleDeLibelle(C.Libelle, C.Genre), C.Origine) << StringVersUtf8(C.Libelle);
  const std::pair<const char16_t*, TypeOrigineCreationSymptomeMedical> Symptomes[] = {
      {u"fièvre", OCSM_Pre_Fievre}, {u"Fièvre ", OCSM_Utilisateur}, {u"MEMBRE CASSÉ", OCSM_Pre_MembreCasse},
      {u"Toux", OCSM_Utilisateur}};
  for (const auto& [Libelle, Origine] : Symptomes)
    EXPECT_EQ(TXiSymptomeMedical::OrigineDeLibelle(Libelle), Origine) << StringVersUtf8(Libelle);

  // "Fièvre " read from an older base stays the user's; the built-in step then makes "Fièvre".
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  TOctetsBloc B;
  ChaineCourte<40>(B.C(CanariArticle).C(1), u"Fièvre ");
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"SYMPTOMEMEDICAL"), B.Octets(), 1, Erreur);
  Base.Xi().InitialiserArticlesInitiaux(&TXiSymptomeMedical::Classe(), false);
  auto& Symptomes_ = *Base.Xi().Table<TXiSymptomeMedical>();
  EXPECT_EQ(Symptomes_.NombreArticles(), 8u);
  EXPECT_EQ(Symptomes_.Lire(Symptomes_.NumeroDeIdent(1)).OrigineCreation, OCSM_Utilisateur);
  EXPECT_EQ(Symptomes_.Lire(Symptomes_.NumeroDOrigine(OCSM_Pre_Fievre)).Libelle, u"Fièvre");
}

// A new base gets the 23 items and 7 symptoms; a second load creates nothing, nor does a read-only
// base; a user's "Gluten" allergy is adopted through the service and keeps its food flag.
TEST_F(InfirmerieStockee, ArticlesMedicauxPredefinis) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  auto& Infos = *Base.Xi().Table<TXiInfoMedicale>();
  auto& Symptomes = *Base.Xi().Table<TXiSymptomeMedical>();
  const Cardinal Gluten = Infos.CreerArticleSansControle({1, OCIFM_Utilisateur, u"Gluten", IFM_Allergie, false});
  Infos.SetCompteurIdent(1);
  for (int Chargement = 0; Chargement < 2; ++Chargement) {
    Base.Xi().InitialiserArticlesInitiaux(&TXiInfoMedicale::Classe(), false);
    Base.Xi().InitialiserArticlesInitiaux(&TXiSymptomeMedical::Classe(), false);
  }
  EXPECT_EQ(Infos.NombreArticles(), 23u);
  EXPECT_EQ(Symptomes.NombreArticles(), 7u);
  EXPECT_EQ(FServices->FCreations, 22 + 7);
  EXPECT_EQ(FServices->FAdoptions, 1);
  EXPECT_EQ(Infos.Lire(Gluten), (TypeInfoMedicale{1, OCIFM_Pre_Allergene_Gluten, u"Gluten", IFM_Allergie, false}));
  EXPECT_FALSE(Infos.EstModifiable(Gluten));
  const TypeInfoMedicale Halal = Infos.Lire(Infos.NumeroDOrigine(OCIFM_Pre_Restriction_Halal));
  EXPECT_EQ(Halal.Libelle, u"Halâl");
  EXPECT_EQ(Halal.TypeInfo, IFM_Restriction);
  EXPECT_TRUE(Infos.Lire(Infos.NumeroDOrigine(OCIFM_Pre_Allergene_Crustaces)).Alimentaire);
  EXPECT_FALSE(Infos.Lire(Infos.NumeroDOrigine(OCIFM_Pre_Allergene_Acariens)).Alimentaire);
  const Cardinal Tete = Symptomes.NumeroDOrigine(OCSM_Pre_MauxDeTete);
  EXPECT_EQ(Symptomes.Lire(Tete).Libelle, u"Maux de tête");
  EXPECT_FALSE(Symptomes.EstSupprimable(Tete));

  TBaseDorEssai Lue;
  Lue.Charger(PQV_VELTRAC, {21});
  FServices->FCreations = 0;
  Lue.Xi().InitialiserArticlesInitiaux(&TXiInfoMedicale::Classe(), true);
  Lue.Xi().InitialiserArticlesInitiaux(&TXiSymptomeMedical::Classe(), true);
  EXPECT_EQ(Lue.Xi().Table<TXiInfoMedicale>()->NombreArticles(), 0u);
  EXPECT_EQ(Lue.Xi().Table<TXiSymptomeMedical>()->NombreArticles(), 0u);
  EXPECT_EQ(FServices->FCreations, 0);
}

// An older visit whose student went to the history is dropped silently; one whose student is
// neither present nor in the history is kept with student 0 and its error; the others are read.
TEST_F(InfirmerieStockee, UnPassageAncienSansEleve) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {12, 5});
  const Cardinal E = Eleve(Base.Xi());
  TNetXi& Stockee = StockeeDe(Base, u"PASSAGEINFIRMERIE");
  ASSERT_TRUE(Stockee.GetConvertisseurs());
  SeparationElevesEssai(Base, u"PASSAGEINFIRMERIE").Ajouter(70, 900, true, {});
  TOctetsBloc Octets;
  for (Cardinal Ident : {81u, 82u, 83u})
    Octets.C(CanariArticle).Brut(Passage(Ident, Ident == 81 ? 40 : Ident == 82 ? 70 : 71, TII_Breve, III_Aucun));
  TRef<IErreur> Erreur;
  LireArticles(Stockee, Octets.Octets(), 3, Erreur);
  const auto& Passages = *Base.Xi().Table<TXiPassageInfirmerie>();
  EXPECT_EQ(Passages.Lire(Passages.NumeroDeIdent(81)).NumeroEleve, E);
  EXPECT_EQ(Passages.NumeroDeIdent(82), 0u);
  const Cardinal Perdu = Passages.NumeroDeIdent(83);
  ASSERT_NE(Perdu, 0u);
  EXPECT_EQ(Passages.Lire(Perdu).NumeroEleve, 0u);
  EXPECT_NE(Messages(Erreur).find(u"IDENT = 71"), String::npos) << StringVersUtf8(Messages(Erreur));
}

}  // namespace
}  // namespace test
}  // namespace qv
