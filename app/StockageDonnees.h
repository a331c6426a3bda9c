// Stores of the application services' data: one object for all threads, or one object per
// thread, created on the thread's first request.
//
// A thread is known by a token that lives as long as the thread (a thread-local object): a
// pair (thread, object) answers whether its thread is the calling one and whether its thread
// has ended (its token is gone). The pair list of a per-thread store is guarded by its own lock;
// each thread's object is used by that thread alone, except that Nettoyer hands the objects of
// ended threads to the cleaning thread.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TServiceQuorvale;

// What a store gives: an object list or an interface list.
class TDonneesStockage {
 public:
  virtual ~TDonneesStockage() = default;
};

// A list of objects, owning them (freeing them with itself) when OwnsObjects is set.
class TListeObjets : public TDonneesStockage {
 public:
  explicit TListeObjets(bool AOwnsObjects = true) : OwnsObjects(AOwnsObjects) {}
  TListeObjets(const TListeObjets&) = delete;
  TListeObjets& operator=(const TListeObjets&) = delete;
  ~TListeObjets() override;

  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  TObjetInterfacable* Items(Integer AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }
  Integer IndexOf(const TObjetInterfacable* AObjet) const;
  void Add(TObjetInterfacable* AObjet) { FItems.push_back(AObjet); }
  // Removes the first occurrence without freeing it; nullptr when absent.
  TObjetInterfacable* Extract(const TObjetInterfacable* AObjet);

  bool OwnsObjects;

 private:
  std::vector<TObjetInterfacable*> FItems;
};

// A list of counted interfaces.
class TListeInterfaces : public TDonneesStockage {
 public:
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  const TRef<IInterface>& Items(Integer AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }
  Integer IndexOf(IInterface* AInterface) const;
  void Add(TRef<IInterface> AInterface) { FItems.push_back(std::move(AInterface)); }
  // Removes the first occurrence (releasing the list's reference); -1 when absent.
  Integer Remove(IInterface* AInterface);

 private:
  std::vector<TRef<IInterface>> FItems;
};

class TStockageDonnees {
 public:
  explicit TStockageDonnees(TServiceQuorvale* AProprietaire) : FProprietaire(AProprietaire) {}
  TStockageDonnees(const TStockageDonnees&) = delete;
  TStockageDonnees& operator=(const TStockageDonnees&) = delete;
  virtual ~TStockageDonnees() = default;

  TServiceQuorvale* Proprietaire() const { return FProprietaire; }
  void SetProprietaire(TServiceQuorvale* AProprietaire) { FProprietaire = AProprietaire; }

  virtual TDonneesStockage* GetDonnees() = 0;
  virtual void Nettoyer() {}

 private:
  TServiceQuorvale* FProprietaire;
};

// One interface list for every thread.
class TStockageInterfaces : public TStockageDonnees {
 public:
  using TStockageDonnees::TStockageDonnees;
  TDonneesStockage* GetDonnees() override { return &FInterfaces; }

 private:
  TListeInterfaces FInterfaces;
};

// The identity of a thread, alive as long as the thread.
class TIdentiteThread {
 public:
  static TIdentiteThread Courant();
  bool EstCourant() const;
  bool EstTermine() const { return FVie.expired(); }

 private:
  std::weak_ptr<const char> FVie;
};

// One pair of a per-thread store.
class TObjetDeThread {
 public:
  TObjetDeThread(TIdentiteThread AThread, TDonneesStockage* AObjet) : HandleThread(AThread), Objet(AObjet) {}
  bool EstThreadCourant() const { return HandleThread.EstCourant(); }
  bool EstThreadTermine() const { return HandleThread.EstTermine(); }

  TIdentiteThread HandleThread;
  TDonneesStockage* Objet;
};

class TStockageParThread : public TStockageDonnees {
 public:
  using TStockageDonnees::TStockageDonnees;
  // Releases every thread's object (see LibererTout).
  ~TStockageParThread() override;

  // The calling thread's object, created on its first request.
  TDonneesStockage* GetDonnees() override;
  // The objects of ended threads go to LibererDonneesThreadsTermines.
  void Nettoyer() override;
  Integer NombreThreads();

 protected:
  virtual TDonneesStockage* CreerDonnees() = 0;
  // Frees the object.
  virtual void LibererDonnees(TDonneesStockage* AObjet, bool AThreadCourant, bool AThreadTermine);
  // LibererDonnees(object, false, true) for each.
  virtual void LibererDonneesThreadsTermines(std::vector<TDonneesStockage*>& AListe);
  // Under the lock, LibererDonnees of each pair's object (with whether its thread is the current
  // one and whether it ended); the pairs are gone afterwards. A derived store whose release
  // differs calls it from its own destructor, where its overrides still apply.
  void LibererTout();

 private:
  std::mutex FVerrou;
  std::vector<TObjetDeThread> FObjetsParThread;
};

// One object list per thread; with AOwnsObjects the lists own their objects.
class TStockageObjetsParThread : public TStockageParThread {
 public:
  TStockageObjetsParThread(TServiceQuorvale* AProprietaire, bool AOwnsObjects)
      : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
  ~TStockageObjetsParThread() override { LibererTout(); }

  bool OwnsObjects() const { return FOwnsObjects; }

 protected:
  TDonneesStockage* CreerDonnees() override { return new TListeObjets(FOwnsObjects); }
  // A list whose thread still runs elsewhere stops owning its objects (that thread may still
  // use them) before it is freed.
  void LibererDonnees(TDonneesStockage* AObjet, bool AThreadCourant, bool AThreadTermine) override;
  // With owning lists, the ended threads' objects move into the calling thread's list first.
  void LibererDonneesThreadsTermines(std::vector<TDonneesStockage*>& AListe) override;

 private:
  bool FOwnsObjects;
};

class TStockageInterfacesParThread : public TStockageParThread {
 public:
  using TStockageParThread::TStockageParThread;
  ~TStockageInterfacesParThread() override { LibererTout(); }

 protected:
  TDonneesStockage* CreerDonnees() override { return new TListeInterfaces(); }
};

}  // namespace qv
