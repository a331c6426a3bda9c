// The stored layouts of the students' absences and their reasons: the layout each base gets, the
// current records of a real base file as their byte fixtures, the older records of every size,
// an origin out of its type, and the eighteen built-in reasons a new base receives.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/objets/DictionnaireExtensions.h"

#include "school/stored/life/NetTableDor_AbsenceEleve.h"
#include "school/stored/life/NetTableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The reasons' service as the manager calls it, given by the test: the table's checked creation.
class TServicesMotifsEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerMotifAbsenceEleve(TBaseXi* ABase, const TypeMotifAbsenceEleve& AMotif) override {
    return CreerDansTable<TXiMotifAbsenceEleve>(ABase, [&](TypeMotifAbsenceEleve& M) { M = AMotif; });
  }
};

class AbsencesElevesStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
  template <class TTable>
  static typename TTable::TEnregistrement Lu(TBaseDorEssai& ABase, Cardinal AIdent) {
    const TTable& T = *ABase.Xi().Table<TTable>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    if (N == 0) throw Exception(u"no article " + IntToStr(static_cast<Integer>(AIdent)));
    return T.Lire(N);
  }
  static void Lire(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets, TRef<IErreur>& AErreur) {
    LireArticles(StockeeDe(ABase, ATable), AOctets.Octets(), 1, AErreur);
  }
  // A reason, then an absence, each read without error.
  static void LireMotifEtAbsence(TBaseDorEssai& ABase, const TOctetsBloc& AMotif, const TOctetsBloc& AAbsence) {
    for (const auto& [Table, Octets] : std::initializer_list<std::pair<const char16_t*, const TOctetsBloc*>>{
             {u"MOTIFABSENCEELEVE", &AMotif}, {u"ABSENCEELEVE", &AAbsence}}) {
      TRef<IErreur> Erreur;
      Lire(ABase, Table, *Octets, Erreur);
      EXPECT_FALSE(Erreur) << StringVersUtf8(Table) << " " << StringVersUtf8(Messages(Erreur));
    }
  }
  TRef<TServicesMotifsEssai> FServices{Creer<TServicesMotifsEssai>()};
};

TEST_F(AbsencesElevesStockees, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"ABSENCEELEVE", PQV_VELTRAC, {10, 5}, u"TNetAbsenceEleveVLTAvant11_0_0"},
      {u"ABSENCEELEVE", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetAbsenceEleveVLTAvantDorvan"},
      {u"ABSENCEELEVE", PQV_VELTRAC, {19, 9}, u"TNetAbsenceEleveVLTAvantDorvan"},
      {u"ABSENCEELEVE", PQV_DORVAN, {19, 9}, u""},
      {u"ABSENCEELEVE", PQV_KRT, {19, 9}, u""},
      {u"ABSENCEELEVE", PQV_VELTRAC, {20}, u"TNetAbsenceEleve"},
      {u"ABSENCEELEVE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetAbsenceEleve"},
      {u"MOTIFABSENCEELEVE", PQV_VELTRAC, {10, 5}, u"TNetMotifAbsenceEleveVLTAvant11_0_0"},
      {u"MOTIFABSENCEELEVE", PQV_VELTRAC, {19, 9}, u"TNetMotifAbsenceEleveVLTAvantDorvan"},
      {u"MOTIFABSENCEELEVE", PQV_DORVAN, {19, 9}, u""},
      {u"MOTIFABSENCEELEVE", PQV_VELTRAC, {20}, u"TNetMotifAbsenceEleve"},
      {u"MOTIFABSENCEELEVE", PQV_KRT, {20, 0, 0, 0}, u"TNetMotifAbsenceEleve"},
  });
}

// A new base file keeps a reason (29 bytes and its texts' UTF-8 lengths) and an absence (55) as
// their bytes; the student and the reason come back, the open end as stored.
TEST_F(AbsencesElevesStockees, UneBaseFichierRelitChaqueTableALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"MOTIFABSENCEELEVE", TOctetsBloc()
                                 .C(CanariArticle).C(105).Octet(OCMAE_Utilisateur).Chaine(u"PE").Chaine(u"Pèlerinage")
                                 .I(0x123456).B(false).B(true).B(true).C(0).B(true).C(0).Octets()},
      {u"ABSENCEELEVE", TOctetsBloc()
                            .C(CanariArticle).C(106).C(100).C(0xFFFFFFFF).C(40).C(105).I(-150).B(true).B(false).B(true)
                            .B(true).C(0).D(46010).B(true).C(0).B(false).C(0).C(0).B(true).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("absences.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) { EleveStockeEssai(B.Xi()); },
      [](TBaseDorEssai& Relue) {
        const TypeMotifAbsenceEleve M = Lu<TXiMotifAbsenceEleve>(Relue, 105);
        EXPECT_EQ(M.Libelle, u"Pèlerinage");
        EXPECT_EQ(M.Couleur, 0x123456);
        EXPECT_TRUE(M.Dispense);
        const TypeAbsenceEleve A = Lu<TXiAbsenceEleve>(Relue, 106);
        EXPECT_EQ(A.NumeroEleve, test::TableEleves(Relue.Xi())->NumeroDeIdent(40));
        EXPECT_EQ(A.NumeroMotif, Relue.Xi().Table<TXiMotifAbsenceEleve>()->NumeroDeIdent(105));
        EXPECT_EQ(A.PlaceFin, TXiAbsenceEleve::cPlaceFinOuverte);
        EXPECT_EQ(A.DemiJourneesBulletin, -150);
        EXPECT_TRUE(A.EnvoyerLettreEntreprise);
        // The new base got the eighteen built-in reasons, the base read again none more.
        EXPECT_EQ(Relue.Xi().Table<TXiMotifAbsenceEleve>()->NombreArticles(), 19u);
      });
}

// Every older size, hand-built, converts: the reasons' origins from their labels as they stand,
// the absences' letter and SMS flags under their older names, the establishment's code skipped.
TEST_F(AbsencesElevesStockees, LesEnregistrementsAnciensSontConvertis) {
  {  // this product below 11: aligned records without a marker
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    EleveStockeEssai(Base.Xi());
    TOctetsBloc Motif, Absence;
    ChaineCourteAnsi<28>(ChaineCourteAnsi<2>(Motif.C(1), u"RC"), u"rdv cop")
        .I(0xFF).B(true).B(false).B(true).Octet(0).C(0).B(true).Brut(TBytes(3)).C(0);
    ChaineCourteAnsi<10>(Absence.C(2).C(10).C(12).C(40).C(1).I(200).B(true).B(true).B(false).B(true).C(0).D(46000)
                             .B(true).Brut(TBytes(3)).C(0).B(true),
                         u"0750001A")
        .C(0).C(0).B(true).Brut(TBytes(3));
    ASSERT_EQ(Motif.Octets().size(), 56u);
    ASSERT_EQ(Absence.Octets().size(), 72u);
    LireMotifEtAbsence(Base, Motif, Absence);
    const TypeMotifAbsenceEleve M = Lu<TXiMotifAbsenceEleve>(Base, 1);
    EXPECT_EQ(M.OrigineCreation, OCMAE_Expl_RDVCOP);
    EXPECT_EQ(M.Libelle, u"rdv cop");
    EXPECT_EQ(M.Code, u"RC");
    EXPECT_EQ(M.Couleur, 0xFF);
    EXPECT_TRUE(M.Sante && !M.Recevable && M.HorsEtablissement && M.Dispense);
    const TypeAbsenceEleve A = Lu<TXiAbsenceEleve>(Base, 2);
    EXPECT_EQ(A.NumeroMotif, Base.Xi().Table<TXiMotifAbsenceEleve>()->NumeroDeIdent(1));
    EXPECT_EQ(A.PlaceFin, 12u);
    EXPECT_EQ(A.DemiJourneesBulletin, 200);
    EXPECT_FALSE(A.HorsEtablissement);
    EXPECT_EQ(A.DateEcheance, 46000);
    EXPECT_TRUE(A.EnvoyerLettre && A.EnvoyerSMS && A.EnvoyerLettreEntreprise);
  }
  {  // this product from 11: short texts of UTF-16 units, packed, after the marker
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    EleveStockeEssai(Base.Xi());
    TOctetsBloc Motif, Absence;
    ChaineCourte<28>(ChaineCourte<2>(Motif.C(CanariArticle).C(1), u"PE"), u"Pèlerinage")
        .I(0xFF00).B(false).B(true).B(false).C(0).B(false).C(0);
    ChaineCourte<8>(Absence.C(CanariArticle).C(2).C(10).C(12).C(40).C(1).C(300).B(false).B(true).B(true).B(false).C(0)
                        .D(46001).B(false).C(0).B(true),
                    u"0750001A")
        .C(0).C(0).B(false);
    ASSERT_EQ(Motif.Octets().size(), 4u + 84u);
    ASSERT_EQ(Absence.Octets().size(), 4u + 73u);
    LireMotifEtAbsence(Base, Motif, Absence);
    const TypeMotifAbsenceEleve M = Lu<TXiMotifAbsenceEleve>(Base, 1);
    EXPECT_EQ(M.OrigineCreation, OCMAE_Utilisateur);
    EXPECT_EQ(M.Libelle, u"Pèlerinage");
    EXPECT_EQ(M.Couleur, 0xFF00);
    const TypeAbsenceEleve A = Lu<TXiAbsenceEleve>(Base, 2);
    EXPECT_EQ(A.DemiJourneesBulletin, 300);
    EXPECT_TRUE(A.EnvoyerSMS);
    EXPECT_FALSE(A.EnvoyerLettre || A.EnvoyerLettreEntreprise);
  }
}

// A stored origin beyond the built-in ones is an error of its record, read as the user's, the
// reason kept; an absence without its student is an error, kept.
TEST_F(AbsencesElevesStockees, UneOrigineHorsDeSonTypeEstUneErreur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  EleveStockeEssai(Base.Xi());
  TRef<IErreur> Erreur;
  Lire(Base, u"MOTIFABSENCEELEVE",
       TOctetsBloc().C(CanariArticle).C(7).Octet(19).Chaine(u"XX").Chaine(u"Hors type").I(0).B(false).B(false).B(false)
           .C(0).B(false).C(0),
       Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(Lu<TXiMotifAbsenceEleve>(Base, 7).OrigineCreation, OCMAE_Utilisateur);
  Erreur = nullptr;
  Lire(Base, u"ABSENCEELEVE",
       TOctetsBloc().C(CanariArticle).C(8).C(1).C(2).C(0).C(0).I(0).B(false).B(false).B(true).B(false).C(0).D(0)
           .B(false).C(0).B(false).C(0).C(0).B(false),
       Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(Lu<TXiAbsenceEleve>(Base, 8).PlaceFin, 2u);
}

// The eighteen built-in reasons go to a table that was empty, each with the code, colour and
// flags of its row; a second pass creates nothing; a table holding a reason, or a read-only base,
// gets none; a user's "DIVERS" in an empty table's turn is adopted, keeping its code and colour.
TEST_F(AbsencesElevesStockees, LesMotifsPredefinisVontAUneTableVide) {
  struct TCas {
    const char* Nom;
    bool UnMotif, LectureSeule;
    Cardinal Attendus;
  };
  const TCas Cas[] = {{"new base", false, false, 18}, {"own reason", true, false, 1}, {"read only", false, true, 0}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiMotifAbsenceEleve& Motifs = *Base.Xi().Table<TXiMotifAbsenceEleve>();
    if (C.UnMotif) {
      TypeMotifAbsenceEleve M{};
      M.Ident = 1;
      M.Libelle = u"INFIRMERIE";
      Motifs.CreerArticleSansControle(M);
    }
    for (int Fois = 0; Fois < 2; ++Fois) {
      Base.Xi().InitialiserArticlesInitiaux(&TXiMotifAbsenceEleve::Classe(), C.LectureSeule);
      EXPECT_EQ(Motifs.NombreArticles(), C.Attendus);
    }
    if (C.UnMotif) {
      EXPECT_EQ(Motifs.Lire(Motifs.NumeroDeLibelle(u"INFIRMERIE")).OrigineCreation, OCMAE_Utilisateur);
    }
  }
  struct TLigne {
    TypeOrigineCreationMotifAbsenceEleve Origine;
    const char16_t* Code;
    Integer Couleur;
    bool Sante, Recevable, Hors;
  };
  const TLigne Lignes[] = {
      {OCMAE_Expl_Infirmerie, u"99", 0xFFFF00, true, true, false},
      {OCMAE_Expl_MaladieAvecCertificat, u"MA", 0xFF00FF, true, true, true},
      {OCMAE_Expl_MaladieSansCertificat, u"ML", 0xFF0000, true, true, true},
      {OCMAE_Expl_RDVMedicalExterieur, u"RM", 0x00FFFF, true, true, true},
      {OCMAE_Expl_VisiteMedicale, u"VM", 0x00FF00, true, true, false},
      {OCMAE_Expl_ConvocationAdministrative, u"CA", 0x0000FF, false, true, false},
      {OCMAE_Expl_Divers, u"DI", 0x808000, false, true, true},
      {OCMAE_Expl_ExclusionTemporaire, u"ET", 0x800080, false, true, true},
      {OCMAE_Expl_ProblemeDeTransport, u"TR", 0x800000, false, true, true},
      {OCMAE_Expl_RaisonFamilliale, u"RF", 0x008000, false, true, true},
      {OCMAE_Expl_RDVAssistanteSociale, u"RA", 0x008080, false, true, false},
      {OCMAE_Expl_RDVCOP, u"RC", 0x000080, false, true, false},
      {OCMAE_Expl_ReunionAutre, u"RE", 0xFFFF00, false, true, true},
      {OCMAE_Expl_ReunionDelegues, u"RD", 0xFF00FF, false, true, false},
      {OCMAE_Expl_ReunionFSE, u"RF", 0xFF0000, false, true, false},
      {OCMAE_Expl_SansExcuses, u"SE", 0x00FFFF, false, false, true},
      {OCMAE_Expl_SortieScolaire, u"SS", 0x00FF00, false, true, true},
      {OCMAE_Expl_StageEntreprise, u"ST", 0x0000FF, false, true, true},
  };
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TXiMotifAbsenceEleve& Motifs = *Base.Xi().Table<TXiMotifAbsenceEleve>();
  // The user's "DIVERS" made in the same pass, before the manager's turn, as a base made anew does.
  TypeMotifAbsenceEleve Divers;
  Motifs.InitialiserContenu(Divers);
  Divers.Libelle = u"DIVERS";
  Divers.Code = u"ZZ";
  Divers.Couleur = 0x010203;
  const Cardinal NumeroDivers = Motifs.Creer(Divers);
  Creer<TGestionnaireArticlesInitiauxMotifAbsenceEleve>(&Base.Xi())->CompleterArticlesInitiaux(0);
  EXPECT_EQ(Motifs.NombreArticles(), 18u);
  for (const TLigne& L : Lignes) {
    SCOPED_TRACE(static_cast<int>(L.Origine));
    const TypeMotifAbsenceEleve M = Motifs.Lire(Motifs.NumeroDeLibelle(TXiMotifAbsenceEleve::LibellePredefini(L.Origine)));
    EXPECT_EQ(M.OrigineCreation, L.Origine);
    if (L.Origine == OCMAE_Expl_Divers) {
      EXPECT_EQ(Motifs.NumeroDeLibelle(u"DIVERS"), NumeroDivers);
      EXPECT_EQ(M.Code, u"ZZ");
      EXPECT_EQ(M.Couleur, 0x010203);
      continue;
    }
    EXPECT_EQ(M.Code, L.Code);
    EXPECT_EQ(M.Couleur, L.Couleur);
    EXPECT_EQ(M.Sante, L.Sante);
    EXPECT_EQ(M.Recevable, L.Recevable);
    EXPECT_EQ(M.HorsEtablissement, L.Hors);
    EXPECT_FALSE(M.Dispense);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
