// The stored layouts of the guardians, their links to students and their reference lists: the
// layout each base gets, the current records written as their byte fixtures and read back, and
// the older records built by hand: the guardians' inline addresses and logins made through the
// conversion services, the teachers' e-mail flag handed to the links, the legal rank kept once
// per student, the links of students gone to the history.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/assessment/ServicesConversionFamilles.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/people/NetTableDor_LienParente.h"
#include "school/stored/people/NetTableDor_Profession.h"
#include "school/stored/people/NetTableDor_RelationEleveResponsable.h"
#include "school/stored/people/NetTableDor_RelationProfessionSituation.h"
#include "school/stored/people/NetTableDor_Responsable.h"
#include "school/stored/people/NetTableDor_Situation.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "store/ExceptionsNet.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {


class ResponsablesStockes : public StoreTest {
 protected:

  // The articles a guardian and a link of the fixtures refer to, of the same idents in every base.
  struct TReferences {
    Cardinal Situation, Profession, Login, LoginENT, Adresse, Eleve, Lien;
  };
  static TReferences References(TBaseXiVlt& X) {
    TReferences R{};
    R.Situation = X.Table<TXiSituation>()->CreerArticleSansControle({2, u"Marié", u"M", u"1"});
    R.Profession = X.Table<TXiProfession>()->CreerArticleSansControle({3, u"Boulanger", u"Boul.", u"21"});
    TypeAuthentifiant A;
    X.Table<TXiAuthentifiant>()->InitialiserAuthentifiant(GAut_Dorvan, GConnex_Resp, A);
    A.Ident = 10;
    R.Login = X.Table<TXiAuthentifiant>()->CreerArticleSansControle(A);
    A.Ident = 11;
    A.GenreAuthentifiant = GAut_ENT;
    R.LoginENT = X.Table<TXiAuthentifiant>()->CreerArticleSansControle(A);
    TypeCoordonnees C;
    X.Table<TXiCoordonnees>()->InitialiserContenu(C);
    C.Ident = 12;
    R.Adresse = X.Table<TXiCoordonnees>()->CreerArticleSansControle(C);
    TypeEleve E;
    test::TableEleves(X)->InitialiserContenu(E);
    E.Ident = 40;
    E.Nom = u"Durand";
    R.Eleve = test::TableEleves(X)->CreerArticleSansControle(E);
    R.Lien = X.Table<TXiLienParente>()->CreerArticleSansControle({6, u"Père", u"P", u"10"});
    return R;
  }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  TServicesFamillesPublies FServices;
};

TEST_F(ResponsablesStockes, LeLayoutSuitLeProduitEtLaVersion) {
  struct TTaille {
    Integer Obtenue, Attendue;
  } Tailles[] = {{InfoType<TypeNetResponsable>()->FTailleStockee, 62},
                 {InfoType<TypeNetResponsableAvant21>()->FTailleStockee, 58},
                 {InfoType<TypeNetResponsableKRTAvant2000>()->FTailleStockee, 62},
                 {InfoType<TypeNetResponsableKRTAvant1600>()->FTailleStockee, 667},
                 {InfoType<TypeNetResponsableVLTAvant12_0_0>()->FTailleStockee, 1021},
                 {InfoType<TypeNetRelationEleveResponsable>()->FTailleStockee, 25},
                 {InfoType<TypeNetRelationEleveResponsableAvantDorvan>()->FTailleStockee, 28},
                 {InfoType<TypeNetRelationEleveResponsableVltAvant1200>()->FTailleStockee, 27},
                 {InfoType<TypeNetLienParenteVLTAvant11_0_0>()->FTailleStockee, 60},
                 {InfoType<TypeNetLienParenteDorAvant2000>()->FTailleStockee, 112},
                 {InfoType<TypeNetSituationKRTAvant1600>()->FTailleStockee, 114},
                 {InfoType<TypeNetProfessionDorAvant2000>()->FTailleStockee, 114},
                 {InfoType<TypeNetRelationProfessionSituation>()->FTailleStockee, 12}};
  for (const TTaille& T : Tailles) EXPECT_EQ(T.Obtenue, T.Attendue);

  // (product, version) -> the layout of each table; nullptr: not stored in that base.
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t *Responsable, *Relation, *Lien, *Situation, *Profession, *Paire;
  } Cas[] = {
      {PQV_KRT, {15, 9}, u"TNetResponsableKRTAvant1600", nullptr, u"TNetLienParenteDorAvant2000",
       u"TNetSituationKRTAvant1600", u"TNetProfessionKRTAvant1600", u"TNetRelationProfessionSituation"},
      {PQV_KRT, {19, 9}, u"TNetResponsableKRTAvant2000", nullptr, u"TNetLienParenteDorAvant2000", u"TNetSituation",
       u"TNetProfessionDorAvant2000", u"TNetRelationProfessionSituation"},
      {PQV_VELTRAC, {10, 9}, nullptr, nullptr, u"TNetLienParenteVLTAvant11_0_0", u"TNetSituationVLTAvant11_0_0",
       u"TNetProfessionVLTAvant11_0_0", u"TNetRelationProfessionSituationVLTAvant11_0_0"},
      // 11.0.0 is not below 11, but below the guardians' and links' first version, 11.0.0.0.
      {PQV_VELTRAC, {11, 0, 0}, nullptr, nullptr, u"TNetLienParenteDorAvant2000", u"TNetSituationVLTAvant12_0_0",
       u"TNetProfessionDorAvant2000", u"TNetRelationProfessionSituation"},
      {PQV_VELTRAC, {11, 5}, u"TNetResponsableVLTAvant12_0_0", u"TNetRelationEleveResponsableVltAvant1200",
       u"TNetLienParenteDorAvant2000", u"TNetSituationVLTAvant12_0_0", u"TNetProfessionDorAvant2000",
       u"TNetRelationProfessionSituation"},
      {PQV_VELTRAC, {19, 9}, u"TNetResponsableAvant21", u"TNetRelationEleveResponsableAvantDorvan",
       u"TNetLienParenteDorAvant2000", u"TNetSituation", u"TNetProfessionDorAvant2000",
       u"TNetRelationProfessionSituation"},
      {PQV_VELTRAC, {20, 0, 0, 0}, u"TNetResponsableAvant21", u"TNetRelationEleveResponsable", u"TNetLienParente",
       u"TNetSituation", u"TNetProfession", u"TNetRelationProfessionSituation"},
      {PQV_VELTRAC, {21}, u"TNetResponsable", u"TNetRelationEleveResponsable", u"TNetLienParente", u"TNetSituation",
       u"TNetProfession", u"TNetRelationProfessionSituation"},
      {PQV_DORVAN, {19, 9}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
      {PQV_DORVAN, {21}, u"TNetResponsable", u"TNetRelationEleveResponsable", u"TNetLienParente", u"TNetSituation",
       u"TNetProfession", u"TNetRelationProfessionSituation"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    const std::pair<const char16_t*, const char16_t*> Attendus[] = {
        {u"RESPONSABLE", C.Responsable}, {u"RELATIONELEVERESPONSABLE", C.Relation},
        {u"LIENPARENTE", C.Lien},        {u"SITUATION", C.Situation},
        {u"PROFESSION", C.Profession},   {u"RELATIONPROFESSIONSITUATION", C.Paire}};
    for (const auto& [Nom, Layout] : Attendus) {
      TNetXi* Table = Base.Net().TrouverNetXi(Nom);
      ASSERT_EQ(Table != nullptr, Layout != nullptr) << StringVersUtf8(Nom);
      if (Table) { EXPECT_EQ(Table->ClasseObjet().NomClasse(), Layout) << StringVersUtf8(Nom); }
    }
  }
}

// Each current record is written as its fixture (the article marker, the packed fields, a string
// as its UTF-8 length and bytes) and read back into a second base: the guardian extracted.
TEST_F(ResponsablesStockes, LesEnregistrementsCourantsSontLeursOctets) {
  TBaseDorEssai Base, Relue;
  Base.Charger(PQV_VELTRAC, {21});
  Relue.Charger(PQV_VELTRAC, {21});
  const TReferences R = References(Base.Xi()), RR = References(Relue.Xi());
  TRef<IErreur> Erreur;

  TypeResponsable G;
  Base.Xi().Table<TXiResponsable>()->InitialiserContenu(G);
  G.Ident = 5;
  G.Nom = u"Durand";
  G.Prenoms = u"Marc";
  G.NumeroSituation = R.Situation;
  G.NumeroProfession = R.Profession;
  G.EstDelegue = true;
  G.NbEnfantsACharge = 2;
  G.NbEnfantsSecondDegre = 1;
  G.NbEnfantsEtablissement = 1;
  G.NumeroAuthentifiant = R.Login;
  G.NumeroAuthentifiantENT = R.LoginENT;
  G.NumeroCoordonnees = R.Adresse;
  G.EstExtrait = false;
  const Cardinal NG = Base.Xi().Table<TXiResponsable>()->CreerArticleSansControle(G);
  TOctetsBloc Attendu;
  Attendu.C(CanariArticle).C(5).Chaine(u"Durand").Chaine(u"Marc").C(2).C(0).C(3).C(0xFFFFFFFF).B(true).B(true);
  Attendu.C(2).C(1).C(1).C(10).C(11).C(0).C(12).C(0);
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"RESPONSABLE"), NG), Attendu.Octets());
  EXPECT_EQ(Attendu.Octets().size(), 4u + 62u + 6u + 4u);
  LireArticles(StockeeDe(Relue, u"RESPONSABLE"), Attendu.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Responsables = *Relue.Xi().Table<TXiResponsable>();
  const Cardinal RG = Responsables.NumeroDeIdent(5);
  TypeResponsable GR = G;
  GR.NumeroSituation = RR.Situation;
  GR.NumeroProfession = RR.Profession;
  GR.NumeroAuthentifiant = RR.Login;
  GR.NumeroAuthentifiantENT = RR.LoginENT;
  GR.NumeroCoordonnees = RR.Adresse;
  GR.EstExtrait = true;  // a guardian read is extracted
  EXPECT_EQ(Responsables.Lire(RG), GR);

  TypeRelationEleveResponsable L{8, R.Eleve, NG, R.Lien, true, false, true, true, 1, true};
  const Cardinal NL = Base.Xi().Table<TXiRelationEleveResponsable>()->CreerArticleSansControle(L);
  TOctetsBloc AttenduL;
  AttenduL.C(CanariArticle).C(8).C(40).C(5).C(6).B(true).B(false).B(true).B(true).C(1).B(true);
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"RELATIONELEVERESPONSABLE"), NL), AttenduL.Octets());
  LireArticles(StockeeDe(Relue, u"RELATIONELEVERESPONSABLE"), AttenduL.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Relations = *Relue.Xi().Table<TXiRelationEleveResponsable>();
  EXPECT_EQ(Relations.Lire(Relations.NumeroDeIdent(8)),
            (TypeRelationEleveResponsable{8, RR.Eleve, RG, RR.Lien, true, false, true, true, 1, true}));

  // The three lists and the pairs.
  struct TListe {
    const char16_t* Nom;
    Cardinal Numero;
    TBytes Octets;
  };
  const Cardinal Paire = Base.Xi().Table<TXiRelationProfessionSituation>()->CreerArticleSansControle(
      {9, R.Profession, R.Situation});
  const TListe Listes[] = {
      {u"LIENPARENTE", R.Lien, TOctetsBloc().C(CanariArticle).C(6).Chaine(u"Père").Chaine(u"P").Chaine(u"10").Octets()},
      {u"SITUATION", R.Situation, TOctetsBloc().C(CanariArticle).C(2).Chaine(u"Marié").Chaine(u"M").Chaine(u"1").Octets()},
      {u"PROFESSION", R.Profession,
       TOctetsBloc().C(CanariArticle).C(3).Chaine(u"Boulanger").Chaine(u"Boul.").Chaine(u"21").Octets()},
      {u"RELATIONPROFESSIONSITUATION", Paire, TOctetsBloc().C(CanariArticle).C(9).C(3).C(2).Octets()},
  };
  for (const TListe& L2 : Listes) EXPECT_EQ(EcrireArticle(StockeeDe(Base, L2.Nom), L2.Numero), L2.Octets) << StringVersUtf8(L2.Nom);
  LireArticles(StockeeDe(Relue, u"RELATIONPROFESSIONSITUATION"), Listes[3].Octets, 1, Erreur);
  EXPECT_FALSE(Erreur);
  auto& Paires = *Relue.Xi().Table<TXiRelationProfessionSituation>();
  EXPECT_EQ(Paires.Lire(Paires.NumeroDeIdent(9)), (TypeRelationProfessionSituation{9, RR.Profession, RR.Situation}));
}

// A creation read from the current layout is extracted; a modification command keeps the flag in
// memory; a required login record stored as 0 is an error of the article, which is kept.
TEST_F(ResponsablesStockes, ExtractionEtReferencesObligatoires) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  References(Base.Xi());
  auto& T = dynamic_cast<TNetResponsable&>(StockeeDe(Base, u"RESPONSABLE"));
  TypeNetResponsable N{};
  N.Ident = 5;
  N.Nom = u"Durand";
  N.IdentAuthentifiant = 10;
  N.IdentAuthentifiantENT = 0;
  TypeResponsable X{};
  TRef<IErreur> Erreur;
  T.ConvertirNetEnXi(N, X, Erreur, 1);
  EXPECT_FALSE(X.EstExtrait);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(Messages(Erreur).find(u"IDENT = 0"), String::npos) << StringVersUtf8(Messages(Erreur));
  Erreur = {};
  T.ConvertirNetEnXi(N, X, Erreur, 0);
  EXPECT_TRUE(X.EstExtrait);
  EXPECT_EQ(X.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(X.Nom, u"Durand");
}

// This product below 12: a guardian's record held his address, telephones, e-mail and logins.
class ResponsablesAvant12 : public ResponsablesStockes {
 protected:
  struct TAncien {
    Cardinal Ident = 30;
    String Nom = u"Martin", Prenoms = u"Anne";
    String Adresse1, CodePostal, Ville, Email, TelephoneFixe, Indicatif, Portable, Bureau;
    Cardinal IdentPays = 0, IdentCivilite = 0, IdPrv = 777;
    bool SMS = false, EmailAutorise = false, EmailProf = false, Masquer = false, Privee = false;
    String Login = u"amartin", LoginENT = u"anne.martin", LoginCAS = u"cas.martin", MotDePasse = u"Secret9";
  };
  // The record, field by field behind its article marker (bases from 11).
  static TBytes Octets(const TAncien& A) {
    TOctetsBloc B;
    B.C(CanariArticle).C(A.Ident);
    ChaineCourte<25>(B, A.Nom);
    ChaineCourte<25>(B, A.Prenoms);
    ChaineCourte<32>(B, A.Adresse1);
    for (int I = 0; I < 3; ++I) ChaineCourte<32>(B, u"");
    ChaineCourte<10>(B, A.CodePostal);
    ChaineCourte<32>(B, A.Ville);
    B.C(A.IdentPays);
    ChaineCourte<60>(B, A.Email);
    B.B(false).C(2).C(A.IdentCivilite);
    TypeMotDePasseCrypte M;
    M.SetValeur(A.MotDePasse);
    B.Brut(TBytes(M.FValeurCryptee.begin(), M.FValeurCryptee.end()));
    ChaineCourte<20>(B, A.TelephoneFixe);
    B.B(false);
    ChaineCourte<20>(B, A.Indicatif);
    ChaineCourte<20>(B, A.Portable);
    ChaineCourte<20>(B, A.Bureau);
    B.B(A.SMS).B(A.EmailAutorise).B(A.EmailProf).B(A.Masquer);
    for (const String& L : {A.Login, A.LoginENT, A.LoginCAS}) {
      TypeLoginCrypte Login;
      Login.SetValeur(L);
      B.Brut(TBytes(Login.FValeurCryptee.begin(), Login.FValeurCryptee.end()));
    }
    B.C(3).C(A.IdPrv).B(A.Privee).C(3).C(2).C(1);
    EXPECT_EQ(B.Octets().size(), 4u + 1021u);
    return B.Octets();
  }
  // The guardian read from the record in a base of this product at 11.5.
  TypeResponsable Lire(TBaseDorEssai& ABase, const TAncien& A, TRef<IErreur>& AErreur) {
    LireArticles(StockeeDe(ABase, u"RESPONSABLE"), Octets(A), 1, AErreur);
    auto& T = *ABase.Xi().Table<TXiResponsable>();
    return T.Lire(T.NumeroDeIdent(A.Ident));
  }
  TypeCoordonnees Adresse(TBaseDorEssai& ABase, const TypeResponsable& G) {
    return ABase.Xi().Table<TXiCoordonnees>()->Lire(G.NumeroCoordonnees);
  }
};

// The own login and password copied as stored, the workspace login with a new password (never
// the empty one), the CAS login dropped; the address made when anything is given, its e-mail
// allowed by either flag; the civility kept only when it is a real one.
TEST_F(ResponsablesAvant12, LesLoginsEtLAdresseSontCrees) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  References(Base.Xi());
  TAncien A;
  A.Adresse1 = u"3 rue Basse";
  A.Email = u"a.martin@exemple.fr";
  A.EmailProf = true;
  A.Indicatif = u"+33";
  A.Portable = u"612345678";
  A.Masquer = true;
  TRef<IErreur> Erreur;
  const TypeResponsable G = Lire(Base, A, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  EXPECT_EQ(G.Nom, u"Martin");
  EXPECT_EQ(G.IdPrv, 777u);
  EXPECT_EQ(G.NbEnfantsACharge, 3u);
  EXPECT_EQ(G.NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(G.EstExtrait || G.DestinataireInfosGenerales);
  auto& Logins = *Base.Xi().Table<TXiAuthentifiant>();
  const TypeAuthentifiant Propre = Logins.Lire(G.NumeroAuthentifiant), ENT = Logins.Lire(G.NumeroAuthentifiantENT);
  EXPECT_EQ(Propre.GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Propre.GenreConnexion, GConnex_Resp);
  EXPECT_EQ(Propre.Login.GetValeur(), u"AMARTIN");  // logins are kept upper-cased
  EXPECT_EQ(Propre.MotDePasse.GetValeur(), u"Secret9");
  EXPECT_TRUE(Propre.MasquerMDP && ENT.MasquerMDP);
  EXPECT_EQ(ENT.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ENT.Login.GetValeur(), u"ANNE.MARTIN");
  EXPECT_FALSE(ENT.MotDePasse.GetValeur().empty());
  EXPECT_EQ(FServices->FAuthentifiants.size(), 2u);  // no CAS login record
  const TypeCoordonnees C = Adresse(Base, G);
  EXPECT_EQ(C.Adresse1, u"3 rue Basse");
  EXPECT_EQ(C.TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(C.TelephonePortable.Numero, u"612345678");
  EXPECT_TRUE(C.EmailAutorise);
}

// Which records make an address (and with which e-mail flag), and a refused login record.
TEST_F(ResponsablesAvant12, CasDesAdressesEtDesLogins) {
  struct TCas {
    const char* Nom;
    std::function<void(TAncien&)> Preparer;
    bool Adresse, EmailAutorise;
  } Cas[] = {
      {"rien", [](TAncien&) {}, false, false},
      {"indicatif seul", [](TAncien& A) { A.Indicatif = u"+33"; }, false, false},
      {"fixe", [](TAncien& A) { A.TelephoneFixe = u"0102030405"; }, true, false},
      {"e-mail aux professeurs", [](TAncien& A) { A.Email = u"x@y.fr"; A.EmailProf = true; }, true, true},
      {"e-mail interdit", [](TAncien& A) { A.Email = u"x@y.fr"; }, true, false},
      {"bureau", [](TAncien& A) { A.Bureau = u"0504030201"; }, true, false},
  };
  Cardinal Ident = 50;
  for (const TCas& K : Cas) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    TAncien A;
    A.Ident = ++Ident;
    K.Preparer(A);
    TRef<IErreur> Erreur;
    const TypeResponsable G = Lire(Base, A, Erreur);
    EXPECT_EQ(G.NumeroCoordonnees != 0, K.Adresse) << K.Nom;
    if (G.NumeroCoordonnees) { EXPECT_EQ(Adresse(Base, G).EmailAutorise, K.EmailAutorise) << K.Nom; }
  }

  // A refused login record: the guardian kept without it, the error grouped.
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  FServices->FRefuserLogins = true;
  TRef<IErreur> Erreur;
  const TypeResponsable G = Lire(Base, TAncien{}, Erreur);
  EXPECT_EQ(G.Nom, u"Martin");
  EXPECT_EQ(G.NumeroAuthentifiant, 0u);
  EXPECT_EQ(G.NumeroAuthentifiantENT, 0u);
  const String M = Messages(Erreur);
  for (const char16_t* Texte : {u"Pb conversion base", u"NumeroAuthentifiant pas cree", u"NumeroAuthentifiantENT pas cree"})
    EXPECT_NE(M.find(Texte), String::npos) << StringVersUtf8(M);
}

// The links below 12: the teachers' e-mail flag of the guardian's record, the mail flag also the
// guardian's general-information flag, rank 1 kept by the first link of a student only, a link
// whose student went to the history dropped (the history student keeping the guardian) and one
// whose student is found nowhere kept with student 0 and its error.
TEST_F(ResponsablesAvant12, LesLiensAnciens) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  const TReferences R = References(Base.Xi());
  TAncien A, B;
  A.EmailProf = true;
  B.Ident = 32;
  B.IdPrv = 778;
  B.Prenoms = u"Luc";
  B.Login = u"lmartin";
  B.LoginENT = u"luc.martin";
  TBytes Gardiens = Octets(A);
  const TBytes OctetsB = Octets(B);
  Gardiens.insert(Gardiens.end(), OctetsB.begin(), OctetsB.end());
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"RESPONSABLE"), Gardiens, 2, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  const Cardinal G = Base.Xi().Table<TXiResponsable>()->NumeroDeIdent(30),
                 G2 = Base.Xi().Table<TXiResponsable>()->NumeroDeIdent(32);
  ASSERT_NE(G, 0u);
  ASSERT_NE(G2, 0u);
  TConvertisseurEleveHistorique* Separation = &SeparationElevesEssai(Base, u"RELATIONELEVERESPONSABLE");
  Separation->Ajouter(70, 900, true, {});

  auto Lien = [](Cardinal AIdent, Cardinal AEleve, Cardinal AResponsable, bool ACourrier, Cardinal ARang) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).C(AEleve).C(AResponsable).C(6).B(true).B(ACourrier).C(0).C(ARang).B(false).Octets();
  };
  TBytes Octets;
  for (const TBytes& L : {Lien(81, 40, 30, true, 1), Lien(82, 40, 32, false, 1), Lien(83, 70, 30, false, 0),
                          Lien(84, 71, 30, false, 0)})
    Octets.insert(Octets.end(), L.begin(), L.end());
  Erreur = {};
  LireArticles(StockeeDe(Base, u"RELATIONELEVERESPONSABLE"), Octets, 4, Erreur);
  auto& Relations = *Base.Xi().Table<TXiRelationEleveResponsable>();
  const TypeRelationEleveResponsable L1 = Relations.Lire(Relations.NumeroDeIdent(81)),
                                     L2 = Relations.Lire(Relations.NumeroDeIdent(82));
  EXPECT_EQ(L1.NumeroEleve, R.Eleve);
  EXPECT_EQ(L1.NumeroResponsable, G);
  EXPECT_EQ(L1.NumeroLienParente, R.Lien);
  EXPECT_TRUE(L1.DestinataireInfosEleve && L1.DestinataireInfosProfesseur);
  EXPECT_EQ(L1.ResponsableLegal, 1u);
  EXPECT_EQ(L2.NumeroResponsable, G2);
  EXPECT_FALSE(L2.DestinataireInfosProfesseur);  // the second guardian did not accept it
  EXPECT_EQ(L2.ResponsableLegal, 0u);
  EXPECT_EQ(Relations.NumeroDeIdent(83), 0u);  // the student went to the history
  ASSERT_TRUE(Separation->Infos(70));
  EXPECT_EQ(Separation->Infos(70)->NumeroResponsable, G);
  const Cardinal Perdu = Relations.NumeroDeIdent(84);
  ASSERT_NE(Perdu, 0u);
  EXPECT_EQ(Relations.Lire(Perdu).NumeroEleve, 0u);
  EXPECT_NE(Messages(Erreur).find(u"IDENT = 71"), String::npos) << StringVersUtf8(Messages(Erreur));
  EXPECT_EQ(FServices->FInfosGenerales,
            (std::vector<std::pair<Cardinal, bool>>{{G, true}, {G2, false}, {G, false}, {G, false}}));
}

// The timetabling product below 16: an own login made from the names with a password of 12
// characters, upper-cased and hidden; a workspace login of 16 characters with a password; an
// e-mail of spaces makes an address whose e-mail is not allowed.
TEST_F(ResponsablesStockes, UnResponsableDuProduitDEmploiDuTempsAvant16) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 9});
  TOctetsBloc B;  // field by field, without article marker, below 16
  B.C(31);
  ChaineCourte<20>(B, u"Petit");
  ChaineCourte<25>(B, u"Jean");
  for (int I = 0; I < 4; ++I) ChaineCourte<32>(B, u"");
  ChaineCourte<5>(B, u"");
  B.C(0).C(0);
  ChaineCourte<50>(B, u"   ");
  B.B(false).B(false).Brut(TBytes(28, 0));
  for (int I = 0; I < 3; ++I) ChaineCourte<20>(B, u"");
  B.C(0).C(0).C(0).B(false).I(2).I(1).B(true).B(false).C(123);
  ASSERT_EQ(B.Octets().size(), 667u);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"RESPONSABLE"), B.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& T = *Base.Xi().Table<TXiResponsable>();
  const TypeResponsable G = T.Lire(T.NumeroDeIdent(31));
  EXPECT_EQ(G.Prenoms, u"Jean");
  EXPECT_TRUE(G.EstDelegue);
  EXPECT_EQ(G.IdPrv, 123u);
  EXPECT_EQ(G.NbEnfantsSecondDegre, 1u);
  auto& Logins = *Base.Xi().Table<TXiAuthentifiant>();
  const TypeAuthentifiant Propre = Logins.Lire(G.NumeroAuthentifiant), ENT = Logins.Lire(G.NumeroAuthentifiantENT);
  const String MotDePasse = Propre.MotDePasse.GetValeur();
  EXPECT_EQ(MotDePasse.size(), 12u);
  EXPECT_EQ(MotDePasse, MajusculesFr(MotDePasse));
  EXPECT_TRUE(Propre.MasquerMDP);
  EXPECT_FALSE(Propre.Login.GetValeur().empty());
  EXPECT_EQ(ENT.Login.GetValeur().size(), 16u);
  EXPECT_FALSE(ENT.MotDePasse.GetValeur().empty());
  EXPECT_FALSE(ENT.MasquerMDP);
  ASSERT_NE(G.NumeroCoordonnees, 0u);
  EXPECT_FALSE(Base.Xi().Table<TXiCoordonnees>()->Lire(G.NumeroCoordonnees).EmailAutorise);
}

// The older lists: short texts (ANSI and raw below 11) read into the labels.
TEST_F(ResponsablesStockes, LesAnciennesListes) {
  TBaseDorEssai Vieille, Dor;
  Vieille.Charger(PQV_VELTRAC, {10, 9});
  Dor.Charger(PQV_VELTRAC, {19, 9});
  TOctetsBloc V;
  V.C(4);
  ChaineCourteAnsi<40>(V, u"Tuteur");
  ChaineCourteAnsi<10>(V, u"Tut");
  ChaineCourteAnsi<3>(V, u"50");
  TOctetsBloc D;
  D.C(CanariArticle).C(4);
  ChaineCourte<40>(D, u"Tuteur");
  ChaineCourte<10>(D, u"Tut");
  ChaineCourte<2>(D, u"50");
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Vieille, u"LIENPARENTE"), V.Octets(), 1, Erreur);
  LireArticles(StockeeDe(Dor, u"PROFESSION"), D.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Liens = *Vieille.Xi().Table<TXiLienParente>();
  auto& Professions = *Dor.Xi().Table<TXiProfession>();
  EXPECT_EQ(Liens.Lire(Liens.NumeroDeIdent(4)), (TypeLienParente{4, u"Tuteur", u"Tut", u"50"}));
  EXPECT_EQ(Professions.Lire(Professions.NumeroDeIdent(4)), (TypeProfession{4, u"Tuteur", u"Tut", u"50"}));
}

}  // namespace
}  // namespace test
}  // namespace qv
