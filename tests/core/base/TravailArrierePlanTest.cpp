#include "core/base/TravailArrierePlan.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/base/ApplicationPlateforme.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using THorloge = std::chrono::steady_clock;

// The longest time a message posted to the loop waited for it, while AFini is false.
THorloge::duration AttenteMaximaleDeLaBoucle(const bool& AFini, int& ATours) {
  THorloge::duration Pire{};
  while (!AFini) {
    bool Servi = false;
    const THorloge::time_point Debut = THorloge::now();
    Application().Poster([&Servi] { Servi = true; });
    while (!Servi) Application().HandleMessage();
    Pire = std::max(Pire, THorloge::now() - Debut);
    ++ATours;
  }
  return Pire;
}

// A job of two seconds: the loop keeps serving its messages meanwhile, the job's progress and
// its result reach the loop's thread.
TEST(TravailArrierePlan, UnTravailDeDeuxSecondesLaisseServirLaBoucleEtSonResultatYArrive) {
  TTravailArrierePlan Travaux;
  const std::thread::id Boucle = std::this_thread::get_id();
  bool Fini = false;
  int Resultat = 0;
  std::thread::id ThreadTravail, ThreadResultat;
  std::vector<Integer> Progres;
  bool ProgresSurLaBoucle = true;
  Travaux.Lancer<int>(
      [&ThreadTravail](const TAvancementTravail& A) {
        ThreadTravail = std::this_thread::get_id();
        const THorloge::time_point Fin = THorloge::now() + 2s;
        for (Integer I = 1; THorloge::now() < Fin; ++I) {
          std::this_thread::sleep_for(100ms);
          A.Signaler(I, 20);
        }
        return 42;
      },
      [&](int AResultat) {
        Resultat = AResultat;
        ThreadResultat = std::this_thread::get_id();
        Fini = true;
      },
      nullptr,
      [&](Integer APosition, Integer) {
        Progres.push_back(APosition);
        ProgresSurLaBoucle = ProgresSurLaBoucle && std::this_thread::get_id() == Boucle;
      });
  EXPECT_EQ(Travaux.EnCours(), 1u);
  int Tours = 0;
  const THorloge::time_point Debut = THorloge::now();
  const THorloge::duration Pire = AttenteMaximaleDeLaBoucle(Fini, Tours);
  EXPECT_GE(THorloge::now() - Debut, 2s);
  EXPECT_LT(Pire, 250ms) << "the loop waited for the job";
  EXPECT_GT(Tours, 100);
  EXPECT_EQ(Resultat, 42);
  EXPECT_EQ(ThreadResultat, Boucle);
  EXPECT_NE(ThreadTravail, Boucle);
  EXPECT_TRUE(ProgresSurLaBoucle);
  EXPECT_GE(Progres.size(), 10u);
  EXPECT_EQ(Travaux.EnCours(), 0u);
}

// A job's exception reaches its failure handler on the loop; a helper freed while a job runs
// asks it to stop, waits for it, and nothing it posted runs afterwards.
TEST(TravailArrierePlan, EchecSurLaBoucleEtArretALaLiberation) {
  auto Travaux = std::make_unique<TTravailArrierePlan>(1);
  bool Fini = false;
  std::string Message;
  Travaux->Lancer<int>([](const TAvancementTravail&) -> int { throw std::runtime_error("disque plein"); },
                       [](int) { ADD_FAILURE() << "no result for a job that raised"; },
                       [&](std::exception_ptr E) {
                         try {
                           std::rethrow_exception(E);
                         } catch (const std::runtime_error& R) {
                           Message = R.what();
                         }
                         Fini = true;
                       });
  while (!Fini) Application().HandleMessage();
  EXPECT_EQ(Message, "disque plein");

  std::atomic<bool> Commence{false}, Arrete{false};
  Travaux->Lancer<int>(
      [&](const TAvancementTravail& A) {
        Commence = true;
        while (!A.Arrete()) std::this_thread::sleep_for(1ms);
        Arrete = true;
        return 0;
      },
      [](int) { ADD_FAILURE() << "a result after the helper was freed"; });
  while (!Commence) std::this_thread::sleep_for(1ms);
  Travaux.reset();
  EXPECT_TRUE(Arrete);
  for (int I = 0; I < 20; ++I) Application().ProcessMessages();
}

}  // namespace
}  // namespace qv
