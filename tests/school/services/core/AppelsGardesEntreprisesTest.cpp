// The server's own calls of the companies' service of the current base, as one table: each call
// done answers true (a creation, which checks nothing, making the new company current), one
// refused answers false and leaves the base as it was.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <functional>

#include "school/services/people/AppelsGardesEntreprises.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {
namespace test {
namespace {

using AppelsGardesEntreprises = BaseCourante;

// Runs the rows of the table in order on one base that is never reset between them. Each row first
// proves that the refusal leaves the base alone, then that the accepted call changes it, so a new
// row needs a change the earlier rows haven't already made.
TEST_F(AppelsGardesEntreprises, ChaqueAppelGardeSelonSonGenre) {
  auto& Entreprises = *FBase->Table<TXiEntreprise>();
  auto& Liens = *FBase->Table<TXiRelationEntrepriseMetier>();
  auto& Fiches = *FBase->Table<TXiCoordonnees>();
  const Cardinal Entreprise = Entreprises.Creer([] {
    TypeEntreprise E{};
    E.RaisonSociale = u"Lenoir";
    return E;
  }());
  const Cardinal Metier = FBase->Table<TXiMetier>()->Creer([] {
    TypeMetier M{};
    M.Libelle = u"Menuisier";
    return M;
  }());
  // Stands for a number that no company and no trade has here; the refused calls rely on that.
  const Cardinal Absente = 9999;
  // Reads the company again on each use, so a check placed after a call sees what the call stored.
  const auto Lue = [&] { return Entreprises.Lire(Entreprise); };
  // What each call may change, read before and after it.
  const auto Etat = [&] {
    const TypeEntreprise E = Lue();
    // Each count becomes one character, so 2 gives "2". Past 9 it is no longer a digit but still
    // differs from its neighbours, which is enough for comparing. The address text isn't included:
    // a first address shows through the number of contact records.
    return std::vector<String>{String(u"") + char16_t(u'0' + Entreprises.NombreArticles()), E.RaisonSociale, E.NoSIRET,
                               E.Hebergement ? u"H" : u"-", String(u"") + char16_t(u'0' + Liens.NombreArticles()),
                               String(u"") + char16_t(u'0' + Fiches.NombreArticles())};
  };
  struct TCas {
    const char* Nom;
    std::function<bool()> Refuse, Fait;  // Refuse: none where nothing is checked
  };
  const TCas Cas[] = {
      {"CreerEntreprise", nullptr,
       [&] {
         // The && matters: the current company is read only once the creation has answered true.
         return CreerEntreprise(u"Atelier") &&
                Entreprises.Lire(Entreprises.Courant().NumeroArticleCourant()).RaisonSociale == u"Atelier";
       }},
      {"ModifierEntrepriseSurModele", [&] { return ModifierEntrepriseSurModele(Absente, Lue()); },
       [&] {
         // The call takes a whole record, so the stored one is copied and a single field changed.
         TypeEntreprise E = Lue();
         E.RaisonSociale = u"Lenoir et fils";
         return ModifierEntrepriseSurModele(Entreprise, E) && Lue().RaisonSociale == u"Lenoir et fils";
       }},
      {"ModifierEntrepriseNoSIRET", [&] { return ModifierEntrepriseNoSIRET(Absente, u"123"); },
       [&] { return ModifierEntrepriseNoSIRET(Entreprise, u"123") && Lue().NoSIRET == u"123"; }},
      {"ModifierEntrepriseHebergement", [&] { return ModifierEntrepriseHebergement(Absente, true); },
       [&] { return ModifierEntrepriseHebergement(Entreprise, true) && Lue().Hebergement; }},
      {"ModifierEntrepriseMetiers", [&] { return ModifierEntrepriseMetiers(Entreprise, {Absente}); },
       [&] { return ModifierEntrepriseMetiers(Entreprise, {Metier}) && Liens.GetListeNumerosDEntreprise(Entreprise).size() == 1; }},
      {"ModifierEntrepriseAdresse1", [&] { return ModifierEntrepriseAdresse1(Absente, u"1 rue Haute"); },
       [&] { return ModifierEntrepriseAdresse1(Entreprise, u"1 rue Haute") && Lue().NumeroCoordonnees != 0; }},
  };
  for (const TCas& K : Cas) {
    SCOPED_TRACE(K.Nom);
    const std::vector<String> Avant = Etat();
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (K.Refuse) {
      EXPECT_FALSE(K.Refuse());
      EXPECT_EQ(Etat(), Avant);
    }
    EXPECT_TRUE(K.Fait());
    // Avant still holds for this comparison because the refusal, if there was one, had to leave
    // the state equal to it.
    EXPECT_NE(Etat(), Avant);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
