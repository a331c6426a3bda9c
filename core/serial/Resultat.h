// Results of operations: success, error or cancellation, with a message and a tree of child
// results. Results are serialisable, so a result reaches the other side unchanged; raising a
// result turns it into EResultat, which carries it across the network and back.
//
// Serialised forms (complete form, after the class name):
//   TResultat  the number of children (LongInt), then each child as an object, in the same form
//   TErreur    the TResultat part, then the message (String)
//   EResultat  the message (String), then the carried result as an object ("NIL" when none)
#pragma once

#include <vector>

#include "core/serial/ExceptionSerialisable.h"
#include "core/serial/ObjetSerialisable.h"

namespace qv {

struct IResultat;
using TTableauResultats = std::vector<TRef<IResultat>>;

struct IResultat : virtual IInterface {
  static constexpr TGUID IID = GUID("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual String GetMessage() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  // The direct children, in order of addition.
  virtual Integer NbResultats() = 0;
  virtual TTableauResultats GetResultats() = 0;
  // Every descendant, depth first: each child followed by its own descendants.
  virtual TTableauResultats GetTousLesResultats() = 0;
  // Raises EResultatAnnulation for a cancellation, EResultat otherwise, carrying this result.
  [[noreturn]] virtual void Lever() = 0;
  // Appends a child; nil is ignored.
  virtual void AjouterResultat(IResultat* AResultat) = 0;
  // Becomes a child of AParent; nothing for a nil parent.
  virtual void AjouterDans(IResultat* AParent) = 0;
};

struct IResultatAvecTitre : virtual IInterface {
  static constexpr TGUID IID = GUID("{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}");
  virtual String GetTitre() = 0;
};

struct IExceptionAvecResultat : virtual IInterface {
  static constexpr TGUID IID = GUID("{C275F90D-68F5-418E-82DF-A3280560C496}");
  virtual TRef<IResultat> GetResultat() = 0;
};

// Always self-destroying, whatever the flag given: results read from a stream die with their
// last reference.
class TResultat : public TObjetSerialisable, public virtual IResultat {
  QV_CLASSE(TResultat)
  QV_INTERFACES(TObjetSerialisable, IResultat)
 public:
  explicit TResultat(bool /*ALiberationAutomatique*/ = true) : TObjetSerialisable(true) {}

  String GetMessage() override { return {}; }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  Integer NbResultats() override { return static_cast<Integer>(FResultats.size()); }
  TTableauResultats GetResultats() override { return FResultats; }
  TTableauResultats GetTousLesResultats() override;
  [[noreturn]] void Lever() override;
  void AjouterResultat(IResultat* AResultat) override;
  void AjouterDans(IResultat* AParent) override;
  // The calling thread becomes the owner of this result and of its descendants: for a result
  // built off the loop and handed to it whole, which nothing else holds any more.
  void TransfererArbreAuThreadCourant();

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  TTableauResultats FResultats;
};

class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre {
  QV_CLASSE(TResultatAvecTitre)
  QV_INTERFACES(TResultat, IResultatAvecTitre)
 public:
  using TResultat::TResultat;
  String GetTitre() override { return {}; }
};

// The exception that carries a result; its message is the result's.
class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
  QV_CLASSE(EResultat)
  QV_EXCEPTION_MEMBRES(EResultat, EExceptionSerialisable)
  QV_INTERFACES(EExceptionSerialisable, IExceptionAvecResultat)
 public:
  explicit EResultat(TRef<IResultat> AResultat);

  TRef<IResultat> GetResultat() override { return FResultat; }
  // Makes AResultat the parent of the carried result, then carries it and takes its message:
  // a failure put in the context of the operation that called it.
  void AjouterResultatParent(TRef<IResultat> AResultat);

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // The virtual constructor: no result.
  template <class T>
  static IInterface* ConstruireVirtuel(bool) {
    return new T(TRef<IResultat>());
  }

 private:
  TRef<IResultat> FResultat;
};

// Raised for cancellations.
class EResultatAnnulation : public EResultat {
  QV_CLASSE(EResultatAnnulation)
  QV_EXCEPTION_MEMBRES(EResultatAnnulation, EResultat)
};

}  // namespace qv
