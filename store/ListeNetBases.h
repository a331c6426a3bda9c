// The process-wide list of bases, by number. Each number holds one pair: an in-memory base of
// tables and its database object, both owned by the list. Number 0 is the served base; other
// numbers hold auxiliary bases opened for a while (imports, previous-year bases). A missing pair
// is created on first request by the list's instantiator and announced to the subscribers of the
// list's publisher.
//
// Beside the list, a process-wide current base number (0 at start), with a stack to switch to
// another base and back, tells the domain helpers which base they work on.
//
// Everything here is used from the main thread only, without locks.
#pragma once

#include <memory>
#include <vector>

#include "core/objets/InfoType.h"
#include "core/objets/ObjetInterfacable.h"
#include "store/InstanciateurBase.h"
#include "store/NetBase.h"
#include "tables/MajGlobalesTablesXi.h"
#include "tables/PublishSubscribe.h"

namespace qv {

// One pair of a number; an empty pair marks a free number.
struct TypeCoupleBaseXiNetBase {
  std::unique_ptr<TNetBase> NetBase;
  std::unique_ptr<TBaseXi> BaseXi;
};

QV_ENUMERATION(TypeEvenementListeBase, ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression)

// Raises list events on the one-word path made of the event's name ("ELB_AjoutCreation"), with
// the pair (a TypeCoupleBaseXiNetBase*) as argument.
class TPublisherListeBases : public TPublisher {
 public:
  static TStringDynArray EvenementListeBases(TypeEvenementListeBase AEvt);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeCoupleBaseXiNetBase* AArg);
  // The event of a path word; false when the word names none.
  static bool QuelEvenementListeBases(const String& AMorceauEvt, TypeEvenementListeBase& AEvt);
};

class TListeNetBases {
 public:
  TListeNetBases();
  // Frees every pair.
  ~TListeNetBases();
  TListeNetBases(const TListeNetBases&) = delete;
  TListeNetBases& operator=(const TListeNetBases&) = delete;

  // The database object of the number. When the slot is empty and an instantiator is given, the
  // pair is created, linked, told to the table globals and announced (ELB_AjoutCreation);
  // otherwise nil for an empty slot. A negative number has no slot: nil.
  TNetBase* GetNetBase(Integer ANumero, IInstanciateurBase* AInstanciateurBase);
  // With the list's own instantiator.
  TNetBase* GetNetBase(Integer ANumero) { return GetNetBase(ANumero, FInstanciateurBase.get()); }
  // Nil when the number is beyond the array.
  TBaseXi* GetBaseXi(Integer ANumero) const;
  // Removes the pair: the table globals are told, ELB_Suppression is raised while both objects
  // exist, the database object lets go of its base of tables and is freed, then the base of
  // tables. Nothing when the number holds no base.
  void FreeNetBase(Integer ANumero);
  // The number of a database object; -1 when absent or nil.
  Integer RangNetBase(const TNetBase* ANetBase) const;
  bool NetBaseAssignee(Integer ANumero) const;
  bool NetBaseChargee(Integer ANumero) const;
  // When loaded: the file name without folder, the display name, the folder with its trailing
  // separator; otherwise the empty string.
  String NomFichierNetBase(Integer ANumero) const;
  String NomAffichageNetBase(Integer ANumero) const;
  String RepertoireNetBase(Integer ANumero) const;
  // The first number whose slot holds no database object, else the array length.
  Integer RangLibre() const;
  // Frees every pair, in number order, and empties the array.
  void Vider();
  // The instantiator's published base (raises "Aucune base n'est publiée" when none).
  TNetBase* GetNetBasePubliee();
  Integer Nombre() const { return static_cast<Integer>(FCouplesBases.size()); }

  TPublisherListeBases& Publisher() { return *FPublisher; }
  const TRef<IInstanciateurBase>& InstanciateurBase() const { return FInstanciateurBase; }
  void SetInstanciateurBase(const TRef<IInstanciateurBase>& AInstanciateur) { FInstanciateurBase = AInstanciateur; }
  const TRef<IMajGlobalesTablesXi>& MajGlobalesTablesXi() const { return FMajGlobalesTablesXi; }
  void SetMajGlobalesTablesXi(const TRef<IMajGlobalesTablesXi>& AMaj) { FMajGlobalesTablesXi = AMaj; }

 private:
  std::vector<TypeCoupleBaseXiNetBase> FCouplesBases;
  std::unique_ptr<TPublisherListeBases> FPublisher;
  TRef<IInstanciateurBase> FInstanciateurBase;
  TRef<IMajGlobalesTablesXi> FMajGlobalesTablesXi;
};

// The process-wide list, created on first use and freed at program end, before the statics
// that existed when it was created are destroyed.
class TSingletonListeNetBases : public TClasseFinalisable {
 public:
  static TListeNetBases& GetListeNetBases();
  // Frees the list (its bases with it); a later use creates a new one.
  static void Finaliser();
};

// A store of 32-bit values, kept in pages of ten entries; last in first out, or first in
// first out.
class TStockage {
 public:
  explicit TStockage(bool AStockageFILO) : FStockageFILO(AStockageFILO) {}
  virtual ~TStockage() = default;

  void Add(Integer AValeur);
  // Appends the values of another store in its order; nothing when either store is nil.
  void Add(const TStockage* AStockage);
  // The next value (the last one, or the first one); 0 when empty.
  Integer Extraire();
  bool Encore() const { return FNombre > 0; }
  Integer Len() const { return FNombre; }
  Integer NbPages() const { return FNbPages; }
  bool StockageFILO() const { return FStockageFILO; }
  // Releases every page; the store stays usable.
  void Vider();

 private:
  static constexpr Integer CTaillePage = 10;
  Integer FNombre = 0;
  Integer FNbPages = 0;
  std::vector<Integer> FTableStockage;
  bool FStockageFILO;
};

class TPile : public TStockage {
 public:
  TPile() : TStockage(true) {}
};

// Over the process-wide list and the current base.
TListeNetBases& GetListeBases();
TNetBase* GetNetBaseParNumero(Integer ANumero);
// The database object of the current number.
TNetBase* GetNetBaseCourante();
TBaseXi* GetBaseXiParNumero(Integer ANumero);
void LibererNetBase(Integer ANumero);
bool EstNetBaseAssignee(Integer ANumero);
bool EstNetBaseChargee(Integer ANumero);
String GetNomFichierNetBase(Integer ANumero);
String GetNomAffichageNetBase(Integer ANumero);
String GetRepertoireNetBase(Integer ANumero);
Integer GetRangLibreNetBase();
// The full file name when the number holds a base, loaded or not; else empty.
String GetNomCompletNetBase(Integer ANumero);
Integer GetNumeroBaseCourante();
void SetNumeroBaseCourante(Integer ANumero);
// Pushes the current number.
void EmpilerBaseCourante();
// Pops a number and makes it current; an empty stack leaves the current number as it is.
void DepilerBaseCourante();

}  // namespace qv
