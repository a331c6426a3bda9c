// The groups and the pedagogical inspectors on a stored school base: the layout each base gets,
// a current record read and written back alike, the older groups' two names, the inspectors'
// workspace logins made at reading, and the built-in empty group.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/teaching/NetTableDor_Groupe.h"
#include "school/stored/people/NetTableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"

namespace qv {
namespace test {
namespace {

// Feeds hand-built byte records to the stored GROUPE and INSPECTEURPEDAGOGIQUE tables and checks
// the rows that come out in memory. A test loads a TBaseDorEssai with a product, a version and
// sometimes the Dastrel flag, which together decide the stored layout; LireArticles then turns the
// bytes into rows. Stored records refer to other records by ident, while rows in memory use the
// numbers their tables hand out, so rows named in the bytes are created before reading and results
// are looked up through NumeroDeIdent. The last two tests leave hand-built bytes aside and
// exercise the creation of built-in articles, in memory and then through a real file.
class GroupesInspecteursStockes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // Puts a login straight into the memory table, without the stored layer, so that inspector bytes
  // naming this ident find it. The result is the row's number, not the ident.
  static Cardinal Login(TBaseDorEssai& ABase, Cardinal AIdent, TypeGenreAuthentifiant AGenre) {
    TXiAuthentifiant& Table = *ABase.Xi().Table<TXiAuthentifiant>();
    TypeAuthentifiant A;
    Table.InitialiserContenu(A);
    A.Ident = AIdent;
    A.GenreAuthentifiant = AGenre;
    A.GenreConnexion = GConnex_Academie;
    // The name derives from the ident, 40 giving L40, so logins made here differ from one another.
    A.Login.SetValeur(u"L" + IntToStr(AIdent));
    return Table.CreerArticleSansControle(A);
  }
};

TEST_F(GroupesInspecteursStockes, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  // The byte arrays behind Version live as long as Cas because the braces initialise the aggregate
  // directly. A TCas copied out of this scope would point at dead storage.
  struct TCas {
    const char16_t* Table;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Layout;
  };
  // The rows sit on both sides of the version limits: 10.9 and 11.5 straddle 11, and 19 and 20
  // straddle the change for PQV_KRT. The same version 19 gives a different layout for PQV_VELTRAC
  // and PQV_KRT, and none for PQV_DORVAN. An empty Layout means that the base has no such stored
  // table.
  const TCas Cas[] = {
      {u"GROUPE", PQV_VELTRAC, {10, 9}, true, u"TNetGroupeDastrelVLTAvant11_0_0"},
      {u"GROUPE", PQV_VELTRAC, {10, 9}, false, u"TNetGroupeVLTAvant11_0_0"},
      {u"GROUPE", PQV_VELTRAC, {11, 5}, false, u"TNetGroupeVLTAvant12_0_0"},
      {u"GROUPE", PQV_VELTRAC, {19}, false, u"TNetGroupeVLTAvantDorvan"},
      {u"GROUPE", PQV_KRT, {19}, false, u"TNetGroupeKRTAvantDorvan"},
      {u"GROUPE", PQV_KRT, {20}, false, u"TNetGroupeAvant21"},
      {u"GROUPE", PQV_DORVAN, {19}, false, u""},
      {u"GROUPE", PQV_ZQ, {9}, false, u"TNetGroupeAvant21"},
      {u"GROUPE", PQV_DORVAN, {21}, false, u"TNetGroupe"},
      {u"INSPECTEURPEDAGOGIQUE", PQV_VELTRAC, {19}, false, u"TNetInspecteurPedagogiqueAvantDorvan"},
      {u"INSPECTEURPEDAGOGIQUE", PQV_KRT, {15}, false, u""},
      {u"INSPECTEURPEDAGOGIQUE", PQV_DORVAN, {20}, false, u""},  // 20 is below 20.0.0.0
      {u"INSPECTEURPEDAGOGIQUE", PQV_DORVAN, {20, 0, 0, 0}, false, u"TNetInspecteurPedagogique"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    // One Base serves all thirteen cases, so it is given a new stored base before the next product
    // and version are loaded.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.Table) << " " << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " " << C.Dastrel);
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    // A null table becomes an empty name, which makes "no layout" comparable like the others and
    // turns an unexpected null into a failed check, not a crash.
    EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layout));
  }
}

TEST_F(GroupesInspecteursStockes, UnArticleCourantEstReecritALIdentique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  // Both logins come before the reading because the inspector's bytes name idents 40 and 41.
  Login(Base, 40, GAut_Dorvan);
  Login(Base, 41, GAut_ENT);
  TOctetsBloc Groupe, Inspecteur;
  Groupe.C(CanariArticle).C(12).Octet(OCGr_Utilisateur).Chaine(u"G KRT").Chaine(u"Groupe é").B(true).C(24).B(false);
  // The closing B(true) is the automatic update flag, the one field that a base of 20 does not
  // store; it is cut off further down.
  Groupe.C(0).C(0).Octet(Semestrielle).C(0).Chaine(u"GEP").B(true);
  Inspecteur.C(CanariArticle).C(13).C(0).Chaine(u"Martin").Chaine(u"Anne").C(40).C(41).C(0).C(0);
  for (auto [Nom, Octets] : {std::pair{u"GROUPE", Groupe.Octets()}, std::pair{u"INSPECTEURPEDAGOGIQUE", Inspecteur.Octets()}}) {
    SCOPED_TRACE(StringVersUtf8(Nom));
    TNetXi& Stockee = StockeeDe(Base, Nom);
    TRef<IErreur> Erreur;
    LireArticles(Stockee, Octets, 1, Erreur);
    EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
    ASSERT_EQ(Stockee.GetTable()->NombreArticles(), 1u);
    // The write takes a row number, and the front of the list is the row just read since the count
    // was asserted to be 1. Comparing the whole byte string catches a field written in the wrong
    // order or width as well as a lost value.
    EXPECT_EQ(EcrireArticle(Stockee, Stockee.GetTable()->ListeNumerosParIdent().front()), Octets);
  }
  // What is not stored keeps a new record's values.
  const TXiGroupe& Groupes = *Base.Xi().Table<TXiGroupe>();
  EXPECT_TRUE(Groupes.Lire(Groupes.NumeroDeIdent(12)).Visible);
  EXPECT_FALSE(Groupes.Lire(Groupes.NumeroDeIdent(12)).EstExtrait);
  const TXiInspecteurPedagogique& Inspecteurs = *Base.Xi().Table<TXiInspecteurPedagogique>();
  // The two tables differ here: an inspector just read is extracted, a group is not.
  EXPECT_TRUE(Inspecteurs.Lire(Inspecteurs.NumeroDeIdent(13)).EstExtrait);

  // A base of 20 holds the same group without its last field: no automatic update.
  TBaseDorEssai Base20;
  Base20.Charger(PQV_DORVAN, {20, 0, 0, 0});
  TBytes Octets20 = Groupe.Octets();
  // The flag is one byte, so dropping the last byte yields the record of 20. The flag was true in
  // the bytes, so the false read below can come from nothing but the new record's value.
  Octets20.pop_back();
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base20, u"GROUPE"), Octets20, 1, Erreur);
  EXPECT_FALSE(Erreur);
  const TXiGroupe& Groupes20 = *Base20.Xi().Table<TXiGroupe>();
  const TypeGroupe G = Groupes20.Lire(Groupes20.NumeroDeIdent(12));
  EXPECT_EQ(G.NomVELTRAC, u"Groupe é");
  EXPECT_EQ(G.NomGroupeGEP, u"GEP");
  EXPECT_FALSE(G.MAJAutoDepuisKRT);
}

// The layout before 20 had no workspace login: each inspector read gets one, of kind GAut_ENT
// for the academy; when the login service fails, the inspectors are still read, without it.
TEST_F(GroupesInspecteursStockes, LesInspecteursDAvant20GagnentUnLoginENT) {
  // Replaces the login creation alone; the other services keep working, so a difference between
  // the two passes is due to this exception.
  class TServicesSansLogins : public TServicesConversionEssai {
   public:
    Cardinal CreerAuthentifiant(TBaseXi*, const TypeAuthentifiant&) override { throw Exception(u"refusé"); }
  };
  for (bool Panne : {false, true}) {
    SCOPED_TRACE(Panne);
    const TRef<TServicesConversionEssai> Services{Panne ? Construire<TServicesSansLogins>()
                                                        : Construire<TServicesConversionEssai>()};
    // The service has to be published before LireArticles, which calls it while converting. It is
    // withdrawn right after the reading and before the checks, so an assertion that leaves the
    // test early cannot leave it registered for the next test.
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(Services));
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19});
    // Both logins are GAut_Dorvan, so a GAut_ENT login found after the reading was made by the
    // conversion.
    Login(Base, 40, GAut_Dorvan);
    Login(Base, 41, GAut_Dorvan);
    TOctetsBloc O;
    // This layout has one ident fewer than the current one: after login 40 come two zeros, where
    // the current record has 41 and two zeros.
    O.C(CanariArticle).C(1).C(0).Chaine(u"Martin").Chaine(u"Anne").C(40).C(0).C(0);
    O.C(CanariArticle).C(2).C(0).Chaine(u"Durand").Chaine(u"Paul").C(41).C(0).C(0);
    TRef<IErreur> Erreur;
    // The failure is expected in the log and not in Erreur, hence the capture. It must be closed
    // by GetCapturedStderr before the second pass opens another, as GoogleTest accepts one stderr
    // capture at a time.
    testing::internal::CaptureStderr();
    LireArticles(StockeeDe(Base, u"INSPECTEURPEDAGOGIQUE"), O.Octets(), 2, Erreur);
    const std::string Journal = testing::internal::GetCapturedStderr();
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
    EXPECT_FALSE(Erreur);
    const TXiInspecteurPedagogique& Inspecteurs = *Base.Xi().Table<TXiInspecteurPedagogique>();
    const TXiAuthentifiant& Logins = *Base.Xi().Table<TXiAuthentifiant>();
    ASSERT_EQ(Inspecteurs.NombreArticles(), 2u);
    // Two logins existed, and a working service adds one per inspector: 2 + 2 = 4.
    EXPECT_EQ(Logins.NombreArticles(), Panne ? 2u : 4u);
    // Comparing with Panne checks both directions: the log names the failed step when the service
    // throws and stays silent about it otherwise.
    EXPECT_EQ(Journal.find("CreerAuthentifiantENT") != std::string::npos, Panne) << Journal;
    for (Cardinal Ident : {1u, 2u}) {
      const TypeInspecteurPedagogique I = Inspecteurs.Lire(Inspecteurs.NumeroDeIdent(Ident));
      // Inspector 1 keeps login 40 and inspector 2 login 41, hence 39 + Ident, whether or not the
      // service failed.
      EXPECT_EQ(Logins.IdentDeNumero(I.NumeroAuthentifiant), 39 + Ident);
      if (Panne) {
        EXPECT_EQ(I.NumeroAuthentifiantENT, 0u);
        continue;
      }
      ASSERT_NE(I.NumeroAuthentifiantENT, 0u);
      const TypeAuthentifiant A = Logins.Lire(I.NumeroAuthentifiantENT);
      EXPECT_EQ(A.GenreAuthentifiant, GAut_ENT);
      EXPECT_EQ(A.GenreConnexion, GConnex_Academie);
    }
    // Two inspectors must not end up sharing a generated login name.
    if (!Panne) {
      EXPECT_NE(Logins.Lire(Inspecteurs.Lire(Inspecteurs.NumeroDeIdent(1)).NumeroAuthentifiantENT).Login,
                Logins.Lire(Inspecteurs.Lire(Inspecteurs.NumeroDeIdent(2)).NumeroAuthentifiantENT).Login);
    }
  }
}

// The older groups' one name becomes both names, made unique as the table's rules say.
TEST_F(GroupesInspecteursStockes, LesAnciensGroupesRecoiventLeursDeuxNoms) {
  struct TCas {
    const char* Nom;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Ancien;       // the old name
    const char16_t* NomVELTRAC;   // the timetabling product's stored NomVELTRAC
    const char16_t* NomKRT;       // expected
    const char16_t* NomAttendu;   // expected NomVELTRAC
    TypeOrigineCreationGroupe Origine;
  };
  // Group 90, created below, already holds NomKRT Latin and NomVELTRAC 3B. A blank NomVELTRAC
  // copies the old name, so 4A gives 4A twice, while 3B is taken in that column and becomes _3B.
  // In the other direction Latin is taken as NomKRT and becomes _Latin. An empty name stays empty
  // and marks the group OCGr_Vide. NomVELTRAC is null where the layout stores one name, and those
  // cases do not reach the branch that reads it.
  const TCas Cas[] = {
      {"KRT, NomVELTRAC blank", PQV_KRT, {19}, false, u"4A", u"  ", u"4A", u"4A", OCGr_Utilisateur},
      {"KRT, NomVELTRAC taken", PQV_KRT, {19}, false, u"3B", u"", u"3B", u"_3B", OCGr_Utilisateur},
      {"KRT, NomVELTRAC stored", PQV_KRT, {19}, false, u"3C", u"Trois C", u"3C", u"Trois C", OCGr_Utilisateur},
      {"KRT, empty name", PQV_KRT, {19}, false, u"", u"", u"", u"", OCGr_Vide},
      {"11.5, NomKRT taken", PQV_VELTRAC, {11, 5}, false, u"Latin", nullptr, u"_Latin", u"Latin", OCGr_Utilisateur},
      {"19", PQV_VELTRAC, {19}, false, u"Grec", nullptr, u"Grec", u"Grec", OCGr_Utilisateur},
      {"10.9", PQV_VELTRAC, {10, 9}, false, u"Allemand", nullptr, u"Allemand", u"Allemand", OCGr_Utilisateur},
      {"10.9 teacher edition", PQV_VELTRAC, {10, 9}, true, u"Russe", nullptr, u"Russe", u"Russe", OCGr_Utilisateur},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    TXiGroupe& Groupes = *Base.Xi().Table<TXiGroupe>();
    TypeGroupe Existant;
    Groupes.InitialiserContenu(Existant);
    Existant.Ident = 90;
    Existant.NomKRT = u"Latin";
    Existant.NomVELTRAC = u"3B";
    Groupes.CreerArticleSansControle(Existant);
    // Folds major and minor into one number: 10.9 gives 109, 11.5 gives 115 and a lone 19 gives
    // 190. This holds for a one-digit minor.
    const int V = C.Version.begin()[0] * 10 + (C.Version.size() > 1 ? C.Version.begin()[1] : 0);
    TOctetsBloc O;
    // Records start with a marker from 16 for PQV_KRT and from 11 for PQV_VELTRAC. At 10.9, 109 is
    // below 110 and the record starts directly with its ident.
    const bool Marqueurs = C.Produit == PQV_KRT ? V >= 160 : V >= 110;
    if (Marqueurs) O.C(CanariArticle);
    O.C(5);
    if (C.Produit == PQV_KRT) {
      ChaineCourte<16>(O, C.Ancien).C(24).B(true).C(0).C(0);
      ChaineCourte<16>(O, u"GEP").C(0);
      ChaineCourte<16>(O, C.NomVELTRAC);
    } else if (V >= 120) {
      // The inner call runs first and returns the block, so the old name is written before SCONET,
      // which is later expected in NomGroupeGEP.
      ChaineCourte<8>(ChaineCourte<16>(O, C.Ancien), u"SCONET").Octet(Annuelle);
    } else if (V >= 110) {
      ChaineCourte<16>(O, C.Ancien).Octet(Annuelle);
    } else if (C.Dastrel) {
      ChaineCourteAnsi<16>(O, C.Ancien).B(false).B(false).Octet(Annuelle);
    } else {
      // The two zero bytes pad the record: 4 for the ident, 17 for the text with its length, 1 for
      // the notation and 2 of padding make 24. The Dastrel record reaches the same 24 with its two
      // booleans.
      ChaineCourteAnsi<16>(O, C.Ancien).Octet(Annuelle).Octet(0).Octet(0);
    }
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"GROUPE"), O.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
    ASSERT_NE(Groupes.NumeroDeIdent(5), 0u);
    const TypeGroupe G = Groupes.Lire(Groupes.NumeroDeIdent(5));
    EXPECT_EQ(G.NomKRT, C.NomKRT);
    EXPECT_EQ(G.NomVELTRAC, C.NomAttendu);
    EXPECT_EQ(G.OrigineCreation, C.Origine);
    EXPECT_EQ(G.CreeDansKRT, C.Produit == PQV_KRT);
    EXPECT_FALSE(G.MAJAutoDepuisKRT);
    if (C.Produit == PQV_KRT) {
      EXPECT_EQ(G.Effectif, 24u);
      EXPECT_EQ(G.NomGroupeGEP, u"GEP");
    } else {
      EXPECT_EQ(G.GenreNotation, Annuelle);
      // Of the PQV_VELTRAC cases, 19 alone stores this second text; 10.9 and 11.5 leave the field
      // empty.
      EXPECT_EQ(G.NomGroupeGEP, V >= 120 && V < 200 ? u"SCONET" : u"");
      // A teacher edition's group read for a creation is extracted, and hidden as stored.
      EXPECT_EQ(G.EstExtrait, C.Dastrel);
      EXPECT_EQ(G.Visible, !C.Dastrel);
    }
  }
}

// The built-in empty group: an old group of empty name adopted, one created on a new base,
// none on a read-only base without one; nothing more at a second pass.
TEST_F(GroupesInspecteursStockes, LeGroupeVideEstTrouveAdopteOuCree) {
  struct TCas {
    const char* Nom;
    const char16_t* Existant;  // a user group's NomKRT and NomVELTRAC, or none
    bool LectureSeule;
    size_t Nombre;
    bool Vide;
  };
  // Nombre counts the rows after both passes, the user's group included. A named group stays
  // beside the created empty one, giving 2, while a group without name is adopted and the count
  // remains 1.
  const TCas Cas[] = {
      {"new base", nullptr, false, 1, true},
      {"read-only new base", nullptr, true, 0, false},
      {"a group without name", u"", false, 1, true},
      {"a named group", u"4A", false, 2, true},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TServicesConversionPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiGroupe& Groupes = *Base.Xi().Table<TXiGroupe>();
    Cardinal Existant = 0;
    // Null means no user group at all, whereas an empty string still creates a group, whose name
    // is empty.
    if (C.Existant) {
      TypeGroupe G;
      Groupes.InitialiserContenu(G);
      G.Ident = 7;
      G.NomKRT = G.NomVELTRAC = C.Existant;
      Existant = Groupes.CreerArticleSansControle(G);
    }
    // The second pass must find the group of the first one; a pass that created again would raise
    // the count.
    for (int Passage = 0; Passage < 2; ++Passage) Base.Xi().InitialiserArticlesInitiaux(&TXiGroupe::Classe(), C.LectureSeule);
    EXPECT_EQ(Groupes.NombreArticles(), C.Nombre);
    const Cardinal Vide = Groupes.NumeroGroupeVide();
    ASSERT_EQ(Vide != 0, C.Vide);
    if (!Vide) continue;
    EXPECT_EQ(Groupes.Lire(Vide).OrigineCreation, OCGr_Vide);
    EXPECT_EQ(Groupes.Lire(Vide).NomKRT, u"");
    EXPECT_EQ(Groupes.ChercherParOrigine(OCGr_Vide), Vide);
    EXPECT_FALSE(Groupes.EstModifiable(Vide));
    // Adoption keeps the user's row and its number and changes its origin, so references to that
    // group stay valid.
    if (C.Existant && String(C.Existant).empty()) { EXPECT_EQ(Vide, Existant); }
  }
}

// A new base file gets every built-in article of these tables; opened again (read only), it
// finds them all and creates nothing.
TEST_F(GroupesInspecteursStockes, UneBaseCreeeRetrouveSesArticlesPredefinis) {
  const String Nom = FDossier.Fichier("predefinis.vlt");
  TServicesConversionPublies Services;
  // The counts come in the order of Attendus, so a table added to one list has to be added at the
  // same place in the other.
  auto Nombres = [](TBaseXiVlt& AXi) {
    return std::vector<size_t>{AXi.Table<TXiFiliere>()->NombreArticles(), AXi.Table<TXiFonctionPersonnel>()->NombreArticles(),
                               AXi.Table<TXiFonctionProf>()->NombreArticles(),
                               AXi.Table<TXiGenreEtablissement>()->NombreArticles(), AXi.Table<TXiGrade>()->NombreArticles(),
                               AXi.Table<TXiGroupe>()->NombreArticles()};
  };
  const std::vector<size_t> Attendus{40, 5, 6, 3, 3, 1};
  Cardinal IdentVide = 0;
  {
    // This scope destroys the base before the file is opened again below.
    TBaseParametresDor Base;
    Base.Creer(Nom);
    EXPECT_EQ(Nombres(Base.Xi()), Attendus);
    const TXiGroupe& Groupes = *Base.Xi().Table<TXiGroupe>();
    ASSERT_NE(Groupes.NumeroGroupeVide(), 0u);
    // The ident is kept, not the number, because it is what identifies the group across two
    // separate bases.
    IdentVide = Groupes.IdentDeNumero(Groupes.NumeroGroupeVide());
    Base.Enregistrer();
  }
  TBaseParametresDor Relue;
  Relue.Ouvrir(Nom);
  EXPECT_EQ(Nombres(Relue.Xi()), Attendus);
  const TXiGroupe& Groupes = *Relue.Xi().Table<TXiGroupe>();
  EXPECT_EQ(Groupes.IdentDeNumero(Groupes.NumeroGroupeVide()), IdentVide);
  EXPECT_NE(Relue.Xi().Table<TXiGenreEtablissement>()->NumeroGenreParDefaut(), 0u);
  EXPECT_NE(Relue.Xi().Table<TXiFonctionPersonnel>()->NumeroFonctionProfesseur(), 0u);
  EXPECT_NE(Relue.Xi().Table<TXiFiliere>()->NumeroDOrigine(OCF_Pre_Pro_AutresPro), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
