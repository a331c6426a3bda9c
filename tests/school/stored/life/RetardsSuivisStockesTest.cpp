// The stored layouts of the lateness, their motifs, the boarding absences and the follow-ups: the
// layout each base gets, the current records of a real base file as their byte fixtures, the
// older records of every size, the hostile bytes of a record, a deletion's conversion, and the
// thirteen built-in motifs a new base receives.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"
#include "tests/support/core/config/JournauxEssai.h"

#include "core/objets/DictionnaireExtensions.h"

#include "school/stored/life/NetTableDor_AbsenceInternat.h"
#include "school/stored/life/NetTableDor_MotifRetard.h"
#include "school/stored/life/NetTableDor_Retard.h"
#include "school/stored/life/NetTableDor_SuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The motifs' service as the manager calls it, given by the test: the table's checked creation;
// the motif of the label ARefuse raises.
class TServicesMotifsRetardEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerMotifRetard(TBaseXi* ABase, const TypeMotifRetard& AMotif) override {
    if (AMotif.Libelle == FRefuse) throw Exception(u"refusé");
    return CreerDansTable<TXiMotifRetard>(ABase, [&](TypeMotifRetard& M) { M = AMotif; });
  }
  String FRefuse;
};

class RetardsSuivisStockes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  // One article read into the table; its errors.
  static TRef<IErreur> Lire(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, ATable), AOctets.Octets(), 1, Erreur);
    return Erreur;
  }
  TRef<TServicesMotifsRetardEssai> FServices{Creer<TServicesMotifsRetardEssai>()};
};

TEST_F(RetardsSuivisStockes, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"MOTIFRETARD", PQV_VELTRAC, {10, 5}, u"TNetMotifRetardVLTAvant11_0_0", 48},
      {u"MOTIFRETARD", PQV_VELTRAC, {11, 0, 0}, u"TNetMotifRetardVLTAvant12_0_0", 80},
      {u"MOTIFRETARD", PQV_VELTRAC, {19, 9}, u"TNetMotifRetardVLTAvantDorvan", 81},
      {u"MOTIFRETARD", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetMotifRetard", 26},
      {u"MOTIFRETARD", PQV_DORVAN, {19, 9}, u""},
      {u"MOTIFRETARD", PQV_KRT, {20, 0, 0, 0}, u"TNetMotifRetard", 26},
      {u"ABSENCEINTERNAT", PQV_VELTRAC, {10, 5}, u"TNetAbsenceInternatVLTAvant11_0_0", 64},
      {u"ABSENCEINTERNAT", PQV_VELTRAC, {11, 0, 0}, u"TNetAbsenceInternat", 47},
      {u"ABSENCEINTERNAT", PQV_KRT, {19, 9}, u""},
      {u"ABSENCEINTERNAT", PQV_DORVAN, {20, 0, 0, 0}, u"TNetAbsenceInternat", 47},
      {u"RETARD", PQV_VELTRAC, {10, 5}, u"TNetRetardVLTAvant11_0_0", 72},
      {u"RETARD", PQV_VELTRAC, {11, 0, 0}, u"TNetRetardVLTAvantDorvan", 80},
      {u"RETARD", PQV_VELTRAC, {19, 9}, u"TNetRetardVLTAvantDorvan", 80},
      {u"RETARD", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRetard", 48},
      {u"RETARD", PQV_DORVAN, {19, 9}, u""},
      {u"SUIVIABSENCERETARD", PQV_VELTRAC, {10, 5}, u"TNetSuivisVLTAvant11_0_0", 328},
      {u"SUIVIABSENCERETARD", PQV_VELTRAC, {11, 0, 0}, u"TNetSuivisVLTAvant12_0_0", 72},
      {u"SUIVIABSENCERETARD", PQV_VELTRAC, {19, 9}, u"TNetSuivisVLTAvantDorvan", 72},
      {u"SUIVIABSENCERETARD", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetSuiviAbsenceRetard", 72},
      {u"SUIVIABSENCERETARD", PQV_KRT, {19, 9}, u""},
      {u"SUIVIABSENCERETARD", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSuiviAbsenceRetard", 72},
  });
}

// A new base file keeps a motif (26 bytes and its texts' UTF-8 lengths), a boarding absence (47),
// a lateness (48) and its follow-up (72 and its texts), each as its bytes; the references come
// back, the follow-up's names written empty.
TEST_F(RetardsSuivisStockes, UneBaseFichierRelitChaqueTableALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"MOTIFRETARD", TOctetsBloc()
                           .C(CanariArticle).C(105).Octet(OCMR_UtilisateurRetard).Chaine(u"PB").Chaine(u"Panne de bus")
                           .I(0x123456).C(0).C(0).B(true).Octets()},
      {u"ABSENCEINTERNAT", TOctetsBloc()
                               .C(CanariArticle).C(106).C(40).C(0).D(46010.5).D(46011.5).B(true).C(0).D(46020)
                               .B(true).C(0).B(false).Octets()},
      {u"RETARD", TOctetsBloc()
                      .C(CanariArticle).C(107).C(25).C(40).C(105).B(true).C(0).D(0).B(false).C(0).B(true).C(10)
                      .C(0).C(0).B(true).Octets()},
      {u"SUIVIABSENCERETARD", TOctetsBloc()
                                  .C(CanariArticle).C(108).C(107).Chaine(u"").C(0).C(0).W(GAR_Retard)
                                  .Chaine(u"Appel à la famille").B(true).B(false)
                                  .C(0).C(0).D(46030.25).Chaine(u"Mère")
                                  .C(0).C(0).D(0).Chaine(u"").Chaine(u"").Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("retards.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) { EleveStockeEssai(B.Xi()); },
      [](TBaseDorEssai& Relue) {
        const TypeMotifRetard M = LuParIdent<TXiMotifRetard>(Relue, 105);
        EXPECT_EQ(M.Libelle, u"Panne de bus");
        EXPECT_EQ(M.Couleur, 0x123456);
        EXPECT_TRUE(M.Dispense);
        const Cardinal Eleve = test::TableEleves(Relue.Xi())->NumeroDeIdent(40);
        const TypeAbsenceInternat I = LuParIdent<TXiAbsenceInternat>(Relue, 106);
        EXPECT_EQ(I.NumeroEleve, Eleve);
        EXPECT_EQ(I.DateFin, 46011.5);
        EXPECT_TRUE(I.Reglee && I.EnvoyerLettre && !I.EnvoyerSMS);
        const TypeRetard R = LuParIdent<TXiRetard>(Relue, 107);
        EXPECT_EQ(R.NumeroEleve, Eleve);
        EXPECT_EQ(R.NumeroMotif, NumeroDeIdentEssai<TXiMotifRetard>(Relue, 105));
        EXPECT_EQ(R.Place, 25u);
        EXPECT_EQ(R.Duree, 10u);
        EXPECT_TRUE(R.Regle && R.EnvoyerSMS && R.EnvoyerLettreEntreprise && !R.EnvoyerLettre);
        const TypeSuiviAbsenceRetard S = LuParIdent<TXiSuiviAbsenceRetard>(Relue, 108);
        EXPECT_EQ(S.GenreAbsenceRetard, GAR_Retard);
        EXPECT_EQ(S.NumeroElement, NumeroDeIdentEssai<TXiRetard>(Relue, 107));
        EXPECT_EQ(S.Commentaire, u"Appel à la famille");
        EXPECT_EQ(S.Envoi.Interlocuteur, u"Mère");
        EXPECT_EQ(S.Envoi.Date, 46030.25);
        // The new base got the thirteen built-in motifs, the base read again none more.
        EXPECT_EQ(Relue.Xi().Table<TXiMotifRetard>()->NombreArticles(), 14u);
      });
}

// Every older size, hand-built, converts: the motifs' origins from their labels as they stand and
// no exemption flag; the letter and SMS flags under their older names; the establishment's code
// not read; the follow-ups' older kinds, the oldest agent through its translator, the names not
// read, the aligned gaps skipped.
TEST_F(RetardsSuivisStockes, LesEnregistrementsAnciensSontConvertis) {
  {  // this product below 11: aligned records without a marker
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    EleveStockeEssai(Base.Xi());
    const Cardinal Personnel = PersonnelAvecLogins(Base.Xi(), 50);
    TDictionnaireConvertisseurs* Convertisseurs = StockeeDe(Base, u"SUIVIABSENCERETARD").GetConvertisseurs();
    ASSERT_TRUE(Convertisseurs);
    Convertisseurs->AjouterTranslateurCardinal(CNomConvertisseurAgentPersonnel);
    Convertisseurs->AjouterTranslation(CNomConvertisseurAgentPersonnel, 77, 50);
    TOctetsBloc Motif, Internat, Retard, Suivi;
    ChaineCourteAnsi<28>(ChaineCourteAnsi<2>(Motif.C(1), u"RC"), u"rdv cop").I(0xFF).C(0).C(0);
    Internat.C(2).C(40).C(0).Brut(TBytes(4)).D(46000).D(46001).B(true).Brut(TBytes(3)).C(0).D(46005).B(true)
        .Brut(TBytes(3)).C(0).B(true).Brut(TBytes(7));
    ChaineCourteAnsi<10>(Retard.C(3).C(25).C(40).C(1).B(true).Brut(TBytes(3)).C(0).D(46002).B(true).Brut(TBytes(3))
                             .C(0).B(true),
                         u"0750001A")
        .C(15).C(0).C(0).B(true).Brut(TBytes(7));
    ChaineCourteAnsi<50>(ChaineCourteAnsi<27>(Suivi.C(4).C(3), u"Convocation").C(0).C(0).W(1), u"Appel")
        .B(true).B(true).Brut(TBytes(5));
    ChaineCourteAnsi<80>(Suivi.C(0).C(77).D(46003), u"Père").Brut(TBytes(7));
    ChaineCourteAnsi<80>(Suivi.C(0).C(78).D(0), u"").Brut(TBytes(7));
    ChaineCourteAnsi<15>(Suivi, u"lettre.doc");
    ASSERT_EQ(Motif.Octets().size(), 48u);
    ASSERT_EQ(Internat.Octets().size(), 64u);
    ASSERT_EQ(Retard.Octets().size(), 72u);
    ASSERT_EQ(Suivi.Octets().size(), 328u);
    LireSansErreur(Base, u"MOTIFRETARD", Motif.Octets());
    LireSansErreur(Base, u"ABSENCEINTERNAT", Internat.Octets());
    LireSansErreur(Base, u"RETARD", Retard.Octets());
    LireSansErreur(Base, u"SUIVIABSENCERETARD", Suivi.Octets());
    const TypeMotifRetard M = LuParIdent<TXiMotifRetard>(Base, 1);
    EXPECT_EQ(M.OrigineCreation, OCMR_Expl_RDVCOP);
    EXPECT_EQ(M.Libelle, u"rdv cop");
    EXPECT_EQ(M.Code, u"RC");
    EXPECT_EQ(M.Couleur, 0xFF);
    const TypeAbsenceInternat I = LuParIdent<TXiAbsenceInternat>(Base, 2);
    EXPECT_EQ(I.DateDebut, 46000);
    EXPECT_EQ(I.DateEcheance, 46005);
    EXPECT_TRUE(I.Reglee && I.EnvoyerLettre && I.EnvoyerSMS);
    const TypeRetard R = LuParIdent<TXiRetard>(Base, 3);
    EXPECT_EQ(R.NumeroMotif, NumeroDeIdentEssai<TXiMotifRetard>(Base, 1));
    EXPECT_EQ(R.DateEcheance, 46002);
    EXPECT_EQ(R.Duree, 15u);
    EXPECT_TRUE(R.EnvoyerLettre && R.EnvoyerSMS && R.EnvoyerLettreEntreprise);
    const TypeSuiviAbsenceRetard S = LuParIdent<TXiSuiviAbsenceRetard>(Base, 4);
    EXPECT_EQ(S.GenreAbsenceRetard, GAR_Retard);
    EXPECT_EQ(S.NumeroElement, NumeroDeIdentEssai<TXiRetard>(Base, 3));
    EXPECT_EQ(S.Commentaire, u"Appel");
    EXPECT_TRUE(S.Deploye && S.PublicationWeb);
    EXPECT_EQ(S.Envoi.NumeroPersonnel, Personnel);
    EXPECT_EQ(S.Envoi.Interlocuteur, u"Père");
    EXPECT_EQ(S.Envoi.Date, 46003);
    EXPECT_EQ(S.Reponse.NumeroPersonnel, 0u);  // an agent without pair
  }
  {  // this product at 11: the motif without its exemption flag, the follow-up's kind as before 12
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 0, 0});
    TOctetsBloc Motif;
    ChaineCourte<28>(ChaineCourte<2>(Motif.C(CanariArticle).C(1), u"DI"), u"Divers").I(0xFF00).C(0).C(0);
    ASSERT_EQ(Motif.Octets().size(), 4u + 80u);
    LireSansErreur(Base, u"MOTIFRETARD", Motif.Octets());
    EXPECT_EQ(LuParIdent<TXiMotifRetard>(Base, 1).OrigineCreation, OCMR_Expl_Divers);
  }
  {  // this product from 12 to 19: the stored exemption flag is not read; the lateness packed
     // with its gaps; the follow-ups' older kinds, each resolved in its kind's table
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    EleveStockeEssai(Base.Xi());
    TOctetsBloc Motif, Retard;
    ChaineCourte<28>(ChaineCourte<2>(Motif.C(CanariArticle).C(1), u"RD"), u"REUNION DELEGUES").I(0).C(0).C(0).B(true);
    ChaineCourte<8>(Retard.C(CanariArticle).C(3).C(25).C(40).C(1).B(false).Brut(TBytes(3)).C(0).D(46002).B(false)
                        .Brut(TBytes(3)).C(0).B(true),
                    u"0750001A")
        .Brut(TBytes(1)).C(20).C(0).C(0).B(true).Brut(TBytes(7));
    ASSERT_EQ(Motif.Octets().size(), 4u + 81u);
    ASSERT_EQ(Retard.Octets().size(), 4u + 80u);
    LireSansErreur(Base, u"MOTIFRETARD", Motif.Octets());
    LireSansErreur(Base, u"RETARD", Retard.Octets());
    const TypeMotifRetard M = LuParIdent<TXiMotifRetard>(Base, 1);
    EXPECT_EQ(M.OrigineCreation, OCMR_UtilisateurRetard);  // the built-in label is "REUNION DELEGUE"
    EXPECT_FALSE(M.Dispense);
    const TypeRetard R = LuParIdent<TXiRetard>(Base, 3);
    EXPECT_EQ(R.Duree, 20u);
    EXPECT_TRUE(R.EnvoyerSMS && R.EnvoyerLettreEntreprise && !R.EnvoyerLettre);
    const Cardinal Eleve = test::TableEleves(Base.Xi())->NumeroDeIdent(40);
    const auto DeLEleve = [&](auto& A) { A.NumeroEleve = Eleve; };
    const Cardinal Internat = ArticleEssai<TXiAbsenceInternat>(Base, 6, DeLEleve);
    const Cardinal Repas = ArticleEssai<TXiAbsenceRepas>(Base, 7, DeLEleve);
    const Cardinal Absence = ArticleEssai<TXiAbsenceEleve>(Base, 8, DeLEleve);
    struct TCas {
      Word GenreSuivi;
      Cardinal IdentElement;
      TypeGenreAbsenceRetard Genre;
      Cardinal Element;
    };
    const TCas Cas[] = {{1, 3, GAR_Retard, NumeroDeIdentEssai<TXiRetard>(Base, 3)},
                        {3, 7, GAR_AbsenceRepas, Repas},
                        {4, 6, GAR_AbsenceInternat, Internat},
                        {0, 8, GAR_Absence, Absence},
                        {2, 8, GAR_Absence, Absence}};
    Cardinal Ident = 10;
    for (const TCas& C : Cas) {
      SCOPED_TRACE(C.GenreSuivi);
      ++Ident;
      TOctetsBloc Suivi;
      Suivi.C(CanariArticle).C(Ident).C(C.IdentElement).Chaine(u"Convocation").C(0).C(0).W(C.GenreSuivi)
          .Chaine(u"Note " + IntToStr(static_cast<Integer>(Ident))).B(false).B(false)
          .C(0).C(0).D(0).Chaine(u"").C(0).C(0).D(0).Chaine(u"").Chaine(u"lettre.doc");
      LireSansErreur(Base, u"SUIVIABSENCERETARD", Suivi.Octets());
      const TypeSuiviAbsenceRetard S = LuParIdent<TXiSuiviAbsenceRetard>(Base, Ident);
      EXPECT_EQ(S.GenreAbsenceRetard, C.Genre);
      EXPECT_EQ(S.NumeroElement, C.Element);
    }
  }
}

// Hostile bytes keep their article with an error of its record: an origin beyond the built-in
// ones reads as the user's, a short text past its room is cut, a staff ident that no longer
// exists reads 0; a follow-up of a kind outside the four follows nothing, without error, and is
// written back with no followed record; a deletion converts nothing.
TEST_F(RetardsSuivisStockes, LesOctetsHostilesGardentLArticle) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    EXPECT_TRUE(Lire(Base, u"MOTIFRETARD",
                     TOctetsBloc().C(CanariArticle).C(7).Octet(14).Chaine(u"XX").Chaine(u"Hors type").I(0).C(0).C(0)
                         .B(false)));
    EXPECT_EQ(LuParIdent<TXiMotifRetard>(Base, 7).OrigineCreation, OCMR_UtilisateurRetard);
    TOctetsBloc Suivi;
    Suivi.C(CanariArticle).C(8).C(123).Chaine(u"").C(0).C(0).W(9).Chaine(u"Genre inconnu").B(false).B(false)
        .C(0).C(99).D(0).Chaine(u"").C(0).C(0).D(0).Chaine(u"").Chaine(u"");
    const TRef<IErreur> Erreur = Lire(Base, u"SUIVIABSENCERETARD", Suivi);
    ASSERT_TRUE(Erreur);  // the staff member 99 only
    EXPECT_EQ(MessagesDe(Erreur).find(u"= 123"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
    const Cardinal Numero = NumeroDeIdentEssai<TXiSuiviAbsenceRetard>(Base, 8);
    ASSERT_NE(Numero, 0u);
    const TypeSuiviAbsenceRetard S = Base.Xi().Table<TXiSuiviAbsenceRetard>()->Lire(Numero);
    EXPECT_EQ(S.NumeroElement, 0u);
    EXPECT_EQ(S.Envoi.NumeroPersonnel, 0u);
    TOctetsBloc Attendu;  // the kind kept, no followed record, no staff member
    Attendu.C(CanariArticle).C(8).C(0).Chaine(u"").C(0).C(0).W(9).Chaine(u"Genre inconnu").B(false).B(false)
        .C(0).C(0).D(0).Chaine(u"").C(0).C(0).D(0).Chaine(u"").Chaine(u"");
    EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"SUIVIABSENCERETARD"), Numero), Attendu.Octets());
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    TOctetsBloc Motif;
    ChaineCourte<2>(Motif.C(CanariArticle).C(7), u"LG").W(40);
    for (int I = 0; I < 28; ++I) Motif.W(u'A');
    Motif.I(0).C(0).C(0).B(false);
    EXPECT_TRUE(Lire(Base, u"MOTIFRETARD", Motif));
    EXPECT_EQ(LuParIdent<TXiMotifRetard>(Base, 7).Libelle, String(28, u'A'));
  }
  {  // a deletion's conversion leaves the record as it was
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TypeRetard R{};
    R.Place = 5;
    R.Duree = 3;
    TypeNetRetard N{};
    N.Ident = 9;
    N.Place = 77;
    TRef<IErreur> Erreur;
    StockeeDe(Base, u"RETARD").LireEnregistrementNet(&N, &R, Erreur, cGenreSuppression);
    EXPECT_FALSE(Erreur);
    EXPECT_EQ(R.Ident, 0u);
    EXPECT_EQ(R.Place, 5u);
    TypeMotifRetard M{};
    M.Libelle = u"Gardé";
    TypeNetMotifRetard NM{};
    NM.Libelle = u"Lu";
    StockeeDe(Base, u"MOTIFRETARD").LireEnregistrementNet(&NM, &M, Erreur, cGenreSuppression);
    EXPECT_EQ(M.Libelle, u"Gardé");
  }
}

// The thirteen built-in motifs go to a table that was empty, each with the code and colour of its
// row ("RF" twice); a second pass creates nothing; a table holding a motif, or a read-only base,
// gets none; a creation that fails is journalled and the others are still created.
TEST_F(RetardsSuivisStockes, LesMotifsPredefinisVontAUneTableVide) {
  struct TCas {
    const char* Nom;
    bool UnMotif, LectureSeule;
    const char16_t* Refuse;
    Cardinal Attendus;
  };
  const TCas Cas[] = {{"new base", false, false, u"", 13},
                      {"own motif", true, false, u"", 1},
                      {"read only", false, true, u"", 0},
                      {"refused", false, false, u"DIVERS", 12}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TJournauxEssaiPublies Journaux;
    FServices->FRefuse = C.Refuse;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiMotifRetard& Motifs = *Base.Xi().Table<TXiMotifRetard>();
    if (C.UnMotif) ArticleEssai<TXiMotifRetard>(Base, 1, [](TypeMotifRetard& M) { M.Libelle = u"DIVERS"; });
    for (int Fois = 0; Fois < 2; ++Fois) {
      Base.Xi().InitialiserArticlesInitiaux(&TXiMotifRetard::Classe(), C.LectureSeule);
      EXPECT_EQ(Motifs.NombreArticles(), C.Attendus);
    }
    const bool Journalise = std::any_of(Journaux->FEntrees.begin(), Journaux->FEntrees.end(), [](const String& E) {
      return E.find(u"TGestionnaireArticlesInitiauxMotifRetard") != String::npos;
    });
    EXPECT_EQ(Journalise, *C.Refuse != 0);
  }
  FServices->FRefuse.clear();
  struct TLigne {
    TypeOrigineCreationMotifRetard Origine;
    const char16_t *Libelle, *Code;
    Integer Couleur;
  };
  const TLigne Lignes[] = {
      {OCMR_Expl_ConvocationAdministrative, u"CONVOCATION ADMINISTRATIVE", u"CA", 0xFFFF00},
      {OCMR_Expl_Divers, u"DIVERS", u"DI", 0xFF00FF},
      {OCMR_Expl_ProblemeDeReveil, u"PROBLEME DE REVEIL", u"PR", 0xFF0000},
      {OCMR_Expl_ProblemeDeTransport, u"PROBLEME DE TRANSPORT", u"TR", 0x00FFFF},
      {OCMR_Expl_RaisonFamilliale, u"RAISONS FAMILIALES", u"RF", 0x00FF00},
      {OCMR_Expl_RDVAssistanteSociale, u"RDV ASSISTANTE SOCIALE", u"RA", 0x0000FF},
      {OCMR_Expl_RDVCOP, u"RDV COP", u"RC", 0x808000},
      {OCMR_Expl_RDVMedecinScolaire, u"RDV MEDECIN SCOLAIRE", u"MS", 0x800080},
      {OCMR_Expl_RDVMedicalExterieur, u"RDV MEDICAL EXTERIEUR", u"RM", 0x800000},
      {OCMR_Expl_ReunionAutre, u"REUNION (AUTRE)", u"RE", 0x008000},
      {OCMR_Expl_ReunionDelegues, u"REUNION DELEGUE", u"RD", 0x008080},
      {OCMR_Expl_ReunionFSE, u"REUNION FSE", u"RF", 0x000080},
      {OCMR_Expl_SansExcuses, u"SANS EXCUSES", u"SE", 0xFFFF00},
  };
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  TXiMotifRetard& Motifs = *Base.Xi().Table<TXiMotifRetard>();
  Base.Xi().InitialiserArticlesInitiaux(&TXiMotifRetard::Classe(), false);
  ASSERT_EQ(Motifs.NombreArticles(), 13u);
  for (const TLigne& L : Lignes) {
    SCOPED_TRACE(StringVersUtf8(L.Libelle));
    const Cardinal Numero = Motifs.NumeroDeLibelle(L.Libelle);
    ASSERT_NE(Numero, 0u);
    const TypeMotifRetard M = Motifs.Lire(Numero);
    EXPECT_EQ(M.OrigineCreation, L.Origine);
    EXPECT_EQ(M.Code, L.Code);
    EXPECT_EQ(M.Couleur, L.Couleur);
    EXPECT_FALSE(M.Dispense || M.NumeroLettreType || M.NumeroSMSType);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
