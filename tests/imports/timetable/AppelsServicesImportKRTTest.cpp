// The timetable import's guarded calls over the services of the current base: empty arrays call
// nothing, an array with a failing element answers false and keeps the others done, a refused
// creation keeps the cursor, the year dates end their progress in every case, and every member
// answers false when its service cannot be had or refuses.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/Exception.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "school/services/communication/ServiceCorrespondance.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/core/ServiceJourFerie.interface.h"
#include "school/services/lists/ServiceVille.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/services/teaching/ServiceSequenceGrille.interface.h"
#include "school/services/teaching/ServicesSequences.h"
#include "school/tables/teaching/TableDor_SequenceGrille.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "store/ListeNetBases.h"
#include "tests/support/core/objets/ProgressionEssai.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

// The towns' service refusing every creation after writing it.
class TVillesRefusant : public TServiceVille {
 public:
  using TServiceVille::TServiceVille;
  // The inherited creation runs first, so a town record already exists when the exception leaves.
  // A caller that only caught the exception would leave that record behind;
  // CreationCouranteOuRefusee counts the towns afterwards to tell the two apart.
  void Creer(const String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) override {
    TServiceVille::Creer(ALibelle, ANumeroDepartement, ANumeroCree);
    ++Appels;
    throw Exception(u"Refus");
  }
  // Incremented after the write and before the throw, so a value of 1 proves that the guarded call
  // reached this service and that its false does not come from a service it could not find.
  int Appels = 0;
};

// The helpers below write straight into the tables of FBase, not through the services. A test can
// therefore prepare its records while a service is absent from Liste() or replaced by one that
// refuses.
class AppelsServicesImportKRT : public BaseCourante {
 protected:
  TXiSequenceGrille& Sequences() { return *FBase->Table<TXiSequenceGrille>(); }
  TXiVille& Villes() { return *FBase->Table<TXiVille>(); }
  // Returns the number of the new record. InitialiserContenu comes first so that the fields other
  // than the name hold the table's defaults before Creer stores them.
  Cardinal Sequence(const String& ANom) {
    TypeSequenceGrille S;
    Sequences().InitialiserContenu(S);
    S.Nom = ANom;
    return Sequences().Creer(S);
  }
  // Going through the table matters here: with TVillesRefusant in the list, a creation through the
  // service would throw and count in Appels.
  Cardinal Ville(const String& ALibelle) {
    TypeVille V;
    Villes().InitialiserContenu(V);
    V.Libelle = ALibelle;
    return Villes().Creer(V);
  }
};

// Two stages whose order matters: the empty arrays are tried while the services are absent, then
// the sequence service is put in the list for the partial deletion.
TEST_F(AppelsServicesImportKRT, TableauxVidesEtPartiels) {
  // None of the array members' services in the list: an empty array still answers true,
  // nothing fetched.
  for (const TGUID& IID : {IServiceAbsenceRessource::IID, IServiceMotifAbsenceRessource::IID,
                           IServiceSequenceGrille::IID, IServiceCorrespondance::IID, IServiceInternetEvenement::IID,
                           IServiceInternetRelationEvenementPublic::IID})
    Liste()->DefinirProxy(IID, nullptr);
  // The calls are wrapped in lambdas so that they run in the loop below, each reported by its
  // index. For AjouterTableauPublicsAEvenement the empty array is the second argument; the event
  // number 1 plays no part, as no service is there to look it up.
  const std::vector<std::function<bool()>> Vides = {
      [] { return SupprimerTableauAbsenceRessource({}); },
      [] { return SupprimerTableauMotifAbsenceRessource({}); },
      [] { return SupprimerTableauSequenceGrille({}); },
      [] { return SupprimerTableauCorrespondance({}); },
      [] { return SupprimerTableauInternetEvenement({}); },
      [] { return AjouterTableauPublicsAEvenement(TypeGenreInternetPublic{}, {}, 1); },
      [] { return SupprimerTableauInternetRelationEvenementPublic({}); },
  };
  for (size_t I = 0; I < Vides.size(); ++I) EXPECT_TRUE(Vides[I]()) << I;

  // Building the service over Liste() is what makes it available to the guarded calls, so its
  // result is not kept. It takes the place of the null proxy set above.
  Creer<TServiceSequenceGrille>(Liste(), FNetBase, FBase);
  const Cardinal A = Sequence(u"S1"), B = Sequence(u"S2");
  // A exists and 999 does not: A is deleted, 999 fails, and the answer for the whole array is
  // false. The failing number comes last, so this case says nothing about elements placed after a
  // failure.
  EXPECT_FALSE(SupprimerTableauSequenceGrille({A, 999}));
  EXPECT_FALSE(Sequences().ArticleExiste(A));  // the element that could be done stays done
  EXPECT_TRUE(Sequences().ArticleExiste(B));
  // The same call with only an existing number answers true, so the false above came from 999, and
  // that failure does not block a later deletion.
  EXPECT_TRUE(SupprimerTableauSequenceGrille({B}));
  EXPECT_FALSE(Sequences().ArticleExiste(B));
}

// The two outcomes of a creation that moves the cursor: on success the cursor goes to the new
// record, on refusal it stays where it was.
TEST_F(AppelsServicesImportKRT, CreationCouranteOuRefusee) {
  Creer<TServiceSequenceGrille>(Liste(), FNetBase, FBase);
  const Cardinal A = Sequence(u"S1");
  // The cursor is first put on a known record; otherwise the move to the new one could not be
  // observed.
  Sequences().Courant().Acceder(A);
  ASSERT_TRUE(CreerSequenceGrilleCourant(u"S2", true, false));
  // The guarded call returns only a boolean, so the number of the created record is read from the
  // cursor.
  const Cardinal Nouvelle = Sequences().Courant().NumeroArticleCourant();
  EXPECT_NE(Nouvelle, A);
  EXPECT_EQ(Sequences().Lire(Nouvelle).Nom, u"S2");

  Liste()->DefinirProxy(IServiceVille::IID, nullptr);
  const TVillesRefusant& Refusant = *Creer<TVillesRefusant>(Liste(), FBase);
  const Cardinal Paris = Ville(u"Paris");
  Villes().Courant().Acceder(Paris);
  // The exception thrown by the service must not escape the guarded call: it comes out as false.
  EXPECT_FALSE(CreerVilleCourant(u"Lyon", 0));
  EXPECT_EQ(Refusant.Appels, 1);
  EXPECT_EQ(Villes().Courant().NumeroArticleCourant(), Paris);
  // Only Paris remains. Lyon was written before the throw, so without the undoing the count would
  // be 2.
  EXPECT_EQ(Villes().NombreArticles(), 1u);  // the refused write undone
}

TEST_F(AppelsServicesImportKRT, DatesDeLAnneeTerminentLeurProgression) {
  Liste()->DefinirProxy(IServiceParametresAnnee::IID, nullptr);
  // No year parameters' service: refused at once, the progress titled and ended all the same,
  // the current base number put back.
  TProgressionEssai Progression;
  // One progress object serves the successive calls and its counters add up: two calls give two
  // titles and two endings, and the third call below brings the endings to 3.
  EXPECT_FALSE(AffecterPremiereDateKrT(1, EncodeDate(2026, 9, 1), true, false, false, &Progression));
  EXPECT_FALSE(AffecterDerniereDateKrT(1, EncodeDate(2027, 7, 4), &Progression));
  EXPECT_EQ(Progression.FTitres, (std::vector<String>{u"Traitement des données en cours", u"Traitement des données en cours"}));
  EXPECT_EQ(Progression.FTerminee, 2);
  // A base number that holds no base.
  EXPECT_FALSE(AffecterDerniereDateKrT(7, EncodeDate(2027, 7, 4), &Progression));
  EXPECT_EQ(Progression.FTerminee, 3);
  // Checked after the call for base 7: a number left at 7 would send the following calls to a base
  // that does not exist.
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
  // The progress argument may be omitted; the refusal is the same without one.
  EXPECT_FALSE(AffecterDerniereDateKrT(1, EncodeDate(2027, 7, 4)));
}

TEST_F(AppelsServicesImportKRT, ChaqueMembreSansServiceRendFaux) {
  // The array must not be empty: the array members answer true for an empty one even without a
  // service. The lambdas capture it by reference, so it has to outlive Membres.
  const TCardinalDynArray Un{1};
  // Each call is paired with its name, which the loop prints on failure. Building the table calls
  // nothing, so the services can still be removed after it.
  const std::vector<std::pair<const char*, std::function<bool()>>> Membres = {
      {"AffecterPremiereDateKrT", [] { return AffecterPremiereDateKrT(1, 46000, false, false, false); }},
      {"AffecterDerniereDateKrT", [] { return AffecterDerniereDateKrT(1, 46000); }},
      {"CreerRelationClasseMEFCourant", [] { return CreerRelationClasseMEFCourant(1, 1); }},
      {"SupprimerTableauAbsenceRessource", [&] { return SupprimerTableauAbsenceRessource(Un); }},
      {"ModifierPlaceFinAbsenceRessource", [] { return ModifierPlaceFinAbsenceRessource(1, 3); }},
      {"CreerSurModeleAbsenceRessource", [] { return CreerSurModeleAbsenceRessource(TypeAbsenceRessource{}); }},
      {"CreerJourFerieCourant", [] { return CreerJourFerieCourant(46000, 46001, false); }},
      {"SupprimerJourFerie", [] { return SupprimerJourFerie(1); }},
      {"VerifierPourAnneeJourFerie", [] { return VerifierPourAnneeJourFerie(); }},
      {"CreerMotifAbsenceRessourceCourant",
       [] { return CreerMotifAbsenceRessourceCourant(0, TypeTableauStatutsMotifs{}, u"Maladie"); }},
      {"SupprimerTableauMotifAbsenceRessource", [&] { return SupprimerTableauMotifAbsenceRessource(Un); }},
      {"ModifierCouleurMotifAbsenceRessource", [] { return ModifierCouleurMotifAbsenceRessource(1, 5); }},
      {"ModifierStatutMotifDeGenreMotifAbsenceRessource",
       [] { return ModifierStatutMotifDeGenreMotifAbsenceRessource(1, TypeGenreRessource{}, TypeStatutMotif{}); }},
      {"CreerSequenceGrilleCourant", [] { return CreerSequenceGrilleCourant(u"S", true, true); }},
      {"SupprimerTableauSequenceGrille", [&] { return SupprimerTableauSequenceGrille(Un); }},
      {"CreerVilleCourant", [] { return CreerVilleCourant(u"Lyon", 0); }},
      {"ModifierDepartementVille", [] { return ModifierDepartementVille(1, 1); }},
      {"ModifierCodeCommuneInseeVille", [] { return ModifierCodeCommuneInseeVille(1, u"69123"); }},
      {"CreerCorrespondanceCourant", [] { return CreerCorrespondanceCourant(1, u"a", u"b", ProfKrT); }},
      {"SupprimerCorrespondance", [] { return SupprimerCorrespondance(1); }},
      {"SupprimerTableauCorrespondance", [&] { return SupprimerTableauCorrespondance(Un); }},
      {"CreerInternetEvenementCourant", [] {
         return CreerInternetEvenementCourant(u"Conseil", 46000, 46000, 0.5, 0.6, false, 0, u"",
                                              TypeListeInternetPublics{}, true, TypeGenreInternetEvenement{}, 7,
                                              TypeGenreIndividu{}, 0, false);
       }},
      {"ModifierDateDeDebutInternetEvenement", [] { return ModifierDateDeDebutInternetEvenement(1, 46000); }},
      {"ModifierDateDeFinInternetEvenement", [] { return ModifierDateDeFinInternetEvenement(1, 46000); }},
      {"ModifierHeureDeDebutInternetEvenement", [] { return ModifierHeureDeDebutInternetEvenement(1, 0.5); }},
      {"ModifierHeureDeFinInternetEvenement", [] { return ModifierHeureDeFinInternetEvenement(1, 0.5); }},
      {"ModifierPublieInternetEvenement", [] { return ModifierPublieInternetEvenement(1, true); }},
      {"SupprimerTableauInternetEvenement", [&] { return SupprimerTableauInternetEvenement(Un); }},
      {"AjouterTableauPublicsAEvenement",
       [&] { return AjouterTableauPublicsAEvenement(TypeGenreInternetPublic{}, Un, 1); }},
      {"SupprimerTableauInternetRelationEvenementPublic",
       [&] { return SupprimerTableauInternetRelationEvenementPublic(Un); }},
  };
  // This list has to cover the service behind each entry of Membres. An entry added over another
  // service needs its identifier here too, or its false would no longer prove that the service was
  // absent.
  for (const TGUID& IID : {IServiceParametresAnnee::IID, IServiceRelationClasseMEF::IID, IServiceAbsenceRessource::IID,
                           IServiceJourFerie::IID, IServiceMotifAbsenceRessource::IID, IServiceSequenceGrille::IID,
                           IServiceVille::IID, IServiceCorrespondance::IID, IServiceInternetEvenement::IID,
                           IServiceInternetRelationEvenementPublic::IID})
    Liste()->DefinirProxy(IID, nullptr);
  for (const auto& [Nom, Appel] : Membres) EXPECT_FALSE(Appel()) << Nom;
  // Registered but refusing (no such record): the same answer, the creation's cursor kept.
  Creer<TServiceSequenceGrille>(Liste(), FNetBase, FBase);
  Creer<TServiceVille>(Liste(), FBase);
  // With 999 as the only element nothing can be done, and the answer is still false, as it was for
  // the mixed array in TableauxVidesEtPartiels.
  EXPECT_FALSE(SupprimerTableauSequenceGrille({999}));
  EXPECT_FALSE(ModifierDepartementVille(999, 0));
  EXPECT_FALSE(ModifierCodeCommuneInseeVille(999, u"1"));
}

}  // namespace
}  // namespace test
}  // namespace qv
