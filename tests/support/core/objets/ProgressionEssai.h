// A progress that notes what it is told: the titles, the maximum, the position, the position
// reached at each return to the start and at the end, and whether it was ever called off the
// thread that made it.
#pragma once

#include <thread>
#include <vector>

#include "core/base/Progression.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {
namespace test {

class TProgressionEssai : public TObjetInterfacable, public virtual IProgressionEtapes {
  QV_INTERFACES(TObjetInterfacable, IProgression, IProgressionEtapes)
 public:
  TProgressionEssai() : TObjetInterfacable(true) {}
  void Avancer(Integer ANombre) override {
    Noter();
    FPosition += ANombre;
  }
  void SetTitre(const String& ATitre) override {
    Noter();
    FTitres.push_back(ATitre);
  }
  void SetMaximum(Integer AMaximum) override { FMaximum = AMaximum; }
  void Reinitialiser() override {
    Noter();
    FFins.push_back(FPosition);
    FPosition = 0;
  }
  void Terminer() override {
    Noter();
    FFins.push_back(FPosition);
    ++FTerminee;
  }
  std::vector<String> FTitres;
  std::vector<Integer> FFins;
  Integer FPosition = 0, FMaximum = 0, FTerminee = 0;
  bool FHorsFil = false;

 private:
  void Noter() { FHorsFil = FHorsFil || std::this_thread::get_id() != FFil; }
  std::thread::id FFil = std::this_thread::get_id();
};

}  // namespace test
}  // namespace qv
