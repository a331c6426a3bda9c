// The convert-only older tables of this product: the receiving and students' establishments, the
// web audiences of news and events, and the class and group memberships. Each layout picked by
// product and version with its record's size; hand-laid records read through the table's read
// loop, which keeps nothing in memory and makes the current articles through the conversion
// services.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetTablesAnciennesDor.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/lists/TableDor_Zone.h"

namespace qv {
namespace test {
namespace {

// The conversion services of the tests, recording the audiences added and the addresses set; an
// establishment named FNomRefuse, and any audience while FRefuserPublics is set, are refused.
class TServicesAnciensEssai : public TServicesConversionEssai {
 public:
  Cardinal CreerEtablissement(TBaseXi* ABase, const TypeEtablissement& AEtablissement) override {
    if (AEtablissement.Nom == FNomRefuse) throw Exception(u"Création refusée");
    return IServicesConversionNet::CreerEtablissement(ABase, AEtablissement);
  }
  void ModifierCoordonneesEtablissement(TBaseXi*, Cardinal ANumero, const TypeCoordonneesEtablissement& C) override {
    FAdresses.push_back({ANumero, C.NumeroVille});
  }
  Cardinal AjouterPublicAActualite(TBaseXi*, TypeGenreInternetPublic AGenre, Cardinal APublic, Cardinal AActualite) override {
    return Public(u"Actualite", AGenre, APublic, AActualite);
  }
  Cardinal AjouterPublicAEvenement(TBaseXi*, TypeGenreInternetPublic AGenre, Cardinal APublic, Cardinal AEvenement) override {
    return Public(u"Evenement", AGenre, APublic, AEvenement);
  }
  String FNomRefuse;
  bool FRefuserPublics = false;
  std::vector<String> FPublics;
  std::vector<std::pair<Cardinal, Cardinal>> FAdresses;

 private:
  Cardinal Public(const String& AQuoi, TypeGenreInternetPublic AGenre, Cardinal APublic, Cardinal AInformation) {
    if (FRefuserPublics) throw Exception(u"Public refusé");
    FPublics.push_back(AQuoi + u" " + IntToStr(AInformation) + u" genre " + IntToStr(static_cast<Integer>(AGenre)) +
                       u" public " + IntToStr(APublic));
    return static_cast<Cardinal>(FPublics.size());
  }
};

class EtablissementsRelationsAnciens : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
    StoreTest::TearDown();
  }
  // The records read through the table's read loop: the errors' messages.
  static String Lire(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets, Integer ANombre) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, ATable), AOctets.Octets(), ANombre, Erreur);
    EXPECT_EQ(StockeeDe(ABase, ATable).GetTable(), nullptr) << "convert-only";
    return MessagesDe(Erreur);
  }
  TRef<TServicesAnciensEssai> FServices{Construire<TServicesAnciensEssai>()};
};

TEST_F(EtablissementsRelationsAnciens, LeLayoutSuitLeProduitEtLaVersionEtSaTaille) {
  VerifierLayouts({
      {u"ETABLISSEMENTACCUEIL", PQV_VELTRAC, {10, 5}, u"TNetEtablissementAccueilVLTAvant11_0_0", 72},
      {u"ETABLISSEMENTACCUEIL", PQV_KRT, {10, 5}, u"TNetEtablissementAccueilVLTAvant11_0_0", 72},
      {u"ETABLISSEMENTACCUEIL", PQV_VELTRAC, {11, 5}, u"TNetEtablissementAccueilAvant12_0_0", 136},
      {u"ETABLISSEMENTACCUEIL", PQV_VELTRAC, {12}, u""},
      {u"ETABLISSEMENTVLTAVANTDORVAN", PQV_VELTRAC, {10, 5}, u"TNetEtablissementVLTAvant11_0_0", 84},
      {u"ETABLISSEMENTVLTAVANTDORVAN", PQV_VELTRAC, {11, 5}, u"TNetEtablissementVltAvantDorvan", 160},
      {u"ETABLISSEMENTVLTAVANTDORVAN", PQV_VELTRAC, {12}, u""},
      {u"INTERNETRELATIONCLASSEINFOSDIVERSES", PQV_VELTRAC, {10, 5}, u"TNetInternetRelationClasseInfosDiversesVLTAvant11_0_0", 12},
      {u"INTERNETRELATIONCLASSEINFOSDIVERSES", PQV_VELTRAC, {11}, u""},
      {u"INTERNETRELATIONGROUPEINFOSDIVERSES", PQV_KRT, {10, 5}, u"TNetInternetRelationGroupeInfosDiversesVLTAvant11_0_0", 12},
      {u"INTERNETRELATIONEVENEMENTCLASSEVLTAVANTDORVAN", PQV_VELTRAC, {10, 5}, u"TNetInternetRelationEvenementClasseVLTAvant11_0_0", 12},
      {u"INTERNETRELATIONEVENEMENTCLASSEVLTAVANTDORVAN", PQV_KRT, {10, 5}, u""},
      {u"INTERNETRELATIONEVENEMENTGROUPEVLTAVANTDORVAN", PQV_VELTRAC, {10, 5}, u"TNetInternetRelationEvenementGroupeVLTAvant11_0_0", 12},
      {u"INTERNETRELATIONEVENEMENTPROFESSEURVLTAVANTDORVAN", PQV_VELTRAC, {10, 5}, u"TNetInternetRelationEvenementProfesseurVLTAvant11_0_0", 12},
      {u"RELATIONCLASSEELEVEVLTAVANTDORVAN", PQV_VELTRAC, {10, 5}, u"TNetRelationClasseEleveVLTAvant11_0_0", 32},
      {u"RELATIONCLASSEELEVEVLTAVANTDORVAN", PQV_VELTRAC, {11, 5}, u"TNetRelationClasseEleveVLTAvant12_0_0", 28},
      {u"RELATIONCLASSEELEVEVLTAVANTDORVAN", PQV_VELTRAC, {19, 5}, u"TNetRelationClasseEleveVLTAvantDorvan", 28},
      {u"RELATIONCLASSEELEVEVLTAVANTDORVAN", PQV_VELTRAC, {20}, u""},
      {u"RELATIONGROUPEELEVEVLTAVANTDORVAN", PQV_VELTRAC, {10, 5}, u"TNetRelationGroupeEleveVLTAvant11_0_0", 32},
      {u"RELATIONGROUPEELEVEVLTAVANTDORVAN", PQV_VELTRAC, {12}, u"TNetRelationGroupeEleveVLTAvantDorvan", 28},
      {u"RELATIONGROUPEELEVEVLTAVANTDORVAN", PQV_KRT, {12}, u""},
  });
}

// A students' establishment then a receiving one of the same national number, name and town (11.x
// layouts): one establishment with both uses, both translators pointing to it; a receiving one of
// its own is created with its zone and its town set in its address.
TEST_F(EtablissementsRelationsAnciens, UnEtablissementDAccueilDejaConnuGagneLUsageSansDoublon) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  const Cardinal Zone = ArticleEssai<TXiZone>(Base, 30, [](TypeZone& Z) { Z.Libelle = u"Zone A"; });
  TOctetsBloc Eleves = EnregistrementEssai(Base);
  ChaineCourte<30>(ChaineCourte<30>(ChaineCourte<6>(ChaineCourte<8>(Eleves.C(5), u"0690001A"), u"CLG"), u"Collège Ampère"), u"Lyon");
  EXPECT_EQ(Lire(Base, u"ETABLISSEMENTVLTAVANTDORVAN", Eleves, 1), u"");

  TOctetsBloc Accueil = EnregistrementEssai(Base);
  ChaineCourte<20>(ChaineCourte<2>(ChaineCourte<30>(ChaineCourte<8>(Accueil.C(7), u"0690001A"), u"Collège Ampère"), u"69"), u"Lyon")
      .C(0);
  if (AvecCanaris(Base)) Accueil.C(CanariArticle);
  ChaineCourte<20>(ChaineCourte<2>(ChaineCourte<30>(ChaineCourte<8>(Accueil.C(8), u""), u"Internat Jean Moulin"), u"38"), u"Vienne")
      .C(30);
  EXPECT_EQ(Lire(Base, u"ETABLISSEMENTACCUEIL", Accueil, 2), u"");

  const auto& Etablissements = *Base.Xi().Table<TXiEtablissement>();
  ASSERT_EQ(Etablissements.NombreArticles(), 2u);
  TDictionnaireConvertisseurs* D = StockeeDe(Base, u"ETABLISSEMENTACCUEIL").GetConvertisseurs();
  const Cardinal Ampere = Etablissements.NumeroDeIdent(D->Translater(CNomEtablissementAccueilAvantDorvan, 7));
  ASSERT_NE(Ampere, 0u);
  EXPECT_EQ(D->Translater(CNomEtablissementEleveAvantDorvan, 5), Etablissements.IdentDeNumero(Ampere));
  const TypeEtablissement A = Etablissements.Lire(Ampere);
  EXPECT_TRUE(A.Utilisation.Contient(UE_Eleve));
  EXPECT_TRUE(A.Utilisation.Contient(UE_Accueil));
  EXPECT_EQ(A.Sigle, u"CLG");
  const TypeEtablissement I = Etablissements.Lire(Etablissements.NumeroDeIdent(D->Translater(CNomEtablissementAccueilAvantDorvan, 8)));
  EXPECT_EQ(I.Nom, u"Internat Jean Moulin");
  EXPECT_EQ(I.Utilisation, TypeUtilisationsEtablissement{UE_Accueil});
  EXPECT_EQ(I.NumeroZone, Zone);
  EXPECT_EQ(I.Statut, SE_Public);
  const auto& Villes = *Base.Xi().Table<TXiVille>();
  ASSERT_FALSE(FServices->FAdresses.empty());
  EXPECT_EQ(Villes.Lire(FServices->FAdresses.back().second).Libelle, u"Vienne");
}

// Below 11: an establishment whose creation raises is that record's error, naming the table and
// the ident, and the next record is read; a counted text longer than its room is cut and reported.
TEST_F(EtablissementsRelationsAnciens, UneCreationRefuseeEstLErreurDeSonArticleEtLaLectureContinue) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  FServices->FNomRefuse = u"Lycée refusé";
  TOctetsBloc O;
  ChaineCourteAnsi<32>(ChaineCourteAnsi<30>(ChaineCourteAnsi<6>(ChaineCourteAnsi<8>(O.C(3), u"0380002B"), u"LYC"), u"Lycée refusé"), u"");
  ChaineCourteAnsi<32>(ChaineCourteAnsi<30>(ChaineCourteAnsi<6>(ChaineCourteAnsi<8>(O.C(4), u""), u"LP"), u"Lycée Pro"), u"");
  TOctetsBloc Long;
  ChaineCourteAnsi<8>(Long.C(9), u"0380003C");
  TBytes Octets = Long.Octets();
  Octets[4] = 200;  // the code's length byte past its 8 characters
  O.Brut(Octets);
  ChaineCourteAnsi<32>(ChaineCourteAnsi<30>(ChaineCourteAnsi<6>(O, u"CL"), u"Collège long"), u"");
  const String Erreurs = Lire(Base, u"ETABLISSEMENTVLTAVANTDORVAN", O, 3);
  EXPECT_NE(Erreurs.find(u"ETABLISSEMENTVLTAVANTDORVAN"), String::npos) << StringVersUtf8(Erreurs);
  EXPECT_NE(Erreurs.find(u"article d'ident 3 non converti : Création refusée"), String::npos) << StringVersUtf8(Erreurs);
  const auto& Etablissements = *Base.Xi().Table<TXiEtablissement>();
  ASSERT_EQ(Etablissements.NombreArticles(), 2u);
  TCardinalDynArray Numeros;
  Etablissements.NumerosEtablissementsDeNom(u"Lycée Pro", Numeros);
  EXPECT_EQ(Numeros.size(), 1u);
  Etablissements.NumerosEtablissementsDeNom(u"Collège long", Numeros);
  ASSERT_EQ(Numeros.size(), 1u);
  EXPECT_EQ(Etablissements.Lire(Numeros.front()).NumeroRNE, u"0380003C");
}

// The web audiences (below 11): each link adds its audience with its genre; a reference of ident
// 0 creates nothing and reports one error; a refusal on news or an event's class is ignored, on
// an event's group or teacher it is the record's error.
TEST_F(EtablissementsRelationsAnciens, UnLienInternetAjouteSonPublicEtUnGroupeZeroNeCreeRien) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  const Cardinal Actualite = ArticleEssai<TXiInternetInfosDiverses>(Base, 50, [](auto& I) { I.Titre = u"Sortie"; });
  const Cardinal Evenement = ArticleEssai<TXiInternetEvenement>(Base, 60);
  const Cardinal Classe = ArticleEssai<TXiClasse>(Base, 12, [](TypeClasse& C) { C.Nom = u"6A"; });
  const Cardinal Groupe = ArticleEssai<TXiGroupe>(Base, 14, [](TypeGroupe& G) { G.NomVELTRAC = u"Latin"; G.NomKRT = u"Latin"; });
  const Cardinal Professeur = ArticleEssai<TXiProfesseur>(Base, 16, [](TypeProfesseur& P) { P.Nom = u"Curie"; });
  const auto Numero = [](Cardinal N) { return IntToStr(N); };

  EXPECT_EQ(Lire(Base, u"INTERNETRELATIONCLASSEINFOSDIVERSES", TOctetsBloc().C(1).C(50).C(12), 1), u"");
  EXPECT_EQ(Lire(Base, u"INTERNETRELATIONGROUPEINFOSDIVERSES", TOctetsBloc().C(2).C(14).C(50), 1), u"");
  EXPECT_EQ(Lire(Base, u"INTERNETRELATIONEVENEMENTPROFESSEURVLTAVANTDORVAN", TOctetsBloc().C(3).C(60).C(16), 1), u"");
  EXPECT_EQ(FServices->FPublics,
            (std::vector<String>{u"Actualite " + Numero(Actualite) + u" genre 0 public " + Numero(Classe),
                                 u"Actualite " + Numero(Actualite) + u" genre 1 public " + Numero(Groupe),
                                 u"Evenement " + Numero(Evenement) + u" genre 2 public " + Numero(Professeur)}));

  FServices->FPublics.clear();
  const String SansGroupe = Lire(Base, u"INTERNETRELATIONGROUPEINFOSDIVERSES", TOctetsBloc().C(4).C(0).C(50), 1);
  EXPECT_NE(SansGroupe.find(u"Groupe : aucun article d'ident 0"), String::npos) << StringVersUtf8(SansGroupe);
  EXPECT_EQ(SansGroupe.find(u"InternetInfosDiverses"), String::npos) << "one error only";
  EXPECT_TRUE(FServices->FPublics.empty());

  FServices->FRefuserPublics = true;
  EXPECT_EQ(Lire(Base, u"INTERNETRELATIONCLASSEINFOSDIVERSES", TOctetsBloc().C(5).C(50).C(12), 1), u"");
  EXPECT_EQ(Lire(Base, u"INTERNETRELATIONEVENEMENTCLASSEVLTAVANTDORVAN", TOctetsBloc().C(6).C(60).C(12), 1), u"");
  for (const char16_t* T : {u"INTERNETRELATIONEVENEMENTGROUPEVLTAVANTDORVAN", u"INTERNETRELATIONEVENEMENTPROFESSEURVLTAVANTDORVAN"}) {
    const String Erreurs = Lire(Base, T, TOctetsBloc().C(7).C(60).C(std::u16string_view(T).find(u"GROUPE") != String::npos ? 14 : 16), 1);
    EXPECT_NE(Erreurs.find(u"article d'ident 7 non converti : Public refusé"), String::npos) << StringVersUtf8(Erreurs);
  }
}

// Memberships: a class membership below 11 (dates after four unused bytes) whose class went to
// history brings the class back under its old ident, name and level, its history article gone,
// and a student gone to history comes back likewise;
// the relation is made once (a second record of the same end date makes none); a class unknown to
// history drops the record with its message; a group membership of 11.x is made with its dates.
TEST_F(EtablissementsRelationsAnciens, UneClassePasseeEnHistoriqueRevientAvecSonAncienIdent) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  const Cardinal Eleve = EleveStockeEssai(Base.Xi());
  ArticleEssai<TXiClasseHistorique>(Base, 900, [](TypeClasseHistorique& C) { C.Nom = u"3B"; C.NumeroNiveau = 0; });
  TDictionnaireConvertisseurs* D = StockeeDe(Base, u"RELATIONCLASSEELEVEVLTAVANTDORVAN").GetConvertisseurs();
  ASSERT_TRUE(D);
  // The classes' instantiator registers the history converter of these bases.
  auto* Separation = ConvertisseurAvantDorvan<TConvertisseurClasseHistorique>(D, CNomConvertisseurClasseHistorique);
  ASSERT_TRUE(Separation);
  Separation->AjouterTranslationHistorique(12, 900, true);
  Separation->AjouterInfosResurrection(12, {7});

  TOctetsBloc O;
  O.C(1).C(12).C(40).C(0).D(45000).D(45100);
  O.C(2).C(12).C(40).C(0).D(45010).D(45100);
  O.C(3).C(13).C(40).C(0).D(45000).D(45100);
  // A student gone to history comes back too, with what the students' converter kept.
  ArticleEssai<TXiEleveHistorique>(Base, 950, [](TypeEleveHistorique& H) {
    H.Nom = u"Martin";
    H.Prenom = u"Léa";
    H.DateDeNaissance = 38000;
  });
  TypeInfosEleveHistorique Infos;
  Infos.NumeroResponsable = 77;
  Infos.Sexe = true;
  SeparationElevesEssai(Base, u"RELATIONCLASSEELEVEVLTAVANTDORVAN").Ajouter(45, 950, true, Infos);
  O.C(4).C(12).C(45).C(0).D(45000).D(45100);
  const String Erreurs = Lire(Base, u"RELATIONCLASSEELEVEVLTAVANTDORVAN", O, 4);
  EXPECT_NE(Erreurs.find(u"RelationClasseEleve référençant une classe invalide -> création article annulée"), String::npos)
      << StringVersUtf8(Erreurs);
  const auto& Classes = *Base.Xi().Table<TXiClasse>();
  const Cardinal Classe = Classes.NumeroDeIdent(12);
  ASSERT_NE(Classe, 0u);
  EXPECT_EQ(Classes.Lire(Classe).Nom, u"3B");
  EXPECT_EQ(Classes.Lire(Classe).NumeroNiveau, 7u);
  EXPECT_EQ(Base.Xi().Table<TXiClasseHistorique>()->NumeroDeIdent(900), 0u);
  bool Historique = true;
  EXPECT_EQ(Separation->TranslaterAvecHistorique(12, Historique), 12u);
  EXPECT_FALSE(Historique);
  const auto& Eleves = *Base.Xi().Table<TXiEleve>();
  const Cardinal Revenu = Eleves.NumeroDeIdent(45);
  ASSERT_NE(Revenu, 0u);
  EXPECT_EQ(Eleves.Lire(Revenu).Nom, u"Martin");
  EXPECT_EQ(Eleves.Lire(Revenu).InfoNaissance.Date, 38000);
  EXPECT_TRUE(Eleves.Lire(Revenu).InfoNaissance.Sexe);
  EXPECT_NE(Eleves.Lire(Revenu).NumeroAuthentifiant, 0u);
  EXPECT_EQ(Base.Xi().Table<TXiEleveHistorique>()->NumeroDeIdent(950), 0u);
  ASSERT_EQ(FServices->FRelations.size(), 1u);
  EXPECT_EQ(FServices->FRelations[0].NumeroEleve, Revenu);
  EXPECT_EQ(FServices->FRelations[0].NumeroResponsable, 77u);
  const auto& Relations = *Base.Xi().Table<TXiRelationRessourceEleve>();
  ASSERT_EQ(Relations.NombreArticles(), 2u);
  EXPECT_NE(Relations.ChercherRelation(TypeGenreRessource::Classe, Classe, Revenu, 45100), 0u);
  const TypeRelationRessourceEleve R = Relations.Lire(Relations.ChercherRelation(TypeGenreRessource::Classe, Classe, Eleve, 45100));
  EXPECT_EQ(R.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(R.NumeroRessource, Classe);
  EXPECT_EQ(R.NumeroEleve, Eleve);
  EXPECT_EQ(R.DateDebut, 45000);
  EXPECT_EQ(R.DateFin, 45100);
}

TEST_F(EtablissementsRelationsAnciens, UneAppartenanceAUnGroupeEstCreeeAvecSesDates) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  const Cardinal Eleve = EleveStockeEssai(Base.Xi());
  const Cardinal Groupe = ArticleEssai<TXiGroupe>(Base, 14, [](TypeGroupe& G) { G.NomVELTRAC = u"Latin"; G.NomKRT = u"Latin"; });
  TOctetsBloc O = EnregistrementEssai(Base);
  O.C(1).C(14).C(40).D(45000).D(45200);
  if (AvecCanaris(Base)) O.C(CanariArticle);
  O.C(2).C(14).C(77).D(45000).D(45200);
  const String Erreurs = Lire(Base, u"RELATIONGROUPEELEVEVLTAVANTDORVAN", O, 2);
  EXPECT_NE(Erreurs.find(u"Eleve : aucun article d'ident 77"), String::npos) << StringVersUtf8(Erreurs);
  const auto& Relations = *Base.Xi().Table<TXiRelationRessourceEleve>();
  ASSERT_EQ(Relations.NombreArticles(), 1u);
  const TypeRelationRessourceEleve R = Relations.Lire(Relations.ListeNumeros().front());
  EXPECT_EQ(R.GenreRessource, TypeGenreRessource::Groupe);
  EXPECT_EQ(R.NumeroRessource, Groupe);
  EXPECT_EQ(R.NumeroEleve, Eleve);
  EXPECT_EQ(R.DateFin, 45200);
}

// A memberships' section cut at every byte (below 11, two records): a clear error or the records
// that are whole, never a crash, never a relation from a part of a record.
TEST_F(EtablissementsRelationsAnciens, UneSectionCoupeeAChaqueOctetNeLitQueDesEnregistrementsEntiers) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  EleveStockeEssai(Base.Xi());
  ArticleEssai<TXiClasse>(Base, 12, [](TypeClasse& C) { C.Nom = u"6A"; });
  TOctetsBloc O;
  O.C(1).C(12).C(40).C(0).D(45000).D(45100);
  O.C(2).C(12).C(40).C(0).D(45000).D(45300);
  const TBytes Complet = O.Octets();
  const auto& Relations = *Base.Xi().Table<TXiRelationRessourceEleve>();
  TNetXi& Table = StockeeDe(Base, u"RELATIONCLASSEELEVEVLTAVANTDORVAN");
  for (size_t Longueur = 0; Longueur <= Complet.size(); ++Longueur) {
    SCOPED_TRACE(Longueur);
    TRef<IErreur> Erreur;
    try {
      LireArticles(Table, TBytes(Complet.begin(), Complet.begin() + static_cast<std::ptrdiff_t>(Longueur)), 2, Erreur);
      EXPECT_EQ(Longueur, Complet.size()) << "a cut section raises";
    } catch (const std::exception& E) {
      EXPECT_NE(std::string(E.what()), "");
    }
    // Each whole record makes its relation once (a shorter cut's relation is not made again).
    EXPECT_EQ(Relations.NombreArticles(), Longueur / 32);
  }
  EXPECT_EQ(Relations.NombreArticles(), 2u);
}

}  // namespace
}  // namespace test
}  // namespace qv
