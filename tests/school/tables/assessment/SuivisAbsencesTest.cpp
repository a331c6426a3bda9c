// The follow-ups of absences and lateness, the boarding absences, the absence sequences and the
// national-format lines: what their unique indexes and references refuse, and their lookups.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

class SuivisAbsences : public TAideRelationsCours {
 protected:
  SuivisAbsences() {
    FEleve = Article(*test::TableEleves(*FBase), 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
    FAbsence = Article(*FBase->Table<TXiAbsenceEleve>(), 7, [&](TypeAbsenceEleve& A) { A.NumeroEleve = FEleve; });
    // A meal absence whose number is no student absence's.
    for (const Cardinal Ident : {8u, 9u})
      FAbsenceRepas = Article(*FBase->Table<TXiAbsenceRepas>(), Ident, [&](TypeAbsenceRepas& A) {
        A.NumeroEleve = FEleve;
        A.DateRepas = 46000 + Ident;
      });
    FPersonnel = Article(*FBase->Table<TXiPersonnel>(), 5, [](TypePersonnel& P) { P.Nom = u"DURAND"; });
  }
  Cardinal Suivi(TypeGenreAbsenceRetard AGenre, Cardinal AElement, const char16_t* ACommentaire, Cardinal AMedia = 0,
                 Cardinal APersonnel = 0) {
    return Nouveau(FSuivis, [&](TypeSuiviAbsenceRetard& S) {
      S.GenreAbsenceRetard = AGenre;
      S.NumeroElement = AElement;
      S.Commentaire = ACommentaire;
      S.Envoi.NumeroMedia = AMedia;
      S.Envoi.NumeroPersonnel = APersonnel;
      S.Envoi.Date = 46000.5;
      S.Envoi.Interlocuteur = u"Mme Martin";
    });
  }

  TXiSuiviAbsenceRetard& FSuivis = *FBase->Table<TXiSuiviAbsenceRetard>();
  Cardinal FEleve = 0, FAbsence = 0, FAbsenceRepas = 0, FPersonnel = 0;
};

// Two follow-ups of one absence that differ in their comment alone are two; the same again is
// refused. The followed record is of its kind's table: the meal absence's number names no student
// absence; a medium is refused while the media have no table.
TEST_F(SuivisAbsences, UnSuiviNommeUnElementDeSonGenre) {
  const Cardinal Appel = Suivi(GAR_Absence, FAbsence, u"Appel", 0, FPersonnel);
  const Cardinal Rappel = Suivi(GAR_Absence, FAbsence, u"Rappel");
  EXPECT_NE(Rappel, 0u);
  EXPECT_ANY_THROW(Suivi(GAR_Absence, FAbsence, u"Appel", 0, FPersonnel));
  const Cardinal Repas = Suivi(GAR_AbsenceRepas, FAbsenceRepas, u"Appel");
  EXPECT_NE(Repas, 0u);
  EXPECT_ANY_THROW(Suivi(GAR_Absence, FAbsenceRepas, u"Appel"));
  EXPECT_ANY_THROW(Suivi(GAR_AbsenceInternat, FAbsence, u"Appel"));
  EXPECT_ANY_THROW(Suivi(GAR_Retard, 0, u"Appel"));
  EXPECT_ANY_THROW(Suivi(GAR_Absence, FAbsence, u"Courrier", 3));
  EXPECT_ANY_THROW(Suivi(GAR_Absence, FAbsence, u"Courrier", 0, 99));
  // The sender comes before the comment in the index.
  EXPECT_EQ(FSuivis.GetListeSuivisDElement(FAbsence, GAR_Absence), (TCardinalDynArray{Rappel, Appel}));
  EXPECT_EQ(FSuivis.GetListeSuivisDElement(FAbsenceRepas, GAR_AbsenceRepas), (TCardinalDynArray{Repas}));
  EXPECT_EQ(FSuivis.GetListeSuivisDePersonnelEnvoi(FPersonnel), (TCardinalDynArray{Appel}));
  EXPECT_TRUE(FSuivis.GetListeSuivisDePersonnelReponse(FPersonnel).empty());
  EXPECT_EQ(FSuivis.GetListeSuivisDeMediaEnvoi(0), (TCardinalDynArray{Appel, Rappel, Repas}));
}

// False for a record without follow-up, true when one of its follow-ups went without medium,
// false when each has one (a medium put in place without the reference check: the fixture holds
// no medium).
TEST_F(SuivisAbsences, UnSuiviSansMediaDEnvoi) {
  EXPECT_FALSE(FSuivis.AUnSuiviSansMediaDEnvoi(FAbsence, GAR_Absence));
  const Cardinal S = Suivi(GAR_Absence, FAbsence, u"Appel");
  Suivi(GAR_AbsenceRepas, FAbsenceRepas, u"Appel");
  EXPECT_TRUE(FSuivis.AUnSuiviSansMediaDEnvoi(FAbsence, GAR_Absence));
  EXPECT_FALSE(FSuivis.AUnSuiviSansMediaDEnvoi(FAbsence, GAR_Retard));
  TypeSuiviAbsenceRetard R = FSuivis.Lire(S);
  R.Envoi.NumeroMedia = 2;
  FSuivis.SupprimerEnMemoire(S);
  FSuivis.CreerArticleSansControle(R);
  EXPECT_FALSE(FSuivis.AUnSuiviSansMediaDEnvoi(FAbsence, GAR_Absence));
  EXPECT_TRUE(FSuivis.AUnSuiviSansMediaDEnvoi(FAbsenceRepas, GAR_AbsenceRepas));
}

// One boarding absence of a student per start, his by end; its motive among the students' absence
// motives, 0 allowed; a student required.
TEST_F(SuivisAbsences, LesAbsencesDInternatDUnEleve) {
  auto& Internat = *FBase->Table<TXiAbsenceInternat>();
  const Cardinal Motif = Article(*FBase->Table<TXiMotifAbsenceEleve>(), 3, [](TypeMotifAbsenceEleve& M) {
    M.Libelle = u"Maladie";
  });
  const auto Absence = [&](TDateTime ADebut, TDateTime AFin, Cardinal AMotif, Cardinal AEleve) {
    return Nouveau(Internat, [&](TypeAbsenceInternat& A) {
      A.NumeroEleve = AEleve;
      A.NumeroMotif = AMotif;
      A.DateDebut = ADebut;
      A.DateFin = AFin;
    });
  };
  const Cardinal Longue = Absence(46000, 46010, Motif, FEleve);
  const Cardinal Courte = Absence(46002, 46003, 0, FEleve);
  EXPECT_ANY_THROW(Absence(46000, 46001, 0, FEleve));
  EXPECT_ANY_THROW(Absence(46020, 46021, 99, FEleve));
  EXPECT_ANY_THROW(Absence(46020, 46021, 0, 0));
  EXPECT_EQ(Internat.GetListeAbsencesInternatDEleve(FEleve), (TCardinalDynArray{Courte, Longue}));
  EXPECT_EQ(Internat.GetListeAbsencesInternatDeMotif(Motif), (TCardinalDynArray{Longue}));
  EXPECT_ANY_THROW(Suivi(GAR_AbsenceInternat, 99, u"Appel"));
  EXPECT_NE(Suivi(GAR_AbsenceInternat, Longue, u"Appel"), 0u);
}

// A code's built-in origin, trimmed and without case; each built-in origin once, the school's own
// sequences as many as their codes.
TEST_F(SuivisAbsences, LesOriginesDesSequences) {
  const std::pair<const char16_t*, TypeOrigineCreationSequenceAbsence> Cas[] = {
      {u" s0 ", OCSA_Expl_S0}, {u"M1", OCSA_Expl_M1}, {u"\tS4\n", OCSA_Expl_S4}, {u"S5", OCSA_Utilisateur},
      {u"", OCSA_Utilisateur}};
  for (const auto& [Code, Origine] : Cas)
    EXPECT_EQ(TXiSequenceAbsence::OrigineCreationDeCode(Code), Origine) << StringVersUtf8(Code);
  auto& Sequences = *FBase->Table<TXiSequenceAbsence>();
  const auto Sequence = [&](const char16_t* ACode, TypeOrigineCreationSequenceAbsence AOrigine) {
    return Nouveau(Sequences, [&](TypeSequenceAbsence& S) {
      S.CodeSequence = ACode;
      S.OrigineCreation = AOrigine;
    });
  };
  EXPECT_NE(Sequence(u"M1", OCSA_Expl_M1), 0u);
  EXPECT_NE(Sequence(u"X1", OCSA_Utilisateur), 0u);
  EXPECT_NE(Sequence(u"X2", OCSA_Utilisateur), 0u);
  EXPECT_ANY_THROW(Sequence(u"M9", OCSA_Expl_M1));
  EXPECT_ANY_THROW(Sequence(u"X1", OCSA_Utilisateur));
}

// A lateness line names a lateness motive that is no absence motive, an absence line may not;
// the lines of a motive by genre; the absences and the lateness make up every line.
TEST_F(SuivisAbsences, LesLignesAuFormatNational) {
  auto& Lignes = *FBase->Table<TXiAbsenceFormatGEP>();
  const Cardinal MotifAbsence = Article(*FBase->Table<TXiMotifAbsenceEleve>(), 3, [](TypeMotifAbsenceEleve& M) {
    M.Libelle = u"Maladie";
  });
  const auto MotifDeRetard = [&](Cardinal AIdent, const char16_t* ALibelle) {
    return Article(*FBase->Table<TXiMotifRetard>(), AIdent, [&](TypeMotifRetard& M) { M.Libelle = ALibelle; });
  };
  Cardinal MotifRetard = MotifDeRetard(10, u"Transport");
  if (MotifRetard == MotifAbsence) MotifRetard = MotifDeRetard(11, u"Réveil");
  const auto Ligne = [&](TypeGenreAbsence AGenre, Cardinal AMotif, Cardinal AEleve = 0) {
    return Nouveau(Lignes, [&](TypeAbsenceFormatGEP& L) {
      L.NumeroEleve = AEleve ? AEleve : FEleve;
      L.Genre = AGenre;
      L.NumeroMotif = AMotif;
    });
  };
  const Cardinal Retard = Ligne(T_Retard, MotifRetard);
  EXPECT_ANY_THROW(Ligne(T_Absence, MotifRetard));
  const Cardinal Absence = Ligne(T_Absence, MotifAbsence);
  const Cardinal SansMotif = Ligne(T_Absence, 0);
  EXPECT_ANY_THROW(Ligne(T_Absence, 0, 99));
  EXPECT_EQ(Lignes.GetListeAbsencesGEPDeMotif(MotifRetard, T_Retard), (TCardinalDynArray{Retard}));
  EXPECT_TRUE(Lignes.GetListeAbsencesGEPDeMotif(MotifRetard, T_Absence).empty());
  EXPECT_EQ(Lignes.GetListeAbsencesGEPDEleve(FEleve), (TCardinalDynArray{Retard, Absence, SansMotif}));
  EXPECT_EQ(Lignes.NombreAbsencesGEP(), 2u);
  EXPECT_EQ(Lignes.NombreRetardsGEP(), 1u);
  EXPECT_EQ(Lignes.NombreAbsencesGEP() + Lignes.NombreRetardsGEP(), Lignes.NombreArticles());
}

}  // namespace
}  // namespace qv
