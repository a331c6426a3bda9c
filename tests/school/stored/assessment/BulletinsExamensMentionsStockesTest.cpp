// The stored layouts of report cards, exams and mentions: the layout each base gets, the current
// records of a real base file as their byte fixtures, the older records, the origins older exams
// and mentions take from their labels, and the built-in articles.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/objets/DictionnaireExtensions.h"

#include "school/stored/assessment/NetTableDor_Bulletin.h"
#include "school/stored/lists/NetTableDor_ExamenScolaire.h"
#include "school/stored/assessment/NetTableDor_Mention.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"

namespace qv {
namespace test {
namespace {

// The report cards' and mentions' services as the managers call them: the tables' checked
// creation; the exams' go to the tables by default.
class TServicesBulletinsEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerBulletin(TBaseXi* ABase, const String& ANom) override {
    return CreerDansTable<TXiBulletin>(ABase, [&](TypeBulletin& B) { B.Nom = ANom; });
  }
  Cardinal CreerMention(TBaseXi* ABase, const String& ALibelle) override {
    return CreerDansTable<TXiMention>(ABase, [&](TypeMention& M) { M.Libelle = ALibelle; });
  }
};

class BulletinsExamensMentionsStockes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
  // A print header of that ident, the base's main one.
  static Cardinal Entete(TBaseDorEssai& ABase, Cardinal AIdent) {
    TXiEntete& Entetes = *ABase.Xi().Table<TXiEntete>();
    TypeEnteteCP E;
    Entetes.InitialiserContenu(E);
    E.Ident = AIdent;
    E.Libelle = u"Lycée " + IntToStr(static_cast<Integer>(AIdent));
    const Cardinal N = Entetes.CreerArticleSansControle(E);
    EXPECT_NE(N, 0u);
    Entetes.SetNumeroEntetePrincipal(N);
    return N;
  }
  template <class TTable>
  static typename TTable::TEnregistrement Lu(TBaseDorEssai& ABase, Cardinal AIdent) {
    const TTable& T = *ABase.Xi().Table<TTable>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    if (N == 0) throw Exception(u"no article " + IntToStr(static_cast<Integer>(AIdent)));
    return T.Lire(N);
  }
  static void LireSansErreur(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, ATable), AOctets.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(ATable) << " " << StringVersUtf8(Messages(Erreur));
  }
  static TBytes Zeros(size_t N) { return TBytes(N); }
  // A report card's labels in the current layout: each a text and its flag.
  static TOctetsBloc& Intitules(TOctetsBloc& AOctets, size_t ANombre) {
    for (size_t I = 0; I < ANombre; ++I) AOctets.Chaine(u"").B(false);
    return AOctets;
  }
  // A report card of the current layout (234 bytes and its strings): every flag false but those
  // named, the labels empty; AEntete: the print header's ident. Before 21 (AAvant21), its first
  // 217 bytes' shape.
  static TOctetsBloc Bulletin(Cardinal AIdent, const String& ANom, Byte AOrigine, bool AAvant21, Cardinal AEntete = 0) {
    TOctetsBloc O;
    O.C(CanariArticle).C(AIdent).Octet(AOrigine).Chaine(ANom).Chaine(u"Titre").B(true).Chaine(u"");
    O.Brut(Zeros(11)).Octet(AD_AfficherNom).Brut(Zeros(4)).Chaine(u"").Brut(Zeros(13));
    O.B(true).Octet(ComparaisonClasse).C(5).B(false);  // the evolution, the general mean
    O.Chaine(u"Appréciation").B(true);
    Intitules(O, 2).C(1);
    O.Brut(Zeros(3)).B(true).Brut(Zeros(3));  // the address frame at 80
    O.Brut(Zeros(4 + 7));
    Intitules(O, 8).C(0);
    Intitules(O, 3).Brut(Zeros(10));
    if (!AAvant21) O.Brut(Zeros(2));
    O.B(false).Chaine(u"Le proviseur").B(false).Brut(Zeros(6)).B(true);
    for (int I = 0; I < 8; ++I) O.B(I == 1).C(I == 1 ? 0xFF00u : 0u);
    if (!AAvant21) O.Brut(Zeros(6)).Chaine(u"").B(false).C(AEntete);
    return O;
  }

  TRef<TServicesBulletinsEssai> FServices{Creer<TServicesBulletinsEssai>()};
};

// A raw record of its size, zero but for the fields set at their offsets.
struct TEnregistrementBrut {
  TBytes Octets;
  explicit TEnregistrementBrut(size_t ATaille) : Octets(ATaille) {}
  TEnregistrementBrut& Octet(size_t ADecalage, Byte AValeur) {
    Octets.at(ADecalage) = AValeur;
    return *this;
  }
  TEnregistrementBrut& C(size_t ADecalage, Cardinal AValeur) {
    for (size_t I = 0; I < 4; ++I) Octet(ADecalage + I, static_cast<Byte>(AValeur >> (8 * I)));
    return *this;
  }
  // A short text: its length in a Word (ALongueur when given), then its UTF-16 units.
  TEnregistrementBrut& Court(size_t ADecalage, const String& ATexte, int ALongueur = -1) {
    const Word Longueur = static_cast<Word>(ALongueur < 0 ? ATexte.size() : static_cast<size_t>(ALongueur));
    Octet(ADecalage, static_cast<Byte>(Longueur)).Octet(ADecalage + 1, static_cast<Byte>(Longueur >> 8));
    for (size_t I = 0; I < ATexte.size(); ++I)
      Octet(ADecalage + 2 + 2 * I, static_cast<Byte>(ATexte[I])).Octet(ADecalage + 3 + 2 * I, static_cast<Byte>(ATexte[I] >> 8));
    return *this;
  }
  // A counted text of this product below 11 (Latin-1 here): its length byte, then its bytes.
  TEnregistrementBrut& Ansi(size_t ADecalage, const String& ATexte) {
    Octet(ADecalage, static_cast<Byte>(ATexte.size()));
    for (size_t I = 0; I < ATexte.size(); ++I) Octet(ADecalage + 1 + I, static_cast<Byte>(ATexte[I]));
    return *this;
  }
};

TEST_F(BulletinsExamensMentionsStockes, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"BULLETIN", PQV_VELTRAC, {10, 9}, u"TNetBulletinVLTAvant11_0_0"},
      {u"BULLETIN", PQV_VELTRAC, {11, 5}, u"TNetBulletinVLTAvant12_0_0"},
      {u"BULLETIN", PQV_VELTRAC, {12}, u"TNetBulletinVltAvantDorvan"},
      {u"BULLETIN", PQV_VELTRAC, {19, 9}, u"TNetBulletinVltAvantDorvan"},
      {u"BULLETIN", PQV_KRT, {19, 9}, u""},
      {u"BULLETIN", PQV_VELTRAC, {20}, u"TNetBulletinAvant21_0_0"},
      {u"BULLETIN", PQV_VELTRAC, {21}, u"TNetBulletin"},
      {u"BULLETIN", PQV_DORVAN, {19, 9}, u""},
      {u"BULLETIN", PQV_DORVAN, {20, 0, 0, 0}, u"TNetBulletinAvant21_0_0"},
      {u"BULLETIN", PQV_ZQ, {9}, u"TNetBulletinAvant21_0_0"},
      {u"EXAMENSCOLAIRE", PQV_VELTRAC, {10, 5}, u"TNetExamenScolaireVLTAvant11_0_0"},
      {u"EXAMENSCOLAIRE", PQV_VELTRAC, {11, 5}, u"TNetExamenScolaireVLTAvant12_0_0"},
      {u"EXAMENSCOLAIRE", PQV_VELTRAC, {15}, u"TNetExamenScolaireDORAvant20_0_0"},
      {u"EXAMENSCOLAIRE", PQV_VELTRAC, {20}, u"TNetExamenScolaire"},
      {u"EXAMENSCOLAIRE", PQV_KRT, {15, 9}, u""},
      {u"EXAMENSCOLAIRE", PQV_KRT, {16, 0, 0, 0}, u"TNetExamenScolaireDORAvant20_0_0"},
      {u"EXAMENSCOLAIRE", PQV_DORVAN, {19, 9}, u""},
      {u"MENTION", PQV_VELTRAC, {9, 9}, u""},
      {u"MENTION", PQV_VELTRAC, {10, 0, 0, 0}, u"TNetMentionVLTAvant11_0_0"},
      {u"MENTION", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetMentionVLTAvantDorvan"},
      {u"MENTION", PQV_VELTRAC, {20}, u"TNetMention"},
      {u"MENTION", PQV_KRT, {19, 9}, u""},
      {u"MENTION", PQV_KRT, {20, 0, 0, 0}, u"TNetMention"},
  });
}

// A new base file keeps one article of each table as its bytes: a report card (234), an exam
// (21), a mention (9), each string adding its UTF-8 length; the report card's print header and
// options come back. The new base made its built-in articles once: one standard report card,
// twenty exams, four mentions.
TEST_F(BulletinsExamensMentionsStockes, UneBaseFichierRelitChaqueTableALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"BULLETIN", Bulletin(110, u"Trimestre", OCB_Utilisateur, false, 6).Octets()},
      {u"EXAMENSCOLAIRE",
       TOctetsBloc().C(CanariArticle).C(120).Octet(OCES_Utilisateur).Chaine(u"BEP").Chaine(u"court").Chaine(u"long").Chaine(u"").Octets()},
      {u"MENTION", TOctetsBloc().C(CanariArticle).C(121).Chaine(u"Tableau d'honneur").Octet(OCMent_Utilisateur).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("bulletins.vlt"), Articles, [](TBaseDorEssai&) {}, [](TBaseDorEssai& B) { Entete(B, 6); },
      [](TBaseDorEssai& Relue) {
        const TypeBulletin B = Lu<TXiBulletin>(Relue, 110);
        EXPECT_EQ(Relue.Xi().Table<TXiEntete>()->Lire(B.NumeroEntete).Ident, 6u);
        EXPECT_TRUE(B.AfficherCadreAdresse);
        EXPECT_EQ(B.AfficherDestinataire, AD_AfficherNom);
        EXPECT_EQ(B.EvolutionEleve.GenreEvolution, ComparaisonClasse);
        EXPECT_EQ(B.EvolutionEleve.Tolerance, 5u);
        EXPECT_EQ(B.Appreciations[0].IntituleBulletin, u"Appréciation");
        EXPECT_EQ(B.EsthetiqueBulletin[BPB_Orientation].CouleurFond, 0xFF00u);
        EXPECT_EQ(B.NomSignataire, u"Le proviseur");
        const TXiBulletin& Bulletins = *Relue.Xi().Table<TXiBulletin>();
        EXPECT_EQ(Bulletins.NombreArticles(), 2u);
        ASSERT_NE(Bulletins.NumeroBulletinStandard(), 0u);
        EXPECT_EQ(Bulletins.Lire(Bulletins.NumeroBulletinStandard()).Nom, u"Standard");
        EXPECT_EQ(Relue.Xi().Table<TXiExamenScolaire>()->NombreArticles(), 21u);
        EXPECT_EQ(Relue.Xi().Table<TXiExamenScolaire>()->NumerosExamensPredefinis().Count(), 20);
        EXPECT_EQ(Relue.Xi().Table<TXiMention>()->NombreArticles(), 5u);
      });
}

// Before 21: the origin comes from the name ("standard" is the built-in one), the print header is
// the base's main one, the fields the layout lacks stay zero.
TEST_F(BulletinsExamensMentionsStockes, UnBulletinAvant21TireSonOrigineDeSonNom) {
  const std::pair<const char16_t*, TypeOrigineCreationBulletin> Cas[] = {{u"standard", OCB_Pre_Standard},
                                                                         {u"Standard 2", OCB_Utilisateur}};
  Cardinal Ident = 0;
  for (const auto& [Nom, Origine] : Cas) {
    SCOPED_TRACE(StringVersUtf8(Nom));
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {20});
    const Cardinal Principal = Entete(Base, 1);
    LireSansErreur(Base, u"BULLETIN", Bulletin(++Ident, Nom, Origine == OCB_Pre_Standard ? 0 : 1, true));
    const TypeBulletin B = Lu<TXiBulletin>(Base, Ident);
    EXPECT_EQ(B.OrigineCreation, Origine);
    EXPECT_EQ(B.NumeroEntete, Principal);
    EXPECT_TRUE(B.AfficherCadreAdresse);
    EXPECT_EQ(B.NomSignataire, u"Le proviseur");
    EXPECT_FALSE(B.AfficherECTS);
    EXPECT_TRUE(B.NomCoSignataire.empty());
  }
}

// Before 21 the stored origin byte is not read at all: one outside its type is no error.
TEST_F(BulletinsExamensMentionsStockes, UnBulletinAvant21NeLitPasSonOctetDOrigine) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {20});
  Entete(Base, 1);
  LireSansErreur(Base, u"BULLETIN", Bulletin(3, u"Notes", 9, true));
  EXPECT_EQ(Lu<TXiBulletin>(Base, 3).OrigineCreation, OCB_Utilisateur);
}

// This product from 11 to 19 (4104 bytes at 11, 4081 from 12, which holds one more flag of the
// header's absences before the foot's): the fields of the same name, the short texts, the labels
// of 127 characters, the blocks; the origin from the name; the eighth competence pillar is not
// shown at 11, whose foot blocks hold 3 unused bytes after the frame. The fields the layouts lack
// stay zero, the print header too until the manager gives the main one.
TEST_F(BulletinsExamensMentionsStockes, LesBulletinsDe11A19SontConvertisDepuisLeursOctets) {
  struct TCas {
    Byte Version;
    size_t Taille, Fin, Bloc;  // the record's size, the offset of the foot's unjustified absences, a foot block's size
    bool HuitiemePilier;
  };
  for (const TCas& C : {TCas{11, 4104, 1090, 8, false}, TCas{19, 4081, 1091, 5, true}}) {
    SCOPED_TRACE(C.Version);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {C.Version});
    const Cardinal Principal = Entete(Base, 1);
    TEnregistrementBrut R(C.Taille);
    R.C(0, 12).Court(4, u"STANDARD").Court(46, u"Bulletin").Octet(128, 1).Court(129, u"Lycée");
    R.Octet(202, AD_AfficherNom).Octet(205, 1).Court(208, u"Mention");
    R.Octet(303, 1).Octet(304, ComparaisonClasse).C(305, 5);                   // the evolution
    R.Court(310, u"Appréciation").Octet(310 + 256, 1).C(1081, 2);            // the first teacher's label, the count
    R.Octet(1087, 1).Octet(1089, 1);                                          // header's absences, address frame
    if (C.Fin == 1091) R.Octet(1090, 1);                                      // the header's unjustified absences
    const size_t F = C.Fin;
    R.Octet(F + 2, 1).Octet(F + 10, 1).Octet(F + 11 + CO_AvisConseil, 1);     // lateness, sanctions' detail, a step
    R.Court(F + 18 + 257 * AG_CPE, u"Vie scolaire").Octet(F + 18 + 257 * AG_CPE + 256, 1);
    R.Court(F + 2078, u"ASSR 1").Octet(F + 2078 + 256, 1);
    R.Octet(F + 2849 + PC_CompetencesPersonnalisees, 1).Octet(F + 2857, 1);  // the eighth pillar, acquired
    R.Court(F + 2860, u"Le proviseur").Octet(F + 2943 + 3, 1);                 // the class report's lateness
    R.C(F + 2950 + C.Bloc * BPB_Orientation + (C.Bloc == 8 ? 4 : 1), 0xFF00);
    LireSansErreur(Base, u"BULLETIN", TOctetsBloc().C(CanariArticle).Brut(R.Octets));
    const TypeBulletin B = Lu<TXiBulletin>(Base, 12);
    EXPECT_EQ(B.OrigineCreation, OCB_Pre_Standard);
    EXPECT_EQ(B.Nom, u"STANDARD");
    EXPECT_EQ(B.Titre, u"Bulletin");
    EXPECT_TRUE(B.AfficherEnTete);
    EXPECT_EQ(B.NomEntete, u"Lycée");
    EXPECT_EQ(B.AfficherDestinataire, AD_AfficherNom);
    EXPECT_EQ(B.TexteMention, u"Mention");
    EXPECT_EQ(B.EvolutionEleve.GenreEvolution, ComparaisonClasse);
    EXPECT_EQ(B.EvolutionEleve.Tolerance, 5u);
    EXPECT_EQ(B.Appreciations[0].IntituleBulletin, u"Appréciation");
    EXPECT_TRUE(B.Appreciations[0].Affiche);
    EXPECT_EQ(B.NombreAppreciations, 2u);
    EXPECT_TRUE(B.AfficherCadreAdresse);
    EXPECT_FALSE(B.AfficherAbsencesInjustifiees_Pied);
    EXPECT_TRUE(B.AfficherRetards_Pied);
    EXPECT_TRUE(B.ParamAffSanctions.AfficherDetail);
    EXPECT_TRUE(B.OrientationVisible[CO_AvisConseil]);
    EXPECT_EQ(B.AppreciationsGenerales[AG_CPE].IntituleBulletin, u"Vie scolaire");
    EXPECT_TRUE(B.AppreciationsGenerales[AG_CPE].Affiche);
    EXPECT_EQ(B.ASSR.IntituleBulletin, u"ASSR 1");
    EXPECT_TRUE(B.ASSR.Affiche);
    EXPECT_EQ(B.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees], C.HuitiemePilier);
    EXPECT_TRUE(B.AffichageCompetence.AfficherCompetenceAcquise);
    EXPECT_EQ(B.NomSignataire, u"Le proviseur");
    EXPECT_TRUE(B.AffichageAbsenceBulletinClasse.AfficherRetards);
    EXPECT_FALSE(B.OrientationPortrait);
    EXPECT_EQ(B.EsthetiqueBulletin[BPB_Orientation].CouleurFond, 0xFF00u);
    EXPECT_EQ(B.EsthetiqueBulletin[BPB_VieScolaire].CouleurFond, 0u);
    EXPECT_FALSE(B.AfficherECTS);
    EXPECT_EQ(B.NumeroEntete, 0u);
    // Once the table is read: the standard report card is this one, which takes the main header.
    Base.Xi().InitialiserArticlesInitiaux(&TXiBulletin::Classe(), false);
    const TXiBulletin& Bulletins = *Base.Xi().Table<TXiBulletin>();
    EXPECT_EQ(Bulletins.NombreArticles(), 1u);
    EXPECT_EQ(Lu<TXiBulletin>(Base, 12).NumeroEntete, Principal);
  }
}

// This product below 11, raw: the table's defaults for every option of later versions, the texts
// from the code page, the labels' texts and flags, the three certificates' fixed labels with their
// stored flags, each foot count shown when the report or the school-life report showed it. The
// layout has no address frame: the frame keeps its default, whatever the unjustified lateness.
TEST_F(BulletinsExamensMentionsStockes, LesBulletinsAvant11PartentDesDefautsDeLaTable) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  TXiBulletin& Bulletins = *Base.Xi().Table<TXiBulletin>();
  TypeBulletin Defauts;
  Bulletins.InitialiserContenu(Defauts);
  const std::pair<bool, bool> Cas[] = {{false, false}, {true, false}, {false, true}, {true, true}};  // report, school life
  Cardinal Ident = 0;
  for (const auto& [Bulletin, VieScolaire] : Cas) {
    SCOPED_TRACE(testing::Message() << Bulletin << " " << VieScolaire);
    TEnregistrementBrut R(2008);
    ++Ident;
    R.C(0, Ident).Ansi(4, Ident == 1 ? String(u"standard") : u"Trimestre " + IntToStr(static_cast<Integer>(Ident))).C(28, 1);
    R.Ansi(32, u"Travail").Octet(32 + 128, 1).Ansi(32 + 132, u"Progrès");      // the teachers' labels
    R.C(428, 2).Ansi(436 + 131 * AG_Globale, u"Bilan").Octet(436 + 131 * AG_Globale + 128, 1);
    R.Octet(1484 + CO_Aucune, 1);                                               // the orientation steps
    for (const size_t Paire : {1504u, 1506u, 1508u, 1512u}) R.Octet(Paire, Bulletin).Octet(Paire + 1, VieScolaire);
    R.Octet(1510, 1);                                                           // unjustified lateness
    R.Octet(1517, 1).Octet(1528, 1).Octet(1529, ComparaisonEleve).Octet(1530, 0xAA).C(1532, 7);
    R.Ansi(1536, u"M. Dupré").Ansi(1577, u"Collège");
    R.Ansi(1608, u"ancien libellé").Octet(1608 + 128, 1).Octet(1739, 1).Octet(1740, 1).Octet(1876 + 128, 1);
    LireSansErreur(Base, u"BULLETIN", TOctetsBloc().Brut(R.Octets));
    const TypeBulletin B = Lu<TXiBulletin>(Base, Ident);
    EXPECT_EQ(B.OrigineCreation, Ident == 1 ? OCB_Pre_Standard : OCB_Utilisateur);
    EXPECT_EQ(B.AfficherAbsences_Pied, Bulletin || VieScolaire);
    EXPECT_EQ(B.AfficherAbsencesInjustifiees_Pied, Bulletin || VieScolaire);
    EXPECT_EQ(B.AfficherRetards_Pied, Bulletin || VieScolaire);
    EXPECT_EQ(B.AfficherHCoursManquees_Pied, Bulletin || VieScolaire);
    EXPECT_EQ(B.AfficherCadreAdresse, Defauts.AfficherCadreAdresse);
    if (Ident != 1) continue;
    EXPECT_EQ(B.Nom, u"standard");
    EXPECT_EQ(B.Appreciations[0].IntituleBulletin, u"Travail");
    EXPECT_TRUE(B.Appreciations[0].Affiche);
    EXPECT_EQ(B.Appreciations[1].IntituleBulletin, u"Progrès");
    EXPECT_FALSE(B.Appreciations[1].Affiche);
    EXPECT_EQ(B.NombreAppreciations, 1u);
    EXPECT_EQ(B.AppreciationsGenerales[AG_Globale].IntituleBulletin, u"Bilan");
    EXPECT_EQ(B.NombreAppreciationsGenerales, 2u);
    EXPECT_TRUE(B.OrientationVisible[CO_Aucune]);
    EXPECT_FALSE(B.OrientationVisible[CO_AvisConseil]);
    EXPECT_FALSE(B.AfficherMoyenneEleve);
    EXPECT_FALSE(B.AfficherEnTete);
    EXPECT_TRUE(B.OrientationPortrait);
    EXPECT_TRUE(B.EvolutionEleve.Affiche);
    EXPECT_EQ(B.EvolutionEleve.GenreEvolution, ComparaisonEleve);
    EXPECT_EQ(B.EvolutionEleve.Tolerance, 7u);
    EXPECT_EQ(B.NomSignataire, u"M. Dupré");
    EXPECT_EQ(B.NomEntete, u"Collège");
    EXPECT_TRUE(B.AfficherPhotoEleve);
    EXPECT_TRUE(B.ParamAffPunitions.AfficherTotal);
    EXPECT_EQ(B.ASSR.IntituleBulletin, Defauts.ASSR.IntituleBulletin);
    EXPECT_EQ(B.ASSR.IntituleBulletin, u"Attestation Scolaire de Sécurité Routière ");
    EXPECT_TRUE(B.ASSR.Affiche);
    EXPECT_EQ(B.B2I.IntituleBulletin, u"Brevet Informatique et Internet");
    EXPECT_FALSE(B.B2I.Affiche);
    EXPECT_EQ(B.AFPS.IntituleBulletin, Defauts.AFPS.IntituleBulletin);
    EXPECT_TRUE(B.AFPS.Affiche);
    // Options of later versions: the defaults.
    EXPECT_EQ(B.Titre, Defauts.Titre);
    EXPECT_EQ(B.AfficherDestinataire, Defauts.AfficherDestinataire);
    EXPECT_EQ(B.DestinataireFormatEnveloppe, Defauts.DestinataireFormatEnveloppe);
    EXPECT_EQ(B.AfficherMoyenneEleveEnGras, Defauts.AfficherMoyenneEleveEnGras);
    EXPECT_EQ(B.NomCoSignataire, Defauts.NomCoSignataire);
    EXPECT_EQ(B.EsthetiqueBulletin[BPB_Signataire].CouleurFond, Defauts.EsthetiqueBulletin[BPB_Signataire].CouleurFond);
  }
}

// Below 11, a label's length past its room and an evolution out of its type: the label's error
// is the record's, the labels being read before the evolution; the evolution reads as its first
// value.
TEST_F(BulletinsExamensMentionsStockes, UnBulletinAvant11GardeLErreurDeSesLibellesAvantSonEvolution) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  TEnregistrementBrut R(2008);
  R.C(0, 4).Ansi(4, u"Trimestre").Octet(32, 200).Octet(1528, 1).Octet(1529, 9).C(1532, 7);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"BULLETIN"), TOctetsBloc().Brut(R.Octets).Octets(), 1, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(Messages(Erreur).find(u"127"), String::npos) << StringVersUtf8(Messages(Erreur));
  EXPECT_EQ(Messages(Erreur).find(u"énumération"), String::npos) << StringVersUtf8(Messages(Erreur));
  const TypeBulletin B = Lu<TXiBulletin>(Base, 4);
  EXPECT_TRUE(B.EvolutionEleve.Affiche);
  EXPECT_EQ(B.EvolutionEleve.GenreEvolution, static_cast<TypeModeCalculEvolution>(0));
  EXPECT_EQ(B.EvolutionEleve.Tolerance, 7u);
}

// An enumeration or origin byte out of its type is an error of the record, read as the first
// value; the article is kept.
TEST_F(BulletinsExamensMentionsStockes, LesOctetsHorsDeLeurTypeSontDesErreurs) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Entete(Base, 6);
  TOctetsBloc O = Bulletin(7, u"Abîmé", 2, false, 6);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"BULLETIN"), O.Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(Lu<TXiBulletin>(Base, 7).OrigineCreation, OCB_Utilisateur);
  Erreur.Vider();
  LireArticles(StockeeDe(Base, u"MENTION"), TOctetsBloc().C(CanariArticle).C(8).Chaine(u"Bien").Octet(5).Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(Lu<TXiMention>(Base, 8).OrigineCreation, OCMent_Utilisateur);
}

// The older exams hold no origin below 12: the abbreviation and the long label, trimmed and
// compared ignoring case, give it; from 12 to 19 it is stored.
TEST_F(BulletinsExamensMentionsStockes, LesExamensAnciensTirentLeurOrigineDeLeursLibelles) {
  struct TCas {
    const char16_t *Abreviation, *LibelleLong;
    TypeOrigineCreationExamenScolaire Origine;
  };
  const TCas Cas[] = {
      {u" sc-lv2 ", u"collège, option LV2, option facultative Grec", OCES_Pre_BrevetSCLV2_GREC},
      {u"SP", u"professionnelle LV1 sans option", OCES_Pre_BrevetSP_LV1},  // the final blank trimmed
      {u"SP", u"PROFESSIONNELLE LV1 SANS OPTION \t", OCES_Pre_BrevetSP_LV1},
      {u"SC-LV2", u"college, option LV2, option facultative Grec", OCES_Utilisateur},  // accents count
      {u"ST", u"technologique, sans option", OCES_Pre_BrevetST},
      {u"ST", u"", OCES_Utilisateur},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Abreviation) + " / " + StringVersUtf8(C.LibelleLong));
    EXPECT_EQ(OrigineCreationExamenScolaireDeLibelles(C.Abreviation, C.LibelleLong), C.Origine);
  }
  {  // below 11: ANSI texts, raw
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    TOctetsBloc O;
    ChaineCourteAnsi<50>(ChaineCourteAnsi<80>(ChaineCourteAnsi<50>(ChaineCourteAnsi<20>(O.C(1), u"ST"), u"techno"),
                                              u"technologique, sans option"),
                         u"");
    LireSansErreur(Base, u"EXAMENSCOLAIRE", O);
    EXPECT_EQ(Lu<TXiExamenScolaire>(Base, 1).OrigineCreation, OCES_Pre_BrevetST);
    EXPECT_EQ(Lu<TXiExamenScolaire>(Base, 1).LibelleCourt, u"techno");
  }
  {  // from 11 to 12: short texts, no origin
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    TOctetsBloc O;
    ChaineCourte<50>(ChaineCourte<80>(ChaineCourte<50>(ChaineCourte<20>(O.C(CanariArticle).C(2), u"SPA"), u"pro"),
                                      u"professionnelle, option agricole"),
                     u"");
    LireSansErreur(Base, u"EXAMENSCOLAIRE", O);
    EXPECT_EQ(Lu<TXiExamenScolaire>(Base, 2).OrigineCreation, OCES_Pre_BrevetSPA);
  }
  {  // from 12 to 19: the origin stored, the labels as the school left them
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15});
    TOctetsBloc O;
    ChaineCourte<50>(
        ChaineCourte<80>(ChaineCourte<50>(ChaineCourte<20>(O.C(CanariArticle).C(3).Octet(OCES_Pre_BrevetSTA), u"Agri"), u""),
                         u"Mon examen"),
        u"Option");
    LireSansErreur(Base, u"EXAMENSCOLAIRE", O);
    EXPECT_EQ(Lu<TXiExamenScolaire>(Base, 3).OrigineCreation, OCES_Pre_BrevetSTA);
    EXPECT_EQ(Lu<TXiExamenScolaire>(Base, 3).LibelleOption, u"Option");
  }
}

// The twenty built-in exams: a renamed one keeps its origin and is not made again; one of the
// built-in labels without origin takes it; a read-only base gets none made; a second run changes
// nothing; every one found or made is locked.
TEST_F(BulletinsExamensMentionsStockes, LesExamensPredefinisSontTrouvesOuCrees) {
  struct TCas {
    const char* Nom;
    bool LectureSeule;
    Cardinal Nombre;
    TypeOrigineCreationExamenScolaire OrigineGrec;  // of the exam holding the Greek series' labels
  };
  const TCas Cas[] = {{"writable", false, 20, OCES_Pre_BrevetSCLV2_GREC}, {"read only", true, 2, OCES_Utilisateur}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiExamenScolaire& Examens = *Base.Xi().Table<TXiExamenScolaire>();
    const TypeLibellesBrevet& Latin = TUtilitaireDefinitionBrevet::LibellesBrevet(BrevetSCLV2_LATIN);
    const TypeLibellesBrevet& Grec = TUtilitaireDefinitionBrevet::LibellesBrevet(BrevetSCLV2_GREC);
    const Cardinal Renomme =
        Examens.CreerArticleSansControle({1, OCES_Pre_BrevetSCLV2_LATIN, u"Latin", Latin.LibelleCourt, u"Mon latin", u""});
    const Cardinal SansOrigine =
        Examens.CreerArticleSansControle({2, OCES_Utilisateur, Grec.Abreviation, u"", Grec.LibelleLong, u""});
    Examens.SetCompteurIdent(2);
    for (int Fois = 0; Fois < 2; ++Fois) {
      Base.Xi().InitialiserArticlesInitiaux(&TXiExamenScolaire::Classe(), C.LectureSeule);
      EXPECT_EQ(Examens.NombreArticles(), C.Nombre);
      EXPECT_EQ(Examens.ExamenDOrigine(OCES_Pre_BrevetSCLV2_LATIN), Renomme);
      EXPECT_EQ(Examens.Lire(SansOrigine).OrigineCreation, C.OrigineGrec);
      EXPECT_TRUE(Examens.NumerosExamensPredefinis().Contient(Renomme));
      EXPECT_TRUE(Examens.NumerosExamensPredefinis().Contient(SansOrigine));
    }
    if (!C.LectureSeule) {
      const TypeExamenScolaire SP = Examens.Lire(Examens.ExamenDOrigine(OCES_Pre_BrevetSP_LV1));
      EXPECT_EQ(SP.LibelleLong, u"professionnelle LV1 sans option ");
      EXPECT_EQ(SP.LibelleOption, u"Candidat inscrit en LV1");
      EXPECT_FALSE(Examens.EstModifiable(Examens.ExamenDOrigine(OCES_Pre_BrevetSTDPRO)));
    }
  }
}

// The older mentions take their origin from the label, compared ignoring case (accents count);
// the four examples go only to a table that was empty, a mention of an example's label taking its
// origin; nothing to a read-only base.
TEST_F(BulletinsExamensMentionsStockes, LesMentionsAnciennesEtExemples) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    TOctetsBloc O;
    ChaineCourteAnsi<151>(O.C(1), u"AVERTISSEMENT DE TRAVAIL");
    LireSansErreur(Base, u"MENTION", O);
    EXPECT_EQ(Lu<TXiMention>(Base, 1).OrigineCreation, OCMent_Expl_AvertissementDeTravail);
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    const std::pair<const char16_t*, TypeOrigineCreationMention> Cas[] = {
        {u"félicitations", OCMent_Expl_Felicitations}, {u"Felicitations", OCMent_Utilisateur}, {u"Bravo", OCMent_Utilisateur}};
    Cardinal Ident = 0;
    for (const auto& [Libelle, Origine] : Cas) {
      TOctetsBloc O;
      ChaineCourte<150>(O.C(CanariArticle).C(++Ident), Libelle);
      LireSansErreur(Base, u"MENTION", O);
      EXPECT_EQ(Lu<TXiMention>(Base, Ident).OrigineCreation, Origine) << StringVersUtf8(Libelle);
    }
  }
  struct TCas {
    const char* Nom;
    const char16_t* Existante;  // nullptr: an empty table
    bool LectureSeule;
    Cardinal Nombre;
  };
  const TCas Cas[] = {{"empty", nullptr, false, 4}, {"own mention", u"Bravo", false, 1}, {"read only", nullptr, true, 0}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiMention& Mentions = *Base.Xi().Table<TXiMention>();
    if (C.Existante) Mentions.CreerArticleSansControle({1, C.Existante, OCMent_Utilisateur});
    for (int Fois = 0; Fois < 2; ++Fois) {
      Base.Xi().InitialiserArticlesInitiaux(&TXiMention::Classe(), C.LectureSeule);
      EXPECT_EQ(Mentions.NombreArticles(), C.Nombre);
    }
    if (C.Nombre == 4) {
      EXPECT_EQ(Mentions.Lire(Mentions.NumeroDOrigine(OCMent_Expl_AvertissementDeConduite)).Libelle,
                u"Avertissement de conduite");
    }
  }
}

// The built-in "Standard" report card: made once on a new base and locked; a user's "Standard"
// takes the origin; a read-only base makes none.
TEST_F(BulletinsExamensMentionsStockes, LeBulletinStandardEstTrouveOuCree) {
  struct TCas {
    const char* Nom;
    const char16_t* Existant;
    bool LectureSeule;
    Cardinal Nombre;
    TypeOrigineCreationBulletin Origine;  // of the standard one
  };
  const TCas Cas[] = {{"new base", nullptr, false, 1, OCB_Pre_Standard},
                      {"a user's Standard", u"STANDARD", false, 1, OCB_Pre_Standard},
                      {"read only", u"Standard", true, 1, OCB_Utilisateur}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    Entete(Base, 1);
    TXiBulletin& Bulletins = *Base.Xi().Table<TXiBulletin>();
    if (C.Existant) {
      TypeBulletin B;
      Bulletins.InitialiserContenu(B);
      B.Ident = 1;
      B.Nom = C.Existant;
      Bulletins.CreerArticleSansControle(B);
      Bulletins.SetCompteurIdent(1);
    }
    for (int Fois = 0; Fois < 2; ++Fois) {
      Base.Xi().InitialiserArticlesInitiaux(&TXiBulletin::Classe(), C.LectureSeule);
      EXPECT_EQ(Bulletins.NombreArticles(), C.Nombre);
      const Cardinal Standard = Bulletins.NumeroBulletinStandard();
      ASSERT_NE(Standard, 0u);
      EXPECT_EQ(Bulletins.Lire(Standard).OrigineCreation, C.Origine);
      EXPECT_FALSE(Bulletins.EstModifiable(Standard));
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
