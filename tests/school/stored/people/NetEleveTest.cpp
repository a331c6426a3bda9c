// The students' stored layouts on a real stored school base: the layout each base gets, the
// bytes of the current layout and its references, and the older records, hand-built at their
// stated sizes, read through the stored table of a base of that kind and version.
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetTableDor_Eleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "core/base/Chaines.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "core/serial/SerialisationAuto.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/parameters/Type_EtatAttestation.h"
#include "school/tables/parameters/Type_RepasEleve.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

class NetEleve : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  static TNetXi& Eleves(TBaseDorEssai& ABase) { return ElevesNet(ABase); }
  static Cardinal Lire(TBaseDorEssai& ABase, const TBytes& AOctets, TRef<IErreur>& AErreur) {
    return LireEleve(ABase, AOctets, AErreur);
  }
  static TBytes Ecrire(TBaseDorEssai& ABase, Cardinal ANumero, TRef<IErreur>& AErreur) {
    return EcrireEleve(ABase, ANumero, AErreur);
  }
};

TEST_F(NetEleve, LeLayoutSuitLeGenreLaVersionEtLEditionProfesseur) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Classe;
    bool FichierPropre;
    bool Separation;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {21}, false, u"TNetEleve", false, false},
      {PQV_VELTRAC, {20, 0, 0, 15}, false, u"TNetEleveAvant21", false, false},
      {PQV_KRT, {20, 5}, false, u"TNetEleveAvant21", false, false},
      {PQV_VELTRAC, {19, 5}, false, u"TNetEleveVLTAvantDorvan", false, true},
      {PQV_VELTRAC, {12}, false, u"TNetEleveVLTAvantDorvan", false, true},
      {PQV_VELTRAC, {11, 0, 0, 0}, false, u"TNetEleveVLTAvant12_0_0", false, true},
      {PQV_VELTRAC, {10, 9}, false, u"TNetEleveVLTAvant11_0_0", true, true},
      {PQV_VELTRAC, {10, 9}, true, u"TNetEleveDastrelVLTAvant11_0_0", false, true},
      {PQV_KRT, {19}, false, u"TNetEleveKRTAvantDorvan", false, false},
      {PQV_KRT, {16}, false, u"TNetEleveKRTAvantDorvan", false, false},
      {PQV_KRT, {15, 9}, false, u"TNetEleveKRTAvant1600", false, false},
      {PQV_DORVAN, {19}, false, u"TNetEleve", false, false},
      {PQV_ZQ, {8}, false, u"TNetEleve", false, false},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " " << C.Dastrel);
    TNetXi& Table = Eleves(Base);
    EXPECT_EQ(Table.ClasseObjet().NomClasse(), String(C.Classe));
    EXPECT_EQ(Table.GetTable(), test::TableEleves(Base.Xi()));
    EXPECT_EQ(Base.Net().FichierParExtension(u".ELE") != nullptr, C.FichierPropre);
    TDictionnaireConvertisseurs* Convertisseurs = Table.GetConvertisseurs();
    EXPECT_EQ(Convertisseurs && Convertisseurs->Get(u"SeparationEleveHistoriqueVLT"), C.Separation);
  }
}

TEST_F(NetEleve, LesEnregistrementsOntLeursTaillesStockees) {
  const std::pair<const TInfoType*, Integer> Cas[] = {
      {InfoType<TypeNetEleve>(), 270},
      {InfoType<TypeNetEleveAvant21>(), 266},
      {InfoType<TypeNetEleveKRTAvantDorvan>(), 493},
      {InfoType<TypeNetEleveKRTAvant1600>(), 938},
      {InfoType<TypeNetEleveVLTAvantDorvan>(), 484},
      {InfoType<TypeNetEleveVLTAvant12_0_0>(), 1201},
      {InfoType<TypeNetEleveVLTAvant11_0_0>(), 704},
      {InfoType<TypeNetEleveDastrelVLTAvant11_0_0>(), 544},
      {InfoType<TypeNetInfoNaissance>(), 21},
      {InfoType<TypeNetScolariteActive>(), 33},
      {InfoType<TypeNetScolaritePrecedente>(), 32},
      {InfoType<TypeNetInfoAnneeKRTAvantDorvan>(), 67},
      {InfoType<TypeNetInfoAnneeVltAvantDorvan>(), 33},
      {InfoType<TypeNetInfoAnneeVLTAvant11>(), 40},
      {InfoType<TypeNetInfoNaissanceVLTAvant11>(), 24},
      {InfoType<TypeNetTelephonePortableVLTAvant11>(), 42},
      {InfoType<TypeNetTelephonePortableAvant12>(), 84},
  };
  for (const auto& [Info, Taille] : Cas) EXPECT_EQ(Info->FTailleStockee, Taille) << StringVersUtf8(Info->FNom);

  // A few offsets the layouts state.
  const auto Decalage = [](const TInfoType* AInfo, const char16_t* ANom) {
    for (const TChampEnregistrement& C : *AInfo->FChamps)
      if (C.FNom == ANom) return static_cast<Integer>(C.FDecalageStocke);
    return -1;
  };
  EXPECT_EQ(Decalage(InfoType<TypeNetEleve>(), u"IdentAuthentifiant"), 172);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleve>(), u"IdentDozeZod"), 266);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveKRTAvant1600>(), u"CodePostal"), 868);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveKRTAvantDorvan>(), u"IdentCoordonnees"), 489);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveVLTAvantDorvan>(), u"LoginCAS"), 356);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveVLTAvant12_0_0>(), u"IdentSconet"), 1197);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveVLTAvant11_0_0>(), u"InfoAnnees"), 440);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveVLTAvant11_0_0>(), u"NumEleveGEP"), 560);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveVLTAvant11_0_0>(), u"IdentSconet"), 700);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveDastrelVLTAvant11_0_0>(), u"InfoAnnees"), 416);
  EXPECT_EQ(Decalage(InfoType<TypeNetEleveDastrelVLTAvant11_0_0>(), u"TitulaireAFPS"), 536);
}

// The referenced articles a student needs: two login records (idents 50 and 51), a civility
// (60) and an exit regime (70).
void CreerReferences(TBaseDorEssai& ABase) {
  for (Cardinal Ident : {50u, 51u}) {
    TypeAuthentifiant A;
    ABase.Xi().Table<TXiAuthentifiant>()->InitialiserContenu(A);
    A.Ident = Ident;
    A.Login.SetValeur(u"ELEVE" + IntToStr(Ident));
    ASSERT_NE(ABase.Xi().Table<TXiAuthentifiant>()->CreerArticleSansControle(A), 0u);
  }
  TypeCivilite Civilite;
  Civilite.Ident = 60;
  Civilite.Nom = u"M.";
  ABase.Xi().Table<TXiCivilite>()->CreerArticleSansControle(Civilite);
  TXiRegimeSortie::TEnregistrement Regime{};
  Regime.Ident = 70;
  ABase.Xi().Table<TXiRegimeSortie>()->CreerArticleSansControle(Regime);
}

// A base of the program's version with those articles; a student holding them.
class NetEleveCourant : public NetEleve {
 protected:
  void SetUp() override {
    NetEleve::SetUp();
    FBase.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    CreerReferences(FBase);
    test::TableEleves(FBase.Xi())->InitialiserContenu(FEleve);
    FEleve.Ident = 9;
    FEleve.NumeroAuthentifiant = FBase.Xi().Table<TXiAuthentifiant>()->NumeroDeIdent(50);
    FEleve.NumeroAuthentifiantENT = FBase.Xi().Table<TXiAuthentifiant>()->NumeroDeIdent(51);
    FEleve.ScolariteActive.NumeroRegimeSortie = FBase.Xi().Table<TXiRegimeSortie>()->NumeroDeIdent(70);
  }
  Cardinal CreerEleve() { return test::TableEleves(FBase.Xi())->CreerArticleSansControle(FEleve); }

  TBaseDorEssai FBase;
  TypeEleve FEleve;
};

TEST_F(NetEleveCourant, UnEleveAuxTextesVidesEstSonMarqueurEt270OctetsChaqueTexteAjouteSaLongueurUtf8) {
  TRef<IErreur> Erreur;
  const TBytes Vide = Ecrire(FBase, CreerEleve(), Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  ASSERT_EQ(Vide.size(), 4u + 270u);
  EXPECT_EQ(TBytes(Vide.begin(), Vide.begin() + 8), TOctets().Entier(CanariArticle).Entier(9).FOctets);
  // IdentAuthentifiant at 172, IdentAuthentifiantENT at 176; IdPrv at 254 (all bits set).
  EXPECT_EQ(TBytes(Vide.begin() + 4 + 172, Vide.begin() + 4 + 180), TOctets().Entier(50).Entier(51).FOctets);
  EXPECT_EQ(TBytes(Vide.begin() + 4 + 254, Vide.begin() + 4 + 258), TOctets().Entier(0xFFFFFFFF).FOctets);

  // The nine texts, each adding its UTF-8 length.
  FEleve.Ident = 10;
  FEleve.Nom = u"Lefèvre";        // 8 bytes
  FEleve.Prenom = u"Hélène";      // 8
  FEleve.Prenom2 = u"Marie";      // 5
  FEleve.Prenom3 = u"Zoé";        // 4
  FEleve.NumeroNational = u"123456789AB";  // 11
  FEleve.ScolaritePrecedente.NomClasse = u"3e B";  // 4
  FEleve.PoliceAssurance = u"P-1";                 // 3
  FEleve.NomDivisionGEP = u"3B";                   // 2
  FEleve.NumeroDansEtablissement = u"0042";        // 4
  FEleve.NumeroCivilite = FBase.Xi().Table<TXiCivilite>()->NumeroDeIdent(60);
  FEleve.InfoNaissance.Date = 40000.5;
  FEleve.ASSR2 = ATT_NonDelivree;
  FEleve.NumeroDozeZod = 0;
  const Cardinal Numero = CreerEleve();
  const TBytes Plein = Ecrire(FBase, Numero, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Plein.size(), 4u + 270u + 8 + 8 + 5 + 4 + 11 + 4 + 3 + 2 + 4);

  // Read back into a base of the same kind: the same article, and the same bytes written again.
  TBaseDorEssai Relue;
  Relue.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  CreerReferences(Relue);
  const Cardinal NumeroRelu = Lire(Relue, Plein, Erreur);
  EXPECT_FALSE(Erreur);
  ASSERT_NE(NumeroRelu, 0u);
  const TypeEleve Lu = test::TableEleves(Relue.Xi())->Lire(NumeroRelu);
  EXPECT_EQ(Lu.Nom, u"Lefèvre");
  EXPECT_EQ(Lu.Prenom, u"Hélène");
  EXPECT_EQ(Lu.ScolaritePrecedente.NomClasse, u"3e B");
  EXPECT_EQ(Lu.ASSR2, ATT_NonDelivree);
  EXPECT_EQ(Lu.InfoNaissance.Date, 40000.5);
  EXPECT_EQ(Relue.Xi().Table<TXiCivilite>()->IdentDeNumero(Lu.NumeroCivilite), 60u);
  EXPECT_EQ(Ecrire(Relue, NumeroRelu, Erreur), Plein);
}

TEST_F(NetEleveCourant, UnEnregistrementDe266OctetsSeLitAvecNumeroDozeZod0) {
  TRef<IErreur> Erreur;
  FEleve.Nom = u"Martin";
  const TBytes Courant = Ecrire(FBase, CreerEleve(), Erreur);
  // The same bytes without the last field, read by a base of version 20.
  const TBytes Avant21(Courant.begin(), Courant.end() - 4);
  TBaseDorEssai Base20;
  Base20.Charger(PQV_VELTRAC, {20, 0, 0, 15});
  CreerReferences(Base20);
  const Cardinal Numero = Lire(Base20, Avant21, Erreur);
  EXPECT_FALSE(Erreur);
  ASSERT_NE(Numero, 0u);
  const TypeEleve Lu = test::TableEleves(Base20.Xi())->Lire(Numero);
  EXPECT_EQ(Lu.Nom, u"Martin");
  EXPECT_EQ(Lu.NumeroDozeZod, 0u);
  EXPECT_NE(Lu.NumeroAuthentifiant, 0u);
}

// One article of ident AIdent in the table of class TTable.
template <class TTable>
void CreerArticleDIdent(TBaseDorEssai& ABase, Cardinal AIdent) {
  auto* Table = ABase.Xi().Table<TTable>();
  typename TTable::TEnregistrement R{};
  Table->InitialiserContenu(R);
  R.Ident = AIdent;
  ASSERT_NE(Table->CreerArticleSansControle(R), 0u) << StringVersUtf8(TTable::Classe().NomClasse());
}

// The stored table's conversion of ident AIdent into TTable's number: that table's answer, and
// an ident that table lacks reported with that table's name.
template <class TTable>
void VerifierReferenceVers(TBaseDorEssai& ABase, const TNetXiDor& ANet, Cardinal AIdent) {
  const String Nom = TTable::Classe().NomClasse();
  SCOPED_TRACE(StringVersUtf8(Nom));
  TRef<IErreur> Erreur;
  const Cardinal Numero = ANet.IdentVersNumero<TTable>(AIdent, true, Erreur);
  EXPECT_NE(Numero, 0u);
  EXPECT_EQ(Numero, ABase.Xi().Table<TTable>()->NumeroDeIdent(AIdent));
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(ANet.IdentVersNumero<TTable>(AIdent + 1000, false, Erreur), 0u);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"Article inexistant " + Nom + u" - IDENT = " + IntToStr(AIdent + 1000)),
            String::npos);
}

// References to ten tables converted in turn, three times: each finds its own table's
// article (every ident belongs to one table only, so a table taken for another finds nothing),
// also once more tables were asked than the stored table keeps at hand.
template <class... TTables>
void VerifierReferencesEnTour(TBaseDorEssai& ABase, const TNetXiDor& ANet) {
  Cardinal Ident = 200;
  (CreerArticleDIdent<TTables>(ABase, Ident++), ...);
  for (int Tour = 0; Tour < 3; ++Tour) {
    SCOPED_TRACE(Tour);
    Ident = 200;
    (VerifierReferenceVers<TTables>(ABase, ANet, Ident++), ...);
  }
}

TEST_F(NetEleveCourant, LesReferencesVersDixTablesTrouventChacuneLaSienne) {
  VerifierReferencesEnTour<TXiAuthentifiant, TXiCivilite, TXiClasse, TXiCoordonnees, TXiDepartement,
                           TXiClasseHistorique, TXiEleveHistorique, TXiPays, TXiRegimeEleve, TXiVille>(
      FBase, static_cast<TNetEleve&>(Eleves(FBase)));
}

TEST_F(NetEleveCourant, UneReferenceRequiseA0EstSignaleeUneReferenceOptionnelleNon) {
  struct TCas {
    const char* Nom;
    std::function<void(TypeNetEleve&)> Changer;
    const char16_t* Detail;  // nullptr: no error
  };
  const TCas Cas[] = {
      {"all set", [](TypeNetEleve&) {}, nullptr},
      {"IdentCivilite 0", [](TypeNetEleve& N) { N.IdentCivilite = 0; }, nullptr},
      {"IdentAuthentifiant 0", [](TypeNetEleve& N) { N.IdentAuthentifiant = 0; },
       u"Article inexistant TXiAuthentifiant - IDENT = 0"},
      {"IdentCivilite unknown", [](TypeNetEleve& N) { N.IdentCivilite = 77; },
       u"Article inexistant TXiCivilite - IDENT = 77"},
      {"IdentVilleNaissance unknown", [](TypeNetEleve& N) { N.InfoNaissance.IdentVilleNaissance = 5; },
       u"Article inexistant TXiVille - IDENT = 5"},
  };
  auto& Table = static_cast<TNetEleve&>(Eleves(FBase));
  TJournauxEssaiPublies Journaux;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TypeNetEleve Net;
    Net.Ident = 3;
    Net.IdentCivilite = 60;
    Net.IdentAuthentifiant = 50;
    Net.IdentAuthentifiantENT = 51;
    Net.ScolariteActive.IdentRegimeSortie = 70;
    C.Changer(Net);
    TypeEleve Xi;
    TRef<IErreur> Erreur;
    Table.ConvertirNetEnXi(Net, Xi, Erreur, 0);
    EXPECT_EQ(static_cast<bool>(Erreur), C.Detail != nullptr);
    if (!C.Detail) continue;
    const String Tout = MessagesErreur(Erreur.get());
    EXPECT_NE(Tout.find(u"Erreur conversion déserialisation TNetEleve"), String::npos) << StringVersUtf8(Tout);
    EXPECT_NE(Tout.find(C.Detail), String::npos) << StringVersUtf8(Tout);
    if (std::string(C.Nom) == "IdentCivilite unknown") {
      EXPECT_EQ(Xi.NumeroCivilite, 0u);
    }
  }

  // The article keeps its 0; the required one left 0 is journalled, once.
  EXPECT_EQ(Journaux->FEntrees, std::vector<String>{u"Base|Avertissement|Référence obligatoire non résolue|ELEVE - article "
                                                    u"IDENT = 3 - IdentAuthentifiant = 0|1"});

  // Writing mirrors it: a number without article, and a required 0.
  TypeEleve Xi;
  test::TableEleves(FBase.Xi())->InitialiserContenu(Xi);
  Xi.NumeroCivilite = 999;
  TypeNetEleve Net;
  TRef<IErreur> Erreur;
  Table.ConvertirXiEnNet(Xi, Net, Erreur, 0, 1);
  ASSERT_TRUE(Erreur);
  const String Tout = MessagesErreur(Erreur.get());
  EXPECT_NE(Tout.find(u"Erreur conversion sérialisation TNetEleve"), String::npos) << StringVersUtf8(Tout);
  EXPECT_NE(Tout.find(u"Article inexistant TXiCivilite - Numero = 999"), String::npos);
  EXPECT_NE(Tout.find(u"Article inexistant TXiAuthentifiant - Numero = 0"), String::npos);
  EXPECT_EQ(Net.IdentCivilite, 0u);
}

// ---------------------------------------------------------------------------------------------
// Older layouts

// A wide short string of capacity N.
TOctets& Court(TOctets& O, const String& ATexte, size_t N) {
  O.Mot(static_cast<Word>(ATexte.size()));
  for (char16_t C : ATexte) O.Mot(C);
  return O.Zeros(2 * (N - ATexte.size()));
}
// An ANSI short string of capacity N (Windows-1252).
TOctets& CourtAnsi(TOctets& O, const std::string& AOctets, size_t N) {
  return O.Octet(static_cast<Byte>(AOctets.size())).Ascii(AOctets).Zeros(N - AOctets.size());
}
TOctets& Date(TOctets& O, double AValeur) {
  Byte B[8];
  std::memcpy(B, &AValeur, 8);
  for (Byte X : B) O.Octet(X);
  return O;
}

// The first 435 bytes of both timetabling-product layouts: ident 21, "Durand" "Léa".
TOctets DebutKRT() {
  TOctets O;
  O.Entier(21);
  Court(O, u"Durand", 25);
  Court(O, u"Léa", 25);
  Court(O, u"", 25);
  Court(O, u"", 25);
  Court(O, u"", 16);
  Date(O, 39000).Entier(0).Entier(0).Entier(0).Octet(1);  // birth: date, town, nationality, country, sex
  for (int Annee = 0; Annee < 2; ++Annee) {
    O.Entier(0).Octet(Annee == 0).Entier(0).Entier(0).Entier(0);
    Date(O, 0);
    Date(O, 0);
    Court(O, Annee == 0 ? u"" : u"4e A", 16);
  }
  Court(O, u"", 16);
  O.Entier(0);  // IdentEleveGEP
  return O;
}
// The last fields of both.
TOctets& FinKRT(TOctets& O) {
  O.Entier(0).Entier(0);
  Court(O, u"77", 11);
  Date(O, 0);
  return O.Octet(1).Octet(0).Entier(1234).Entier(0);
}

TEST_F(NetEleve, BasesKRT) {
  TServicesConversionPublies Services;
  // 14.5: raw 938-byte records, no marker; an all-0xFF slot is skipped.
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {14, 5});
    TOctets O = DebutKRT();
    Court(O, u"", 60);
    Court(O, u"", 20);
    O.Octet(0);
    for (int I = 0; I < 4; ++I) Court(O, u"", 32);
    Court(O, u"", 5);
    O.Entier(0).Entier(0);
    FinKRT(O);
    ASSERT_EQ(O.Taille(), 938u);
    TRef<IErreur> Erreur;
    EXPECT_EQ(Lire(Base, TBytes(938, 0xFF), Erreur), 0u);
    EXPECT_FALSE(Erreur);
    const Cardinal Numero = Lire(Base, O.FOctets, Erreur);
    ASSERT_NE(Numero, 0u);
    const TypeEleve E = test::TableEleves(Base.Xi())->Lire(Numero);
    EXPECT_EQ(E.Nom, u"Durand");
    EXPECT_EQ(E.Prenom, u"Léa");
    EXPECT_EQ(E.ScolaritePrecedente.NomClasse, u"4e A");
    EXPECT_TRUE(E.ScolariteActive.Redoublant);
    EXPECT_EQ(E.NumeroDansEtablissement, u"77");
    EXPECT_TRUE(E.EstDelegue);
    EXPECT_EQ(E.IdPrv, 1234u);
    EXPECT_EQ(E.NumeroCoordonnees, 0u);  // an empty address gives none
    EXPECT_TRUE(Services->FCoordonnees.empty());
    // Both logins generated for the student, with passwords.
    ASSERT_NE(E.NumeroAuthentifiant, 0u);
    ASSERT_NE(E.NumeroAuthentifiantENT, 0u);
    const TypeAuthentifiant Propre = Base.Xi().Table<TXiAuthentifiant>()->Lire(E.NumeroAuthentifiant);
    const TypeAuthentifiant ENT = Base.Xi().Table<TXiAuthentifiant>()->Lire(E.NumeroAuthentifiantENT);
    EXPECT_EQ(Propre.Login.GetValeur(), u"LDURAND");
    EXPECT_EQ(Propre.GenreAuthentifiant, GAut_Dorvan);
    EXPECT_EQ(Propre.GenreConnexion, GConnex_Eleves);
    EXPECT_EQ(Propre.MotDePasse.GetValeur().size(), 8u);
    EXPECT_EQ(ENT.Login.GetValeur().size(), 16u);  // the workspace login is drawn
    EXPECT_EQ(ENT.GenreAuthentifiant, GAut_ENT);
    EXPECT_FALSE(Eleves(Base).Format().Canaris);
    EXPECT_FALSE(Eleves(Base).Format().ChampParChamp);

    // A second student of the same names, with an address inline: the logins are made unique,
    // the address is created.
    TOctets Adresse = DebutKRT();
    Adresse.FOctets[0] = 22;
    const double Naissance = 39001;  // another birth day: the names and birth day are unique
    std::memcpy(Adresse.FOctets.data() + 246, &Naissance, 8);
    Court(Adresse, u"lea@exemple.fr", 60);
    Court(Adresse, u"0601020304", 20);
    Adresse.Octet(1);
    Court(Adresse, u"3 rue Haute", 32);
    for (int I = 0; I < 3; ++I) Court(Adresse, u"", 32);
    Court(Adresse, u"44000", 5);
    Adresse.Entier(0).Entier(0);
    FinKRT(Adresse);
    const Cardinal Second = Lire(Base, Adresse.FOctets, Erreur);
    ASSERT_NE(Second, 0u);
    const TypeEleve E2 = test::TableEleves(Base.Xi())->Lire(Second);
    ASSERT_NE(E2.NumeroCoordonnees, 0u);
    const TypeCoordonnees C = Base.Xi().Table<TXiCoordonnees>()->Lire(E2.NumeroCoordonnees);
    EXPECT_EQ(C.Adresse1, u"3 rue Haute");
    EXPECT_EQ(C.CodePostal, u"44000");
    EXPECT_EQ(C.TelephonePortable.Numero, u"0601020304");
    EXPECT_TRUE(C.SMSAutorise);
    EXPECT_EQ(C.Email, u"lea@exemple.fr");
    EXPECT_TRUE(C.EmailAutorise);
    EXPECT_EQ(Base.Xi().Table<TXiAuthentifiant>()->Lire(E2.NumeroAuthentifiant).Login.GetValeur(), u"LDURAND2");
  }
  // 15.9: field by field, still no marker; 16.0: the 493-byte layout with its marker.
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15, 9});
    EXPECT_TRUE(Eleves(Base).Format().ChampParChamp);
    EXPECT_FALSE(Eleves(Base).Format().Canaris);
    EXPECT_TRUE(Eleves(Base).Format().EnregistrementsVides);
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {16, 0});
    TOctets O;
    O.Entier(CanariArticle);
    const TOctets Debut = DebutKRT();
    O.FOctets.insert(O.FOctets.end(), Debut.FOctets.begin(), Debut.FOctets.end());
    FinKRT(O).Entier(0);
    ASSERT_EQ(O.Taille(), 4u + 493u);
    // The current year's regime (ident 80 at 272), a division name the staging table lacks (401).
    O.FOctets[4 + 272] = 80;
    O.FOctets[4 + 401] = 2;
    O.FOctets[4 + 403] = '3';
    O.FOctets[4 + 405] = 'X';
    TypeRegimeEleve Regime{};
    Regime.Ident = 80;
    Regime.LibelleLong = u"Demi-pensionnaire";
    Regime.GenreRegime = TypeRepasEleve{RepasMidi};
    ASSERT_NE(Base.Xi().Table<TXiRegimeEleve>()->CreerArticleSansControle(Regime), 0u);
    TRef<IErreur> Erreur;
    const Cardinal Numero = Lire(Base, O.FOctets, Erreur);
    ASSERT_NE(Numero, 0u);
    const TypeEleve E = test::TableEleves(Base.Xi())->Lire(Numero);
    EXPECT_EQ(E.Nom, u"Durand");
    EXPECT_EQ(E.NomDivisionGEP, u"");
    for (Integer Jour = 0; Jour < 7; ++Jour)
      EXPECT_EQ(E.RegimeHebdomadaire[static_cast<TypeJourGrille>(Jour)], TypeRepasEleve{RepasMidi});
    EXPECT_FALSE(Eleves(Base).Format().EnregistrementsVides);
  }
}

// A kind-3 record below 11 (704 bytes, aligned): "Hélène" in Windows-1252, ASSR_Tous, the
// regimes Monday midday and Friday evening, IdentSconet 4321, born at place 8, of the old family
// AFamille with the kinships ALien1 and ALien2.
TBytes EleveVLTAvant11(Cardinal AFamille = 0, Cardinal ALien1 = 0, Cardinal ALien2 = 0, Cardinal AClasse = 0) {
  TOctets O;
  O.Entier(31);
  CourtAnsi(O, "Dupuis", 25);
  CourtAnsi(O, "H\xE9l\xE8ne", 25);
  CourtAnsi(O, "", 25);
  CourtAnsi(O, "", 25);
  CourtAnsi(O, "", 19);
  Date(O, 38000).Entier(8).Entier(0).Octet(1).Zeros(7);  // birth (24): place ident 8
  for (int I = 0; I < 4; ++I) CourtAnsi(O, "", 32);
  CourtAnsi(O, "", 10);
  CourtAnsi(O, "", 32);
  O.Entier(0);
  CourtAnsi(O, "", 60);
  CourtAnsi(O, "", 20);
  CourtAnsi(O, "", 20);
  O.Octet(0).Octet(1).Zeros(3);  // SMSAutorise, OptionHistoireDesArts, gap to 440
  for (int Annee = 0; Annee < 2; ++Annee) {
    O.Entier(0).Entier(0).Entier(0).Octet(Annee == 1).Zeros(3).Entier(0).Zeros(4);
    Date(O, 0);
    Date(O, 0);
  }
  Date(O, 0);
  Date(O, 0);
  O.Entier(AClasse).Entier(0).Entier(AFamille).Entier(ALien1).Entier(ALien2);  // class, last establishment, family, kinships
  O.Octet(0).Octet(1).Zeros(2);                         // InfoParents (Pupille), gap
  O.Entier(0).Octet(0).Octet(0).Zeros(2).Entier(0);     // NumEleveGEP, Appel, Historique, exam
  O.Octet(0).Octet(3);                                  // OptionLangueRegionaleA2, ASSR_Tous
  CourtAnsi(O, "", 8);
  O.Octet(0).Zeros(36).Zeros(16).Octet(0).Zeros(36);  // B2I, logins and password
  O.Octet(1).Zeros(3).Octet(2).Zeros(2);              // regimes: Monday midday, Friday evening
  O.Octet(1).Zeros(3);                                // TitulaireAFPS, gap
  O.Entier(0).Entier(0).Entier(0).Octet(1).Zeros(3).Entier(4321);
  return O.FOctets;
}

TEST_F(NetEleve, BaseVLTAvant11) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 9});
  const TBytes Octets = EleveVLTAvant11();
  ASSERT_EQ(Octets.size(), 704u);
  TRef<IErreur> Erreur;
  const Cardinal Numero = Lire(Base, Octets, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  ASSERT_NE(Numero, 0u);
  const TypeEleve E = test::TableEleves(Base.Xi())->Lire(Numero);
  EXPECT_EQ(E.Prenom, u"Hélène");
  EXPECT_EQ(E.Nom, u"Dupuis");
  EXPECT_TRUE(E.InfoNaissance.Sexe);
  EXPECT_EQ(E.InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(E.ASSR1, ATT_Delivree);
  EXPECT_EQ(E.ASSR2, ATT_Delivree);
  EXPECT_EQ(E.PSC1, ATT_Delivree);
  EXPECT_TRUE(E.ScolariteActive.Redoublant);
  EXPECT_TRUE(E.InfoParents.Pupille);
  EXPECT_TRUE(E.OptionHistoireDesArts);
  EXPECT_TRUE(E.AdhesionTransport);
  EXPECT_EQ(E.IdPrv, 4321u);
  EXPECT_EQ(E.IdentSconet, 0u);
  EXPECT_TRUE(E.EstExtrait);
  // Day i of the stored week (0 Monday) is the grid's day of that weekday.
  const TParametresGrille& Grille = *Base.Xi().Parametres<TParametresGrille>();
  TypeRegimeHebdomadaire Attendu{};
  Attendu[static_cast<TypeJourGrille>(Grille.IndiceGrilleDeJourDepuisLundi(0))] = TypeRepasEleve{RepasMidi};
  Attendu[static_cast<TypeJourGrille>(Grille.IndiceGrilleDeJourDepuisLundi(4))] = TypeRepasEleve{RepasSoir};
  EXPECT_EQ(E.RegimeHebdomadaire, Attendu);
  // The old ident stays the student's own, not a history student.
  auto* Separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      Eleves(Base).GetConvertisseurs()->Get(u"SeparationEleveHistoriqueVLT"));
  ASSERT_TRUE(Separation);
  bool Historique = true;
  EXPECT_EQ(Separation->TranslaterAvecHistorique(31, Historique), 31u);
  EXPECT_FALSE(Historique);
}

// An 11.x record: the 1201-byte layout, field by field with markers; "Hélène" as UTF-16 short
// strings, ASSR_Niveau1, IdentSconet 555, born at place ALieu, last year in class AClasse.
TBytes EleveVLTAvant12(Cardinal ALieu = 0, Cardinal AClasse = 0) {
  TOctets O;
  O.Entier(CanariArticle).Entier(41);
  Court(O, u"Roux", 25);
  Court(O, u"Hélène", 25);
  Court(O, u"", 25);
  Court(O, u"", 25);
  Court(O, u"", 13);
  Date(O, 0).Entier(ALieu).Entier(0).Octet(0);
  for (int I = 0; I < 4; ++I) Court(O, u"", 32);
  Court(O, u"", 10);
  Court(O, u"", 32);
  O.Entier(0);
  Court(O, u"", 60);
  Court(O, u"", 20);
  Court(O, u"", 20);
  O.Octet(0).Octet(0);
  for (int Annee = 0; Annee < 2; ++Annee) {
    O.Entier(0).Entier(0).Entier(0).Octet(0).Entier(0);
    Date(O, 0);
    Date(O, 0);
  }
  Date(O, 0);
  Date(O, 0);
  O.Entier(AClasse).Entier(0).Octet(0).Octet(0).Entier(0).Octet(0).Octet(0).Entier(0).Octet(0);
  O.Octet(1);  // ASSR_Niveau1
  Court(O, u"", 8);
  O.Zeros(68 + 28).Octet(0).Zeros(68 + 68).Zeros(7).Octet(0);
  O.Entier(0).Entier(0).Entier(0).Octet(0).Entier(555);
  return O.FOctets;
}

// The older product layouts below 12 read their students in bases that had no exit regimes:
// preparing the read makes the default exit regime first, which every student read then has.
TEST_F(NetEleve, UnEleveDUneBaseAvant12ALeRegimeDeSortieParDefaut) {
  struct TCas {
    const char* Nom;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    TBytes Octets;
  };
  TOctets Dastrel;
  Dastrel.Entier(51);
  CourtAnsi(Dastrel, "Petit", 25).Zeros(544 - 4 - 26);
  const TCas Cas[] = {
      {"10.9", {10, 9}, false, EleveVLTAvant11()},
      {"10.9 edition professeur", {10, 9}, true, Dastrel.FOctets},
      {"11.5", {11, 5}, false, EleveVLTAvant12()},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version, C.Dastrel);
    TRef<IErreur> Erreur;
    Eleves(Base).AvantDeserialisation(Erreur);
    EXPECT_FALSE(Erreur);
    const Cardinal Regime = Base.Xi().Table<TXiRegimeSortie>()->NumeroRegimeSortieParDefaut();
    ASSERT_NE(Regime, 0u);
    const Cardinal Numero = Lire(Base, C.Octets, Erreur);
    ASSERT_NE(Numero, 0u) << StringVersUtf8(MessagesErreur(Erreur.get()));
    EXPECT_EQ(test::TableEleves(Base.Xi())->Lire(Numero).ScolariteActive.NumeroRegimeSortie, Regime);
  }
}

TEST_F(NetEleve, BasesVLTDe11A19ChampParChamp) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  const TBytes Octets = EleveVLTAvant12();
  ASSERT_EQ(Octets.size(), 4u + 1201u);
  TRef<IErreur> Erreur;
  const Cardinal Numero = Lire(Base, Octets, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  ASSERT_NE(Numero, 0u);
  const TypeEleve E = test::TableEleves(Base.Xi())->Lire(Numero);
  EXPECT_EQ(E.Prenom, u"Hélène");
  EXPECT_EQ(E.ASSR1, ATT_Delivree);
  EXPECT_EQ(E.ASSR2, ATT_NonRempli);
  EXPECT_EQ(E.PSC1, ATT_NonRempli);
  EXPECT_EQ(E.IdPrv, 555u);
}

// The classes' instantiator registers the history classes' converter for these bases: the old
// ident designates the class of its new ident, or the history class it became.
TEST_F(NetEleve, LaClasseDeLAnneePrecedenteEstCelleQueDesigneAujourdhuiSonAncienIdent) {
  struct TCas {
    const char* Cas;
    std::initializer_list<Byte> Version;
    Cardinal Nouveau;  // the converter's translation of 77 (none when 0)
    bool Historique;
    const char16_t* Nom;
  };
  const TCas Cas[] = {
      {"below 11", {10, 9}, 77, false, u"3e B"},
      {"the class of its new ident", {11, 5}, 78, false, u"4e A"},
      {"gone to the history classes", {11, 5}, 78, true, u"3e B 2009"},
      {"unknown to the converter", {11, 5}, 0, false, u""},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Cas);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    TXiClasse& Classes = *Base.Xi().Table<TXiClasse>();
    for (auto [Ident, Nom] : {std::pair{77u, u"3e B"}, std::pair{78u, u"4e A"}}) {
      TypeClasse Classe{};
      Classes.InitialiserContenu(Classe);
      Classe.Ident = Ident;
      Classe.Nom = Nom;
      ASSERT_NE(Classes.CreerArticleSansControle(Classe), 0u);
    }
    ASSERT_NE(Base.Xi().Table<TXiClasseHistorique>()->CreerArticleSansControle(
                  TypeClasseHistorique{78, u"3e B 2009", 0}),
              0u);
    auto* Separation = ConvertisseurAvantDorvan<TConvertisseurClasseHistorique>(Eleves(Base).GetConvertisseurs(),
                                                                               CNomConvertisseurClasseHistorique);
    ASSERT_TRUE(Separation);
    if (C.Nouveau) Separation->ModifierTranslationHistorique(77, C.Nouveau, C.Historique);
    TRef<IErreur> Erreur;
    const Cardinal Numero =
        Lire(Base, *C.Version.begin() < 11 ? EleveVLTAvant11(0, 0, 0, 77) : EleveVLTAvant12(0, 77), Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    ASSERT_NE(Numero, 0u);
    EXPECT_EQ(test::TableEleves(Base.Xi())->Lire(Numero).ScolaritePrecedente.NomClasse, C.Nom);
  }
}

// The bytes of a stored record as the field-by-field serialiser writes them.
template <class TNet>
TBytes ChampParChamp(const TNet& AValeur) {
  return OctetsChampParChamp(AValeur);  // shared with the services' tests (AideLectureEleve.h)
}

// The birth place of an older base, through its places table: the country of birth is loaded,
// the town missing from the towns table is created once; below 11 the student keeps no town.
TEST_F(NetEleve, LeLieuDeNaissanceDonneLePaysEtLaVilleCreeeQueLes11GardentSeuls) {
  struct TCas {
    Byte Majeur;
    TBytes Octets;
    bool VilleGardee;
  };
  for (const TCas& C : {TCas{10, EleveVLTAvant11(), false}, TCas{11, EleveVLTAvant12(8), true}}) {
    SCOPED_TRACE(C.Majeur);
    TServicesConversionPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {C.Majeur, 5});
    TypePays Pays{};
    Pays.Ident = 90;
    Pays.Nom = u"ITALIE";
    const Cardinal NumeroPays = Base.Xi().Table<TXiPays>()->CreerArticleSansControle(Pays);
    ASSERT_NE(NumeroPays, 0u);
    // The older places' converter, which the places' instantiator registered.
    auto* Lieux = ConvertisseurAvantDorvan<TLieuxAvantDorvan>(Eleves(Base).GetConvertisseurs(), CNomLieuxAvantDorvan);
    ASSERT_TRUE(Lieux);
    TypeLieu Lieu;
    Lieu.Ident = 8;
    Lieu.Libelle = u"Turin";
    Lieu.NumeroPays = NumeroPays;
    Lieux->Ajouter(Lieu);

    TRef<IErreur> Erreur;
    const Cardinal Numero = Lire(Base, C.Octets, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    ASSERT_NE(Numero, 0u);
    auto* Villes = Base.Xi().Table<TXiVille>();
    const Cardinal Turin = Villes->ChercherParLibelleEtDepartement(u"Turin", 0);
    EXPECT_NE(Turin, 0u);
    EXPECT_EQ(Services->FVilles.size(), 1u);
    const TypeEleve E = test::TableEleves(Base.Xi())->Lire(Numero);
    EXPECT_EQ(E.InfoNaissance.NumeroPaysNaissance, NumeroPays);
    EXPECT_EQ(E.InfoNaissance.NumeroVilleNaissance, C.VilleGardee ? Turin : 0u);
    // The place's town is looked up once: a second student born there creates nothing.
    EXPECT_EQ(Lieux->NumeroVille(&Base.Xi(), 8), Turin);
    EXPECT_EQ(Services->FVilles.size(), 1u);
  }
}

// Below 11 a student's old family gives its guardians: each linked with its rank, the kinship of
// that rank, its three flags, no meeting information and the parents' space; a guardian who
// receives the student's information also receives the general information.
TEST_F(NetEleve, LesDeuxResponsablesDeLaFamilleSontLiesAuxRangs1Et2) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 9});
  TResponsablesAvantDorvan& Familles = FamillesAnciennesEssai(*Eleves(Base).GetConvertisseurs());
  Familles.Ajouter(12, {301, 1, true, false, true});
  Familles.Ajouter(12, {302, 2, false, true, false});
  Familles.Ajouter(13, {303, 1, true, true, true});

  TRef<IErreur> Erreur;
  const Cardinal Numero = Lire(Base, EleveVLTAvant11(12, 7, 9), Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  ASSERT_NE(Numero, 0u);
  ASSERT_EQ(Services->FRelations.size(), 2u);
  const auto& R = Services->FRelations;
  EXPECT_EQ(R[0].NumeroEleve, Numero);
  EXPECT_EQ(R[1].NumeroEleve, Numero);
  EXPECT_EQ(R[0].NumeroResponsable, 301u);
  EXPECT_EQ(R[0].ResponsableLegal, 1);
  EXPECT_EQ(R[1].NumeroResponsable, 302u);
  EXPECT_EQ(R[1].ResponsableLegal, 2);
  EXPECT_TRUE(R[0].DestinataireBulletin);
  EXPECT_FALSE(R[0].DestinataireInfosEleve);
  EXPECT_TRUE(R[0].DestinataireInfosProfesseur);
  EXPECT_FALSE(R[1].DestinataireBulletin);
  EXPECT_TRUE(R[1].DestinataireInfosEleve);
  for (const auto& Relation : R) {
    EXPECT_FALSE(Relation.DestinataireInfosRencontre);
    EXPECT_TRUE(Relation.AccesEspaceParents);
    EXPECT_EQ(Relation.NumeroLienParente, 0u);  // kinships 7 and 9 are not in the base
  }
  EXPECT_EQ(Services->FDestinatairesInfosGenerales, (std::vector<std::pair<Cardinal, bool>>{{302u, true}}));

  // No family: no link.
  Services->FRelations.clear();
  TBaseDorEssai SansFamille;
  SansFamille.Charger(PQV_VELTRAC, {10, 9});
  FamillesAnciennesEssai(*SansFamille.Net().GetConvertisseurs());
  ASSERT_NE(Lire(SansFamille, EleveVLTAvant11(), Erreur), 0u);
  EXPECT_TRUE(Services->FRelations.empty());
}

// The town label of an older address: the town of that label found ignoring accents with its
// departement, else created without departement.
TEST_F(NetEleve, LaVilleDeLAdresseVientDuLibelle) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  TypeDepartement Departement{};
  Departement.Ident = 5;
  Departement.Code = u"69";
  const Cardinal NumeroDepartement = Base.Xi().Table<TXiDepartement>()->CreerArticleSansControle(Departement);
  TypeVille Lyon{};
  Lyon.Ident = 6;
  Lyon.Libelle = u"Lyon";
  Lyon.NumeroDepartement = NumeroDepartement;
  const Cardinal NumeroLyon = Base.Xi().Table<TXiVille>()->CreerArticleSansControle(Lyon);
  ASSERT_NE(NumeroLyon, 0u);
  TConvertisseurVilleDepartement Convertisseur;
  Cardinal Ville = 9, Dep = 9;
  Convertisseur.ConvertirDepuisLibelles(&Base.Xi(), u"LYON", Ville, Dep);
  EXPECT_EQ(Ville, NumeroLyon);
  EXPECT_EQ(Dep, NumeroDepartement);
  Convertisseur.ConvertirDepuisLibelles(&Base.Xi(), u"", Ville, Dep);
  EXPECT_EQ(Ville, 0u);
  EXPECT_EQ(Dep, 0u);
  EXPECT_TRUE(Services->FVilles.empty());
  Convertisseur.ConvertirDepuisLibelles(&Base.Xi(), u"Vienne", Ville, Dep);
  EXPECT_EQ(Ville, Base.Xi().Table<TXiVille>()->ChercherParLibelleEtDepartement(u"Vienne", 0));
  EXPECT_NE(Ville, 0u);
  EXPECT_EQ(Dep, 0u);
  EXPECT_EQ(Services->FVilles.size(), 1u);

  // A student's inline address takes the town of its label through the base's converter (which
  // the guardians' instantiator registers).
  ASSERT_TRUE(Eleves(Base).GetConvertisseurs()->Get(CNomConvertisseurVilleDepartement));
  TypeNetEleveVLTAvantDorvan Eleve;
  Eleve.Ident = 64;
  Eleve.Nom = u"Petit";
  Eleve.Prenom = u"Luc";
  Eleve.Ville = u"lyon";
  TRef<IErreur> Erreur;
  ASSERT_NE(Lire(Base, ChampParChamp(Eleve), Erreur), 0u);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  ASSERT_EQ(Services->FCoordonnees.size(), 1u);
  EXPECT_EQ(Services->FCoordonnees[0].NumeroVille, NumeroLyon);
  EXPECT_EQ(Services->FCoordonnees[0].NumeroDepartement, NumeroDepartement);
}

// Below 11 a student who had left keeps his family's first legal guardian, whom no link names.
TEST_F(NetEleve, UnEleveSortiAvant11GardeLeResponsableLegalDeSaFamille) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 9});
  TResponsablesAvantDorvan& Familles = FamillesAnciennesEssai(*Eleves(Base).GetConvertisseurs());
  Familles.Ajouter(12, {301, 2, false, false, false});
  Familles.Ajouter(12, {302, 1, true, false, false});
  TBytes Octets = EleveVLTAvant11(12);
  Octets[offsetof(TypeNetEleveVLTAvant11_0_0, Historique)] = 1;
  TRef<IErreur> Erreur;
  EXPECT_EQ(Lire(Base, Octets, Erreur), 0u);
  EXPECT_TRUE(Services->FRelations.empty());
  auto* Separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      Eleves(Base).GetConvertisseurs()->Get(CNomConvertisseurEleveHistorique));
  ASSERT_TRUE(Separation);
  bool Historique = false;
  const Cardinal Garde = Separation->TranslaterAvecHistorique(31, Historique);
  ASSERT_TRUE(Historique);
  EXPECT_EQ(Separation->ResponsableDeNouvelEleve(Garde), 302u);
}

TEST_F(NetEleve, UnEleveSortiDevientEleveHistoriqueEtUnLoginPrisEstRegenere) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  TypeNetEleveVLTAvantDorvan Parti;
  Parti.Ident = 61;
  Parti.Nom = u"Moreau";
  Parti.Prenom = u"Jules";
  Parti.NumeroNational = u"0707070707A";
  Parti.InfoNaissance.Date = 37000;
  Parti.Historique = true;
  const TBytes OctetsParti = ChampParChamp(Parti);
  EXPECT_EQ(OctetsParti.size(), 4u + 484u + 6 + 5 + 11);
  TRef<IErreur> Erreur;
  EXPECT_EQ(Lire(Base, OctetsParti, Erreur), 0u);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(test::TableEleves(Base.Xi())->NombreArticles(), 0u);
  ASSERT_EQ(Services->FHistoriques.size(), 1u);
  EXPECT_EQ(Services->FHistoriques[0].Nom, u"Moreau");
  EXPECT_EQ(Services->FHistoriques[0].Prenom, u"Jules");
  EXPECT_EQ(Services->FHistoriques[0].Date, 37000);
  EXPECT_EQ(Services->FHistoriques[0].NumeroNational, u"0707070707A");
  auto* Separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      Eleves(Base).GetConvertisseurs()->Get(u"SeparationEleveHistoriqueVLT"));
  ASSERT_TRUE(Separation);
  bool Historique = false;
  const Cardinal Garde = Separation->TranslaterAvecHistorique(61, Historique);
  EXPECT_TRUE(Historique);
  EXPECT_NE(Base.Xi().Table<TXiEleveHistorique>()->NumeroDeIdent(Garde), 0u);

  // Two students holding the same own login: the second gets a generated one.
  for (Cardinal Ident : {62u, 63u}) {
    TypeNetEleveVLTAvantDorvan Present;
    Present.Ident = Ident;
    Present.Nom = Ident == 62 ? u"Bernard" : u"Blanc";
    Present.Prenom = u"Anne";
    Present.Login.SetValeur(u"abernard");
    Present.MotDePasse.SetValeur(u"secret");
    Present.MasquerMDP = true;
    ASSERT_NE(Lire(Base, ChampParChamp(Present), Erreur), 0u);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  }
  auto* Logins = Base.Xi().Table<TXiAuthentifiant>();
  const TypeEleve Premier = test::TableEleves(Base.Xi())->Lire(test::TableEleves(Base.Xi())->NumeroDeIdent(62));
  const TypeEleve Second = test::TableEleves(Base.Xi())->Lire(test::TableEleves(Base.Xi())->NumeroDeIdent(63));
  EXPECT_EQ(Logins->Lire(Premier.NumeroAuthentifiant).Login.GetValeur(), u"ABERNARD");
  EXPECT_EQ(Logins->Lire(Premier.NumeroAuthentifiant).MotDePasse.GetValeur(), u"secret");
  EXPECT_TRUE(Logins->Lire(Premier.NumeroAuthentifiant).MasquerMDP);
  EXPECT_EQ(Logins->Lire(Second.NumeroAuthentifiant).Login.GetValeur(), u"ABLANC");
  // The workspace logins are generated (the stored ones are empty); no CAS login.
  EXPECT_NE(Premier.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(Premier.NumeroAuthentifiantCAS, 0u);
  // Nothing of an address: none created.
  EXPECT_TRUE(Services->FCoordonnees.empty());
  EXPECT_EQ(Premier.NumeroCoordonnees, 0u);
}

TEST_F(NetEleve, UneAttestationHorsEnumerationEstUneErreur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  auto& Table = static_cast<TNetEleveVLTAvantDorvan&>(Eleves(Base));
  TypeNetEleveVLTAvantDorvan Net;
  Net.Ident = 5;
  Net.Nom = u"Petit";
  Net.ASSR1 = 1;
  Net.ASSR2 = 9;
  Net.IdentSconet = 77;
  TypeEleve Xi;
  TRef<IErreur> Erreur;
  Table.ConvertirNetEnXi(Net, Xi, Erreur, 0);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"ASSR2 = 9"), String::npos);
  EXPECT_EQ(Xi.ASSR1, ATT_Delivree);
  EXPECT_EQ(Xi.ASSR2, ATT_NonRempli);
  EXPECT_EQ(Xi.IdPrv, 77u);
  EXPECT_EQ(Xi.Nom, u"Petit");

  // Deleting converts nothing.
  TypeEleve Rien;
  Table.ConvertirNetEnXi(Net, Rien, Erreur, 2);
  EXPECT_EQ(Rien.Nom, u"");
}

TEST_F(NetEleve, UnAncienLayoutNEcritPas) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  auto& Table = Eleves(Base);
  TypeEleve Xi;
  TRef<IErreur> Erreur;
  EXPECT_THROW(Table.PreparerEnregistrementNet(&Xi, Table.Conteneur(), Erreur, 0, 1), EAbstractError);
}

}  // namespace
}  // namespace test
}  // namespace qv
