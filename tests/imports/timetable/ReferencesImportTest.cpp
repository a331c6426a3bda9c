// The readers' reference-record helpers over the services of the current base: a creation makes
// its record current, one the cursor cannot reach answers false with the record kept, a refusal
// keeps the cursor, the profession-situation link takes its numbers in the service's order, and
// the current regime's code goes to number 0 when no regime is current.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/Exception.h"
#include "imports/timetable/ReferencesImport.h"
#include "school/services/people/ServiceRelationProfessionSituation.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

// The departments' service creating its record and answering a number past it.
class TDepartementsMalNumerotes : public TServiceDepartement {
 public:
  using TServiceDepartement::TServiceDepartement;
  // The inherited creation runs first, so the department really exists in the table; only the
  // number handed back through ANumeroCree is wrong.
  void Creer(const String& ACode, const String& ALibelle, Cardinal& ANumeroCree) override {
    TServiceDepartement::Creer(ACode, ALibelle, ANumeroCree);
    // A record created as number 3 would be announced as 1003. The test relies on no department
    // having that number, so that the helper cannot place the cursor on it.
    ANumeroCree += 1000;
  }
};

// The countries' service refusing the code "XX" after writing it.
class TPaysRefusant : public TServicePays {
 public:
  using TServicePays::TServicePays;
  void Creer(const String& ANom, const String& ANationalite, const String& ACode, Cardinal& ANumeroCree) override {
    TServicePays::Creer(ANom, ANationalite, ACode, ANumeroCree);
    // Thrown only after the inherited creation has returned, so the refusal comes with a record
    // already written. Other codes, such as "FR", go through as in the real service.
    if (ACode == u"XX") throw Exception(u"Refus");
  }
};

// The regimes' service noting the number each code change is given.
class TRegimesNotant : public TServiceRegimeEleve {
 public:
  using TServiceRegimeEleve::TServiceRegimeEleve;
  // The inherited method is not called: no regime is modified, and a number without a record, such
  // as 0, is accepted. The code is left unnamed because only the number is noted.
  void ModifierCodeSconet(Cardinal ANumero, const String&) override { Numeros.push_back(ANumero); }
  // Kept in call order, duplicates included, so the test can compare the whole sequence.
  std::vector<Cardinal> Numeros;
};

// The profession-situation links' service noting its arguments.
class TRelationsNotant : public TServiceRelationProfessionSituation {
 public:
  using TServiceRelationProfessionSituation::TServiceRelationProfessionSituation;
  // The situation comes first here, while the helper receives the profession first. Both are
  // Cardinal, so swapped arguments would compile without a warning.
  void Creer(Cardinal ANumeroSituation, Cardinal ANumeroProfession, Cardinal& ANumeroCree) override {
    Situation = ANumeroSituation;
    Profession = ANumeroProfession;
    // No link is written, and 0 gives the helper no record to make current, hence its false answer
    // in the test.
    ANumeroCree = 0;
  }
  // Both start at 0, a value the test never passes, so a helper that failed to reach the service
  // would not satisfy the checks.
  Cardinal Situation = 0, Profession = 0;
};

// Adds nothing to BaseCourante, which supplies FBase and Liste(); it gives these tests their suite
// name.
class ReferencesImport : public BaseCourante {};

TEST_F(ReferencesImport, CreationsEtCurseur) {
  // The substitutes must be in the list before the first helper call, since the helpers fetch
  // their service from there.
  Creer<TDepartementsMalNumerotes>(Liste(), FBase);
  Creer<TPaysRefusant>(Liste(), FBase);
  TXiDepartement& Departements = *FBase->Table<TXiDepartement>();
  TXiPays& Pays = *FBase->Table<TXiPays>();

  // Created, but its number is not one the cursor reaches: false, the record stays.
  const Cardinal AvantDep = Departements.NombreArticles();
  EXPECT_FALSE(CreerDepartementCourant(u"69", u"Rhône"));
  EXPECT_EQ(Departements.NombreArticles(), AvantDep + 1);

  // An assertion that stops the test on failure, because the checks below depend on the cursor
  // standing on this new country.
  ASSERT_TRUE(CreerPaysCourant(u"France", u"Française", u"FR"));
  const Cardinal France = Pays.Courant().NumeroArticleCourant();
  EXPECT_EQ(Pays.Lire(France).Code, u"FR");
  const Cardinal AvantPays = Pays.NombreArticles();
  // The exception raised by the service does not leave the helper; it becomes a false answer.
  EXPECT_FALSE(CreerPaysCourant(u"Nulle part", u"", u"XX"));
  EXPECT_EQ(Pays.Courant().NumeroArticleCourant(), France);
  // The service had written "XX" before raising, so an unchanged count shows that the write was
  // undone, not merely that the call failed.
  EXPECT_EQ(Pays.NombreArticles(), AvantPays);
  EXPECT_TRUE(ModifierCodePays(France, u"FRA"));
  EXPECT_EQ(Pays.Lire(France).Code, u"FRA");
  // No country has the number 9999: the failure comes back as false, not as an exception.
  EXPECT_FALSE(ModifierCodePays(9999, u"X"));
}

TEST_F(ReferencesImport, OrdreDesArgumentsEtRegimeCourant) {
  TRelationsNotant& Relations = *Creer<TRelationsNotant>(Liste(), FBase);
  // Profession 7 and situation 3 are deliberately different, so the two checks below would reveal
  // an inversion.
  EXPECT_FALSE(CreerRelationProfessionSituationCourant(7, 3));  // the number 0 is no record
  EXPECT_EQ(Relations.Profession, 7u);
  EXPECT_EQ(Relations.Situation, 3u);

  TRegimesNotant& Regimes = *Creer<TRegimesNotant>(Liste(), FBase);
  // Leaves the regimes' cursor on no record, the state in which the next helper has to pass on 0.
  FBase->Table<TXiRegimeEleve>()->Courant().Acceder(0);
  EXPECT_TRUE(ModifierCodeSconetRegimeEleveCourant(u"2"));
  EXPECT_TRUE(ModifierCodeSconetRegimeEleve(5, u"3"));
  // The 0 comes from the cursor variant and the 5 from the explicit number. The parentheses keep
  // the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Regimes.Numeros, (std::vector<Cardinal>{0, 5}));
}

TEST_F(ReferencesImport, ChaqueAssistantSansServiceRendFaux) {
  // The calls are only stored here and run in the last loop, after the services have been
  // withdrawn. Their arguments are mere fillers, as no service is there to receive them.
  const std::vector<std::pair<const char*, std::function<bool()>>> Assistants = {
      {"CreerDepartementCourant", [] { return CreerDepartementCourant(u"1", u"a"); }},
      {"CreerLienParenteSurModeleCourant", [] { return CreerLienParenteSurModeleCourant(TypeLienParente{}); }},
      {"CreerLienParenteCourant", [] { return CreerLienParenteCourant(u"Père"); }},
      {"ModifierLibelleCourtLienParente", [] { return ModifierLibelleCourtLienParente(1, u"P"); }},
      {"ModifierCodeSconetLienParente", [] { return ModifierCodeSconetLienParente(1, u"10"); }},
      {"CreerMEFCourant", [] { return CreerMEFCourant(u"1", u"2", u"l", u"L", false); }},
      {"ModifierLibelleLongMEF", [] { return ModifierLibelleLongMEF(1, u"L"); }},
      {"ModifierMEFGEPMEF", [] { return ModifierMEFGEPMEF(1, 2); }},
      {"ModifierMatriculeMEF", [] { return ModifierMatriculeMEF(1, u"M"); }},
      {"CreerMotifDeSortieSurModeleCourant", [] { return CreerMotifDeSortieSurModeleCourant(TypeMotifDeSortie{}); }},
      {"CreerMotifDeSortieCourant", [] { return CreerMotifDeSortieCourant(u"Départ"); }},
      {"ModifierLibelleCourtMotifDeSortie", [] { return ModifierLibelleCourtMotifDeSortie(1, u"D"); }},
      {"ModifierCodeSconetMotifDeSortie", [] { return ModifierCodeSconetMotifDeSortie(1, u"1"); }},
      {"CreerPaysCourant", [] { return CreerPaysCourant(u"n", u"n", u"c"); }},
      {"ModifierCodePays", [] { return ModifierCodePays(1, u"c"); }},
      {"CreerProfessionSurModeleCourant", [] { return CreerProfessionSurModeleCourant(TypeProfession{}); }},
      {"CreerProfessionCourant", [] { return CreerProfessionCourant(u"p", u"1"); }},
      {"ModifierCodeSconetProfession", [] { return ModifierCodeSconetProfession(1, u"1"); }},
      {"CreerProvenanceSurModeleCourant", [] { return CreerProvenanceSurModeleCourant(TypeProvenance{}); }},
      {"CreerProvenanceCourant", [] { return CreerProvenanceCourant(u"p"); }},
      {"ModifierLibelleCourtProvenance", [] { return ModifierLibelleCourtProvenance(1, u"p"); }},
      {"ModifierCodeSconetProvenance", [] { return ModifierCodeSconetProvenance(1, u"1"); }},
      {"CreerRegimeEleveCourant", [] { return CreerRegimeEleveCourant(u"r", TypeRepasEleve{}, false); }},
      {"ModifierCodeSconetRegimeEleve", [] { return ModifierCodeSconetRegimeEleve(1, u"1"); }},
      {"ModifierCodeSconetRegimeEleveCourant", [] { return ModifierCodeSconetRegimeEleveCourant(u"1"); }},
      {"CreerRelationProfessionSituationCourant", [] { return CreerRelationProfessionSituationCourant(1, 1); }},
      {"CreerSituationSurModeleCourant", [] { return CreerSituationSurModeleCourant(TypeSituation{}); }},
      {"CreerSituationCourant", [] { return CreerSituationCourant(u"s", u"s"); }},
      {"ModifierCodeSconetSituation", [] { return ModifierCodeSconetSituation(1, u"1"); }},
      {"CreerStatutEleveSurModeleCourant", [] { return CreerStatutEleveSurModeleCourant(TypeStatutEleve{}); }},
      {"CreerStatutEleveCourant", [] { return CreerStatutEleveCourant(u"s"); }},
      {"ModifierCodeSconetStatutEleve", [] { return ModifierCodeSconetStatutEleve(1, u"1"); }},
  };
  // None of these services in the list: each fetch raises, each helper answers false.
  for (const TGUID& IID : {IServiceDepartement::IID, IServiceLienParente::IID, IServiceMEF::IID,
                           IServiceMotifDeSortie::IID, IServicePays::IID, IServiceProfession::IID, IServiceProvenance::IID,
                           IServiceRegimeEleve::IID, IServiceRelationProfessionSituation::IID, IServiceSituation::IID,
                           IServiceStatutEleve::IID})
    Liste()->DefinirProxy(IID, nullptr);
  // A non-fatal check, so one helper answering true does not hide the results of those after it;
  // the name tells which one failed.
  for (const auto& [Nom, Appel] : Assistants) EXPECT_FALSE(Appel()) << Nom;
}

}  // namespace
}  // namespace test
}  // namespace qv
