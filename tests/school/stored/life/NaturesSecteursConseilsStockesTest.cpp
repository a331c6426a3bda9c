// The orientation natures, business sectors, council sessions and their councils, summonses,
// unavailabilities, hindering courses and hours on a stored school base: the layout each base
// gets, the current records as their byte fixtures through a whole base file, the older records
// from their hand-built bytes, hostile bytes, and the built-in natures and sectors.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/teaching/NetTableDor_ConseilDeClasse.h"
#include "school/stored/assessment/NetTableDor_ConvocationConseil.h"
#include "school/stored/assessment/NetTableDor_CoursGenantSession.h"
#include "school/stored/assessment/NetTableDor_HoraireSession.h"
#include "school/stored/assessment/NetTableDor_IndisponibiliteConseil.h"
#include "school/stored/assessment/NetTableDor_IndisponibiliteParticipantConseil.h"
#include "school/stored/assessment/NetTableDor_Nature.h"
#include "school/stored/life/NetTableDor_SecteurDActivite.h"
#include "school/stored/assessment/NetTableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

namespace qv {
namespace test {
namespace {

// The natures' and sectors' services as their managers call them, given by the test: the
// tables' checked creations; the label ARefuse raises.
class TServicesNaturesSecteursEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerNature(TBaseXi* ABase, const String& ALibelle) override {
    if (ALibelle == FRefuse) throw Exception(u"refusé");
    return CreerDansTable<TXiNature>(ABase, [&](TypeNature& N) { N.Libelle = ALibelle; });
  }
  Cardinal CreerSecteurDActivite(TBaseXi* ABase, const String& ALibelle) override {
    return CreerDansTable<TXiSecteurDActivite>(ABase, [&](TypeSecteurDActivite& S) { S.Libelle = ALibelle; });
  }
  String FRefuse;
};

class NaturesSecteursConseilsStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // The tables the council records name, stored as their idents only: a grading period 1, a
  // course 2, a teacher 3, a student 4, a guardian 5, a staff member 6.
  static void RecenserReferences() {
    RecenserIdentsEssai<TXiPeriodeNotation>(u"PERIODENOTATION");
    RecenserIdentsEssai<TXiCours>(u"COURS");
    RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
    RecenserIdentsEssai<TXiEleve>(u"ELEVE");
    RecenserIdentsEssai<TXiResponsable>(u"RESPONSABLE");
    RecenserIdentsEssai<TXiPersonnel>(u"PERSONNEL");
  }
  static void Remplir(TBaseDorEssai& B) {
    ArticleEssai<TXiPeriodeNotation>(B, 1);
    ArticleEssai<TXiCours>(B, 2);
    ArticleEssai<TXiProfesseur>(B, 3);
    ArticleEssai<TXiEleve>(B, 4);
    ArticleEssai<TXiResponsable>(B, 5);
    ArticleEssai<TXiPersonnel>(B, 6);
  }
  static constexpr Double cJour = 46000.0;
};

TEST_F(NaturesSecteursConseilsStockes, LeLayoutSuitLeProduitLaVersionEtLEdition) {
  VerifierLayouts({
      {u"NATURE", PQV_VELTRAC, {10, 5}, u"TNetNatureDastrelVLTAvant11_0_0", 32, true},
      {u"NATURE", PQV_VELTRAC, {10, 5}, u"TNetNatureVLTAvant11_0_0", 28},
      {u"NATURE", PQV_VELTRAC, {19, 9}, u"TNetNatureVLTAvantDorvan", 46},
      {u"NATURE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetNature", 9},
      {u"NATURE", PQV_DORVAN, {19, 9}, u""},
      {u"NATURE", PQV_KRT, {20, 0, 0, 0}, u"TNetNature", 9},
      {u"SECTEURDACTIVITE", PQV_VELTRAC, {10, 5}, u"TNetSecteurDActiviteDastrelVLTAvant11_0_0", 40, true},
      {u"SECTEURDACTIVITE", PQV_VELTRAC, {10, 5}, u"TNetSecteurDActiviteVLTAvant11_0_0", 36},
      {u"SECTEURDACTIVITE", PQV_VELTRAC, {11, 0}, u"TNetSecteurDActiviteVltAvantDorvan", 66},
      {u"SECTEURDACTIVITE", PQV_KRT, {19, 9}, u""},
      {u"SECTEURDACTIVITE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSecteurDActivite", 13},
      {u"SESSIONCONSEIL", PQV_KRT, {19, 9}, u"TNetSessionConseilKRTAvantDorvan", 94},
      {u"SESSIONCONSEIL", PQV_KRT, {20, 0, 0, 0}, u"TNetSessionConseil", 57},
      {u"SESSIONCONSEIL", PQV_VELTRAC, {12, 0}, u"TNetSessionConseil", 57},
      {u"COURSGENANTSESSION", PQV_KRT, {15, 9}, u"TNetCoursGenantSessionKRTAvant1600", 13},
      {u"COURSGENANTSESSION", PQV_KRT, {16, 0}, u"TNetCoursGenantSession", 13},
      {u"COURSGENANTSESSION", PQV_VELTRAC, {19, 9}, u""},
      {u"HORAIRESESSION", PQV_DORVAN, {19, 9}, u""},
      {u"HORAIRESESSION", PQV_KRT, {10, 0}, u"TNetHoraireSession", 23},
      {u"CONSEILDECLASSE", PQV_VELTRAC, {19, 9}, u""},
      {u"CONSEILDECLASSE", PQV_KRT, {15, 0}, u"TNetConseilDeClasse", 24},
      {u"CONVOCATIONCONSEIL", PQV_VELTRAC, {19, 9}, u""},
      {u"CONVOCATIONCONSEIL", PQV_KRT, {19, 9}, u"TNetConvocationConseilKRTAvantDorvan", 14},
      {u"CONVOCATIONCONSEIL", PQV_KRT, {20, 0, 0, 0}, u"TNetConvocationConseil", 14},
      {u"INDISPONIBILITECONSEIL", PQV_DORVAN, {19, 9}, u""},
      {u"INDISPONIBILITECONSEIL", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetIndisponibiliteConseil", 16},
      {u"INDISPONIBILITEPARTICIPANTCONSEIL", PQV_VELTRAC, {19, 9}, u""},
      {u"INDISPONIBILITEPARTICIPANTCONSEIL", PQV_KRT, {19, 9}, u"TNetIndisponibiliteParticipantConseilKRTAvantDorvan", 21},
      {u"INDISPONIBILITEPARTICIPANTCONSEIL", PQV_DORVAN, {20, 0, 0, 0}, u"TNetIndisponibiliteParticipantConseil", 21},
  });
}

// One article of each table in a base file written whole and opened again, its references found
// again by their idents; a council read is never extracted.
TEST_F(NaturesSecteursConseilsStockes, UneBaseFichierRelitChaqueArticleALIdentique) {
  RecenserReferences();
  const std::vector<TArticleStocke> Articles = {
      {u"NATURE", TOctetsBloc().C(CanariArticle).C(10).Octet(OCNO_Pre_Passage).Chaine(u"Passage").Octets()},
      {u"SECTEURDACTIVITE",
       TOctetsBloc().C(CanariArticle).C(11).Octet(OCSDA_Expl_EnsGeneral).Chaine(u"Ens. général").C(4).Octets()},
      {u"SESSIONCONSEIL", TOctetsBloc()
                              .C(CanariArticle).C(12).Chaine(u"Conseils T1").D(cJour).D(cJour + 4).C(20).C(2).C(600)
                              .C(5).C(40).C(30).C(1).C(12).B(true).Octets()},
      {u"CONSEILDECLASSE", TOctetsBloc().C(CanariArticle).C(13).C(12).C(2).D(cJour - 1).C(0x00FF00).Octets()},
      {u"CONVOCATIONCONSEIL", TOctetsBloc().C(CanariArticle).C(14).C(13).Octet(GCC_President).C(6).B(true).Octets()},
      {u"INDISPONIBILITECONSEIL", TOctetsBloc().C(CanariArticle).C(15).C(13).C(3).C(7).Octets()},
      {u"INDISPONIBILITEPARTICIPANTCONSEIL",
       TOctetsBloc().C(CanariArticle).C(16).C(12).C(8).C(9).Octet(PC_Professeur).C(3).Octets()},
      {u"COURSGENANTSESSION", TOctetsBloc().C(CanariArticle).C(17).C(12).C(2).Octet(pcgAnnule).Octets()},
      {u"HORAIRESESSION",
       TOctetsBloc().C(CanariArticle).C(18).C(12).C(3).Octet(H_Fin).D(0.375).B(true).B(false).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("conseils.vlt"), Articles, [](TBaseDorEssai&) {}, Remplir, [](TBaseDorEssai& R) {
        const TypeNature N = LuParIdent<TXiNature>(R, 10);
        EXPECT_EQ(N.OrigineCreation, OCNO_Pre_Passage);
        EXPECT_EQ(N.Libelle, u"Passage");
        EXPECT_EQ(N.Ordre, 0u);
        EXPECT_EQ(LuParIdent<TXiSecteurDActivite>(R, 11).Ordre, 4u);
        const TypeSessionConseil S = LuParIdent<TXiSessionConseil>(R, 12);
        EXPECT_EQ(S.Libelle, u"Conseils T1");
        EXPECT_EQ(S.DateFin, cJour + 4);
        EXPECT_EQ(S.DureeParJour, 600u);
        EXPECT_EQ(S.NumeroPeriodeNotation, NumeroDeIdentEssai<TXiPeriodeNotation>(R, 1));
        EXPECT_EQ(S.NbMaxConseils, 12u);
        EXPECT_TRUE(S.ProfsObligatoiresSurAjoutConseil);
        const Cardinal Session = NumeroDeIdentEssai<TXiSessionConseil>(R, 12);
        const TypeConseilDeClasse C = LuParIdent<TXiConseilDeClasse>(R, 13);
        EXPECT_EQ(C.NumeroSession, Session);
        EXPECT_EQ(C.NumeroCours, NumeroDeIdentEssai<TXiCours>(R, 2));
        EXPECT_EQ(C.CouleurConseil, 0x00FF00u);
        EXPECT_FALSE(C.EstExtrait);
        const Cardinal Conseil = NumeroDeIdentEssai<TXiConseilDeClasse>(R, 13);
        const TypeConvocationConseil V = LuParIdent<TXiConvocationConseil>(R, 14);
        EXPECT_EQ(V.NumeroConseil, Conseil);
        EXPECT_EQ(V.NumeroConvoque, NumeroDeIdentEssai<TXiPersonnel>(R, 6));
        EXPECT_TRUE(V.EstObligatoire);
        EXPECT_EQ(LuParIdent<TXiIndisponibiliteConseil>(R, 15).PlaceFin, 7u);
        const TypeIndisponibiliteParticipantConseil P = LuParIdent<TXiIndisponibiliteParticipantConseil>(R, 16);
        EXPECT_EQ(P.NumeroSession, Session);
        EXPECT_EQ(P.NumeroParticipant, NumeroDeIdentEssai<TXiProfesseur>(R, 3));
        EXPECT_EQ(LuParIdent<TXiCoursGenantSession>(R, 17).Priorite, pcgAnnule);
        const TypeHoraireSession H = LuParIdent<TXiHoraireSession>(R, 18);
        EXPECT_EQ(H.PositionPlage, H_Fin);
        EXPECT_EQ(H.Horaire, 0.375);
        EXPECT_EQ(H.AffichageHeure, (TypeAffichageSorties{true, false}));
      });
}

// This product's older natures and sectors: the origin from the label (trimmed, ignoring case;
// a word more is a user's), the rank the teacher edition stored.
TEST_F(NaturesSecteursConseilsStockes, LesAnciennesNaturesEtSecteursPrennentLeurOrigineDuLibelle) {
  struct TCas {
    std::initializer_list<Byte> Version;
    bool Dastrel;
  };
  for (const TCas& Cas : {TCas{{10, 5}, true}, TCas{{10, 5}, false}, TCas{{19, 0}, false}}) {
    SCOPED_TRACE(Cas.Dastrel ? "edition" : std::to_string(*Cas.Version.begin()));
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, Cas.Version, Cas.Dastrel);
    const bool Avant11 = *Cas.Version.begin() < 11;
    const std::tuple<Cardinal, const char16_t*, TypeOrigineCreationNature> Natures[] = {
        {20, u"  vie active ", OCNO_Pre_VieActive}, {21, u"RÉORIENTATION", OCNO_Pre_ReOrientation},
        {22, u"Passage anticipé", OCNO_Utilisateur}};
    const std::tuple<Cardinal, const char16_t*, TypeOrigineCreationSecteurDActivite> Secteurs[] = {
        {30, u"ENS. GÉNÉRAL", OCSDA_Expl_EnsGeneral}, {31, u"Ens. général long", OCSDA_Utilisateur},
        {32, u"\tEns. techn. tertiaire", OCSDA_Expl_EnsTechTertiaire}};
    TOctetsBloc N, S;
    // This product's records carry the article marker from 11.
    for (const auto& [Ident, Libelle, Origine] : Natures) {
      if (!Avant11) N.C(CanariArticle);
      N.C(Ident);
      if (Avant11)
        ChaineCourteAnsi<23>(N, Libelle);
      else
        ChaineCourte<20>(N, Libelle);
      if (Cas.Dastrel) N.C(Ident - 17);
    }
    for (const auto& [Ident, Libelle, Origine] : Secteurs) {
      if (!Avant11) S.C(CanariArticle);
      S.C(Ident);
      if (Avant11)
        ChaineCourteAnsi<31>(S, Libelle);
      else
        ChaineCourte<30>(S, Libelle);
      if (Cas.Dastrel) S.C(Ident - 27);
    }
    LireSansErreur(Base, u"NATURE", N.Octets(), 3);
    LireSansErreur(Base, u"SECTEURDACTIVITE", S.Octets(), 3);
    for (const auto& [Ident, Libelle, Origine] : Natures) {
      const TypeNature Lue = LuParIdent<TXiNature>(Base, Ident);
      EXPECT_EQ(Lue.OrigineCreation, Origine) << StringVersUtf8(Libelle);
      EXPECT_EQ(Lue.Libelle, Libelle);
      EXPECT_EQ(Lue.Ordre, Cas.Dastrel ? Ident - 17 : 0u);
    }
    for (const auto& [Ident, Libelle, Origine] : Secteurs) {
      const TypeSecteurDActivite Lu = LuParIdent<TXiSecteurDActivite>(Base, Ident);
      EXPECT_EQ(Lu.OrigineCreation, Origine) << StringVersUtf8(Libelle);
      EXPECT_EQ(Lu.Ordre, Cas.Dastrel ? Ident - 27 : 0u);
    }
  }
}

// A nature created through a command goes last; one read from the current layout ranks 0.
TEST_F(NaturesSecteursConseilsStockes, UneNatureCreeeVaEnDernier) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  LireSansErreur(Base, u"NATURE", TOctetsBloc().C(CanariArticle).C(5).Octet(0).Chaine(u"Stage").Octets());
  auto& Natures = *Base.Xi().Table<TXiNature>();
  TypeNature Nouvelle;
  Natures.InitialiserContenu(Nouvelle);
  Nouvelle.Libelle = u"Apprentissage agricole";
  const Cardinal N = Natures.Creer(Nouvelle);
  EXPECT_EQ(Natures.Lire(N).Ordre, 2u);
  EXPECT_EQ(LuParIdent<TXiNature>(Base, 5).Ordre, 0u);
}

// The timetabling product's older records: the session's label as a short string (the teachers'
// obligation the new article's), a hindering flag as the priority, the old genres of a summons
// and of a participant, whose staff come from the older participants' converters (none: a
// summons of nobody, a participant 0 with its error).
TEST_F(NaturesSecteursConseilsStockes, LesAnciensConseilsDuProduitDEmploiDuTempsSontConvertis) {
  RecenserReferences();
  for (const bool AvecConvertisseurs : {false, true}) {
    SCOPED_TRACE(AvecConvertisseurs);
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15, 5});
    Remplir(Base);
    const Cardinal Personnel = NumeroDeIdentEssai<TXiPersonnel>(Base, 6);
    if (AvecConvertisseurs) {
      TDictionnaireConvertisseurs* D = StockeeDe(Base, u"CONVOCATIONCONSEIL").GetConvertisseurs();
      ASSERT_TRUE(D);
      D->AjouterTranslateurCardinal(CNomAutresParticipantsConseilsKRTAvantDorvan);
      D->AjouterTranslation(CNomAutresParticipantsConseilsKRTAvantDorvan, 70, Personnel);
      D->AjouterTranslateurCardinal(CNomPresidentsConseilsKRTAvantDorvan);
      D->AjouterTranslation(CNomPresidentsConseilsKRTAvantDorvan, 71, Personnel);
    }
    TOctetsBloc Session;
    ChaineCourte<20>(Session.C(12), u"Conseils T2").D(cJour).D(cJour + 2).C(1).C(2).C(3).C(4).C(5).C(6).C(1).C(9);
    LireSansErreur(Base, u"SESSIONCONSEIL", Session.Octets());
    const TypeSessionConseil S = LuParIdent<TXiSessionConseil>(Base, 12);
    EXPECT_EQ(S.Libelle, u"Conseils T2");
    EXPECT_EQ(S.DureeParDefaut, 6u);
    EXPECT_EQ(S.NbMaxConseils, 9u);
    TypeSessionConseil Neuve;
    Base.Xi().Table<TXiSessionConseil>()->InitialiserContenu(Neuve);
    EXPECT_EQ(S.ProfsObligatoiresSurAjoutConseil, Neuve.ProfsObligatoiresSurAjoutConseil);

    LireSansErreur(Base, u"COURSGENANTSESSION", TOctetsBloc().C(17).C(12).C(2).B(true).Octets());
    EXPECT_EQ(LuParIdent<TXiCoursGenantSession>(Base, 17).Priorite, pcgObligatoire);
    ArticleEssai<TXiCours>(Base, 8);
    LireSansErreur(Base, u"COURSGENANTSESSION", TOctetsBloc().C(18).C(12).C(8).B(false).Octets());
    EXPECT_EQ(LuParIdent<TXiCoursGenantSession>(Base, 18).Priorite, pcgNonObligatoire);

    LireSansErreur(Base, u"CONSEILDECLASSE", TOctetsBloc().C(13).C(12).C(2).D(0).C(0).Octets());
    // Old genre, ident, council: the genre read and the person (two "other staff" of nobody on
    // one council both kept).
    const std::tuple<Cardinal, Byte, Cardinal, Cardinal, TypeGenreConvocationConseil, Cardinal> Convocations[] = {
        {40, 2, 4, 13, GCC_Eleve, NumeroDeIdentEssai<TXiEleve>(Base, 4)},
        {41, 3, 5, 13, GCC_Responsable, NumeroDeIdentEssai<TXiResponsable>(Base, 5)},
        {42, 0, 70, 13, GCC_AutrePersonnel, AvecConvertisseurs ? Personnel : 0},
        {43, 9, 72, 13, GCC_AutrePersonnel, 0}};
    for (const auto& [Ident, Genre, Convoque, Conseil, GenreLu, Numero] : Convocations) {
      LireSansErreur(Base, u"CONVOCATIONCONSEIL",
                     TOctetsBloc().C(Ident).C(Conseil).Octet(Genre).C(Convoque).B(false).Octets());
      const TypeConvocationConseil V = LuParIdent<TXiConvocationConseil>(Base, Ident);
      EXPECT_EQ(V.GenreConvoque, GenreLu) << Ident;
      EXPECT_EQ(V.NumeroConvoque, Numero) << Ident;
    }
    // Old genre, ident: the genre read, the participant (0: its error).
    const std::tuple<Cardinal, Byte, Cardinal, TypeParticipantConseil, Cardinal> Participants[] = {
        {50, 0, 3, PC_Professeur, NumeroDeIdentEssai<TXiProfesseur>(Base, 3)},
        {51, 1, 71, PC_Personnel, AvecConvertisseurs ? Personnel : 0},
        {52, 2, 4, PC_Eleve, NumeroDeIdentEssai<TXiEleve>(Base, 4)},
        {53, 3, 5, PC_Responsable, NumeroDeIdentEssai<TXiResponsable>(Base, 5)},
        {54, 4, 70, PC_Personnel, AvecConvertisseurs ? Personnel : 0},
        {55, 7, 3, PC_Professeur, 0}};
    for (const auto& [Ident, Genre, Participant, GenreLu, Numero] : Participants) {
      TRef<IErreur> Erreur;
      LireArticles(StockeeDe(Base, u"INDISPONIBILITEPARTICIPANTCONSEIL"),
                   TOctetsBloc().C(Ident).C(12).C(1).C(2).Octet(Genre).C(Participant).Octets(), 1, Erreur);
      const TypeIndisponibiliteParticipantConseil P = LuParIdent<TXiIndisponibiliteParticipantConseil>(Base, Ident);
      EXPECT_EQ(P.GenreParticipant, GenreLu) << Ident;
      EXPECT_EQ(P.NumeroParticipant, Numero) << Ident;
      EXPECT_EQ(MessagesDe(Erreur).find(u"Participant conseil inexistant") != String::npos, Numero == 0)
          << Ident << " " << StringVersUtf8(MessagesDe(Erreur));
    }
  }
}

// Hostile bytes of the current layouts: a summons of an unknown genre summons nobody, without
// error, its genre written back as read (the person it named, unknown, as 0); a participant of an unknown genre is an error of its
// record, kept as a teacher's with no participant; an origin, priority or position byte beyond its
// enumeration is an error of its record, kept with the first value.
TEST_F(NaturesSecteursConseilsStockes, UnOctetHorsTypeNeFaitPerdreAucunArticle) {
  RecenserReferences();
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  Remplir(Base);
  LireSansErreur(Base, u"SESSIONCONSEIL",
                 TOctetsBloc().C(CanariArticle).C(12).Chaine(u"S").D(0).D(0).C(0).C(0).C(0).C(0).C(0).C(0).C(1).C(0)
                     .B(false).Octets());
  LireSansErreur(Base, u"CONSEILDECLASSE", TOctetsBloc().C(CanariArticle).C(13).C(12).C(2).D(0).C(0).Octets());
  const TBytes Convocation = TOctetsBloc().C(CanariArticle).C(14).C(13).Octet(7).C(6).B(false).Octets();
  LireSansErreur(Base, u"CONVOCATIONCONSEIL", Convocation);
  EXPECT_EQ(LuParIdent<TXiConvocationConseil>(Base, 14).NumeroConvoque, 0u);
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"CONVOCATIONCONSEIL"), NumeroDeIdentEssai<TXiConvocationConseil>(Base, 14)),
            TOctetsBloc().C(CanariArticle).C(14).C(13).Octet(7).C(0).B(false).Octets());

  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"INDISPONIBILITEPARTICIPANTCONSEIL"),
               TOctetsBloc().C(CanariArticle).C(16).C(12).C(1).C(2).Octet(4).C(3).Octets(), 1, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"Participant conseil inexistant"), String::npos);
  const TypeIndisponibiliteParticipantConseil P = LuParIdent<TXiIndisponibiliteParticipantConseil>(Base, 16);
  EXPECT_EQ(P.GenreParticipant, PC_Professeur);
  EXPECT_EQ(P.NumeroParticipant, 0u);

  Erreur.Vider();
  LireArticles(StockeeDe(Base, u"NATURE"), TOctetsBloc().C(CanariArticle).C(10).Octet(9).Chaine(u"Autre").Octets(), 1,
               Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(LuParIdent<TXiNature>(Base, 10).OrigineCreation, OCNO_Utilisateur);
  EXPECT_EQ(LuParIdent<TXiNature>(Base, 10).Libelle, u"Autre");

  // A priority or a position beyond its enumeration: an error, the first value, the article kept.
  Erreur.Vider();
  LireArticles(StockeeDe(Base, u"COURSGENANTSESSION"), TOctetsBloc().C(CanariArticle).C(17).C(12).C(2).Octet(7).Octets(),
               1, Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(LuParIdent<TXiCoursGenantSession>(Base, 17).Priorite, pcgObligatoire);
  Erreur.Vider();
  LireArticles(StockeeDe(Base, u"HORAIRESESSION"),
               TOctetsBloc().C(CanariArticle).C(18).C(12).C(1).Octet(2).D(0.5).B(true).B(true).Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(LuParIdent<TXiHoraireSession>(Base, 18).PositionPlage, H_Debut);
}

// A new base gets the five natures and the five sectors; a second pass creates nothing, nor does
// a read-only base; a nature of a built-in label takes its origin, a refused creation is skipped;
// a base holding one sector of its own gets none of the five.
TEST_F(NaturesSecteursConseilsStockes, LesNaturesEtSecteursPredefinisSontTrouvesOuCrees) {
  const TClasse* Classes[] = {&TXiNature::Classe(), &TXiSecteurDActivite::Classe()};
  {
    TPublicationServicesConversion<TServicesNaturesSecteursEssai> Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {21});
    for (int Passage = 0; Passage < 2; ++Passage)
      for (const TClasse* C : Classes) Base.Xi().InitialiserArticlesInitiaux(C, false);
    auto& Natures = *Base.Xi().Table<TXiNature>();
    EXPECT_EQ(Natures.NombreArticles(), 5u);
    for (const auto& [Origine, Libelle] :
         {std::pair{OCNO_Pre_Apprentissage, u"Apprentissage"}, std::pair{OCNO_Pre_Passage, u"Passage"},
          std::pair{OCNO_Pre_Redoublement, u"Redoublement"}, std::pair{OCNO_Pre_ReOrientation, u"Réorientation"},
          std::pair{OCNO_Pre_VieActive, u"Vie active"}}) {
      const Cardinal N = Natures.NumeroDOrigine(Origine);
      ASSERT_NE(N, 0u) << StringVersUtf8(Libelle);
      EXPECT_EQ(Natures.Lire(N).Libelle, Libelle);
    }
    auto& Secteurs = *Base.Xi().Table<TXiSecteurDActivite>();
    EXPECT_EQ(Secteurs.NombreArticles(), 5u);
    for (const char16_t* L : {u"Ens. agricole", u"Ens. général", u"Ens. techn. hôtelier", u"Ens. techn. industriel",
                              u"Ens. techn. tertiaire"})
      EXPECT_NE(Secteurs.NumeroDeChamp(Secteurs.FIndexLibelle, &TypeSecteurDActivite::Libelle, String(L)), 0u)
          << StringVersUtf8(L);
  }
  for (const bool LectureSeule : {true, false}) {
    SCOPED_TRACE(LectureSeule);
    TPublicationServicesConversion<TServicesNaturesSecteursEssai> Services;
    Services->FRefuse = u"Redoublement";
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {21});
    auto& Natures = *Base.Xi().Table<TXiNature>();
    auto& Secteurs = *Base.Xi().Table<TXiSecteurDActivite>();
    const Cardinal Passage = Natures.CreerArticleSansControle(TypeNature{40, OCNO_Utilisateur, u"Passage", 3});
    Secteurs.CreerArticleSansControle(TypeSecteurDActivite{41, OCSDA_Utilisateur, u"Hôtellerie", 1});
    for (const TClasse* C : Classes) Base.Xi().InitialiserArticlesInitiaux(C, LectureSeule);
    EXPECT_EQ(Secteurs.NombreArticles(), 1u);
    EXPECT_EQ(Natures.NumeroDOrigine(OCNO_Pre_Passage), LectureSeule ? 0u : Passage);
    EXPECT_EQ(Natures.NombreArticles(), LectureSeule ? 1u : 4u);
    EXPECT_EQ(Natures.NumeroDOrigine(OCNO_Pre_Redoublement), 0u);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
