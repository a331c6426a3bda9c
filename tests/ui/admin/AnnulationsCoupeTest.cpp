// Trimming course cancellations at a timetable cut, on a fake cancellations table.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/support/core/objets/AideDomaines.h"
#include "ui/admin/AnnulationsCoupeEmploiDuTemps.h"

namespace qv {
namespace {

using test::Intervalle;
using test::Semaines;

struct Annulation {
  Cardinal Cours;
  TypeDomaine Semaines;
};

// Courses held every week unless given; a course that no longer exists is absent.
class TAccesEssai : public TAccesAnnulationsCours {
 public:
  std::map<Cardinal, TypeDomaine> Cours;
  std::vector<Annulation> Table;
  std::vector<size_t> Refusees;  // positions whose changes the service refuses
  size_t Courante = 0;
  Integer Visites = 0;

  bool ParcourirAnnulationsCours(const std::function<bool()>& AVisiteur) override {
    bool Reponse = false;
    for (size_t I = 0; I < Table.size() && !Reponse;) {
      Courante = I;
      const size_t Taille = Table.size();
      ++Visites;
      Reponse = AVisiteur();
      if (Table.size() == Taille) ++I;  // the visited one deleted: the next one moved to I
    }
    return Reponse;
  }
  bool SemainesCoupeesDeLAnnulation(Cardinal, const TypeDomaine& ADomaine, TypeDomaine& AD) override {
    const auto C = Cours.find(Table[Courante].Cours);
    if (C == Cours.end()) return false;
    AD = TypeDomaine(C->second.ValeurMasquee() & ADomaine.ValeurMasquee());
    return !AD.EstVide() && (AD.ValeurMasquee() & Table[Courante].Semaines.ValeurMasquee()) != 0;
  }
  TypeDomaine DomaineAnnulationCourante() override { return Table[Courante].Semaines; }
  bool Refusee() const { return std::find(Refusees.begin(), Refusees.end(), Courante) != Refusees.end(); }
  void ModifierDomaineAnnulationCourante(const TypeDomaine& A) override {
    if (!Refusee()) Table[Courante].Semaines = A;
  }
  void SupprimerAnnulationCourante() override {
    if (!Refusee()) Table.erase(Table.begin() + std::ptrdiff_t(Courante));
  }
};

TEST(EnleverDomaineDesAnnulations, SemainesCoupeesRetireesOuAnnulationSupprimee) {
  auto Acces = std::make_unique<TAccesEssai>();
  TAccesEssai& A = *Acces;
  A.Cours = {{1, Intervalle(1, 52)}, {2, Intervalle(1, 52)}, {3, Intervalle(1, 52)}, {5, Intervalle(1, 52)}};
  A.Table = {{1, Semaines({10, 30})},  // keeps week 10
             {2, Semaines({25, 40})},  // fully cut: deleted
             {4, Semaines({30})},      // its course is gone: unchanged
             {3, Semaines({21, 5})},   // refused: left as it was, the visit goes on
             {5, Semaines({5})}};      // not concerned
  A.Refusees = {2};  // the fourth one, at position 2 once the second is deleted
  DefinirAccesAnnulationsCours(std::move(Acces));
  EnleverDomaineDesAnnulations(1000, Intervalle(20, 52));
  auto Remis = DefinirAccesAnnulationsCours(nullptr);
  ASSERT_EQ(A.Table.size(), 4u);
  EXPECT_EQ(A.Table[0].Semaines, Semaines({10}));
  EXPECT_EQ(A.Table[1].Cours, 4u);
  EXPECT_EQ(A.Table[1].Semaines, Semaines({30}));
  EXPECT_EQ(A.Table[2].Semaines, Semaines({21, 5}));
  EXPECT_EQ(A.Table[3].Semaines, Semaines({5}));
  EXPECT_EQ(A.Visites, 5);
  EXPECT_EQ(Remis.get(), &A);
  // Without access nothing happens.
  EnleverDomaineDesAnnulations(1000, Intervalle(20, 52));
}

}  // namespace
}  // namespace qv
