// The automatic label of a course over some weeks and its text: cancellations by class absence,
// by hand and by teacher absences (by their motive's status), the kinds of substitute courses,
// and the replacement's text naming the teachers replaced.
#include "AideAnnulationsEtSubstituts.h"

#include "school/tables/life/Requetes_AbsenceRessource.h"
#include "school/tables/timetable/RequetesVisu_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"

namespace qv {
namespace {

// Checks which built-in label, and which text, a course gets over a set of weeks from its status,
// its cancellations and its substitutes. The constructor first creates one protected label per
// built-in origin, because the expected reasons and texts are the ones stored there. A test then
// lays down courses, absences with their motives, and the cancellation or substitute links, and
// asks FVisu for the origin, the reason or the text. Tables and queries come from the same FBase,
// so the queries work on what the test has just written.
class EtiquettesAutomatiques : public TAideAnnulationsEtSubstituts {
 protected:
  EtiquettesAutomatiques() {
    // The built-in labels, their reason the origin's name, their teachers' text prefixed.
    for (Integer O = OCEC_Pre_AbsProfMotifAdmn; O <= OCEC_Pre_ChangementSalle; ++O) {
      TypeEtiquetteCours E{};
      E.OrigineCreation = static_cast<TypeOrigineCreationEtiquetteCours>(O);
      E.Raison = NomValeur(E.OrigineCreation);
      E.Libelles[Professeur] = u"P:" + E.Raison;
      FEtiquettes.ProtegerContreSuppression(FEtiquettes.Creer(E));
    }
    FPersonnel = Motif(Personnel);
    FAdministratif = Motif(Administratif);
  }
  // Turns the origin's value into a letter, so value 1 gives OB. The names have to differ, because
  // the label table refuses a second label with the same reason.
  static String NomValeur(TypeOrigineCreationEtiquetteCours O) { return String(u"O") + String(1, char16_t(u'A' + O)); }
  // Creates a motive whose status depends on who is absent: the one asked for a teacher, AbsEleve
  // for a class. The number of rows gives the name, a in an empty table and b after one row, which
  // keeps the names apart.
  Cardinal Motif(TypeStatutMotif AStatutProfesseur) {
    TypeMotifAbsenceRessource M{};
    M.Libelle = String(1, char16_t(u'a' + FMotifs.NombreArticles()));
    M.StatutMotif[Professeur] = AStatutProfesseur;
    M.StatutMotif[TypeGenreRessource::Classe] = AbsEleve;
    return FMotifs.Creer(M);
  }
  TypeOrigineCreationEtiquetteCours Origine(Cardinal ACours, TypeDomaine ADomaine, bool AAvecNoms = false) {
    // Starts true, so that a query leaving it unwritten fails the check below whenever it finds a
    // built-in origin.
    bool LPlusieurs = true;
    const auto O = FVisu.OrigineEtiquetteDeCours(ACours, ADomaine, LPlusieurs, AAvecNoms);
    EXPECT_FALSE(LPlusieurs && O != OCEC_Utilisateur);
    return O;
  }

  // These references are bound after the base class has been constructed and before the
  // constructor body runs, which already writes through them.
  TXiEtiquetteCours& FEtiquettes = *FBase->Table<TXiEtiquetteCours>();
  TXiMotifAbsenceRessource& FMotifs = *FBase->Table<TXiMotifAbsenceRessource>();
  TRequetesVisuEtiquetteCours& FVisu = *FBase->Requetes<TRequetesVisuEtiquetteCours>();
  Cardinal FPersonnel = 0, FAdministratif = 0;
};

TEST_F(EtiquettesAutomatiques, CoursNormauxAnnules) {
  const TypeDomaine W = Semaines(5, 5);  // annual places 560 to 699
  // Cancelled by a class absence and by hand: the class absence first.
  const Cardinal LClasseAbsente = CoursDe(0, 2, FDupont);
  Annulation(LClasseAbsente, cacAbsence, AbsenceDe(TypeGenreRessource::Classe, F6A, 560, 600, FPersonnel), W);
  Annulation(LClasseAbsente, cacManuelle, 0, W);
  // By hand only.
  const Cardinal LManuel = CoursDe(4, 2, FDupont);
  Annulation(LManuel, cacManuelle, 0, W);
  // By teacher absences: one motive, personal or administrative; two motives.
  const Cardinal LPerso = CoursDe(6, 2, FDupont), LAdmin = CoursDe(8, 2, FDupont), LDeux = CoursDe(10, 2, FDupont);
  const Cardinal LSansStatut = CoursDe(12, 2, FDupont);
  // A1 and A2 are two absences under one motive, so LPerso still gets a single label. The links
  // recorded by Annulation count, not the places: A3 runs from 581 to 590, while LAdmin lies at
  // 568 and 569 (560 + 8, two places long).
  const Cardinal A1 = Absence(FDupont, 560, 570, FPersonnel), A2 = Absence(FDupont, 571, 580, FPersonnel);
  const Cardinal A3 = Absence(FDupont, 581, 590, FAdministratif), A4 = Absence(FMartin, 591, 599, FAdministratif);
  const Cardinal A5 = Absence(FDupont, 600, 610, Motif(SMAucun));
  // MARTIN joins DUPONT on this course, so that A1 and A4, one personal and one administrative,
  // both concern a teacher of it.
  Relier(LDeux, Professeur, FMartin);
  Annulation(LPerso, cacAbsence, A1, W);
  Annulation(LPerso, cacAbsence, A2, W);
  Annulation(LAdmin, cacAbsence, A3, W);
  Annulation(LDeux, cacAbsence, A1, W);
  Annulation(LDeux, cacAbsence, A4, W);
  Annulation(LSansStatut, cacAbsence, A5, W);
  // Neither cancelled nor replaced; a class council; a cancelled course; a permanence.
  const Cardinal LNormal = CoursDe(14, 2, FDupont);
  const Cardinal LConseil = CoursDe(16, 2, FDupont, ConseilDeClasse);
  // Must have no effect on the label: the council stays at OCEC_Utilisateur, while the same call
  // on LManuel gives OCEC_Pre_Annule.
  Annulation(LConseil, cacManuelle, 0, W);
  // No cancellation is recorded for this course; its status alone has to give OCEC_Pre_Annule.
  const Cardinal LAnnule = CoursDe(18, 2, FDupont, EnseignementAnnule);
  const Cardinal LPermanence = CoursDe(20, 2, FDupont, EnseignementPermanence);

  // Course 999 is not created here: the queries must answer OCEC_Utilisateur and an empty reason
  // rather than throw.
  const struct {
    Cardinal Cours;
    TypeOrigineCreationEtiquetteCours Origine;
  } LCas[] = {
      {LClasseAbsente, OCEC_Pre_AbsenceClasse}, {LManuel, OCEC_Pre_Annule},
      {LPerso, OCEC_Pre_AbsProfMotifPerso},     {LAdmin, OCEC_Pre_AbsProfMotifAdmn},
      {LSansStatut, OCEC_Pre_ATraiter},         {LNormal, OCEC_Utilisateur},
      {LConseil, OCEC_Utilisateur},             {LAnnule, OCEC_Pre_Annule},
      {LPermanence, OCEC_Pre_Permanence},       {999, OCEC_Utilisateur},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(Origine(C.Cours, W), C.Origine) << C.Cours;
    EXPECT_EQ(FVisu.RaisonEtiquetteDeCours(C.Cours, W, false),
              C.Origine == OCEC_Utilisateur ? String() : NomValeur(C.Origine));
  }
  // The cancellations of week 5 leave week 6 alone.
  EXPECT_EQ(Origine(LManuel, Semaines(6, 6)), OCEC_Utilisateur);

  // Two motives: no label, a text of its own.
  bool LPlusieurs = false;
  // Called directly because Origine does not hand back the flag, which starts false so that the
  // query has to set it.
  EXPECT_EQ(FVisu.OrigineEtiquetteDeCours(LDeux, W, LPlusieurs, false), OCEC_Utilisateur);
  EXPECT_TRUE(LPlusieurs);
  EXPECT_EQ(FVisu.TexteEtiquetteDeCours(LDeux, W, Professeur, true, false), u"Absences de professeur");
  EXPECT_EQ(FVisu.TexteEtiquetteDeCours(LPerso, W, Professeur, true, false), u"P:" + NomValeur(OCEC_Pre_AbsProfMotifPerso));
}

TEST_F(EtiquettesAutomatiques, OrigineParGenreDeSubstitution) {
  // Flags giving each kind (GenreSubstitution); 32 other teachers, 256 the same ones, 8192 and
  // 16384 the rooms.
  const struct {
    TypeComparaisonSubstitut Drapeaux;
    // Kind that GenreSubstitution must derive from the flags: 512 with 16 is kind 3, adding 4
    // gives kind 2, and adding 8 and 2 instead gives kind 1.
    Integer Genre;
    bool AvecNoms;
    TypeOrigineCreationEtiquetteCours Origine;
  } LCas[] = {
      {512 | 16 | 8 | 2 | 1, 0, false, OCEC_Pre_ATraiter},
      {512 | 16 | 8 | 2, 1, false, OCEC_Pre_Maintenu},
      {512 | 16 | 4, 2, false, OCEC_Pre_Deplace},
      {512 | 16, 3, false, OCEC_Pre_Modifie},
      {2048 | 1, 4, false, OCEC_Pre_ChangementSalle},
      {2048 | 1 | 8192, 4, false, OCEC_Pre_Remplacement},
      {2048 | 1 | 16384, 4, false, OCEC_Pre_Remplacement},
      {2048 | 1 | 32, 4, true, OCEC_Pre_Remplacement},
      {2048 | 1 | 32 | 256, 4, true, OCEC_Pre_ChangementSalle},
      {2048 | 256 | 8, 5, false, OCEC_Pre_Remplacement},
      {128, 6, true, OCEC_Pre_Exceptionnel},
      {16384 | 2048 | 256 | 8 | 4 | 2 | 1, 7, false, OCEC_Pre_Maintenu},
      {16384 | 2048 | 256 | 8 | 4 | 2 | 1, 7, true, OCEC_Pre_Maintenu},
      {16384 | 2048 | 32 | 8 | 4 | 2 | 1 | 4096, 4, true, OCEC_Pre_Remplacement},
      {0, 8, true, OCEC_Pre_Modifie},
  };
  for (const auto& C : LCas) {
    // Stops the test on a wrong kind, since the origin expected next depends on it. Within kind 4
    // further flags decide: 2048 with 1 is a room change and adding 8192 makes it a replacement;
    // with names asked, adding 32 gives a replacement, but 32 and 256 together a room change.
    ASSERT_EQ(GenreSubstitution(C.Drapeaux), C.Genre) << C.Drapeaux;
    EXPECT_EQ(TRequetesVisuEtiquetteCours::OrigineDeSubstitution(C.Drapeaux, C.AvecNoms), C.Origine) << C.Drapeaux;
  }
}

TEST_F(EtiquettesAutomatiques, SubstitutsEtTexteDuRemplacement) {
  const TypeDomaine W = Semaines(3, 3);
  TypeProfesseur P = FProfesseurs.Lire(FDupont);
  // Written in lower case, yet the text expected below is DUPONT J., so the initial has to be put
  // in upper case.
  P.Prenom = u"jean";
  FProfesseurs.ModifierArticleSansControle(FDupont, P);
  const Cardinal LLeroy = Article(FProfesseurs, 13, [](TypeProfesseur& X) {
    X.Nom = u"LEROY";
    X.Prenom = u"Anne";
  });
  const Cardinal LThomas = UnProfesseur(14, u"THOMAS");
  // A normal course of DUPONT and LEROY replaced by MARTIN and THOMAS; an orphan substitute.
  const Cardinal LNormal = CoursDe(4, 2, FDupont);
  Relier(LNormal, Professeur, LLeroy);
  const Cardinal LRemplace = CoursDe(4, 2, FMartin, EnseignementRemplacement);
  Relier(LRemplace, Professeur, LThomas);
  Substitut(LNormal, LRemplace, W);
  // Has the replacement status but no Substitut link, which makes it exceptional instead of a
  // replacement.
  const Cardinal LOrphelin = CoursDe(8, 2, FDupont, EnseignementRemplacement);

  EXPECT_EQ(Origine(LOrphelin, W), OCEC_Pre_Exceptionnel);
  EXPECT_EQ(Origine(LRemplace, W, true), OCEC_Pre_Remplacement);
  EXPECT_EQ(FVisu.RaisonEtiquetteDeCours(LRemplace, W, true), u"Remplacement de DUPONT J., LEROY A.");
  // Without names, the label's own text.
  EXPECT_EQ(FVisu.RaisonEtiquetteDeCours(LRemplace, W, false), NomValeur(OCEC_Pre_Remplacement));
  // Without a replaced teacher the text stays the label's.
  const Cardinal LMemes = CoursDe(4, 2, FDupont, EnseignementRemplacement);
  // With these links LMemes has DUPONT, LEROY and THOMAS: both teachers of the normal course
  // remain and one is added, so nobody is replaced.
  Relier(LMemes, Professeur, LLeroy);
  Relier(LMemes, Professeur, LThomas);
  Substitut(LNormal, LMemes, W);
  // The expected text is looked up under the origin the query itself returns, so this check pins
  // the text and leaves the origin open.
  EXPECT_EQ(FVisu.TexteEtiquetteDeCours(LMemes, W, Professeur, true, true),
            FEtiquettes.LibellePredefiniDeGenre(Origine(LMemes, W, true), Professeur));
}

TEST_F(EtiquettesAutomatiques, StatutDUneAbsence) {
  auto& R = *FBase->Requetes<TRequetesAbsenceRessource>();
  // One motive gives two answers: FPersonnel is Personnel for a teacher and AbsEleve for the class
  // below, so the status must be read for the kind of resource absent.
  EXPECT_EQ(R.StatutDAbsence(Absence(FDupont, 0, 10, FPersonnel)), Personnel);
  EXPECT_EQ(R.StatutDAbsence(AbsenceDe(TypeGenreRessource::Classe, F6A, 0, 10, FPersonnel)), AbsEleve);
  EXPECT_EQ(R.StatutDAbsence(Absence(FDupont, 20, 30, Motif(SMAucun))), SMAucun);
  EXPECT_EQ(R.StatutDAbsence(999), SMAucun);
  EXPECT_FALSE(FMotifs.EstMotifPreExistant(FPersonnel));
}

}  // namespace
}  // namespace qv
