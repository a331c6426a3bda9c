// The shared-format lines of absences and lateness (a line's kind follows its reason's) and the
// absence sequences (their typed times read as hours and minutes).
#include "tests/support/school/services/people/AideServicesEleves.h"

#include "core/base/DateHeure.h"
#include "school/services/life/ServiceAbsenceFormatGEP.h"
#include "school/services/life/ServiceSequenceAbsence.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"

namespace qv {
namespace test {
namespace {

// The tests create lines and sequences through the two services, then read the tables directly to
// check what was stored. The constructor makes sure both services are registered before a test
// asks for them.
class ServicesAbsenceFormatGEPSequences : public ServicesEleves {
 protected:
  ServicesAbsenceFormatGEPSequences() {
    // The service is created just when the list does not know it yet, so one already registered by
    // the base fixture is not doubled.
    if (!Liste()->ProxyRecense(IServiceAbsenceFormatGEP::IID)) Creer<TServiceAbsenceFormatGEP>(Liste(), FBase.get());
    if (!Liste()->ProxyRecense(IServiceSequenceAbsence::IID)) Creer<TServiceSequenceAbsence>(Liste(), FBase.get());
  }
  TRef<IServiceAbsenceFormatGEP> Lignes() { return GetServiceAbsenceFormatGEP(Liste()); }
  TRef<IServiceSequenceAbsence> Sequences() { return GetServiceSequenceAbsence(Liste()); }
  template <class T>
  Cardinal Motif(const String& ALibelle) {
    // The record type comes from the table class, so one helper serves lateness and absence
    // reasons alike. Table defaults are set before the label, which they would otherwise
    // overwrite.
    typename T::TEnregistrement M{};
    Table<T>().InitialiserContenu(M);
    M.Libelle = ALibelle;
    return Table<T>().Creer(M);
  }
  TypeAbsenceFormatGEP Ligne(Cardinal N) { return Table<TXiAbsenceFormatGEP>().Lire(N); }
};

TEST_F(ServicesAbsenceFormatGEPSequences, UneLigneSuitLeGenreDeSonMotif) {
  const Cardinal E = Eleve(u"Durand");
  const Cardinal MotifRetard = Motif<TXiMotifRetard>(u"Bus");
  const Cardinal MotifAbsence = Motif<TXiMotifAbsenceEleve>(u"Malade");
  Cardinal Retard = 0, SansMotif = 0;
  Lignes()->CreerRetard(E, MotifRetard, 45000.3, 45000.31, 3, Retard);
  // Reason 0 is accepted and gives a line without reason, unlike an unknown number, which is
  // refused below.
  Lignes()->CreerRetard(E, 0, 45000.3, 45000.31, 1, SansMotif);
  EXPECT_EQ(Ligne(Retard).Genre, T_Retard);
  EXPECT_EQ(Ligne(Retard).NbRetards, 3u);
  EXPECT_EQ(Ligne(SansMotif).NumeroMotif, 0u);
  // A reason that is no lateness reason, or a missing student, creates nothing.
  const Cardinal Avant = Table<TXiAbsenceFormatGEP>().NombreArticles();
  Cardinal N = 0;
  EXPECT_THROW(Lignes()->CreerRetard(E, MotifRetard + 50, 1, 2, 1, N), EExceptionArticleInexistant);
  EXPECT_THROW(Lignes()->CreerAbsence(0, MotifAbsence, 1, 2, 1, N), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiAbsenceFormatGEP>().NombreArticles(), Avant);
  // The lateness line given an absence reason becomes an absence line, its count kept.
  Lignes()->ModifierMotifAbsence(Retard, MotifAbsence);
  // The kind has to change with the reason: lateness and absence reasons live in separate tables,
  // so NumeroMotif can be understood only together with Genre.
  EXPECT_EQ(Ligne(Retard).Genre, T_Absence);
  EXPECT_EQ(Ligne(Retard).NumeroMotif, MotifAbsence);
  EXPECT_EQ(Ligne(Retard).NbRetards, 3u);
  // Even with no reason given, the method called decides the kind, and the line turns back into
  // lateness.
  Lignes()->ModifierMotifRetard(Retard, 0);
  EXPECT_EQ(Ligne(Retard).Genre, T_Retard);
  // Every line goes; on an empty table the deletion of all has nothing to report.
  Lignes()->SupprimerToutesLes(OOT_AnnulerSiErreur);
  EXPECT_EQ(Table<TXiAbsenceFormatGEP>().NombreArticles(), 0u);
  EXPECT_EQ(Lignes()->SupprimerToutesLes(OOT_AnnulerSiErreur), nullptr);
}

TEST_F(ServicesAbsenceFormatGEPSequences, LesHeuresTapeesSontLuesEnHeuresEtMinutes) {
  struct Cas {
    const char16_t* Texte;
    bool Lue;
    Word Heures, Minutes;
  };
  Cardinal N = 0;
  // Hours and minutes may be split by h, H or a colon. 24h00 is well formed but out of range, and
  // 8h lacks its minutes, so both are refused like plain words and empty text.
  for (const Cas& C : {Cas{u"8h30", true, 8, 30}, Cas{u"08:30", true, 8, 30}, Cas{u"9h25", true, 9, 25},
                       Cas{u"23H59", true, 23, 59}, Cas{u"24h00", false, 0, 0}, Cas{u"midi", false, 0, 0},
                       Cas{u"", false, 0, 0}, Cas{u"8h", false, 0, 0}}) {
    ++N;
    // Starting from -1 shows that a failed reading sets the time to 0 and does not leave it as it
    // was.
    TDateTime H = -1;
    EXPECT_EQ(EssayerHeureSequence(C.Texte, H), C.Lue) << N;
    // A time is a fraction of a day: 8h30 gives 8.5 / 24, about 0.354.
    EXPECT_DOUBLE_EQ(H, C.Lue ? EncodeTime(C.Heures, C.Minutes, 0, 0) : 0.0) << N;
  }
  Cardinal Lue = 0, Illisible = 0;
  Sequences()->Creer(u"M1", u"8h30", u"9h25", SeqMatin, Lue);
  Sequences()->Creer(u"M2", u"8h30", u"plus tard", SeqSoir, Illisible);
  const TypeSequenceAbsence S = Table<TXiSequenceAbsence>().Lire(Lue);
  EXPECT_EQ(S.ChaineHeureDebut, u"8h30");
  EXPECT_DOUBLE_EQ(S.HeureDebutSequence, EncodeTime(8, 30, 0, 0));
  EXPECT_DOUBLE_EQ(S.HeureFinSequence, EncodeTime(9, 25, 0, 0));
  EXPECT_EQ(S.OrigineCreation, OCSA_Utilisateur);
  // The start 8h30 is readable by itself, yet both times are stored as 0 because the end is not.
  // The typed texts are kept, so nothing the user entered is lost.
  const TypeSequenceAbsence I = Table<TXiSequenceAbsence>().Lire(Illisible);
  EXPECT_EQ(I.ChaineHeureFin, u"plus tard");
  EXPECT_EQ(I.GenreSequence, SeqSoir);
  EXPECT_EQ(I.HeureDebutSequence, 0.0);
  EXPECT_EQ(I.HeureFinSequence, 0.0);
  Sequences()->SupprimerToutes(OOT_AnnulerSiErreur);
  EXPECT_EQ(Table<TXiSequenceAbsence>().NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
