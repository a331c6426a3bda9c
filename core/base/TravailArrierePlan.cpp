#include "core/base/TravailArrierePlan.h"

#include <atomic>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Verification.h"

namespace qv {

// Shared by the helper, its jobs and the handlers posted to the loop. Arret is read by the
// jobs; Vivant and EnCours are read and written on the loop only.
struct TAvancementTravail::TEtat {
  std::atomic<bool> Arret{false};
  bool Vivant = true;
  std::size_t EnCours = 0;
};

bool TAvancementTravail::Arrete() const { return FEtat->Arret.load(); }

void TAvancementTravail::Signaler(Integer APosition, Integer AMaximum) const {
  if (!FSurProgression || FEtat->Arret.load()) return;
  Application().Poster([Etat = FEtat, S = FSurProgression, APosition, AMaximum] {
    if (Etat->Vivant) S(APosition, AMaximum);
  });
}

TTravailArrierePlan::TTravailArrierePlan(std::size_t ANombreFils)
    : FEtat(std::make_shared<TAvancementTravail::TEtat>()), FFils(ANombreFils ? ANombreFils : 1) {
  QV_DCHECK(Application().SurThreadBoucle());
}

TTravailArrierePlan::~TTravailArrierePlan() {
  QV_DCHECK(Application().SurThreadBoucle());
  FEtat->Arret = true;
  FEtat->Vivant = false;  // what the jobs posted and the loop has not run yet is dropped
  FFils.stop();           // jobs not started are not run
  FFils.join();           // the running ones end
}

std::size_t TTravailArrierePlan::EnCours() const { return FEtat->EnCours; }

void TTravailArrierePlan::LancerTravail(std::function<std::function<void()>(const TAvancementTravail&)> ATravail,
                                        TSurEchec ASurEchec, TSurProgression ASurProgression) {
  QV_DCHECK(Application().SurThreadBoucle());
  ++FEtat->EnCours;
  asio::post(FFils, [Etat = FEtat, T = std::move(ATravail), E = std::move(ASurEchec),
                     P = std::move(ASurProgression)]() mutable {
    std::function<void()> SurLaBoucle;
    std::exception_ptr Echec;
    try {
      SurLaBoucle = T(TAvancementTravail(Etat, std::move(P)));
    } catch (...) {
      Echec = std::current_exception();
    }
    T = nullptr;  // what the job held is freed on its thread, before the loop hears of it
    Application().Poster([Etat, S = std::move(SurLaBoucle), E = std::move(E), Echec] {
      if (!Etat->Vivant) return;
      --Etat->EnCours;
      if (!Echec) {
        if (S) S();
      } else if (E) {
        E(Echec);
      } else {
        std::rethrow_exception(Echec);  // to the loop's exception handler
      }
    });
  });
}

}  // namespace qv
