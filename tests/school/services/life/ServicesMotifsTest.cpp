// The three reasons' services: a student-absence reason's deletion gives its absences, its
// national-format absence lines and its boarding absences the unknown reason, a lateness line of
// the same number left alone; its dispensation recounts its absences' report-card half-days; a
// resource-absence reason goes with its absences, a built-in one stays; a class's status is its
// groups' and parts' too; a lateness reason's deletion keeps its lateness and their templates.
#include <gtest/gtest.h>

#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "tests/school/services/life/AideAbsencesEleves.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

// Fixture for the tests of the reasons. Its helpers put reasons and student absences in through
// the services of the one list Liste(), and the tests then read the tables directly, so a check
// sees what was stored and not what a service reports. A helper returns the number of the row it
// made, which the later steps use as key. The order is the same throughout: reasons first, then
// the rows naming them, then the deletion or change under test.
class ServicesMotifs : public AbsencesEleves {
 protected:
  TRef<IServiceMotifAbsenceEleve> MotifsEleves() { return GetServiceMotifAbsenceEleve(Liste()); }
  TRef<IServiceMotifAbsenceRessource> MotifsRessources() { return GetServiceMotifAbsenceRessource(Liste()); }
  TRef<IServiceMotifRetard> MotifsRetards() { return GetServiceMotifRetard(Liste()); }
  Cardinal MotifEleve(const String& ALibelle) {
    Cardinal N = 0;
    MotifsEleves()->Creer(ALibelle, N);
    return N;
  }
  // Goes through the absence service and not straight to the table, because the half-day count
  // that the dispensation test compares is worked out by that creation. InitialiserContenu runs
  // first so that the fields not set here hold the table's initial values.
  Cardinal AbsenceEleve(Cardinal ADebut, Cardinal AFin, Cardinal AMotif) {
    TypeAbsenceEleve A;
    Table<TXiAbsenceEleve>().InitialiserContenu(A);
    A.NumeroEleve = FEleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.NumeroMotif = AMotif;
    A.DemiJourneesBulletin = -1;  // counted by the creation
    Cardinal N = 0;
    GetServiceAbsenceEleve(Liste())->Creer(A, true, N);
    return N;
  }
  // AGenre decides which reason table AMotif refers to: the same number means a student-absence
  // reason on a T_Absence line and a lateness reason on a T_Retard line. The line ends 0.5 day, so
  // twelve hours, after its start.
  Cardinal LigneGEP(TypeGenreAbsence AGenre, Cardinal AMotif, TDateTime ADebut) {
    return Article<TXiAbsenceFormatGEP>([&](TypeAbsenceFormatGEP& L) {
      L.NumeroEleve = FEleve;
      L.Genre = AGenre;
      L.NumeroMotif = AMotif;
      L.DateHeureDebut = ADebut;
      L.DateHeureFin = ADebut + 0.5;
    });
  }
  // 5 October 2026 is a Monday. The tests add offsets to this place, so Lundi() + 40 to Lundi() +
  // 49 is a stretch apart from Lundi() to Lundi() + 9.
  Cardinal Lundi() { return Place(Date(2026, 10, 5)); }
};

TEST_F(ServicesMotifs, UnMotifDAbsenceEleveSupprimeLaisseSesAbsencesAuMotifInconnu) {
  const Cardinal M = MotifEleve(u"Maladie"), Autre = MotifEleve(u"Transport");
  // A lateness reason of the same number as M: its national-format lateness line names it.
  Cardinal R = 0;
  // Creates lateness reasons until the last number reaches M. The label is built from the previous
  // value of R before the call overwrites it, so the labels differ: with numbers starting at 1 and
  // M at 2, the loop makes "R0", then "R1".
  do MotifsRetards()->Creer(u"R" + IntToStr(Integer(R)), R);
  while (R < M);
  // The loop also stops if the numbering jumps over M. The test must end there, since the lateness
  // line below would then name no lateness reason of that number.
  ASSERT_EQ(R, M);
  const Cardinal A1 = AbsenceEleve(Lundi(), Lundi() + 9, M), A2 = AbsenceEleve(Lundi() + 40, Lundi() + 49, M);
  // The control row: an absence under another reason, which a deletion clearing too widely would
  // set to 0.
  const Cardinal Gardee = AbsenceEleve(Lundi() + 60, Lundi() + 69, Autre);
  const Cardinal GEP = LigneGEP(T_Absence, M, Date(2026, 10, 5));
  // Same reason number as the line above but of the other kind. A clean-up that compared the
  // number without the kind would wrongly clear this one.
  const Cardinal GEPRetard = LigneGEP(T_Retard, M, Date(2026, 10, 6));
  const Cardinal Internat = Article<TXiAbsenceInternat>([&](TypeAbsenceInternat& I) {
    I.NumeroEleve = FEleve;
    I.NumeroMotif = M;
    I.DateDebut = Date(2026, 10, 5);
    I.DateFin = Date(2026, 10, 6);
  });

  // 0 is the unknown reason that absences fall back to, not a row, so asking to delete it raises
  // the same exception as a number already deleted.
  EXPECT_THROW(MotifsEleves()->Supprimer(0), EExceptionArticleInexistant);
  MotifsEleves()->Supprimer(M);
  EXPECT_FALSE(Table<TXiMotifAbsenceEleve>().ArticleExiste(M));
  // The absences outlive their reason: the rows are read back under their old numbers and just the
  // link has become 0.
  for (const Cardinal N : {A1, A2}) EXPECT_EQ(Table<TXiAbsenceEleve>().Lire(N).NumeroMotif, 0u) << N;
  EXPECT_EQ(Table<TXiAbsenceEleve>().Lire(Gardee).NumeroMotif, Autre);
  EXPECT_EQ(Table<TXiAbsenceFormatGEP>().Lire(GEP).NumeroMotif, 0u);
  EXPECT_EQ(Table<TXiAbsenceFormatGEP>().Lire(GEPRetard).NumeroMotif, M) << "a lateness line keeps its reason";
  EXPECT_EQ(Table<TXiAbsenceInternat>().Lire(Internat).NumeroMotif, 0u);
  EXPECT_THROW(MotifsEleves()->Supprimer(M), EExceptionArticleInexistant);
}

// Follows the stored half-day counts through a dispensation given and then withdrawn. A and B
// carry the changed reason over 20 and 10 places, C another reason, so the recount has to pick its
// absences by reason.
TEST_F(ServicesMotifs, LaDispenseRecompteLesDemiJourneesDeSesAbsences) {
  const Cardinal M = MotifEleve(u"Sport"), Autre = MotifEleve(u"Autre");
  const Cardinal A = AbsenceEleve(Lundi(), Lundi() + 19, M), B = AbsenceEleve(Lundi() + 20, Lundi() + 29, M);
  const Cardinal C = AbsenceEleve(Lundi() + 40, Lundi() + 59, Autre);
  // Reads the table again at each call, so a count taken after the service call is the stored one
  // and not a copy held from before.
  const auto DJ = [&](Cardinal N) { return Table<TXiAbsenceEleve>().Lire(N).DemiJourneesBulletin; };
  const Integer DA = DJ(A), DB = DJ(B), DC = DJ(C);
  // Without a positive count at the start, the zeros expected after the dispensation would prove
  // nothing.
  ASSERT_GT(DA, 0);
  ASSERT_GT(DB, 0);

  MotifsEleves()->ModifierDispense(M, true);
  EXPECT_TRUE(Table<TXiMotifAbsenceEleve>().Lire(M).Dispense);
  EXPECT_EQ(DJ(A), 0);
  EXPECT_EQ(DJ(B), 0);
  EXPECT_EQ(DJ(C), DC) << "another reason's absence is not recounted";
  MotifsEleves()->ModifierDispense(M, false);
  // Withdrawing the dispensation brings back the exact earlier counts, which shows they are worked
  // out again from the absence and that setting them to 0 loses nothing.
  EXPECT_EQ(DJ(A), DA);
  EXPECT_EQ(DJ(B), DB);
  EXPECT_THROW(MotifsEleves()->ModifierDispense(999, true), EExceptionArticleInexistant);
}

// Adds one group as the absent resource, with short helpers for a resource reason and an absence
// naming it. Google Test builds a new fixture object for each test, so the group is made anew for
// each.
class ServicesMotifsRessources : public ServicesMotifs {
 protected:
  ServicesMotifsRessources() {
    FGroupe = Article<TXiGroupe>([](TypeGroupe& G) { G.NomVELTRAC = u"G1"; });
  }
  TXiMotifAbsenceRessource& Motifs() { return Table<TXiMotifAbsenceRessource>(); }
  Cardinal Motif(const String& ALibelle) {
    Cardinal N = 0;
    MotifsRessources()->Creer(0x00FF00, {}, ALibelle, N);
    return N;
  }
  // The absence covers four places, both ends included: APlace 10 gives 10 to 13, the "places
  // 10-13" expected in the journal.
  Cardinal Absence(Cardinal AMotif, Cardinal APlace) {
    return Article<TXiAbsenceRessource>([&](TypeAbsenceRessource& A) {
      A.GenreRessource = TypeGenreRessource::Groupe;
      A.NumeroRessource = FGroupe;
      A.NumeroMotif = AMotif;
      A.PlaceDebut = APlace;
      A.PlaceFin = APlace + 3;
    });
  }
  Cardinal FGroupe = 0;
};

TEST_F(ServicesMotifsRessources, UnMotifDeLUtilisateurPartAvecSesAbsencesUnMotifIntegreReste) {
  const Cardinal M = Motif(u"Sortie"), Autre = Motif(u"Stage");
  EXPECT_EQ(Motifs().Lire(M).CouleurMotif, 0x00FF00);
  const Cardinal A = Absence(M, 10), B = Absence(M, 30), C = Absence(Autre, 50);
  // The journal names rows by Ident, not by row number, and both rows are gone after the deletion,
  // so the idents have to be read now.
  const Cardinal IdentA = Table<TXiAbsenceRessource>().Lire(A).Ident, IdentM = Motifs().Lire(M).Ident;
  // Has to exist before the deletion, as it gathers the entries written while it is published.
  TJournauxEssaiPublies Journaux;
  MotifsRessources()->Supprimer(M);
  // One line per absence taken: its table, ident, resource, places and the reason.
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  // The first entry is checked word for word and belongs to A, the absence created first; for B,
  // the count of two above is the check.
  EXPECT_EQ(Journaux->FEntrees[0], u"Base|Information|Suppression avec le motif d'absence " +
                                       IntToStr(Integer(IdentM)) + u" (Sortie)|" +
                                       Table<TXiAbsenceRessource>().ToString() + u" " + IntToStr(Integer(IdentA)) +
                                       u" : ressource 1/" + IntToStr(Integer(FGroupe)) + u", places 10-13|1");
  EXPECT_FALSE(Motifs().ArticleExiste(M));
  EXPECT_FALSE(Table<TXiAbsenceRessource>().ArticleExiste(A));
  EXPECT_FALSE(Table<TXiAbsenceRessource>().ArticleExiste(B));
  EXPECT_TRUE(Table<TXiAbsenceRessource>().ArticleExiste(C));

  // A built-in reason: refused before anything changes, its absence kept.
  TypeMotifAbsenceRessource Modele = TXiMotifAbsenceRessource::GetArticlePreExistant(OCMAR_Pre_Maladie);
  Cardinal Integre = 0;
  MotifsRessources()->CreerSurModele(Modele, Integre);
  // Tells the table which row stands for the built-in reason. The row was made from the built-in
  // model, and the number it got is known once the creation has returned.
  Motifs().SetNumeroMotifPreExistant(OCMAR_Pre_Maladie, Integre);
  const Cardinal D = Absence(Integre, 70);
  EXPECT_THROW(MotifsRessources()->Supprimer(Integre), EResultat);
  EXPECT_TRUE(Motifs().ArticleExiste(Integre));
  EXPECT_TRUE(Table<TXiAbsenceRessource>().ArticleExiste(D));
  // The refused reason comes first on purpose: with OOT_ContinuerSiErreur its failure must not
  // keep Autre, second in the array, from being deleted along with its absence C.
  const TRef<IResultat> R = MotifsRessources()->SupprimerTableau({Integre, Autre}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(Motifs().ArticleExiste(Integre));
  EXPECT_FALSE(Motifs().ArticleExiste(Autre));
  EXPECT_FALSE(Table<TXiAbsenceRessource>().ArticleExiste(C));
  EXPECT_THROW(MotifsRessources()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServicesMotifsRessources, LeStatutDUneClasseEstAussiCeluiDeSesGroupesEtParties) {
  using G = TypeGenreRessource;
  struct TCas {
    const char* Nom;
    G Genre;
    // The kinds whose status must change; the loop expects those left out of this list to stay at
    // SMAucun.
    std::vector<G> Changes;
  } Cas[] = {
      {"a class sets the class, group and part statuses", G::Classe, {G::Groupe, G::Classe, G::PartieDivision}},
      {"a teacher's alone", G::Professeur, {G::Professeur}},
      {"a room's alone", G::Salle, {G::Salle}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A new reason for each case, labelled with the kind's number, so no status set by an earlier
    // case can show up in this one.
    const Cardinal M = Motif(String(u"M") + IntToStr(Integer(C.Genre)));
    MotifsRessources()->ModifierStatutMotifDeGenre(M, C.Genre, Administratif);
    const TypeTableauStatutsMotifs S = Motifs().Lire(M).StatutMotif;
    for (const G K : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle}) {
      // Looks the kind up in the case's list. For G::Classe three of the five kinds are found and
      // must read Administratif, while Professeur and Salle must not have moved.
      const bool Change = std::find(C.Changes.begin(), C.Changes.end(), K) != C.Changes.end();
      EXPECT_EQ(S[K], Change ? Administratif : SMAucun) << Integer(K);
    }
  }
  // A kind or a status beyond its enumeration: "Modification impossible", nothing written.
  const Cardinal M = Motif(u"Hors");
  const TypeMotifAbsenceRessource Avant = Motifs().Lire(M);
  // One bad argument at a time: here the kind is out of range with a valid status, in the next
  // call the reverse, so neither refusal can be owed to the other argument.
  EXPECT_EQ(Message([&] { MotifsRessources()->ModifierStatutMotifDeGenre(M, static_cast<G>(5), Personnel); }),
            u"Modification impossible");
  EXPECT_EQ(Message([&] { MotifsRessources()->ModifierStatutMotifDeGenre(M, G::Salle, static_cast<TypeStatutMotif>(9)); }),
            u"Modification impossible");
  // Compares the whole record and not just the statuses, so a partial write before the refusal
  // would show.
  EXPECT_TRUE(Motifs().Lire(M) == Avant);
  EXPECT_THROW(MotifsRessources()->ModifierStatutMotifDeGenre(999, G::Salle, Personnel), EExceptionArticleInexistant);
}

TEST_F(ServicesMotifs, UnMotifDeRetardSupprimeGardeSesRetardsEtLeursModeles) {
  const Cardinal L = LettreType(), S = SMSType();
  Cardinal M = 0;
  MotifsRetards()->Creer(u"Réveil", M);
  MotifsRetards()->ModifierLettreType(M, L);
  MotifsRetards()->ModifierSMSType(M, S);
  MotifsRetards()->ModifierDispense(M, true);
  EXPECT_TRUE(Table<TXiMotifRetard>().Lire(M).Dispense);
  Cardinal R1 = 0, R2 = 0;
  // The call names the reason but neither template, so the letter template found on the lateness
  // afterwards comes from the reason.
  GetServiceRetard(Liste())->Creer(FEleve, Lundi() + 1, M, 5, 0, R1);
  GetServiceRetard(Liste())->Creer(FEleve, Lundi() + 2, M, 10, 0, R2);
  const TypeRetard Avant1 = Table<TXiRetard>().Lire(R1);
  // Makes sure the template was taken over before the deletion; otherwise the later comparison
  // could match two empty links.
  ASSERT_EQ(Avant1.NumeroLettreType, L);

  MotifsRetards()->Supprimer(M);
  EXPECT_FALSE(Table<TXiMotifRetard>().ArticleExiste(M));
  // Both latenesses are compared with the record of the first: they were made under one reason, so
  // they hold the same two templates.
  for (const Cardinal N : {R1, R2}) {
    const TypeRetard R = Table<TXiRetard>().Lire(N);
    EXPECT_EQ(R.NumeroMotif, 0u);
    EXPECT_EQ(R.NumeroLettreType, Avant1.NumeroLettreType);
    EXPECT_EQ(R.NumeroSMSType, Avant1.NumeroSMSType);
  }
  EXPECT_THROW(MotifsRetards()->Supprimer(0), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
