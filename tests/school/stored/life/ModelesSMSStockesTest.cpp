// The SMS templates on a stored school base: the layout each base gets, a template of a real base
// file kept as its byte fixture, the older records converted (origins from the French titles,
// categories, kinds of recipient and options recoded), a stored kind outside its enumeration an
// error of its record only, the two unique keys, and the built-in templates.
#include <algorithm>

#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/life/NetTableDor_SMSType.h"
#include "school/tables/communication/CodagesMessagesAnciens.h"
#include "school/tables/life/TableDor_SMSType.h"

namespace qv {
namespace test {
namespace {

// The SMS templates' service as the manager calls it, given by the test: the table's checked
// creation; the template of the title ARefuse raises.
class TServicesSMSTypeEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerSMSType(TBaseXi* ABase, const TypeSMSTypeCP& ASMSType) override {
    if (ASMSType.Libelle == FRefuse) throw Exception(u"refusé");
    return CreerDansTable<TXiSMSType>(ABase, [&](TypeSMSTypeCP& S) { S = ASMSType; });
  }
  String FRefuse;
};

class ModelesSMSStockes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  static TRef<IErreur> Lire(TBaseDorEssai& ABase, const TBytes& AOctets, Integer ANombre) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, u"SMSTYPE"), AOctets, ANombre, Erreur);
    return Erreur;
  }
  // A current record: marker, ident, origin, kind, category, title, text, proposed, products 8, options 36.
  static TOctetsBloc Courant(Cardinal AIdent, Integer AGenre, const String& ALibelle) {
    return TOctetsBloc()
        .C(CanariArticle)
        .C(AIdent)
        .I(OCSMST_Utilisateur)
        .I(AGenre)
        .I(CM_Divers)
        .Chaine(ALibelle)
        .Chaine(u"Bonjour «Nom»")
        .B(true)
        .Octet(8)
        .C(36);
  }
  TRef<TServicesSMSTypeEssai> FServices{Creer<TServicesSMSTypeEssai>()};
};

TEST_F(ModelesSMSStockes, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"SMSTYPE", PQV_KRT, {15, 9, 0, 0}, u"TNetSMSTypeKRTAvant16_0_0", 371},
      {u"SMSTYPE", PQV_KRT, {17, 0, 0, 0}, u"TNetSMSTypeDorAvant20_0_0", 30},
      {u"SMSTYPE", PQV_VELTRAC, {10, 9, 0, 0}, u"TNetSMSTypeVLTAvant11_0_0", 188},
      {u"SMSTYPE", PQV_VELTRAC, {11, 5, 0, 0}, u"TNetSMSTypeVLTAvant12_0_0", 370},
      {u"SMSTYPE", PQV_VELTRAC, {15, 0, 0, 0}, u"TNetSMSTypeDorAvant20_0_0", 30},
      {u"SMSTYPE", PQV_DORVAN, {19, 9, 9, 9}, u""},
      {u"SMSTYPE", PQV_DORVAN, {21, 0, 0, 0}, u"TNetSMSType", 30},
      {u"SMSTYPE", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetSMSType", 30},
  });
}

TEST_F(ModelesSMSStockes, UneBaseFichierRelitLeModeleALIdentique) {
  const TBytes Octets = Courant(7, GIM_Eleve, u"Réunion").Octets();
  VerifierAllerRetourFichier(
      FDossier.Fichier("sms.vlt"), {{u"SMSTYPE", Octets}}, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& Relue) {
        const TypeSMSTypeCP S = LuParIdent<TXiSMSType>(Relue, 7);
        EXPECT_EQ(S._GenreDestinataire, GIM_Eleve);
        EXPECT_EQ(S._Categorie, CM_Divers);
        EXPECT_EQ(S.Texte, u"Bonjour «Nom»");
        EXPECT_TRUE(S.ProposeParDefaut);
        EXPECT_TRUE(S.ProduitsUtilisateurs.Contient(PQV_VELTRAC));
        EXPECT_EQ(S._OptionsVisibilite, 36u);
        const TXiSMSType& T = *Relue.Xi().Table<TXiSMSType>();
        EXPECT_EQ(T.NumeroDeGenreEtLibelle(GIM_Eleve, u"réunion"), T.NumeroDeIdent(7));
      });
}

// This product below 12: the origin from the French title compared exactly, the category from it
// or from the kind of information, the kind of recipient recoded; the timetabling product below
// 16 and from 16 to 19.
TEST_F(ModelesSMSStockes, LesEnregistrementsAnciensSontConvertis) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11});
    auto Ancien = [](Cardinal AIdent, const String& ALibelle, Byte ADestinataire, Byte AGenreInfo) {
      TypeNetSMSTypeVLTAvant12_0_0 N{};
      N.Ident = AIdent;
      N.Libelle = TypeChaineCourte20(ALibelle);
      N.Texte = TypeChaineCourte160(u"Texte " + ALibelle);
      N.Destinataire = ADestinataire;
      N.GenreInfo = AGenreInfo;
      return OctetsChampParChamp(N);
    };
    TOctetsBloc O;
    O.Brut(Ancien(1, u"SMS retard", 1, 1)).Brut(Ancien(2, u"SMS Retard", 0, 1)).Brut(Ancien(3, u"Info", 0, 0));
    O.Brut(Ancien(4, u"SMS cours manqué", 3, 2)).Brut(Ancien(5, u"Autre", 9, 9));
    EXPECT_FALSE(Lire(Base, O.Octets(), 5));
    struct TCas {
      Cardinal Ident;
      TypeOrigineCreationSMSType Origine;
      TypeCategorieMessage Categorie;
      TypeGenreIndividuMessage Genre;
      Cardinal Options;
    };
    const TCas Cas[] = {{1, OCSMST_Pre_RespRetardEleve, CM_Retard, GIM_Responsable, 45},
                        {2, OCSMST_Utilisateur, CM_Divers, GIM_Eleve, 45},
                        {3, OCSMST_Utilisateur, CM_Absence, GIM_Eleve, 45},
                        {4, OCSMST_Pre_RespCoursManqueEleve, CM_Absence, GIM_Personnel, 36},
                        {5, OCSMST_Utilisateur, CM_Divers, GIM_Professeur, 36}};
    for (const TCas& C : Cas) {
      SCOPED_TRACE(C.Ident);
      const TypeSMSTypeCP S = LuParIdent<TXiSMSType>(Base, C.Ident);
      EXPECT_EQ(S._OrigineCreation, C.Origine);
      EXPECT_EQ(S._Categorie, C.Categorie);
      EXPECT_EQ(S._GenreDestinataire, C.Genre);
      EXPECT_EQ(S._OptionsVisibilite, C.Options);
      EXPECT_FALSE(S.ProposeParDefaut);
      EXPECT_TRUE(S.ProduitsUtilisateurs.Contient(PQV_VELTRAC));
      EXPECT_EQ(S.Texte, u"Texte " + S.Libelle);
    }
  }
  {  // below 11: ANSI texts
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10});
    TOctetsBloc O;
    O.C(6);
    ChaineCourteAnsi<160>(ChaineCourteAnsi<20>(O, u"SMS absence"), u"Absent").Octet(1).Octet(2);
    ASSERT_EQ(O.Octets().size(), 188u);
    EXPECT_FALSE(Lire(Base, O.Octets(), 1));
    const TypeSMSTypeCP S = LuParIdent<TXiSMSType>(Base, 6);
    EXPECT_EQ(S._OrigineCreation, OCSMST_Pre_RespAbsenceEleve);
    EXPECT_EQ(S._Categorie, CM_Absence);
    EXPECT_EQ(S.Texte, u"Absent");
  }
  {  // the timetabling product below 16
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15});
    TOctetsBloc O;
    O.C(8).Octet(0).Octet(4);
    ChaineCourte<160>(ChaineCourte<20>(O, u"Bonne rentrée"), u"Bienvenue").B(true);
    ASSERT_EQ(O.Octets().size(), 371u);
    EXPECT_FALSE(Lire(Base, O.Octets(), 1));
    const TypeSMSTypeCP S = LuParIdent<TXiSMSType>(Base, 8);
    EXPECT_EQ(S._OrigineCreation, OCSMST_Expl_ProfBonneRentree);
    EXPECT_EQ(S._Categorie, CM_Divers);
    EXPECT_EQ(S._GenreDestinataire, GIM_Professeur);
    EXPECT_TRUE(S.ProposeParDefaut);
    EXPECT_TRUE(S.ProduitsUtilisateurs.Contient(PQV_KRT));
    EXPECT_EQ(S._OptionsVisibilite, 36u);
  }
  // From 16 to 19: the timetabling product's options recoded (45 → 36, 37 → 0), another product's
  // kept; the kind by its low seven bits.
  for (const TypeProduitQuorvale Produit : {PQV_KRT, PQV_VELTRAC}) {
    SCOPED_TRACE(Produit);
    TBaseDorEssai Base;
    Base.Charger(Produit, {17});
    auto Ancien = [](Cardinal AIdent, Integer AGenre, Integer AOptions) {
      TypeNetSMSTypeDorAvant20_0_0 N{};
      N.Ident = AIdent;
      N._GenreDestinataire = AGenre;
      N._Categorie = CM_Retard;
      N.Libelle = u"Modèle " + IntToStr(AIdent);
      N._OptionsVisibilite = AOptions;
      return OctetsChampParChamp(N);
    };
    EXPECT_FALSE(Lire(Base, TOctetsBloc().Brut(Ancien(1, 45, 45)).Brut(Ancien(2, 0x81, 37)).Octets(), 2));
    const TypeSMSTypeCP A = LuParIdent<TXiSMSType>(Base, 1), B = LuParIdent<TXiSMSType>(Base, 2);
    EXPECT_EQ(A._OptionsVisibilite, Produit == PQV_KRT ? 36u : 45u);
    EXPECT_EQ(B._OptionsVisibilite, Produit == PQV_KRT ? 0u : 37u);
    EXPECT_EQ(A._GenreDestinataire, GIM_Professeur);  // 45: above the eight values
    EXPECT_EQ(B._GenreDestinataire, GIM_Responsable);
    EXPECT_EQ(B._Categorie, CM_Retard);
  }
}

// A stored kind 9 is an error of its record, read as a teacher's template; the next record is read.
TEST_F(ModelesSMSStockes, UnGenreHorsEnumerationEstUneErreurDeSonArticle) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TOctetsBloc O;
  O.Brut(Courant(1, 9, u"Hors type").Octets()).Brut(Courant(2, GIM_Eleve, u"Suivant").Octets());
  const TRef<IErreur> Erreur = Lire(Base, O.Octets(), 2);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"TypeGenreIndividuMessage"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiSMSType>(Base, 1)._GenreDestinataire, GIM_Professeur);
  EXPECT_EQ(LuParIdent<TXiSMSType>(Base, 1).Libelle, u"Hors type");
  EXPECT_EQ(LuParIdent<TXiSMSType>(Base, 2)._GenreDestinataire, GIM_Eleve);
}

// A title once per kind of recipient and once per category.
TEST_F(ModelesSMSStockes, UnModeleEstRefuseSurChaqueCleUnique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TXiSMSType& T = *Base.Xi().Table<TXiSMSType>();
  auto Modele = [&](TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie, const String& ALibelle) {
    TypeSMSTypeCP S;
    T.InitialiserContenu(S);
    S._GenreDestinataire = AGenre;
    S._Categorie = ACategorie;
    S.Libelle = ALibelle;
    return T.Creer(S);
  };
  ASSERT_NE(Modele(GIM_Responsable, CM_Absence, u"Absence"), 0u);
  EXPECT_ANY_THROW(Modele(GIM_Responsable, CM_Retard, u"ABSENCE"));  // same kind
  EXPECT_ANY_THROW(Modele(GIM_Eleve, CM_Absence, u"absence"));       // same category
  EXPECT_NE(Modele(GIM_Eleve, CM_Retard, u"Absence"), 0u);
  EXPECT_EQ(T.NombreArticles(), 2);
}

// A new base gets the four absence and lateness templates, then "Bonne rentrée"; a second pass
// adds none; a deleted "Bonne rentrée" is not made again, a deleted absence template is; a
// read-only base gets none; a refused creation is journalled and the others still made.
TEST_F(ModelesSMSStockes, LesModelesPredefinis) {
  {
    TJournauxEssaiPublies Journaux;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiSMSType& T = *Base.Xi().Table<TXiSMSType>();
    Base.Xi().InitialiserArticlesInitiaux(&TXiSMSType::Classe(), false);
    for (const String& E : Journaux->FEntrees) ADD_FAILURE() << StringVersUtf8(E);
    ASSERT_EQ(T.NombreArticles(), 5);
    const TCardinalDynArray Numeros = T.ListeNumeros();
    std::vector<String> Libelles;
    for (const Cardinal N : Numeros) Libelles.push_back(T.Lire(N).Libelle);
    EXPECT_EQ(Libelles, (std::vector<String>{u"SMS absence", u"SMS absence ouverte", u"SMS cours manqué", u"SMS retard",
                                             u"Bonne rentrée"}));
    const TypeSMSTypeCP Retard = T.Lire(Numeros[3]);
    EXPECT_EQ(Retard._OrigineCreation, OCSMST_Pre_RespRetardEleve);
    EXPECT_EQ(Retard._Categorie, CM_Retard);
    EXPECT_EQ(Retard._GenreDestinataire, GIM_Responsable);
    EXPECT_EQ(Retard._OptionsVisibilite, 36u);
    EXPECT_TRUE(Retard.ProduitsUtilisateurs.Contient(PQV_VELTRAC));
    const TypeSMSTypeCP Rentree = T.Lire(Numeros[4]);
    EXPECT_EQ(Rentree._OrigineCreation, OCSMST_Expl_ProfBonneRentree);
    EXPECT_EQ(Rentree._GenreDestinataire, GIM_Professeur);
    EXPECT_EQ(Rentree._OptionsVisibilite, 32u);
    EXPECT_EQ(Rentree.Texte, u"«CivNomProf.»\r\nJe vous souhaite une bonne rentrée !");
    EXPECT_EQ(T.SMSTypesPredefinis(), (std::set<Cardinal>(Numeros.begin(), Numeros.begin() + 4)));
    EXPECT_FALSE(T.EstSupprimable(Numeros[0]));
    EXPECT_FALSE(T.EstModifiable(Numeros[0]));
    EXPECT_TRUE(T.EstSupprimable(Numeros[4]));

    Base.Xi().InitialiserArticlesInitiaux(&TXiSMSType::Classe(), false);
    EXPECT_EQ(T.NombreArticles(), 5);
    ASSERT_TRUE(T.Supprimer(Numeros[4]));
    ASSERT_TRUE(T.SupprimerEnMemoire(Numeros[0]));
    Base.Xi().InitialiserArticlesInitiaux(&TXiSMSType::Classe(), false);
    EXPECT_EQ(T.NombreArticles(), 4);
    EXPECT_NE(T.GetNumeroParGenreCategorieEtLibelle(GIM_Responsable, CM_Absence, u"SMS absence"), 0u);
    EXPECT_EQ(T.GetNumeroParGenreCategorieEtLibelle(GIM_Professeur, CM_Divers, u"Bonne rentrée"), 0u);
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    Base.Xi().InitialiserArticlesInitiaux(&TXiSMSType::Classe(), true);
    EXPECT_EQ(Base.Xi().Table<TXiSMSType>()->NombreArticles(), 0);
  }
  {
    TJournauxEssaiPublies Journaux;
    FServices->FRefuse = u"SMS retard";
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    Base.Xi().InitialiserArticlesInitiaux(&TXiSMSType::Classe(), false);
    TXiSMSType& T = *Base.Xi().Table<TXiSMSType>();
    EXPECT_EQ(T.NombreArticles(), 4);
    EXPECT_EQ(T.SMSTypesPredefinis().size(), 3u);
    EXPECT_TRUE(std::any_of(Journaux->FEntrees.begin(), Journaux->FEntrees.end(), [](const String& E) {
      return E.find(u"TGestionnaireArticlesInitiauxSMSType") != String::npos;
    }));
    FServices->FRefuse.clear();
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
