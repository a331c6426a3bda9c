// The parameter blocks of a school base: the names of older bases, the Canaries, the version
// check and the wrapping of failures, the sizes of the blocks, and a whole base file written and
// read back into a fresh school base.
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "core/base/DateHeure.h"
#include <cstring>

#include "school/stored/people/NetParametresPropriete.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "store/ExceptionsNet.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {
namespace test {
namespace {

// Works on the bytes of the parameter blocks: a base writes a block or the whole section, the test
// checks its size or order, or alters some bytes, and a base reads it back. Charger sets the
// product and version that decide the layout and the accepted names, so it comes before any
// reading or writing. Failures are told apart by their message, which MessageDe extracts. The
// fixed clock gives separate bases the same date-dependent defaults, which comparing them relies
// on. The file test goes the full way, from setters to a saved file and a second base.
class ParametresBaseDor : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Noon on 15 June 2026: the half added to the date is half a day.
    FAncienneHorloge = DefinirHorloge([] { return EncodeDate(2026, 6, 15) + 0.5; });
  }
  void TearDown() override { DefinirHorloge(FAncienneHorloge); }
  THorloge FAncienneHorloge;
  // The file's bytes right after saving, compared again once another base has opened it.
  TBytes FEcrit;
};

// Stored texts are counted in UTF-8 bytes, not characters: "é" is one character but two bytes.
size_t Utf8(const String& ATexte) { return StringVersUtf8(ATexte).size(); }

// The message of the exception E raised by AAction (empty when it raises none of that class).
template <class E>
String MessageDe(const std::function<void()>& AAction) {
  // An exception of an unrelated class is not caught here; it goes through to the test and fails
  // it.
  try {
    AAction();
  } catch (const E& Erreur) {
    return Erreur.Message();
  }
  return {};
}

TEST_F(ParametresBaseDor, LesNomsAnciensDeCeProduitSontLusSousLeurNomActuelAvantLeurLimite) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::vector<Byte> Version;
    const char16_t* Bloc;
    const char16_t* NomStocke;
    bool Accepte;
  };
  // The pairs around a limit matter most. {20} still takes "LIBH" while {20, 0, 0, 0} does not:
  // with equal leading numbers the shorter version ranks lower. The first row shows that case is
  // ignored, the "PID" rows that an old name belongs to one product, and the last two that a near
  // or foreign name is refused.
  const TCas Cas[] = {
      {PQV_VELTRAC, {21}, u"CTCT", u"ctct", true},        {PQV_VELTRAC, {19, 9, 9, 9}, u"LIBL", u"LIBH", true},
      {PQV_VELTRAC, {20}, u"LIBL", u"LIBH", true},        {PQV_VELTRAC, {20, 0, 0, 0}, u"LIBL", u"LIBH", false},
      {PQV_VELTRAC, {19}, u"PCF", u"CFG", true},          {PQV_VELTRAC, {20, 0, 0, 0}, u"PCF", u"CFG", false},
      {PQV_VELTRAC, {15}, u"PID", u"IDN", true},          {PQV_KRT, {15}, u"PID", u"IDN", false},
      {PQV_VELTRAC, {19}, u"CTCT", u"CTC", false},        {PQV_VELTRAC, {19}, u"LIBL", u"TPS", false},
  };
  const String Decalage = u"Nom de paramètres de base incorrect (décalage ?)";
  for (const TCas& C : Cas) {
    TBaseParametresDor Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.NomStocke) << " as " << StringVersUtf8(C.Bloc) << " at "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    // The name alone: an accepted name goes on to the fields, which are missing.
    const TBytes Octets = TOctetsBloc().Nom(C.NomStocke).Octets();
    // Something is raised in both situations, since no field follows the name. What differs is the
    // message: the name mismatch when refused, a failure on the missing fields when accepted.
    const String Message = MessageDe<Exception>([&] { Base.Lire(C.Bloc, Octets); });
    EXPECT_EQ(Message == Decalage, !C.Accepte) << StringVersUtf8(Message);
  }
}

TEST_F(ParametresBaseDor, TPSEstLAnneeDesBasesDeCeProduitAvant12Seulement) {
  // The year of a base of this product from 11 to below 12, grid days by the grid's positions.
  auto AnneeAvant12 = [](const String& ANom) {
    // Builds the fields in their stored order, with a Canary after each group. The name is a
    // parameter so that the same layout can be given under the old name.
    TOctetsBloc O;
    O.Nom(ANom).D(EncodeDate(2011, 9, 5)).D(EncodeDate(2012, 7, 6)).Canari();
    // Six period dates on consecutive days from 1 December 2011. The last one, 1 + 5 = 6 December,
    // is the one expected for PeriodeContinue.
    for (Integer P = 0; P < 6; ++P) O.D(EncodeDate(2011, 12, 1) + P);
    O.Canari().D(EncodeDate(2011, 9, 12)).D(EncodeDate(2012, 6, 29)).Chaine(u"2011-2012");
    O.Canari();
    for (Integer J = 0; J < 7; ++J) O.B(J < 5);
    O.Canari().Canari();
    // Monday afternoon free: stored inverted for a worked day; Saturday morning (not worked) as is.
    for (Integer J = 0; J < 7; ++J) O.B(J < 5 ? true : J == 5).B(J < 5 ? J != 0 : false);
    O.Canari();
    return O.Octets();
  };
  {
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    Base.Lire(u"ANNEE", AnneeAvant12(u"TPS"));
    const auto& A = Base.P<TParametresAnnee>();
    EXPECT_EQ(A.GetPremiereDate(), EncodeDate(2011, 9, 5));
    EXPECT_EQ(A.GetDerniereDate(), EncodeDate(2012, 7, 6));
    EXPECT_EQ(A.GetDateFinPeriodeNotationOfficielle(PeriodeContinue), EncodeDate(2011, 12, 6));
    EXPECT_EQ(A.GetDateNotationFin(), EncodeDate(2012, 6, 29));
    EXPECT_EQ(A.GetAnneeScolaire(), u"2011-2012");
    const auto& G = Base.P<TParametresGrille>();
    EXPECT_EQ(G.GetJoursOuvres(), (TypeJoursOuvres{true, true, true, true, true, false, false}));
    // The first index is the half-day, 0 for the morning, and the second the day, 0 for Monday.
    EXPECT_FALSE(G.GetJoursLibres()[0][0]);
    EXPECT_TRUE(G.GetJoursLibres()[1][0]);
    EXPECT_FALSE(G.GetJoursLibres()[1][1]);
    EXPECT_TRUE(G.GetJoursLibres()[0][5]);
  }
  // Each case breaks one condition: the right product at version 12, then a version below 12 with
  // another product.
  for (auto [Produit, Version] : {std::pair{PQV_VELTRAC, std::vector<Byte>{12, 0, 0, 0}},
                                  std::pair{PQV_KRT, std::vector<Byte>{11, 5}}}) {
    TBaseParametresDor Base;
    Base.Charger(Produit, Version);
    TBytes Octets = Base.Ecrire(u"ANNEE");
    // Turns a valid block's name into "TPS": the letters start after a 4-byte length, so three are
    // overwritten and the two left over from "ANNEE" are erased. The length's low byte then
    // becomes 3. The rest stays valid for this version, so the name is the sole cause of the
    // refusal.
    Octets[4] = 'T', Octets[5] = 'P', Octets[6] = 'S', Octets.erase(Octets.begin() + 7, Octets.begin() + 9);
    Octets[0] = 3;
    EXPECT_EQ(MessageDe<EExceptionLectureFichier>([&] { Base.Lire(u"ANNEE", Octets); }),
              u"Nom de paramètres de base incorrect (décalage ?)");
  }
}

TEST_F(ParametresBaseDor, UnCanariFausseEstUnDecalage) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  TBytes Octets = Base.Ecrire(u"NOT");
  // "NOT" (7 bytes), 4 Cardinals, 2 Booleans, a Cardinal, then the first Canary.
  ASSERT_EQ(Octets[7 + 16 + 2 + 4], 0xAB);
  // A single bit, 0xAB to 0xAA, is enough to be refused.
  Octets[7 + 16 + 2 + 4] ^= 1;
  EXPECT_EQ(MessageDe<EExceptionLectureFichier>([&] { Base.Lire(u"NOT", Octets); }), u"Canary non vérifié (décalage ?)");
}

TEST_F(ParametresBaseDor, LaLectureDesParametresEnveloppeLesAutresEchecs) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  const TBytes Parametres = Base.EcrireParametres();
  // A notation kind out of range, then the section cut short: the store's read error, with
  // its cause after the title.
  const TBytes Nom = TOctetsBloc().Nom(u"NOT").Octets();
  // Finds the block inside the section by its encoded name, length included, so the test does not
  // depend on the sizes of the blocks before it.
  const auto Position = std::search(Parametres.begin(), Parametres.end(), Nom.begin(), Nom.end()) - Parametres.begin();
  TBytes HorsBornes = Parametres;
  // 12 bytes after the name is the low byte of the fourth Cardinal, past three of 4 bytes each.
  HorsBornes[static_cast<size_t>(Position) + Nom.size() + 12] = 9;
  const String Prefixe = u"Erreur lors de la lecture des paramètres de la base: ";
  // Three kinds of failure, a value out of range, a section one byte short and an empty one, have
  // to end in the same exception class and title.
  for (const TBytes& Octets : {HorsBornes, TBytes(Parametres.begin(), Parametres.end() - 1), TBytes{}}) {
    const String Message = MessageDe<EExceptionLectureFichier>([&] { Base.LireParametres(Octets); });
    EXPECT_EQ(Message.substr(0, Prefixe.size()), Prefixe) << StringVersUtf8(Message);
    // Longer than the title alone: the cause has been appended.
    EXPECT_GT(Message.size(), Prefixe.size());
  }
  // A renamed block passes as it is.
  TBytes Renomme = Parametres;
  // 4 bytes after the start is the first letter, so "NOT" becomes "MOT". The message expected next
  // has no title in front, which shows that this error is not wrapped a second time.
  Renomme[static_cast<size_t>(Position) + 4] = 'M';
  EXPECT_EQ(MessageDe<EExceptionLectureFichier>([&] { Base.LireParametres(Renomme); }),
            u"Nom de paramètres de base incorrect (décalage ?)");
}

TEST_F(ParametresBaseDor, UneBaseUlterieureEstRefuseeSurTroisNumerosDeuxPourUneEditionProfesseur) {
  struct TCas {
    std::initializer_list<Byte> Base;
    std::initializer_list<Byte> Programme;
    bool Dastrel;
    bool Refusee;
  };
  const TCas Cas[] = {
      {{21, 1, 0}, {21, 0, 9}, false, true},      {{21, 0, 9, 5}, {21, 0, 9}, false, false},
      {{21, 0, 10}, {21, 0, 9}, false, true},     {{21, 0, 10}, {21, 0, 9}, true, false},
      {{21, 1}, {21, 0, 9}, true, true},          {{21, 0, 8}, {21, 0, 9}, false, false},
  };
  for (const TCas& C : Cas) {
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, C.Base, C.Dastrel);
    // Replaces the program's version before the section is read, as that is when the two are
    // compared.
    Base.Net().FVersionProgramme = CreerVersion(C.Programme);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " dastrel "
                                    << C.Dastrel);
    // The base reads its own section, so its version is the one thing that can make the reading
    // stop.
    const TBytes Parametres = Base.EcrireParametres();
    // Remains PasDErreur when nothing is raised, so accepted and refused cases share one
    // comparison. Other exceptions are not caught and fail the test.
    TypeCauseAbandonLecture Cause = PasDErreur;
    try {
      Base.LireParametres(Parametres);
    } catch (const EExceptionAbandonLecture& E) {
      Cause = E.Cause();
    }
    EXPECT_EQ(Cause, C.Refusee ? VersionUlterieure : PasDErreur);
  }
}

TEST_F(ParametresBaseDor, TaillesDesBlocs) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  // Measured before the setters below run, while the base still has its defaults.
  EXPECT_EQ(Base.Ecrire(u"LIBL").size(), 507u) << "the default grid's labels";
  // The texts set here have known lengths, which appear as the second term in the table: "+33 é"
  // is 4 + 2 = 6 bytes, "2026-2027" is 9, "abc" and "é" together 3 + 2 = 5, and "P" is 1.
  Base.P<TParametresContact>().SetIndicatifTelephonique(u"+33 é");
  Base.P<TParametresAnnee>().SetAnneeScolaire(u"2026-2027");
  Base.P<TParametresConfiguration>().SetCommentaireBase(u"abc");
  Base.P<TParametresConfiguration>().SetFichierRacineHTML(u"é");
  TypeNommagePartie Parties;
  Parties.FPrefixeStd = u"P";
  Base.P<TParametresRessources>().SetNommageParties(Parties);
  TypeNommageGroupe Groupes;
  Base.P<TParametresRessources>().SetNommageGroupes(Groupes);
  struct TCas {
    const char16_t* Bloc;
    size_t Taille;
  };
  const TCas Cas[] = {{u"GRL", 5994},      {u"NOT", 116},       {u"CTCT", 12 + 6}, {u"ANNEE", 174 + 9},
                      {u"PCF", 146 + 5},   {u"CALC", 255},      {u"IMP", 47},      {u"PRV", 46},
                      {u"RESS", 79 + 1},   {u"STAT", 10},       {u"PGEP", 18},     {u"EXP", 12},
                      {u"SIT", 34},        {u"PID", 19},        {u"MON", 152},     {u"ABS", 34},
                      {u"BRE", 28}};
  for (const TCas& C : Cas) EXPECT_EQ(Base.Ecrire(C.Bloc).size(), C.Taille) << StringVersUtf8(C.Bloc);
  // The automatic tasks and the properties: their fixed part and the bytes of their texts.
  const auto& T = Base.P<TParametresTachesAuto>();
  // These texts can vary with the defaults, so their bytes are counted from the getters and added
  // to the fixed part instead of being written as a number.
  size_t Textes = 0;
  // The KRT backup and archive settings exist once for each value of the flag, so two turns add
  // four folders.
  for (Boolean CS : {false, true})
    Textes += Utf8(T.GetParametresSauvegardeKRT(CS).RepertoireSauvegarde) + Utf8(T.GetParametresArchivageKRT(CS).Repertoire);
  Textes += Utf8(T.GetParametresSauvegarde().RepertoireSauvegarde) + Utf8(T.GetParametresArchivage().RepertoireArchivage) +
            Utf8(T.GetParametresLectureAutoKrT().RepertoireDeLecture) + Utf8(T.GetInfoExportCasIdProduit().CodeRapprochement) +
            Utf8(T.GetInfoExportCasIdProduit().UrlExport);
  EXPECT_EQ(Base.Ecrire(u"PTA").size(), 388 + Textes);
  const TBytes Propriete = Base.Ecrire(u"PROP");
  const auto& P = Base.P<TParametresPropriete>();
  // The file system's text belongs to the block and not to the parameter object, so it is reached
  // through the concrete block type.
  const auto* Bloc = dynamic_cast<TNetParametresPropriete*>(&Base.Bloc(u"PROP"));
  ASSERT_TRUE(Bloc);
  // 140 fixed bytes plus the four variable texts.
  EXPECT_EQ(Propriete.size(), 140 + Utf8(P.GetCarteIdentite()) + Utf8(P.GetNomBase()) +
                                  Utf8(P.GetInfosOrigineClientServeur().FNumeroClient) + Utf8(Bloc->GetSystemeFichiers()));
}

TEST_F(ParametresBaseDor, ChaqueBlocRelitCeQuIlEcrit) {
  // Each block's bytes, read into a fresh base and written again, give the same bytes.
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  // A field skipped on reading would come back as its default and go unnoticed if it had never
  // been changed. The values below therefore move away from plain ones, with negative numbers,
  // high indexes and several fields of one structure.
  auto& C = Base.P<TParametresConfiguration>();
  C.SetGestionParEleves(true);
  C.SetGenreAffichageRessourceEleve(greElevesDeNiveau);
  C.SetRangRessourceEleve(-4);
  C.SetCommentaireBase(u"Lycée");
  C.SetVerrouillageSemaines({TMethodesDomaine::Int64EnDomaine(0x30), true});
  C.SetNumeroCourrier(77);
  C.SetDeconnexionAutomatique({true, 45});
  C.SetMiseAJourBrevet(true);
  auto& Calcul = Base.P<TParametresCalculateur>();
  Calcul.SetOptionCalcul(10, 7);
  Calcul.SetOptionMultiCalcul(9, 1, 2, 3);
  Calcul.SetAssouplissement(10, {true, 3, -2, 5});
  Calcul.SetPrioritesOptimisation(1, {tcoAucun, tcoTrous, tcoIsoles});
  Base.P<TParametresImpression>().SetImpressionSeuilAlarmeSurNombrePages(12);
  Base.P<TParametresPrevisionnel>().SetTotalHS(2.5);
  Base.P<TParametresStatistiques>().SetCompterTrousAutourDPClasse(true);
  Base.P<TParametresGEP>().SetVersionImportGEP(GEP8);
  Base.P<TParametresExportNotanet>().SetOptionExportMMNonCalculees(ExportSouple);
  Base.P<TParametresDEP>().SetJourFermeture(1, EncodeDate(2027, 3, 4), true);
  Base.P<TParametresDEP>().SetSeuilDEP(0.25);
  Base.P<TParametresLibelle>().SetStrSequence(1, u"M2");
  Base.P<qv::TParametresSite>().SetPositionPause(2, 5);
  Base.P<qv::TParametresSite>().SetMaxChangements(1, 4);
  Base.P<TParametresMonoposte>().SetAccesMode(1, {{true}, 3, 4, {false, true}});
  Base.P<TParametresAbsenceEleve>().SetDureeRetardDefaut(12);
  Base.P<TParametresBrevet>().SetSeuilAffectationMaitrise(Aff_Auto_Avis, 99);
  TypeParametresExportSocleEnt Export;
  Export.SocleEntPartenaire = TSEP_KOSMOS;
  Base.P<TParametresTachesAuto>().SetParametresExportSocleEnt(true, Export);
  for (const char16_t* Bloc : {u"PCF", u"CALC", u"IMP", u"PRV", u"RESS", u"STAT", u"PGEP", u"EXP", u"DEP", u"LIBL",
                               u"SIT", u"PID", u"GRL", u"ANNEE", u"NOT", u"CTCT", u"MON", u"ABS", u"BRE", u"PTA"}) {
    SCOPED_TRACE(StringVersUtf8(Bloc));
    // Comparing bytes covers the fields without a setter call above as well.
    const TBytes Octets = Base.Ecrire(Bloc);
    TBaseParametresDor Relue(1);
    // The same version as the writer: another one could expect a different layout.
    Relue.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    Relue.Lire(Bloc, Octets);
    EXPECT_EQ(Relue.Ecrire(Bloc), Octets);
  }
}

TEST_F(ParametresBaseDor, LesDiagnosticsDuCalculateurNeGardentQueLesCinqPremiers) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  TBytes Octets = Base.Ecrire(u"CALC");
  // The Int64 after the relaxations: name 8, 11 + 27 Integers, Boolean, 4 + 1 + 4 Cardinals
  // before the Boolean, 2 Cardinals, 11 x 4 bytes.
  const size_t Position = 8 + 38 * 4 + 1 + 4 + 16 + 4 + 1 + 4 + 4 + 44;
  // Bit 4 is the last of the first five, bit 9 lies beyond them: 16 + 512 goes in and 16 has to
  // come back.
  const Int64 Diagnostics = (Int64(1) << 4) | (Int64(1) << 9);
  // Copied byte by byte because 238 is not a multiple of 8, so the Int64 cannot be accessed in
  // place through a pointer.
  std::memcpy(Octets.data() + Position, &Diagnostics, sizeof(Diagnostics));
  Base.Lire(u"CALC", Octets);
  // The filtered value is observed by writing the block again and looking at the same offset.
  const TBytes Relus = Base.Ecrire(u"CALC");
  Int64 Garde = 0;
  std::memcpy(&Garde, Relus.data() + Position, sizeof(Garde));
  EXPECT_EQ(Garde, Int64(1) << 4);
}

TEST_F(ParametresBaseDor, UnFichierEcritPuisLuDansUneBaseNeuveRendChaqueValeurSansCommande) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  {
    TBaseParametresDor Base;
    Base.Creer(Nom);
    auto& G = Base.P<TParametresGrille>();
    G.SetSequencesParJour(9);
    G.SetPlacesParSequence(3);
    // One hour as a fraction of a day. It has no exact binary form, yet it is compared with strict
    // equality after reading: the stored value has to be the same double.
    G.SetDureeSequence(1.0 / 24);
    G.SetPremierJourSemaine(3);
    G.SetJoursOuvres({true, true, false, true, true, true, false});
    G.SetJourneeContinue(true);
    G.SetDemiPensionActivations(true, true);
    G.SetDemiPensionDebutFin(7, 11);
    G.SetServiceDemiPensionDebutFin(2, 8, 10);
    G.SetEffectifServiceDemiPension(3, 120);
    G.SetRemplissageServiceDemiPensionJour(1, 52, 6, 17);
    G.SetServiceDemiPensionActif(0, true);
    G.SetJourConcerneDemiPension(2, true);
    G.SetInterClasseActive(2, true);
    G.SetPlaceInterClasse(2, 14);
    G.SetJourLibre(1, 2, true);
    G.SetAvecHeuresPleinesApresMidi(true);
    G.SetGrilleImposeeParKRT(true);
    G.SetPlaceDemiJourneeAbsence(13);
    auto& A = Base.P<TParametresAnnee>();
    // The last date comes before the first. Both carry a time, 18:00 and noon, which has to be
    // gone after reading.
    A.SetPremiereEtDerniereDate(false, EncodeDate(2027, 7, 2) + 0.75, EncodeDate(2026, 9, 1) + 0.5);
    A.SetNombreSemaines(40);
    // Bits 1, 3, 9 and 11. The same number is expected back through DomaineEnInt64.
    A.SetDomaineFrequence(QZ2, TMethodesDomaine::Int64EnDomaine(0x0A0A));
    A.SetCouleurFrequence(2, 3, 255);
    A.SetFrequenceActive(2, false);
    A.SetDateFinPeriodeNotationOfficielle(SecondSemestre, EncodeDate(2027, 6, 1));
    A.SetDateNotationDebut(EncodeDate(2026, 9, 7));
    A.SetDateNotationFin(EncodeDate(2027, 6, 30));
    A.SetAnneeScolaire(u"Année 2026/2027");
    Base.P<TParametresContact>().SetIndicatifTelephonique(u"+262");
    auto& N = Base.P<TParametresNotation>();
    N.SetGenreHyperNoteParDefaut(SurUnNiveau);
    N.SetEcartHyperNoteHaut(3);
    N.SetEcartHyperNoteBas(4);
    N.SetNotationParDefaut(Semestrielle);
    N.SetAfficherMoyenneGenerale(false);
    N.SetResultatAfficherRegroupement(true);
    N.SetBaremeServiceNotation(10 << 8);
    // The setter takes the whole table, so one entry is changed in a copy; the other sizes keep
    // their defaults and are compared with it after reading.
    TypeTaillesMaxAppreciation Tailles = N.GetTailleMaxAppreciation();
    Tailles[GA_Releve_Generale] = 500;
    N.SetTailleMaxAppreciation(Tailles);
    N.SetAfficherMoyenneAnnuelleDesServices(true);
    N.SetAfficherMoyenneGeneraleSuiviPluriannuel(false);
    N.SetAfficherAbbreviationNiveauDAcquisition(true);
    Base.Enregistrer();
    // Read before the second base opens the file, so that an opening which appended a command
    // would show as a difference.
    FEcrit = LireOctetsFichier(Nom);

    // The writing base stays alive in this scope: several checks below compare the two bases'
    // structures directly instead of repeating their contents.
    TBaseParametresDor Relue(1);
    Relue.Ouvrir(Nom);
    EXPECT_EQ(LireOctetsFichier(Nom), FEcrit) << "reading records no command";
    const auto& RG = Relue.P<TParametresGrille>();
    EXPECT_EQ(RG.GetSequencesParJour(), 9u);
    EXPECT_EQ(RG.GetPlacesParSequence(), 3u);
    EXPECT_EQ(RG.GetDureeSequence(), 1.0 / 24);
    EXPECT_EQ(RG.GetPremierJourSemaine(), 3u);
    EXPECT_EQ(RG.GetJoursOuvres(), G.GetJoursOuvres());
    EXPECT_TRUE(RG.GetJourneeContinue());
    // Covers in one comparison the half-board activations, limits, services and headcounts set
    // above.
    EXPECT_EQ(RG.GetParametresGrille(), G.GetParametresGrille());
    EXPECT_EQ(RG.GetJoursConcernesDemiPension(), G.GetJoursConcernesDemiPension());
    EXPECT_EQ(RG.GetInterClasses(), G.GetInterClasses());
    EXPECT_EQ(RG.GetJoursLibres(), G.GetJoursLibres());
    EXPECT_TRUE(RG.GetAvecHeuresPleinesApresMidi());
    EXPECT_TRUE(RG.GetGrilleImposeeParKRT());
    EXPECT_EQ(RG.GetPlaceDemiJourneeAbsence(), 13u);
    const auto& RA = Relue.P<TParametresAnnee>();
    EXPECT_EQ(RA.GetPremiereDate(), EncodeDate(2026, 9, 1)) << "whole days only";
    EXPECT_EQ(RA.GetDerniereDate(), EncodeDate(2027, 7, 2));
    EXPECT_EQ(RA.GetNombreSemaines(), 40u);
    EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(RA.GetDomaineFrequence(QZ2)), 0x0A0A);
    EXPECT_EQ(RA.GetCouleurFrequence(2, 3), 255);
    EXPECT_FALSE(RA.GetFrequenceActive(2));
    EXPECT_EQ(RA.GetDateFinPeriodeNotationOfficielle(SecondSemestre), EncodeDate(2027, 6, 1));
    EXPECT_EQ(RA.GetDateNotationDebut(), EncodeDate(2026, 9, 7));
    EXPECT_EQ(RA.GetDateNotationFin(), EncodeDate(2027, 6, 30));
    EXPECT_EQ(RA.GetAnneeScolaire(), u"Année 2026/2027");
    EXPECT_EQ(Relue.P<TParametresContact>().GetIndicatifTelephonique(), u"+262");
    const auto& RN = Relue.P<TParametresNotation>();
    EXPECT_EQ(RN.GetGenreHyperNoteParDefaut(), SurUnNiveau);
    EXPECT_EQ(RN.GetEcartHyperNoteHaut(), 3u);
    EXPECT_EQ(RN.GetEcartHyperNoteBas(), 4u);
    EXPECT_EQ(RN.GetNotationParDefaut(), Semestrielle);
    EXPECT_FALSE(RN.GetAfficherMoyenneGenerale());
    EXPECT_TRUE(RN.GetResultatAfficherRegroupement());
    EXPECT_EQ(RN.GetBaremeServiceNotation(), 10u << 8);
    EXPECT_EQ(RN.GetTailleMaxAppreciation(), Tailles);
    EXPECT_TRUE(RN.GetAfficherMoyenneAnnuelleDesServices());
    EXPECT_FALSE(RN.GetAfficherMoyenneGeneraleSuiviPluriannuel());
    EXPECT_TRUE(RN.GetAfficherAbbreviationNiveauDAcquisition());
  }
}

TEST_F(ParametresBaseDor, LaSectionTientLesVingtBlocsDansLOrdrePuisDastrelPourUneEditionProfesseur) {
  for (bool Dastrel : {false, true}) {
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15}, Dastrel);
    auto Formatter = FormatterMemoire(Base.EcrireParametres());
    // The constant list gives the expected order; with a teacher edition one more block comes at
    // the end.
    std::vector<String> Attendus(cBlocsFichierParametres.begin(), cBlocsFichierParametres.end());
    if (Dastrel) Attendus.push_back(cNomBlocDastrel);
    for (const String& Nom : Attendus) {
      SCOPED_TRACE(StringVersUtf8(Nom));
      // The name is read ahead and the position put back, because the block's own Lire starts by
      // reading that name again.
      const Int64 Debut = Formatter->GetFlux()->GetPosition();
      String Lu;
      Formatter->LireChaine(Lu);
      EXPECT_EQ(Lu, Nom);
      Formatter->GetFlux()->SetPosition(Debut);
      // Reading the block moves the stream to the next name. A block that took too many or too few
      // bytes would make the next name check fail.
      Base.Bloc(Nom).Lire(Formatter.get());
    }
    // No byte may be left after the last block. This also catches an extra block when the edition
    // should not have one.
    EXPECT_EQ(Formatter->GetFlux()->GetPosition(), Formatter->GetFlux()->GetSize());
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
