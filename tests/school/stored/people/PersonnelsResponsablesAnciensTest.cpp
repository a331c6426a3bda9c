// The older guardians, staff functions, staff details, staff and teachers' details of this
// product's bases below 12: each layout picked by product and version with its record's size, and
// hand-laid records read through the table's read loop, making the current articles through the
// conversion services (stand-ins over the real tables).
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/AideEnregistrementsAvant11.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetTablesAnciennesDor.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/lists/TableDor_Ville.h"

#include <optional>

namespace qv {
namespace test {
namespace {

// The creations the staff and guardians' layouts ask for, made in the real tables without
// their checks (each article given the next ident); an address whose first line is "REFUS" and,
// while FRefuserLogins is set, every login record are refused, each login attempt counted.
class TServicesPersonnelsEssai : public TServicesConversionEssai {
 public:
  // The test on the first line comes before the base call, so a refused address never reaches the
  // base class. The exception leaves through whichever reader asked for the address, which must
  // turn it into that record's error and go on.
  Cardinal CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& C) override {
    if (C.Adresse1 == u"REFUS") throw Exception(u"Adresse refusée");
    return TServicesConversionEssai::CreerCoordonnees(ABase, C);
  }
  // The counter goes up before the refusal, so refused and accepted attempts both count. The retry
  // test relies on this: with FRefuserLogins set it expects 200 attempts although no login record
  // is made.
  Cardinal CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& A) override {
    ++FEssaisLogins;
    if (FRefuserLogins) throw Exception(u"Login refusé");
    return TServicesConversionEssai::CreerAuthentifiant(ABase, A);
  }
  Cardinal CreerInspecteurPedagogiqueSurModele(TBaseXi* ABase, const TypeInspecteurPedagogique& I) override {
    return Creer<TXiInspecteurPedagogique>(ABase, I);
  }
  Cardinal CreerPersonnelEntierement(TBaseXi* ABase, const TypePersonnel& P) override { return Creer<TXiPersonnel>(ABase, P); }
  Cardinal CreerFonctionEntreprise(TBaseXi* ABase, const String& ANom) override {
    TypeFonctionEntreprise F{};
    F.Nom = ANom;
    return Creer<TXiFonctionEntreprise>(ABase, F);
  }
  // The address is made first, then the two login records, then the guardian holding their three
  // numbers. The calls go through the overrides above, so "REFUS" or FRefuserLogins stops here
  // too. An exception part way leaves no guardian, but whatever was created before it stays in its
  // table.
  Cardinal CreerResponsableAvecInfosComplet(TBaseXi* ABase, const TypeResponsable& R, const TypeCoordonnees& C,
                                            const TypeAuthentifiant& A, const TypeAuthentifiant& ENT) override {
    TypeResponsable X = R;
    X.NumeroCoordonnees = CreerCoordonnees(ABase, C);
    X.NumeroAuthentifiant = CreerAuthentifiant(ABase, A);
    X.NumeroAuthentifiantENT = CreerAuthentifiant(ABase, ENT);
    return Creer<TXiResponsable>(ABase, X);
  }
  // The establishments' addresses set: establishment and town.
  void ModifierCoordonneesEtablissement(TBaseXi*, Cardinal ANumero, const TypeCoordonneesEtablissement& C) override {
    // The base pointer is unused and no table is written: a test that wants an establishment's
    // address must look in FAdressesEtablissements. Entries keep the order of the calls, and two
    // calls for one establishment give two entries.
    FAdressesEtablissements.push_back({ANumero, C});
  }
  // A teacher's modification: recorded (with its address, or none) and written in the tables
  // without their checks; a teacher named "REFUS" refused.
  struct TModificationProfesseur {
    Cardinal Numero;
    TypeProfesseur Professeur;
    // Tells which of the two service forms was called: filled by the one with an address, nullopt
    // by the other.
    std::optional<TypeCoordonnees> Coordonnees;
    TypeAuthentifiant Authentifiant;
  };
  // Both teacher forms end in ModifierProfesseur, so the refusal, the recording and the table
  // writes are the same for each; they differ only in the optional address.
  void ModifierProfesseurSurModeleAvecCoordonneesEtAuthentifiant(TBaseXi* ABase, Cardinal ANumero, const TypeProfesseur& P,
                                                                  const TypeCoordonnees& C,
                                                                  const TypeAuthentifiant& A) override {
    ModifierProfesseur(ABase, {ANumero, P, C, A});
  }
  void ModifierProfesseurSurModeleAvecAuthentifiant(TBaseXi* ABase, Cardinal ANumero, const TypeProfesseur& P,
                                                     const TypeAuthentifiant& A) override {
    ModifierProfesseur(ABase, {ANumero, P, std::nullopt, A});
  }
  bool FRefuserLogins = false;
  Integer FEssaisLogins = 0;
  std::vector<TModificationProfesseur> FProfesseurs;
  // In order of call: the establishment's number, then the address given for it.
  std::vector<std::pair<Cardinal, TypeCoordonneesEtablissement>> FAdressesEtablissements;

 private:
  // The refusal comes first, so a refused teacher leaves no entry in FProfesseurs and no change in
  // the tables. The login is rewritten in the record that the passed article names in
  // NumeroAuthentifiant, not created, so the caller must hand over an article that still holds its
  // login's number. The address is only recorded here, not written to a table.
  void ModifierProfesseur(TBaseXi* ABase, const TModificationProfesseur& AModification) {
    if (AModification.Professeur.Nom == u"REFUS") throw Exception(u"Professeur refusé");
    FProfesseurs.push_back(AModification);
    ABase->ChercherTable<TXiProfesseur>()->ModifierArticleSansControle(AModification.Numero, AModification.Professeur);
    auto& Logins = *ABase->ChercherTable<TXiAuthentifiant>();
    Logins.ModifierArticleSansControle(AModification.Professeur.NumeroAuthentifiant, AModification.Authentifiant);
  }
  // The article is taken by value so that its ident can be set on the copy. The ident is the
  // table's counter plus one, and the counter is moved before the creation, so two creations in a
  // row get different idents. The value returned comes from the table's creation call and serves
  // as the article's number, which is distinct from its ident.
  template <class TTable, class T>
  static Cardinal Creer(TBaseXi* ABase, T AArticle) {
    auto& Table = *ABase->ChercherTable<TTable>();
    AArticle.Ident = Table.CompteurIdent() + 1;
    Table.SetCompteurIdent(AArticle.Ident);
    return Table.CreerArticleSansControle(AArticle);
  }
};

TOctetsBloc& Crypte(TOctetsBloc& AOctets, const TypeLoginCrypte& ALogin) {
  return AOctets.Brut(TBytes(ALogin.FValeurCryptee.begin(), ALogin.FValeurCryptee.end()));
}
TOctetsBloc& Crypte(TOctetsBloc& AOctets, const TypeMotDePasseCrypte& AMotDePasse) {
  return AOctets.Brut(TBytes(AMotDePasse.FValeurCryptee.begin(), AMotDePasse.FValeurCryptee.end()));
}
class PersonnelsResponsablesAnciens : public StoreTest {
 protected:
  // The services are registered after the base class and the school's store are ready, under the
  // interface's identifier, which is where the conversions look for them. Each test has its own
  // fixture object, hence its own FServices with empty lists and FRefuserLogins false.
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  // The dictionary of extensions is shared by the whole process, so the registration is taken out
  // before the base class tears down; otherwise the next test would start with this one's services
  // still registered.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
    StoreTest::TearDown();
  }
  // The records read through the table's read loop: the errors' messages.
  static String Lire(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets, Integer ANombre) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, ATable), AOctets.Octets(), ANombre, Erreur);
    return MessagesDe(Erreur);
  }
  static TypeAuthentifiant Login(TBaseDorEssai& ABase, Cardinal ANumero) {
    return ABase.Xi().Table<TXiAuthentifiant>()->Lire(ANumero);
  }
  TRef<TServicesPersonnelsEssai> FServices{Construire<TServicesPersonnelsEssai>()};
};

TEST_F(PersonnelsResponsablesAnciens, LeLayoutSuitLeProduitEtLaVersionEtSaTaille) {
  // Each row gives the table, product, version, layout expected and record size. The sizes leave
  // out the canary: FONCTION below 11 is 4 (ident) + 31 (length byte and 30 characters) + 1 + 1 +
  // 3 of padding = 40. In 11.x its text takes 2 + 60 bytes and the padding goes: 4 + 62 + 3 = 69.
  // Versions are taken on both sides of each change of layout, as 15.2 and 18 for
  // RESPONSABLESELEVE, where two more flags turn 31 bytes into 33.
  VerifierLayouts({
      {u"RESPONSABLES", PQV_VELTRAC, {10, 5}, u"TNetResponsablesVLTAvant11_0_0", 1024},
      {u"RESPONSABLES", PQV_KRT, {10, 5}, u"TNetResponsablesVLTAvant11_0_0", 1024},
      {u"RESPONSABLES", PQV_VELTRAC, {11}, u""},
      {u"FONCTION", PQV_VELTRAC, {10, 5}, u"TNetFonctionVLTAvant11_0_0", 40},
      {u"FONCTION", PQV_VELTRAC, {11, 5}, u"TNetFonctionVLTAvant12_0_0", 69},
      {u"FONCTION", PQV_VELTRAC, {12}, u""},
      {u"FONCTION", PQV_KRT, {10, 5}, u""},
      {u"INFOSAGENT", PQV_VELTRAC, {10, 5}, u"TNetInfosAgentVLTAvant11_0_0", 356},
      {u"INFOSAGENT", PQV_KRT, {11, 5}, u"TNetInfosAgentVLTAvant12_0_0", 776},
      {u"INFOSAGENT", PQV_VELTRAC, {12}, u""},
      {u"AGENT", PQV_VELTRAC, {10, 5}, u"TNetAgentVLTAvant11_0_0", 72},
      {u"AGENT", PQV_VELTRAC, {11, 5}, u"TNetAgentVLTAvant12_0_0", 121},
      {u"AGENT", PQV_VELTRAC, {12}, u""},
      {u"INFOSPROFESSEUR", PQV_VELTRAC, {10, 5}, u"TNetInfosProfesseurVLTAvant11_0_0", 804},
      {u"INFOSPROFESSEUR", PQV_VELTRAC, {11, 5}, u"TNetInfosProfesseurVLTAvant12_0_0", 1736},
      {u"AUTREPARTICIPANTCONSEIL", PQV_KRT, {15, 2}, u"TNetAutreParticipantConseilKRTAvant1600", 637},
      {u"AUTREPARTICIPANTCONSEIL", PQV_KRT, {18}, u"TNetAutreParticipantConseilKRTAvantDorvan", 24},
      {u"AUTREPARTICIPANTCONSEIL", PQV_KRT, {20}, u""},
      {u"PRESIDENTCONSEILKRTAVANTDORVAN", PQV_KRT, {15, 2}, u"TNetPresidentConseilKRTAvant1600", 603},
      {u"PRESIDENTCONSEILKRTAVANTDORVAN", PQV_KRT, {18}, u"TNetPresidentConseilKRTAvantDORVAN", 24},
      {u"PRESIDENTCONSEILKRTAVANTDORVAN", PQV_KRT, {20}, u""},
      {u"RESPONSABLESELEVE", PQV_KRT, {15, 2}, u"TNetResponsablesEleveKRTAvant1600", 31},
      {u"RESPONSABLESELEVE", PQV_KRT, {18}, u"TNetResponsablesEleveKRTAvantDorvan", 33},
      {u"RESPONSABLESELEVE", PQV_VELTRAC, {18}, u""},
      {u"ETABLISSEMENTVSKRTAVANTDORVAN", PQV_KRT, {15, 2}, u"TNetEtablissementVSKRTAvant1600", 206},
      {u"ETABLISSEMENTVSKRTAVANTDORVAN", PQV_KRT, {16}, u""},
      {u"ETABLISSEMENTKRTAVANTDORVAN", PQV_KRT, {15, 2}, u"TNetEtablissementKRTAvantDorvan", 1943},
      {u"ETABLISSEMENTKRTAVANTDORVAN", PQV_KRT, {16}, u""},
      {u"INFOSPROFESSEUR", PQV_KRT, {15, 2}, u"TNetInfosProfesseurKRTAvant1600", 588},
      {u"INFOSPROFESSEUR", PQV_KRT, {16}, u""},
  });
}

// Below 11: a group whose first slot is empty ranks its named second slot 1; a second group
// naming the same person (names, civility, first address line) finds that guardian again, and
// its other guardian, whose login another person holds, gets one made from its names. The old
// families' converter then holds both groups with ranks and flags.
TEST_F(PersonnelsResponsablesAnciens, DeuxGroupesNommantUnePersonneDonnentUnResponsable) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  auto& Logins = *Base.Xi().Table<TXiAuthentifiant>();
  TypeAuthentifiant Pris;
  // This login is in the table before anything is read, in capitals, while the record below stores
  // "pmartin". The clash therefore shows only if the reader compares the login in its converted
  // form.
  Logins.InitialiserAuthentifiant(GAut_Dorvan, GConnex_Resp, Pris);
  Pris.Login.SetValeur(u"PMARTIN");
  Logins.Creer(Pris);

  TOctetsBloc O = EnregistrementEssai(Base);
  // The 1 here and the 2 of the second record are the idents by which the two groups are asked for
  // later, in Familles->Responsables.
  O.C(1).C(11);
  Slot(O, {});
  // The only named slot of the first group, and in second place. Its three flags are the exact
  // opposite of those given to the same person in the second group, so a mix-up of the two links'
  // flags would show.
  Slot(O, {u"Dupont", u"Marie", u"1 rue Neuve", u"Lyon", "mdupont", 7, true, false, true});
  if (AvecCanaris(Base)) O.C(CanariArticle);
  O.C(2).C(12);
  // Same names, civility and first address line as before but another login, "autre". The guardian
  // already made is reused with its first login, so "autre" has no effect: the expected login
  // below stays MDUPONT.
  Slot(O, {u"Dupont", u"Marie", u"1 rue Neuve", u"Lyon", "autre", 7, false, true, false});
  Slot(O, {u"Martin", u"Paul", u"2 rue Vieille", u"Lyon", "pmartin", 8, true, true, true});
  EXPECT_EQ(Lire(Base, u"RESPONSABLES", O, 2), u"");

  const auto& Responsables = *Base.Xi().Table<TXiResponsable>();
  // Three named slots for two persons. The ASSERT forms matter here and below, since the next
  // lines index the lists and would read past their end if a link were missing.
  ASSERT_EQ(Responsables.NombreArticles(), 2u);
  auto* Familles = ConvertisseurAvantDorvan<TResponsablesAvantDorvan>(StockeeDe(Base, u"RESPONSABLES").GetConvertisseurs(),
                                                                      CNomResponsablesAvantDorvan);
  ASSERT_NE(Familles, nullptr);
  const auto Premiere = Familles->Responsables(1);
  const auto Seconde = Familles->Responsables(2);
  ASSERT_EQ(Premiere.size(), 1u);
  ASSERT_EQ(Seconde.size(), 2u);
  // The rank counts the named slots, not their position: a lone second slot gives 1, while Martin,
  // after a named first slot, gets 2.
  EXPECT_EQ(Premiere[0].Rang, 1);
  EXPECT_TRUE(Premiere[0].DestinataireBulletin);
  EXPECT_TRUE(Premiere[0].DestinataireInfosProfesseur);
  // Both groups hold the same guardian number, so a later change to that guardian is seen from
  // both; only ranks and flags belong to the link.
  EXPECT_EQ(Seconde[0].NumeroResponsable, Premiere[0].NumeroResponsable);
  EXPECT_EQ(Seconde[0].Rang, 1);
  EXPECT_TRUE(Seconde[0].DestinataireInfosEleve) << "the second group's own flags";
  EXPECT_EQ(Seconde[1].Rang, 2);
  const TypeResponsable Dupont = Responsables.Lire(Premiere[0].NumeroResponsable);
  EXPECT_EQ(Dupont.Nom, u"Dupont");
  EXPECT_EQ(Dupont.IdPrv, 7u);
  EXPECT_TRUE(Dupont.EstExtrait);
  EXPECT_EQ(Login(Base, Dupont.NumeroAuthentifiant).Login.GetValeur(), u"MDUPONT");
  // The town is reached in two steps, guardian to address and address to town, which checks that
  // the name "Lyon" in the record became a number in the table of towns.
  EXPECT_EQ(Base.Xi().Table<TXiVille>()->Lire(Base.Xi().Table<TXiCoordonnees>()->Lire(Dupont.NumeroCoordonnees).NumeroVille).Libelle,
            u"Lyon");
  const TypeResponsable Martin = Responsables.Lire(Seconde[1].NumeroResponsable);
  // Martin keeps a usable login of the guardians' kind although the stored one was taken; only the
  // login text is replaced.
  const TypeAuthentifiant LoginMartin = Login(Base, Martin.NumeroAuthentifiant);
  EXPECT_NE(LoginMartin.Login.GetValeur(), u"PMARTIN") << "taken by another person";
  EXPECT_FALSE(LoginMartin.Login.GetValeur().empty());
  EXPECT_EQ(LoginMartin.GenreConnexion, GConnex_Resp);
}

// Below 11: the functions (kind from the name when not modifiable, an inspectors' mark, a
// company function, a kind byte outside its type reported and read as the first), the details
// (an address without e-mail never allows e-mail; a refused address is the record's error, the
// details kept; a text longer than its room cut and reported) and the staff: "cpe" a built-in
// sample's origin, an inspectors' function an inspector of the academy's connection and no staff
// member, missing details the record's error with the next record read.
TEST_F(PersonnelsResponsablesAnciens, FonctionsDetailsEtPersonnelsAvant11) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  TOctetsBloc F;
  // One record of 40 bytes below 11: ident, text of 30, modifiable mark, kind byte, 3 bytes of
  // padding. The canary comes before each record when the base has them, so it is laid here for
  // each one.
  const auto Fonction = [&](Cardinal AIdent, const String& ANom, bool AModifiable, Byte AGenre) {
    if (AvecCanaris(Base)) F.C(CanariArticle);
    ChaineCourteAnsi<30>(F.C(AIdent), ANom).B(AModifiable).Octet(AGenre);
    Zeros(F, 3);
  };
  // Six cases in one read: two built-in names, an inspectors' function (kind 1), a company
  // function (kind 2), a modifiable one, and a kind of 9 outside the type. The bad one is last,
  // and its message names the type whose range was missed.
  Fonction(1, u"CPE", false, 0);
  Fonction(2, u"Professeur", false, 0);
  Fonction(3, u"Inspection", false, 1);
  Fonction(4, u"Tuteur", false, 2);
  Fonction(5, u"Libre", true, 0);
  Fonction(6, u"Mauvaise", false, 9);
  const String ErreursFonctions = Lire(Base, u"FONCTION", F, 6);
  EXPECT_NE(ErreursFonctions.find(u"TypeGenrePersonnelAvantDorvan"), String::npos) << StringVersUtf8(ErreursFonctions);
  auto& Fonctions = *Base.Xi().Table<TXiFonctionPersonnel>();
  const auto FonctionDeNom = [&](const String& ANom) { return Fonctions.Lire(Fonctions.NumeroDeNom(ANom)); };
  EXPECT_EQ(FonctionDeNom(u"CPE").GenreFonction, FP_VieScolaire);
  EXPECT_EQ(FonctionDeNom(u"CPE").OrigineCreation, TypeOrigineCreationFonctionPersonnel::OCFP_CPE);
  EXPECT_EQ(static_cast<int>(FonctionDeNom(u"Professeur").GenreFonction), 3);
  EXPECT_EQ(FonctionDeNom(u"Libre").GenreFonction, FP_Aucune);
  EXPECT_EQ(FonctionDeNom(u"Libre").OrigineCreation, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur);
  // Read as a school's function; below 11 any other name is "other" (4), numbered as supervision.
  EXPECT_EQ(FonctionDeNom(u"Mauvaise").GenreFonction, FP_Encadrement);
  // A number of 0 means not found: neither function became a staff function. "Tuteur" went to the
  // company functions instead, while "Inspection" leaves only a trace used when its staff member
  // is read.
  EXPECT_EQ(Fonctions.NumeroDeNom(u"Inspection"), 0u);
  EXPECT_EQ(Fonctions.NumeroDeNom(u"Tuteur"), 0u);
  EXPECT_EQ(Base.Xi().Table<TXiFonctionEntreprise>()->NombreArticles(), 1u);

  TOctetsBloc D;
  // One record of 356 bytes: 4 for the ident, 4 × 33 for the address lines, 11 + 33 for postal
  // code and town, 4, 3 × 21 for the next texts, 1 + 51 + 1 + 1 around the e-mail, 36 + 16 for
  // login and password in their older form, then 1 and 2 of padding. A wrong width would shift
  // every later field and record.
  const auto Details = [&](Cardinal AIdent, const String& AAdresse, const String& AEmail, Byte AExpediteurs) {
    if (AvecCanaris(Base)) D.C(CanariArticle);
    ChaineCourteAnsi<32>(D.C(AIdent), AAdresse);
    for (int I = 0; I < 3; ++I) ChaineCourteAnsi<32>(D, u"");
    ChaineCourteAnsi<32>(ChaineCourteAnsi<10>(D, u"69000"), u"Lyon").C(0);
    for (int I = 0; I < 3; ++I) ChaineCourteAnsi<20>(D, u"");
    ChaineCourteAnsi<50>(D.B(false), AEmail).B(true).Octet(AExpediteurs);
    Ancien(D, "", 36);
    Ancien(D, "motdepasse", 16);
    Zeros(D.B(false), 2);
  };
  // Record 20 has an address but no e-mail, 21 an e-mail but no address line, 22 an address the
  // services refuse, 23 a first line damaged just below. The staff records further on name these
  // idents.
  Details(20, u"1 place Bellecour", u"", 2);
  Details(21, u"", u"ipr@academie.fr", 0);
  Details(22, u"REFUS", u"", 0);
  Details(23, u"3 quai Long", u"", 0);
  TBytes Octets = D.Octets();
  // The last record begins 356 bytes before the end, and 4 more skip its ident, landing on the
  // length byte of the first address line. 200 is more than the 32 characters of room, so the
  // reader must cut the text to 32 and report the value. If the record's size changes, 356 must
  // change too.
  Octets[Octets.size() - 356 + 4] = 200;  // the last one's first line: a length past its room
  const String ErreursDetails = Lire(Base, u"INFOSAGENT", TOctetsBloc().Brut(Octets), 4);
  EXPECT_NE(ErreursDetails.find(u"article d'ident 22 non converti : Adresse refusée"), String::npos)
      << StringVersUtf8(ErreursDetails);
  EXPECT_NE(ErreursDetails.find(u"200"), String::npos) << StringVersUtf8(ErreursDetails);
  // All four details are kept, including 22, whose address failed: the error touches the address
  // only.
  EXPECT_EQ(Base.Xi().Table<TXiInfosAgentAvantDorvan>()->NombreArticles(), 4u);
  ASSERT_FALSE(FServices->FCoordonnees.empty());
  EXPECT_FALSE(FServices->FCoordonnees.front().EmailAutorise) << "no e-mail, whatever the stored permission";
  EXPECT_EQ(FServices->FCoordonnees.front().Adresse1, u"1 place Bellecour");
  // The last address recorded is that of record 23, because the refused one of 22 was not added.
  // It has 32 characters although "3 quai Long" has 11: the false length takes in the rest of the
  // room.
  EXPECT_EQ(FServices->FCoordonnees.back().Adresse1.size(), 32u) << "cut at its room";

  TOctetsBloc A;
  // One record of 72 bytes: 8 for two numbers, 31 + 17 for the names, 12 for the function, the
  // details and one more number, 1 and 3 of padding. AFonction and ADetails are idents of the old
  // base, so the functions and details must have been read before the staff.
  const auto Agent = [&](Cardinal AIdent, const String& ANom, const String& APrenom, Cardinal AFonction, Cardinal ADetails) {
    if (AvecCanaris(Base)) A.C(CanariArticle);
    ChaineCourteAnsi<16>(ChaineCourteAnsi<30>(A.C(AIdent).C(0), ANom), APrenom).C(AFonction).C(ADetails).C(0).B(false);
    Zeros(A, 3);
  };
  Agent(30, u"cpe", u"Anne", 1, 20);
  Agent(31, u"Durand", u"Marc", 3, 21);
  // Details 99 do not exist, which makes record 32 fail. Record 33 comes after it on purpose, to
  // show that the read goes on.
  Agent(32, u"Sans", u"Details", 2, 99);
  Agent(33, u"Martin", u"Luc", 2, 23);
  const String ErreursAgents = Lire(Base, u"AGENT", A, 4);
  EXPECT_NE(ErreursAgents.find(u"AGENT"), String::npos) << StringVersUtf8(ErreursAgents);
  EXPECT_NE(ErreursAgents.find(u"article d'ident 32 non converti"), String::npos) << StringVersUtf8(ErreursAgents);
  // The staff records only feed the conversion: no table stands behind this stored one, so results
  // are sought in the current tables through the converters.
  EXPECT_EQ(StockeeDe(Base, u"AGENT").GetTable(), nullptr) << "convert-only";

  auto& Personnels = *Base.Xi().Table<TXiPersonnel>();
  const TDictionnaireConvertisseurs* Convertisseurs = StockeeDe(Base, u"AGENT").GetConvertisseurs();
  // Two steps: the converter turns the old ident 30 into the new article's ident, then the table
  // turns that into its number. Ident and number are not interchangeable, and 0 means none, hence
  // the check before reading.
  const Cardinal Cpe = Personnels.NumeroDeIdent(Convertisseurs->Translater(CNomConvertisseurAgentPersonnel, 30));
  ASSERT_NE(Cpe, 0u);
  const TypePersonnel P = Personnels.Lire(Cpe);
  EXPECT_EQ(P.OrigineCreation, OCPe_Expl_CPE);
  EXPECT_EQ(P.NumeroFonction, Fonctions.NumeroDeNom(u"CPE"));
  // Below 11 the right to give sanctions follows from the function's kind, here "CPE", a
  // school-life one. In 11.x it is read from the record.
  EXPECT_TRUE(P.AutoriseSanction) << "a school-life function";
  EXPECT_TRUE(P.DestinataireInfosGenerales);
  // Details 20 were stored with a sender value of 2, which gives the parents' flag here; the 11.x
  // test stores 1 and expects no such flag.
  EXPECT_TRUE(P.DestinataireInfosParent);
  EXPECT_TRUE(P.EstExtrait);
  EXPECT_EQ(Base.Xi().Table<TXiCoordonnees>()->Lire(P.NumeroCoordonnees).Adresse1, u"1 place Bellecour");
  EXPECT_EQ(Login(Base, P.NumeroAuthentifiant).GenreConnexion, GConnex_PersonnelProfs);
  // The password was laid in the details record, not in the staff one: the member's login record
  // is completed from the details it names.
  EXPECT_EQ(Login(Base, P.NumeroAuthentifiant).MotDePasse.GetValeur(), u"motdepasse");
  EXPECT_NE(Personnels.NumeroDeIdent(Convertisseurs->Translater(CNomConvertisseurAgentPersonnel, 33)), 0u)
      << "read after the refused one";
  EXPECT_EQ(Personnels.NumeroDeNomPrenom(u"Durand", u"Marc"), 0u);
  auto& Inspecteurs = *Base.Xi().Table<TXiInspecteurPedagogique>();
  // The same dictionary holds a second converter for inspectors. An old staff ident is translated
  // by one or the other depending on its function, so ident 31 must be looked up here and not
  // among the staff.
  const Cardinal Inspecteur = Inspecteurs.NumeroDeIdent(Convertisseurs->Translater(CNomConvertisseurAgentInspecteur, 31));
  ASSERT_NE(Inspecteur, 0u);
  const TypeInspecteurPedagogique I = Inspecteurs.Lire(Inspecteur);
  EXPECT_EQ(I.Nom, u"Durand");
  EXPECT_EQ(Login(Base, I.NumeroAuthentifiant).GenreConnexion, GConnex_Academie);
  // Details 21 had an e-mail with the same stored permission as 20, so here the permission is
  // kept.
  EXPECT_TRUE(Base.Xi().Table<TXiCoordonnees>()->Lire(I.NumeroCoordonnees).EmailAutorise);
}

// 11.x: the function's stored kind, the details' own login and CAS login, and the member's login
// record taking the details' login.
TEST_F(PersonnelsResponsablesAnciens, FonctionsDetailsEtPersonnelsEn11) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  TOctetsBloc F = EnregistrementEssai(Base);
  // The last byte is the stored kind, which in 11.x decides even for a modifiable function. The
  // stored FCT_Encadrement is expected to become FP_Administratif, not FP_Encadrement: the names
  // of the two types do not correspond, so the conversion cannot be done by name.
  ChaineCourte<30>(F.C(1), u"Intendant").B(true).Octet(0).Octet(static_cast<Byte>(FCT_Encadrement));
  EXPECT_EQ(Lire(Base, u"FONCTION", F, 1), u"");
  auto& Fonctions = *Base.Xi().Table<TXiFonctionPersonnel>();
  EXPECT_EQ(Fonctions.Lire(Fonctions.NumeroDeNom(u"Intendant")).GenreFonction, FP_Administratif);

  TypeLoginCrypte LoginAgent, LoginCAS;
  LoginAgent.SetValeur(u"JBERNARD");
  LoginCAS.SetValeur(u"CAS.BERNARD");
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeur(u"Azerty12");
  TOctetsBloc D = EnregistrementEssai(Base);
  D.C(20);
  for (int I = 0; I < 4; ++I) ChaineCourte<32>(D, u"");
  ChaineCourte<32>(ChaineCourte<10>(D, u""), u"Lyon").C(0);
  for (int I = 0; I < 3; ++I) ChaineCourte<20>(D, u"");
  ChaineCourte<60>(D.B(true), u"jb@college.fr").B(true).Octet(1);
  // The nesting writes the member's login first, then the CAS login, then the password. The two
  // logins have the same form, so swapping them would not change the size and would only show in
  // the values checked below.
  Crypte(Crypte(Crypte(D, LoginAgent), LoginCAS), MotDePasse).B(true);
  EXPECT_EQ(Lire(Base, u"INFOSAGENT", D, 1), u"");
  // The details keep their old ident, 20, in their table, which is how the staff record finds
  // them.
  const TypeInfosAgentAvantDorvan Details = Base.Xi().Table<TXiInfosAgentAvantDorvan>()->Lire(
      Base.Xi().Table<TXiInfosAgentAvantDorvan>()->NumeroDeIdent(20));
  EXPECT_EQ(Details.LoginCAS.GetValeur(), u"CAS.BERNARD");
  EXPECT_TRUE(FServices->FCoordonnees.back().SMSAutorise);

  TOctetsBloc A = EnregistrementEssai(Base);
  // The 1 and 20 are the idents of the function and the details read just above; the staff table
  // must come last.
  ChaineCourte<16>(ChaineCourte<30>(A.C(30).C(0), u"Bernard"), u"Jean").C(1).C(20).C(0).B(true).C(0);
  EXPECT_EQ(Lire(Base, u"AGENT", A, 1), u"");
  auto& Personnels = *Base.Xi().Table<TXiPersonnel>();
  const TypePersonnel P = Personnels.Lire(Personnels.NumeroDeNomPrenom(u"Bernard", u"Jean"));
  EXPECT_EQ(P.OrigineCreation, OCPe_Utilisateur);
  EXPECT_TRUE(P.AutoriseSanction) << "as stored";
  EXPECT_FALSE(P.DestinataireInfosParent);
  const TypeAuthentifiant L = Login(Base, P.NumeroAuthentifiant);
  // The staff record has no login of its own: both login and password come from details 20.
  EXPECT_EQ(L.Login.GetValeur(), u"JBERNARD");
  EXPECT_EQ(L.MotDePasse.GetValeur(), u"Azerty12");
  EXPECT_TRUE(L.MasquerMDP);
}

// A teacher's details (11.x) whose login another person holds: the record is made again under a
// "1RAZ" login of the kind's full length; no contact field, no address. The first e-mail entry's
// two sender bits are the general and parents' information flags. While every creation is
// refused, 100 attempts and then the record reports both missing login records.
TEST_F(PersonnelsResponsablesAnciens, UnLoginPrisDeviennent1RAZEtLesEssaisSontBornes) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  auto& Logins = *Base.Xi().Table<TXiAuthentifiant>();
  TypeAuthentifiant Pris;
  Logins.InitialiserAuthentifiant(GAut_Dorvan, GConnex_PersonnelProfs, Pris);
  // The login is held under the same connection kind as a teacher's, which is what makes the
  // stored "CURIE" clash.
  Pris.Login.SetValeur(u"CURIE");
  Logins.Creer(Pris);
  // Builds one whole record, so each read below gets a single teacher. The ENT login is "ENT" plus
  // the given login, different from the taken one, which lets one login clash while the other is
  // accepted. The CAS login is left unset.
  const auto Enregistrement = [&](Cardinal AIdent, const String& ALogin, const String& AVille, Byte AExpediteurs) {
    TypeLoginCrypte Login, ENT, CAS;
    Login.SetValeur(ALogin);
    ENT.SetValeur(u"ENT" + ALogin);
    TypeMotDePasseCrypte MotDePasse;
    MotDePasse.SetValeur(u"Mdp");
    TOctetsBloc O = EnregistrementEssai(Base);
    Crypte(Crypte(O.C(AIdent), Login), MotDePasse).B(false);
    for (int I = 0; I < 4; ++I) ChaineCourte<32>(O, u"");
    ChaineCourte<32>(ChaineCourte<10>(O, u""), AVille).C(0);
    for (int I = 0; I < 3; ++I) ChaineCourte<20>(O, u"");
    ChaineCourte<255>(ChaineCourte<16>(O.B(false), u"NUMEN1"), u"");
    Crypte(Crypte(O, ENT), CAS);
    // Three e-mail entries, of which only the first carries the sender bits, since the flags are
    // taken from that one.
    for (int I = 0; I < 3; ++I) ChaineCourte<60>(O, u"").Octet(I == 0 ? AExpediteurs : 0);
    ChaineCourte<30>(O.B(true), u"CODE").D(45000).D(45001);
    // Eleven words whose value equals their index: finding 10 at index 10 below proves that the
    // array was read whole and without a shift.
    for (int I = 0; I < 11; ++I) O.W(static_cast<Word>(I));
    return O;
  };
  EXPECT_EQ(Lire(Base, u"INFOSPROFESSEUR", Enregistrement(40, u"CURIE", u"", 0), 1), u"");
  auto& Infos = *Base.Xi().Table<TXiInfosProfesseurVltAvantDorvan>();
  const TypeInfosProfesseurVltAvantDorvan I = Infos.Lire(Infos.NumeroDeIdent(40));
  const String Nouveau = Login(Base, I.NumeroAuthentifiant).Login.GetValeur();
  EXPECT_TRUE(Nouveau.starts_with(u"1RAZ")) << StringVersUtf8(Nouveau);
  // The replacement is filled up to 32 characters, not just prefixed with "1RAZ".
  EXPECT_EQ(Nouveau.size(), 32u);
  EXPECT_EQ(Login(Base, I.NumeroAuthentifiantENT).Login.GetValeur(), u"ENTCURIE");
  // The first of the two dates stored, 45000, becomes the password's date of change; 45001 right
  // after it would show a mix-up.
  EXPECT_EQ(Login(Base, I.NumeroAuthentifiant).DateModifMDP, 45000);
  EXPECT_EQ(I.NumeroCoordonnees, 0u);
  EXPECT_FALSE(I.DestinataireInfosGenerales);
  EXPECT_EQ(I.NUMEN, u"NUMEN1");
  EXPECT_EQ(I.TentativeConnexionCompteAvecEchec[static_cast<TypeIndiceTentativeConnexionCompte>(10)], 10);

  // Set only now, since the first record needed its login records. The counter goes back to 0
  // because that first read had already counted its own attempts.
  FServices->FRefuserLogins = true;
  FServices->FEssaisLogins = 0;
  const String Erreurs = Lire(Base, u"INFOSPROFESSEUR", Enregistrement(41, u"PASTEUR", u"Lyon", 3), 1);
  // The limit applies to each login record separately: 100 for the teacher's and 100 for the ENT
  // one. Without a limit, a service that keeps refusing would hold the read forever.
  EXPECT_EQ(FServices->FEssaisLogins, 200) << "100 for each login record";
  EXPECT_NE(Erreurs.find(u"Pb conversion base"), String::npos) << StringVersUtf8(Erreurs);
  EXPECT_NE(Erreurs.find(u"NumeroAuthentifiant pas cree"), String::npos) << StringVersUtf8(Erreurs);
  EXPECT_NE(Erreurs.find(u"NumeroAuthentifiantENT pas cree"), String::npos) << StringVersUtf8(Erreurs);
  // The details are kept even though both login records are missing; the address is still made,
  // since only logins are refused.
  const TypeInfosProfesseurVltAvantDorvan Refuse = Infos.Lire(Infos.NumeroDeIdent(41));
  EXPECT_NE(Refuse.NumeroCoordonnees, 0u) << "a town: an address";
  // The stored 3 has both bits set: 1 for general information and 2 for the parents'. The test
  // below 11 stores 1 and expects only the first flag.
  EXPECT_TRUE(Refuse.DestinataireInfosGenerales);
  EXPECT_TRUE(Refuse.DestinataireInfosParents);
}

// Below 11: the logins and password from their older forms, the e-mail of the first entry.
TEST_F(PersonnelsResponsablesAnciens, DetailsDUnProfesseurAvant11) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  TOctetsBloc O = EnregistrementEssai(Base);
  InfosProfesseurAvant11(O, {40, "mcurie", "radium", true, u"NUM", "entcurie", u"mc@college.fr", 1, u"C1"});
  EXPECT_EQ(Lire(Base, u"INFOSPROFESSEUR", O, 1), u"");
  auto& Infos = *Base.Xi().Table<TXiInfosProfesseurVltAvantDorvan>();
  const TypeInfosProfesseurVltAvantDorvan I = Infos.Lire(Infos.NumeroDeIdent(40));
  const TypeAuthentifiant L = Login(Base, I.NumeroAuthentifiant);
  // The login is put in capitals while the password keeps its case, so the two older forms do not
  // follow the same conversion.
  EXPECT_EQ(L.Login.GetValeur(), u"MCURIE");
  EXPECT_EQ(L.MotDePasse.GetValeur(), u"radium");
  EXPECT_TRUE(L.MasquerMDP);
  EXPECT_EQ(Login(Base, I.NumeroAuthentifiantENT).Login.GetValeur(), u"ENTCURIE");
  EXPECT_TRUE(I.DestinataireInfosGenerales);
  EXPECT_FALSE(I.DestinataireInfosParents);
  // The e-mail is enough to have an address made, and its permission is kept since there is an
  // e-mail to use it on.
  ASSERT_NE(I.NumeroCoordonnees, 0u);
  const TypeCoordonnees C = Base.Xi().Table<TXiCoordonnees>()->Lire(I.NumeroCoordonnees);
  EXPECT_EQ(C.Email, u"mc@college.fr");
  EXPECT_TRUE(C.EmailAutorise);
  EXPECT_EQ(I.CodeProfesseur, u"C1");
}

// The timetabling product at 15.2: a council participant with no contact field and no SMS
// permission makes no address; a refused address is the record's error (table and ident) and the
// next record is read; each becomes a staff member through the council converter, with its
// function; a president with its address.
TEST_F(PersonnelsResponsablesAnciens, ParticipantsEtPresidentsDeConseilAvant16) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 2});
  TOctetsBloc O;
  // The contact part shared by participants and presidents, 471 bytes: 4 × 66 for the lines, 12
  // for the postal code, 8 for two numbers, 102 + 42 + 42 for the texts and 1 for the SMS
  // permission. The block is passed in, as the two tests fill different ones.
  const auto Adresse = [&](TOctetsBloc& AO, const String& AAdresse, bool ASMS) {
    ChaineCourte<32>(AO, AAdresse);
    for (int I = 0; I < 3; ++I) ChaineCourte<32>(AO, u"");
    ChaineCourte<5>(AO, u"").C(0).C(0);
    ChaineCourte<20>(ChaineCourte<20>(ChaineCourte<50>(AO, u""), u""), u"").B(ASMS);
  };
  // 8 + 62 + 62 + 34 bytes before the contact part, so 166 + 471 = 637. The president's record
  // lacks the 34-byte text, giving 603.
  const auto Participant = [&](Cardinal AIdent, const String& ANom, const String& AAdresse) {
    if (AvecCanaris(Base)) O.C(CanariArticle);
    ChaineCourte<16>(ChaineCourte<30>(ChaineCourte<30>(O.C(AIdent).C(0), ANom), u"Paul"), u"Psychologue");
    Adresse(O, AAdresse, false);
  };
  Participant(1, u"Sansadresse", u"");
  Participant(2, u"Refuse", u"REFUS");
  Participant(3, u"Avecadresse", u"5 rue Haute");
  const String Erreurs = Lire(Base, u"AUTREPARTICIPANTCONSEIL", O, 3);
  EXPECT_NE(Erreurs.find(u"AUTREPARTICIPANTCONSEIL"), String::npos) << StringVersUtf8(Erreurs);
  EXPECT_NE(Erreurs.find(u"article d'ident 2 non converti : Adresse refusée"), String::npos) << StringVersUtf8(Erreurs);
  // Three participants give one address: the first has nothing to store and the second is refused
  // before being recorded.
  ASSERT_EQ(FServices->FCoordonnees.size(), 1u) << "no contact field, no address";
  auto& Personnels = *Base.Xi().Table<TXiPersonnel>();
  const Cardinal SansAdresse = Personnels.NumeroDeNomPrenom(u"Sansadresse", u"Paul");
  ASSERT_NE(SansAdresse, 0u);
  // Having no address is normal, not an error: the number stays 0 while the function is still set.
  EXPECT_EQ(Personnels.Lire(SansAdresse).NumeroCoordonnees, 0u);
  EXPECT_NE(Personnels.Lire(SansAdresse).NumeroFonction, 0u);
  // A refused address drops the whole participant, unlike the staff details below 11, which are
  // kept without it.
  EXPECT_EQ(Personnels.NumeroDeNomPrenom(u"Refuse", u"Paul"), 0u);
  const Cardinal AvecAdresse = Personnels.NumeroDeNomPrenom(u"Avecadresse", u"Paul");
  ASSERT_NE(AvecAdresse, 0u);
  EXPECT_EQ(Base.Xi().Table<TXiCoordonnees>()->Lire(Personnels.Lire(AvecAdresse).NumeroCoordonnees).Adresse1, u"5 rue Haute");

  TOctetsBloc P = EnregistrementEssai(Base);
  ChaineCourte<30>(ChaineCourte<30>(P.C(9).C(0), u"Leroy"), u"Anne");
  // Every text is empty and the SMS permission alone is true, the smallest content that still
  // makes an address.
  Adresse(P, u"", true);
  EXPECT_EQ(Lire(Base, u"PRESIDENTCONSEILKRTAVANTDORVAN", P, 1), u"");
  const Cardinal President = Personnels.NumeroDeNomPrenom(u"Leroy", u"Anne");
  ASSERT_NE(President, 0u);
  EXPECT_TRUE(Personnels.Lire(President).PresidentConseil);
  EXPECT_TRUE(FServices->FCoordonnees.back().SMSAutorise) << "an SMS permission alone makes an address";
}

// The timetabling product: a student's guardians record whose second guardian is 0 makes one
// link, of rank 1, the convocation its meetings' flag, and sets the student's separate-meetings
// flag; from 16 the stored student-information flags are taken; an establishment where teachers
// also serve becomes an establishment of that use.
TEST_F(PersonnelsResponsablesAnciens, LiensResponsablesEtEtablissementsVS) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 2});
  // The articles must exist before the links are read, since the record names them by ident, 50
  // and 60. ArticleEssai gives back the number, which is what the relations hold.
  const Cardinal Eleve = ArticleEssai<TXiEleve>(Base, 50, [](TypeEleve& E) { E.Nom = u"Petit"; });
  const Cardinal Responsable = ArticleEssai<TXiResponsable>(Base, 60, [](TypeResponsable& R) { R.Nom = u"Petit"; R.IdPrv = 0xFFFFFFFFu; });
  TOctetsBloc O = EnregistrementEssai(Base);
  // In order: the record's ident, the first guardian 60 with its convocation true, the second
  // guardian 0 with false, the student 50 and the separate meetings true. That is 7 numbers and 3
  // flags: 28 + 3 = 31 bytes.
  O.C(1).C(0).C(60).C(0).B(true).C(0).C(0).B(false).C(50).B(true);
  EXPECT_EQ(Lire(Base, u"RESPONSABLESELEVE", O, 1), u"");
  ASSERT_EQ(FServices->FRelations.size(), 1u);
  EXPECT_EQ(FServices->FRelations[0].ResponsableLegal, 1u);
  EXPECT_EQ(FServices->FRelations[0].NumeroEleve, Eleve);
  EXPECT_EQ(FServices->FRelations[0].NumeroResponsable, Responsable);
  EXPECT_TRUE(FServices->FRelations[0].DestinataireInfosRencontre);
  // This flag belongs to the student, not to the link, so it is looked for in the student's table.
  EXPECT_TRUE(Base.Xi().Table<TXiEleve>()->Lire(Eleve).RencontresSepareesDesResponsables);

  TOctetsBloc V = EnregistrementEssai(Base);
  ChaineCourte<100>(V.C(7), u"Lycée voisin");
  EXPECT_EQ(Lire(Base, u"ETABLISSEMENTVSKRTAVANTDORVAN", V, 1), u"");
  const auto& Etablissements = *Base.Xi().Table<TXiEtablissement>();
  // The old ident 7 is not the new establishment's: it goes through the converter of this name,
  // then from ident to number.
  const Cardinal Voisin = Etablissements.NumeroDeIdent(
      StockeeDe(Base, u"ETABLISSEMENTVSKRTAVANTDORVAN").GetConvertisseurs()->Translater(u"SuppressionEtablissementVSAvantDorvan", 7));
  ASSERT_NE(Voisin, 0u);
  EXPECT_EQ(Etablissements.Lire(Voisin).Nom, u"Lycée voisin");
  EXPECT_EQ(Etablissements.Lire(Voisin).Utilisation, TypeUtilisationsEtablissement{UE_VSprof});

  // The layout follows the version loaded, so 18 needs a base of its own. The services stay the
  // same for both bases.
  TBaseDorEssai Base18;
  Base18.Charger(PQV_KRT, {18});
  const Cardinal Eleve18 = ArticleEssai<TXiEleve>(Base18, 50, [](TypeEleve& E) { E.Nom = u"Grand"; });
  ArticleEssai<TXiResponsable>(Base18, 60, [](TypeResponsable& R) { R.Nom = u"Grand"; R.IdPrv = 0xFFFFFFFFu; });
  ArticleEssai<TXiResponsable>(Base18, 61, [](TypeResponsable& R) { R.Nom = u"Grande"; R.IdPrv = 0xFFFFFFFFu; });
  TOctetsBloc P = EnregistrementEssai(Base18);
  // The same order as at 15.2 with guardian 61 in second place, then two flags at the end, one per
  // guardian: true for 60, false for 61. They make the record 33 bytes long. The convocations are
  // the reverse, false then true, so the two kinds of flag cannot be taken for each other.
  P.C(2).C(0).C(60).C(0).B(false).C(61).C(0).B(true).C(50).B(false).B(true).B(false);
  // The list still holds the link of the first base; without this the count and indexes below
  // would be off by one.
  FServices->FRelations.clear();
  EXPECT_EQ(Lire(Base18, u"RESPONSABLESELEVE", P, 1), u"");
  ASSERT_EQ(FServices->FRelations.size(), 2u);
  EXPECT_EQ(FServices->FRelations[0].NumeroEleve, Eleve18);
  EXPECT_TRUE(FServices->FRelations[0].DestinataireInfosEleve);
  EXPECT_FALSE(FServices->FRelations[1].DestinataireInfosEleve);
  EXPECT_EQ(FServices->FRelations[1].ResponsableLegal, 2u);
  EXPECT_TRUE(FServices->FRelations[1].DestinataireInfosRencontre);
}

// The timetabling product at 15.2: the establishment record gives one establishment with its
// address, one establishment of the base of the stored rank tied to it, and once the base is read
// the town of its label in its address.
TEST_F(PersonnelsResponsablesAnciens, UnEtablissementKRTDonneEtablissementEtEtablissementDeBase) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 2});
  // The base may already have establishments of this kind once loaded, so the test counts the
  // difference and not the total.
  const Cardinal BasesAvant = Base.Xi().Table<TXiEtablissementBase>()->NombreArticles();
  TOctetsBloc O = EnregistrementEssai(Base);
  // The fields must follow the stored order up to 1943 bytes, of which the three texts of 255 take
  // 512 each. The texts are kept shorter than their room, and each pads itself.
  ChaineCourte<255>(O.C(3), u"Collège Ampère").C(1);
  ChaineCourte<255>(O, u"1 rue Neuve").C(0);
  ChaineCourte<30>(ChaineCourte<30>(ChaineCourte<5>(ChaineCourte<8>(O, u"0690001A"), u"69001"), u"Lyon"), u"Lyon");
  ChaineCourte<20>(ChaineCourte<20>(ChaineCourte<20>(ChaineCourte<40>(O, u"69"), u"0400"), u"0401"), u"0402").D(45000);
  ChaineCourte<8>(O, u"0690001A").I(2010).Octet(1).B(true).Octet(1);
  ChaineCourte<255>(O, u"/export");
  EXPECT_EQ(Lire(Base, u"ETABLISSEMENTKRTAVANTDORVAN", O, 1), u"");

  auto& Bases = *Base.Xi().Table<TXiEtablissementBase>();
  ASSERT_EQ(Bases.NombreArticles(), BasesAvant + 1);
  TDictionnaireConvertisseurs* D = StockeeDe(Base, u"ETABLISSEMENTKRTAVANTDORVAN").GetConvertisseurs();
  // Ident 3 translates to the establishment of the base, not to the establishment itself; the
  // latter is reached through NumeroEtablissement.
  const Cardinal NumeroBase = Bases.NumeroDeIdent(D->Translater(CNomConvertisseurEtablissementKRT, 3));
  ASSERT_NE(NumeroBase, 0u);
  const TypeEtablissementBase B = Bases.Lire(NumeroBase);
  EXPECT_EQ(B.Rang, Et_Secondaire);
  EXPECT_TRUE(B.Sensible);
  EXPECT_EQ(B.AnneeScolaireSconet, 2010);
  EXPECT_EQ(B.OrigineConstruction, OC_GEP);
  EXPECT_EQ(B.CheminExportationVeltrac, u"/export");
  const TypeEtablissement E = Base.Xi().Table<TXiEtablissement>()->Lire(B.NumeroEtablissement);
  EXPECT_EQ(E.Nom, u"Collège Ampère");
  EXPECT_EQ(E.Statut, SE_Prive);
  EXPECT_EQ(E.Academie, u"Lyon");
  // Only one address has been set so far, without relying on its town: that is settled in the step
  // after the read.
  ASSERT_EQ(FServices->FAdressesEtablissements.size(), 1u);
  EXPECT_EQ(FServices->FAdressesEtablissements[0].second.Adresse1, u"1 rue Neuve");
  EXPECT_EQ(FServices->FAdressesEtablissements[0].second.Fax, u"0402");

  // The work put off until the base is read. It sets the address of the same establishment a
  // second time, now with the town's number, which is why the list grows to two and the second
  // entry is checked.
  D->TraiterPostLecture();
  ASSERT_EQ(FServices->FAdressesEtablissements.size(), 2u);
  EXPECT_EQ(FServices->FAdressesEtablissements[1].first, B.NumeroEtablissement);
  EXPECT_EQ(Base.Xi().Table<TXiVille>()->Lire(FServices->FAdressesEtablissements[1].second.NumeroVille).Libelle, u"Lyon");
}


// The timetabling product at 15.2: a teacher's details complete their teacher through the
// teachers' service: with an address field, the address and the service's first form; a stored
// login another record holds is replaced by one made from the names, a free one kept with the
// stored password; the discipline without name counts as none; a support byte outside its type is
// reported and read as the first value. A teacher missing is the record's error, a built-in or a
// refused one changes nothing, and the next records are read.
TEST_F(PersonnelsResponsablesAnciens, DetailsDUnProfesseurKRTCompletentLeProfesseur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 2});
  auto& Logins = *Base.Xi().Table<TXiAuthentifiant>();
  // Makes a login record and gives back its number, so a teacher can be tied to it.
  const auto LoginDe = [&](const char16_t* ALogin) {
    TypeAuthentifiant A;
    Logins.InitialiserAuthentifiant(GAut_Dorvan, GConnex_PersonnelProfs, A);
    A.Login.SetValeur(ALogin);
    return Logins.Creer(A);
  };
  // Held by no teacher, only by a login record: that is enough to make the stored "PRIS" unusable.
  LoginDe(u"PRIS");
  // Each teacher gets a login record of its own, since the modification writes the new login into
  // the record the teacher names.
  const auto Professeur = [&](Cardinal AIdent, const String& ANom, const char16_t* ALogin) {
    const Cardinal Login = LoginDe(ALogin);
    return ArticleEssai<TXiProfesseur>(Base, AIdent, [&](TypeProfesseur& P) {
      P.Nom = ANom;
      P.Prenom = u"Marie";
      P.NumeroAuthentifiant = Login;
    });
  };
  const Cardinal Curie = Professeur(30, u"Curie", u"MCURIE");
  const Cardinal Noether = Professeur(31, u"Noether", u"ENOETHER");
  Professeur(32, u"REFUS", u"REFUS");
  const Cardinal Grade = ArticleEssai<TXiGrade>(Base, 5, [](TypeGrade& G) { G.Libelle = u"Certifié"; });
  const Cardinal Physique = ArticleEssai<TXiDiscipline>(Base, 6, [](TypeDiscipline& D) { D.Nom = u"Physique"; });
  auto& Disciplines = *Base.Xi().Table<TXiDiscipline>();
  // The test needs a discipline without name, made here only if the base has none. Its ident is
  // then taken, because the stored records refer to idents while DisciplineSansNom gives a number.
  if (Disciplines.DisciplineSansNom() == 0) ArticleEssai<TXiDiscipline>(Base, 7);
  const Cardinal SansNom = Disciplines.IdentDeNumero(Disciplines.DisciplineSansNom());

  TOctetsBloc O;
  // One record of 588 bytes. An empty AAdresse also empties the postal code and telephones, so
  // that no address field at all is left. In the row of numbers, 5 is the grade's ident, 8 its
  // step and ADiscipline the discipline's ident; of the three dates, the middle one, 41000, is the
  // assignment.
  const auto Details = [&](Cardinal AIdent, Cardinal AProfesseur, const String& AAdresse, Cardinal ADiscipline, Byte ASupport,
                           const char16_t* ALogin) {
    if (AvecCanaris(Base)) O.C(CanariArticle);
    ChaineCourte<30>(O.C(AIdent).C(AProfesseur), u"Sklodowska");
    ChaineCourte<32>(O, AAdresse);
    for (int I = 0; I < 3; ++I) ChaineCourte<32>(O, u"");
    ChaineCourte<5>(O, AAdresse.empty() ? u"" : u"75005").C(0).C(0);
    ChaineCourte<20>(ChaineCourte<20>(O, AAdresse.empty() ? u"" : u"0102"), AAdresse.empty() ? u"" : u"0607");
    O.C(5).C(8).C(0).C(0).C(0).C(0).C(ADiscipline).Octet(ASupport).D(40000).D(41000).D(42000);
    TypeLoginCrypte Login;
    Login.SetValeur(ALogin);
    TypeMotDePasseCrypte MotDePasse;
    MotDePasse.SetValeur(u"Radium1");
    Crypte(Crypte(O, Login), MotDePasse).B(true);
  };
  // Record 1 is complete with a taken login, 2 names a teacher who does not exist, 3 one the
  // service refuses, 4 a discipline without name and a support of 7, outside its type. The valid 4
  // comes after two failures to show that the read goes on.
  Details(1, 30, u"5 rue Pierre", 6, 2, u"PRIS");
  Details(2, 99, u"", 6, 0, u"X");
  Details(3, 32, u"", 6, 0, u"Y");
  Details(4, 31, u"", SansNom, 7, u"LIBRE");
  const Cardinal Vide = Base.Xi().Table<TXiProfesseur>()->NumeroProfesseurVide();
  // The built-in teacher may be absent, with a number of 0. The record and the count depend on the
  // same test, since announcing five records with four laid would read past the end.
  const Integer Nombre = Vide ? 5 : 4;
  if (Vide) Details(5, Base.Xi().Table<TXiProfesseur>()->IdentDeNumero(Vide), u"", 6, 0, u"Z");
  const String Erreurs = Lire(Base, u"INFOSPROFESSEUR", O, Nombre);
  EXPECT_NE(Erreurs.find(u"99"), String::npos) << StringVersUtf8(Erreurs);
  EXPECT_NE(Erreurs.find(u"TypeSupport"), String::npos) << StringVersUtf8(Erreurs);

  // The refused teacher is missing because the services refuse before recording. The check must
  // stop the test if it fails, as the next lines index both entries.
  ASSERT_EQ(FServices->FProfesseurs.size(), 2u) << "the missing, refused and built-in teachers change nothing";
  const auto& Avec = FServices->FProfesseurs[0];
  EXPECT_EQ(Avec.Numero, Curie);
  EXPECT_EQ(Avec.Professeur.NomJeuneFille, u"Sklodowska");
  EXPECT_EQ(Avec.Professeur.NumeroGrade, Grade);
  EXPECT_EQ(Avec.Professeur.EchelonGrade, 8u);
  EXPECT_EQ(Avec.Professeur.NumeroDisciplineRecrut, Physique);
  EXPECT_EQ(Avec.Professeur.Support, Gele);
  EXPECT_EQ(Avec.Professeur.DateAffectation, 41000);
  // Must stop the test when empty, since the following lines read through the optional.
  ASSERT_TRUE(Avec.Coordonnees.has_value());
  EXPECT_EQ(Avec.Coordonnees->Adresse1, u"5 rue Pierre");
  EXPECT_EQ(Avec.Coordonnees->CodePostal, u"75005");
  EXPECT_EQ(Avec.Coordonnees->TelephoneFixe, u"0102");
  EXPECT_EQ(Avec.Coordonnees->TelephonePortable.Numero, u"0607");
  const String Genere = Avec.Authentifiant.Login.GetValeur();
  EXPECT_NE(Genere, u"PRIS") << "held by another record";
  // The new login starts from the names, Marie Curie giving MCURIE. Only the start is checked,
  // since MCURIE already exists as this teacher's own login and a suffix may follow. The stored
  // password is kept all the same.
  EXPECT_TRUE(Genere.starts_with(u"MCURIE")) << StringVersUtf8(Genere);
  EXPECT_EQ(Avec.Authentifiant.MotDePasse.GetValeur(), u"Radium1");
  EXPECT_TRUE(Avec.Authentifiant.MasquerMDP);

  // The second entry is record 4: 2 and 3 left nothing in the list.
  const auto& Sans = FServices->FProfesseurs[1];
  EXPECT_EQ(Sans.Numero, Noether);
  EXPECT_FALSE(Sans.Coordonnees.has_value()) << "no address field, the second form";
  EXPECT_EQ(Sans.Authentifiant.Login.GetValeur(), u"LIBRE");
  EXPECT_EQ(Sans.Professeur.NumeroDisciplineRecrut, 0u) << "the discipline without name";
  // The stored 7 became the first value of the type, and the rest of the record was still applied.
  EXPECT_EQ(Sans.Professeur.Support, Principal);
  // Read from the table and not from the recorded call, to show that the modification was really
  // written.
  EXPECT_EQ(Base.Xi().Table<TXiProfesseur>()->Lire(Noether).NomJeuneFille, u"Sklodowska");
}

}  // namespace
}  // namespace test
}  // namespace qv
