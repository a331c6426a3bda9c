// Work run off the event loop, whose progress and result are handed back to the loop.
//
// Long work that would hold the loop (reading or writing a whole base copy, an archive, a
// transfer, a mail or SMS exchange) runs on a small pool of threads of its own; everything else
// stays on the loop's thread. A job gets copies of what it needs (bytes, paths, settings) and
// touches nothing of the loop's: no table, service, store object, interfaced object made on the
// loop, socket nor timer. What it produces reaches the loop by value: its result, its failure
// and its progress are posted there (TApplicationPlateforme::Poster) and their handlers run on
// the loop, one message among the others. An interfaced object a job builds is handed over
// whole, held by nothing else, and the loop makes it its own (TransfererAuThreadCourant).
//
//   Travaux.Lancer<TBytes>(
//       [Chemin](const TAvancementTravail& A) { ... A.Signaler(I, N); if (A.Arrete()) ...; return Octets; },
//       [this](TBytes AOctets) { ... on the loop ... },
//       [this](std::exception_ptr AEchec) { ... on the loop ... });
//
// The helper is made, used and freed on the loop. Freeing it asks the running jobs to stop
// (Arrete), waits for them, and drops what has not reached the loop yet: no handler runs after.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

#include "core/base/Asio.h"
#include "core/base/Types.h"

namespace qv {

// What a running job may do besides its work: report its progress and see whether it is asked
// to stop. Safe from the job's thread.
class TAvancementTravail {
 public:
  struct TEtat;
  TAvancementTravail(std::shared_ptr<TEtat> AEtat, std::function<void(Integer, Integer)> ASurProgression)
      : FEtat(std::move(AEtat)), FSurProgression(std::move(ASurProgression)) {}

  // The helper is being freed: the job should end soon (its result is dropped).
  bool Arrete() const;
  // Posts APosition of AMaximum to the loop's progress handler, when the launch gave one.
  void Signaler(Integer APosition, Integer AMaximum) const;

 private:
  std::shared_ptr<TEtat> FEtat;
  std::function<void(Integer, Integer)> FSurProgression;
};

class TTravailArrierePlan {
 public:
  using TSurEchec = std::function<void(std::exception_ptr)>;
  using TSurProgression = std::function<void(Integer APosition, Integer AMaximum)>;

  explicit TTravailArrierePlan(std::size_t ANombreFils = 2);
  ~TTravailArrierePlan();
  TTravailArrierePlan(const TTravailArrierePlan&) = delete;
  TTravailArrierePlan& operator=(const TTravailArrierePlan&) = delete;

  // Runs ATravail on the pool; its result goes to ASurResultat on the loop, its exception to
  // ASurEchec on the loop (without one, to the loop's exception handler).
  template <class R>
  void Lancer(std::function<R(const TAvancementTravail&)> ATravail, std::function<void(R)> ASurResultat,
              TSurEchec ASurEchec = nullptr, TSurProgression ASurProgression = nullptr) {
    LancerTravail(
        [T = std::move(ATravail), F = std::move(ASurResultat)](const TAvancementTravail& A) -> std::function<void()> {
          auto Resultat = std::make_shared<R>(T(A));
          return [F, Resultat] {
            if (F) F(std::move(*Resultat));
          };
        },
        std::move(ASurEchec), std::move(ASurProgression));
  }

  // The jobs launched whose result or failure has not reached the loop yet.
  std::size_t EnCours() const;

 private:
  // The job returns what the loop runs with its result.
  void LancerTravail(std::function<std::function<void()>(const TAvancementTravail&)> ATravail, TSurEchec ASurEchec,
                     TSurProgression ASurProgression);

  std::shared_ptr<TAvancementTravail::TEtat> FEtat;
  asio::thread_pool FFils;
};

}  // namespace qv
