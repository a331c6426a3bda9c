// The stored school base's fixed list of stored tables: the files a base's tables go to, the
// generated stored tables of the tables whose layouts come later, and the older tables' layouts
// picked by version and writer.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetTablesAnciennesDor.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "store/ExceptionsNet.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

class NetBaseDorListe : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  static std::vector<String> Extensions(TBaseDorEssai& ABase) {
    std::vector<String> R;
    for (Integer I = 0; I < ABase.Net().NombreFichiers(); ++I) R.push_back(ABase.Net().GetFichier(I)->GetExtension());
    return R;
  }
};

TEST_F(NetBaseDorListe, LaListeFixeA344PlacesDansLOrdreDesDonnees) {
  const std::vector<TypeDonneeDor>& Liste = ListeDonneesDor();
  ASSERT_EQ(Liste.size(), 344u);
  EXPECT_EQ(String(Liste.front().Nom), u"ACTEMEDICAL");
  EXPECT_EQ(String(Liste.back().Nom), u"ETABLISSEMENTACCUEIL");
  EXPECT_EQ(OrdreFichiersAnciens().size(), 175u);
  EXPECT_THROW(RecenserInstanciateurNet(u"INCONNUE", nullptr), EListError);

  // From 20 a slot without an instantiator of its own gets the ident-only layout, in list
  // order; below 20 nothing. Every slot has its layout now: one is unbound for the test.
  RecenserInstanciateurNet(u"RELATIONTRAVAILAFAIREELEVE", nullptr);
  struct TRetablir {
    ~TRetablir() { RetablirInstanciateursNetDor(); }
  } Retablir;
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  TNetXi* EnAttente = Base.Net().TrouverNetXi(u"RELATIONTRAVAILAFAIREELEVE");
  ASSERT_TRUE(dynamic_cast<TNetXiDorType<TypeIdentAttente>*>(EnAttente));
  EXPECT_EQ(Base.Net().TablesInstanciees().front(), Base.Net().TrouverNetXi(u"ACTEMEDICAL"));
  EXPECT_EQ(Base.Net().TablesInstanciees()[265], EnAttente);
  EXPECT_EQ(EnAttente->GetTable(), nullptr);
  EXPECT_EQ(EnAttente->GetNombreArticles(), 0);
  TBaseDorEssai Ancienne;
  Ancienne.Charger(PQV_VELTRAC, {19});
  EXPECT_EQ(Ancienne.Net().TrouverNetXi(u"RELATIONTRAVAILAFAIREELEVE"), nullptr);
  EXPECT_EQ(Ancienne.Net().TablesInstanciees().size(), 344u);
}

// A generated stored table reads an empty section and refuses one holding articles, naming the
// datum.
TEST_F(NetBaseDorListe, UneTableEnAttenteRefuseUneSectionAvecArticles) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Nom;
  };
  const TCas Cas[] = {{PQV_VELTRAC, {21}, u"ACTEURDOSSIER"}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Nom));
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    TNetXi* Table = Base.Net().TrouverNetXi(C.Nom);
    ASSERT_TRUE(Table);
    TRef<IErreur> Erreur;
    const auto Formatter = essai::Lecteur(TBytes(8, 0));
    Table->SetNombreArticlesLus(0);
    EXPECT_NO_THROW(Table->DeserialiserContenu(Formatter.get(), Erreur));
    Table->SetNombreArticlesLus(2);
    try {
      Table->DeserialiserContenu(Formatter.get(), Erreur);
      ADD_FAILURE() << "read";
    } catch (const EExceptionLectureFichier& E) {
      EXPECT_NE(E.Message().find(C.Nom), String::npos) << StringVersUtf8(E.Message());
    }
  }
}

TEST_F(NetBaseDorListe, LesFichiersDUneBaseSelonSonProduitSaVersionEtLEditionProfesseur) {
  // The files of a kind-3 base below 11, beside the main file.
  const std::vector<String> ParInscription = {
      u".vlt", u".ACM", u".ADO", u".AUP", u".CCT", u".CIV", u".CDP", u".ENT", u".DEP", u".DSP", u".DOP", u".DME",
      u".BUL", u".ECO", u".EXA", u".FAM", u".FIL", u".IFM", u".IBA", u".IAL", u".ICA", u".IEN", u".ILR", u".IRE",
      u".IRA", u".JFE", u".LPA", u".LDO", u".LV1", u".MRQ", u".ADS", u".MET", u".MOO", u".MAP", u".MSE", u".NAT",
      u".NIV", u".MEF", u".ODO", u".OPT", u".ORI", u".PAY", u".PER", u".PIL", u".EPL", u".COP", u".MTM", u".MAT",
      u".PON", u".PRV", u".PSI", u".RGM", u".RDM", u".REM", u".RNM", u".RNP", u".RON", u".SAC", u".SEQ", u".SAB", u".SQG",
      u".COU", u".SIT", u".RPN", u".SFM", u".SSM", u".SPE", u".RSO", u".STP", u".STE", u".SJS", u".SRM", u".SYM", u".TAF",
      u".TDS", u".SDS", u".RAD", u".ETR", u".MDS", u".ODS", u".ZON", u".GRO", u".PRO", u".BAP", u".DOJ", u".FGN",
      u".AGN", u".IEV", u".IID", u".MTF", u".CLA", u".COR", u".ELE", u".DIS", u".DOS", u".HIS", u".IRQ", u".JEU",
      u".LTY", u".ENV", u".ORE", u".ABP", u".IFI", u".RCM", u".RCI", u".RCP", u".ANC", u".CDC", u".RCL", u".RCR",
      u".RDT", u".REJ", u".REL", u".RFM", u".RME", u".RMM", u".ROA", u".ROE", u".RPC", u".RPE", u".RPM", u".RSC",
      u".RSE", u".SER", u".APS", u".APA", u".DEV", u".RDS", u".NOE", u".REI", u".IBE", u".REC", u".RPS", u".RES",
      u".SIM", u".COE", u".RCS", u".STY", u".ABR", u".CMO", u".MOS", u".ABE", u".ABI", u".MOR", u".ABF", u".NAP",
      u".NAS", u".PUN", u".PRP", u".RET", u".SAN", u".EDO", u".SMS", u".STA", u".RSM", u".STU", u".SUI", u".SVS", u".AGE",
      u".CMT", u".ETA", u".FCT", u".IFA", u".IFP", u".IRC", u".IEC", u".IEG", u".IEP", u".IRG", u".LIE", u".RCE",
      u".RGE", u".REP", u".TLG", u".ETC"};
  // 10.0: along the legacy order (".AUP" follows ".RPN", the nearest file before it there).
  const std::vector<String> OrdreAncien = {
      u".vlt", u".TLG", u".ACM", u".ADO", u".CIV", u".NIV", u".CDP", u".DEP", u".PAY", u".DSP", u".DOP", u".DME",
      u".PIL", u".EPL", u".ZON", u".ECO", u".EXA", u".IFM", u".IAL", u".IEN", u".IEV", u".ILR", u".IRE", u".IRA",
      u".LDO", u".LV1", u".MSE", u".ODO", u".OPT", u".ORI", u".PON", u".PRV", u".RGM", u".RDM", u".SIT", u".RPN",
      u".SEQ", u".SQG", u".STP", u".STE", u".SJS", u".SRM", u".COP", u".MTM", u".AUP", u".LTY", u".STY", u".MAT", u".LPA",
      u".IFP", u".PRO", u".MEF", u".FAM", u".SFM", u".FIL", u".BUL", u".MRQ", u".FCT", u".MET", u".CLA", u".GRO",
      u".SSM", u".RNM", u".REM", u".RPM", u".RCM", u".RMM", u".ETA", u".LIE", u".REP", u".ETR", u".MDS", u".PER",
      u".JEU", u".ELE", u".REJ", u".RFM", u".RME", u".RCE", u".SER", u".RPS", u".RES", u".DEV", u".RDS", u".RGE",
      u".NOE", u".APS", u".APA", u".SIM", u".COE", u".RCS", u".JFE", u".SAB", u".MOS", u".ABE", u".ABI", u".RPC",
      u".MOR", u".ABF", u".RET", u".COU", u".RCP", u".RCR", u".RCL", u".ABR", u".COR", u".NAT", u".RON", u".SAC",
      u".SPE", u".CMT", u".ETC", u".ORE", u".REL", u".ROE", u".RSE", u".RSO", u".ROA", u".MOO", u".BAP", u".HIS",
      u".IFA", u".AGE", u".RAD", u".ADS", u".SUI", u".FGN", u".AGN", u".IBA", u".DIS", u".ICA", u".IID", u".IRQ",
      u".IRC", u".IRG", u".STU", u".DOS", u".NAP", u".PUN", u".PRP", u".NAS", u".SAN", u".IEC", u".IEG", u".IEP", u".PSI", u".CCT",
      u".CDC", u".MTF", u".TAF", u".DOJ", u".RDT", u".MAP", u".ABP", u".ANC", u".RNP", u".SYM", u".IFI", u".RPE",
      u".TDS", u".SDS", u".RSC", u".ODS", u".STA", u".RSM", u".SVS", u".ENT", u".RCI", u".REI", u".IBE", u".REC",
      u".SMS", u".ENV", u".CMO", u".EDO"};
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    std::vector<String> Fichiers;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {21, 0, 0, 15}, false, {u".vlt"}}, {PQV_VELTRAC, {11}, false, {u".vlt"}},
      {PQV_VELTRAC, {10, 0, 3}, true, {u".vlt"}},     {PQV_KRT, {10}, false, {u".vlt"}},
      {PQV_DORVAN, {10, 9}, false, {u".vlt"}},        {PQV_VELTRAC, {10, 0, 3}, false, OrdreAncien},
      {PQV_VELTRAC, {10, 1}, false, ParInscription},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " "
                                    << C.Dastrel);
    const std::vector<String> Lues = Extensions(Base);
    std::string Toutes;  // the whole list when it differs, as written above
    for (const String& E : Lues) Toutes += "u\"" + StringVersUtf8(E) + "\", ";
    EXPECT_EQ(Lues, C.Fichiers) << Toutes;
  }
}

TEST_F(NetBaseDorListe, LesTablesAnciennesSelonLaVersionEtLeProduit) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Nom;
    const TClasse* Layout;  // nil: no stored table
  };
  const TCas Cas[] = {
      {PQV_KRT, {15}, u"RESPONSABLESELEVE", &TNetResponsablesEleveKRTAvant1600::Classe()},
      {PQV_KRT, {16}, u"RESPONSABLESELEVE", &TNetResponsablesEleveKRTAvantDorvan::Classe()},
      {PQV_VELTRAC, {15}, u"RESPONSABLESELEVE", nullptr},
      {PQV_VELTRAC, {8, 5}, u"FONCTION", nullptr},
      {PQV_VELTRAC, {9, 0, 0, 0}, u"FONCTION", &TNetFonctionVLTAvant11_0_0::Classe()},
      {PQV_VELTRAC, {10, 9, 9}, u"FONCTION", &TNetFonctionVLTAvant11_0_0::Classe()},
      {PQV_VELTRAC, {11}, u"FONCTION", &TNetFonctionVLTAvant12_0_0::Classe()},  // 11 is not before 11
      {PQV_VELTRAC, {11, 0, 0}, u"FONCTION", &TNetFonctionVLTAvant12_0_0::Classe()},
      {PQV_VELTRAC, {12}, u"FONCTION", nullptr},
      {PQV_KRT, {11}, u"FONCTION", nullptr},
      {PQV_KRT, {15}, u"INFOSPROFESSEUR", &TNetInfosProfesseurKRTAvant1600::Classe()},
      {PQV_VELTRAC, {11, 5}, u"INFOSPROFESSEUR", &TNetInfosProfesseurVLTAvant12_0_0::Classe()},
      {PQV_DORVAN, {11, 5}, u"INFOSPROFESSEUR", nullptr},
      {PQV_KRT, {11, 5}, u"AGENT", &TNetAgentVLTAvant12_0_0::Classe()},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.Nom) << " " << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Table = Base.Net().TrouverNetXi(C.Nom);
    if (C.Layout) {
      ASSERT_TRUE(Table);
      EXPECT_EQ(&Table->ClasseObjet(), C.Layout);
    } else {
      EXPECT_EQ(Table, nullptr);
    }
  }

  // The places: a layout per boundary, and the older places table only where one is picked.
  struct TCasLieu {
    std::initializer_list<Byte> Version;
    bool (*EstLayout)(TNetXi*);
  };
  const TCasLieu Lieux[] = {
      {{10, 9}, [](TNetXi* T) { return dynamic_cast<TNetLieuVLTAvant11_0_0*>(T) != nullptr; }},
      {{11, 2}, [](TNetXi* T) { return dynamic_cast<TNetLieuVLTAvant12_0_0*>(T) != nullptr; }},
      {{19, 0}, [](TNetXi* T) { return dynamic_cast<TNetLieuVltAvantDorvan*>(T) != nullptr; }},
      {{20, 0}, nullptr},
  };
  for (const TCasLieu& C : Lieux) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Table = Base.Net().TrouverNetXi(u"LIEUVLTAVANTDORVAN");
    TXiLieu* Memoire = Base.Xi().ChercherTable<TXiLieu>();
    if (!C.EstLayout) {
      EXPECT_EQ(Table, nullptr);
      EXPECT_EQ(Memoire, nullptr);
      continue;
    }
    ASSERT_TRUE(Table);
    EXPECT_TRUE(C.EstLayout(Table));
    ASSERT_TRUE(Memoire);
    EXPECT_EQ(Table->GetTable(), Memoire);
    EXPECT_TRUE(ConvertisseurAvantDorvan<TLieuxAvantDorvan>(Table->GetConvertisseurs(), CNomLieuxAvantDorvan));
  }
}

// A place read from a 19.x base: its country found by ident, and the place handed to the older
// places' converter, where the students' layouts look up a birthplace.
TEST_F(NetBaseDorListe, UnLieuLuVaDansLaTableAncienneEtLeConvertisseurDesLieux) {
  struct TNetXiLecture : TNetXi {
    using TNetXi::LireArticle;
  };
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {19, 0});
  TypePays Pays{};
  Pays.Ident = 90;
  Pays.Nom = u"ITALIE";
  const Cardinal NumeroPays = Base.Xi().Table<TXiPays>()->CreerArticleSansControle(Pays);
  ASSERT_NE(NumeroPays, 0u);
  TNetXi* Table = Base.Net().TrouverNetXi(u"LIEUVLTAVANTDORVAN");
  ASSERT_TRUE(Table);
  TOctets Octets;
  Octets.Entier(CanariArticle).Entier(8).Entier(0).Entier(90).Chaine("Turin").Chaine("");
  const auto Formatter = essai::Lecteur(Octets.FOctets);
  TRef<IErreur> Erreur;
  TypeLieu Article;
  (Table->*&TNetXiLecture::LireArticle)(Formatter.get(), Erreur, &Article);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  TXiLieu* Lieux = Base.Xi().ChercherTable<TXiLieu>();
  ASSERT_TRUE(Lieux);
  ASSERT_EQ(Lieux->NombreArticles(), 1);
  auto* Convertisseur = ConvertisseurAvantDorvan<TLieuxAvantDorvan>(Table->GetConvertisseurs(), CNomLieuxAvantDorvan);
  ASSERT_TRUE(Convertisseur);
  EXPECT_EQ(Convertisseur->NumeroPays(8), NumeroPays);
}

TEST_F(NetBaseDorListe, LesConvertisseursSontCreesUneFoisEtPartages) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  TNetXi* Responsables = Base.Net().TrouverNetXi(u"RESPONSABLES");
  TNetXi* Agents = Base.Net().TrouverNetXi(u"INFOSAGENT");
  ASSERT_TRUE(Responsables && Agents);
  TDictionnaireConvertisseurs* D = Agents->GetConvertisseurs();
  ASSERT_TRUE(D);
  EXPECT_EQ(Responsables->GetConvertisseurs(), D);
  EXPECT_TRUE(ConvertisseurAvantDorvan<TConvertisseurVilleDepartement>(D, CNomConvertisseurVilleDepartement));
  EXPECT_TRUE(D->Get(u"InfosAgentEnCoordonnees"));
  EXPECT_TRUE(D->Get(u"AgentVltEnPersonnel"));
  // The older tables exist once.
  EXPECT_TRUE(Base.Xi().ChercherTable<TXiResponsables>());
  EXPECT_TRUE(Base.Xi().ChercherTable<TXiInfosAgentAvantDorvan>());
  EXPECT_EQ(Responsables->GetTable(), Base.Xi().ChercherTable<TXiResponsables>());
  // No converter where no layout was picked.
  TBaseDorEssai Courante;
  Courante.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  const TDictionnaireConvertisseurs* C = Courante.Net().GetConvertisseurs();
  EXPECT_FALSE(C && C->Get(u"AgentVltEnPersonnel"));

  // The timetabling product's older council participants, presidents and establishments get the
  // converters that make their staff members, convocations and towns.
  TBaseDorEssai Krt;
  Krt.Charger(PQV_KRT, {15});
  const TDictionnaireConvertisseurs* K = Krt.Net().GetConvertisseurs();
  ASSERT_TRUE(K);
  EXPECT_TRUE(ConvertisseurAvantDorvan<TConvertisseurAutreParticipantConseilsKRTAvantDorvan>(
      K, CNomAutresParticipantsConseilsKRTAvantDorvan));
  EXPECT_TRUE(ConvertisseurAvantDorvan<TConvertisseurPresidentsConseilsKRTAvantDorvan>(
      K, CNomPresidentsConseilsKRTAvantDorvan));
  EXPECT_TRUE(ConvertisseurAvantDorvan<TConvertisseurEtablissementKRTAvantDorvan>(K, CNomConvertisseurEtablissementKRT));
}

}  // namespace
}  // namespace test
}  // namespace qv
