// The base parameter objects (one object per group of settings of the school, each a subclass
// of TParametresBase, owned by the base of tables) and the publisher of their events: paths
// "PARAMBASE", the parameter object's class name, then the operation's word and the
// parameter's name.
//
// A change of a parameter object follows one protocol, in every setter of the subclasses:
//   1. when the new value equals the current one, nothing happens;
//   2. AvantModification (every open transaction level keeps the object's state);
//   3. the new value is stored in the field;
//   4. unless ModificationHorsService, the typed parameters describing the change are built
//      (CreerParametre...) and EnregistrerModification(the subclass's operation code, them,
//      their high index, not forced) records it as an "MP" command.
// An "MP" command is replayed through AppliquerModification.
#pragma once

#include <vector>

#include "core/base/Classe.h"
#include "core/objets/Domaine.h"
#include "core/objets/ObjetInterfacable.h"
#include "tables/DictionnaireParametres.h"
#include "tables/I_PersistanceParametresBase.h"
#include "tables/PublishSubscribeStd.h"

namespace qv {

class TPublisherParametresBase : public TPublisherStd {
 public:
  // "PARAMBASE", the class name of the parameter object; then, when AOperation is not
  // cNotifGenerique, the operation's word and, when ANomParametre is not empty, ANomParametre.
  static TStringDynArray EvenementParametreBase(const TClasse& AParametreBase, TypeOperation AOperation,
                                                const String& ANomParametre);
  // Raised by parameter objects after a change (no suspension test).
  void NotifierParametreBase(const TClasse& AParametreBase, TypeOperation AOperation, const String& ANomParametre,
                             void* AArg);
  bool GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                      const TClasse& AParametreBase, const String& ANomParametre,
                                      TypeOperation AOperation);
};

using TParametresModification = std::vector<TRef<ICustomParametre>>;

class TParametresBase : public TObjetInterfacable {
 public:
  // Not self-destroying: the base frees it. Declares the typed parameter classes.
  TParametresBase();

  // The eight typed parameter classes (Booleen, Integer, Cardinal, String, Real, DateTime,
  // Int64, Domaine), under the meta-information lock.
  static void DeclarerClassesParametres();
  // Puts the default values in the object's fields.
  virtual void InitialiserValeurs() = 0;
  // Applies a change described by an operation code and named typed parameters (the replay
  // of an "MP" command).
  virtual void AppliquerModification(Integer AOperation, const TDictionnaireParametres& AParametres) = 0;

  // The persistence (none for a base without store).
  const TRef<IPersistanceParametresBase>& GetPersistance() const { return FPersistance; }
  void SetPersistance(IPersistanceParametresBase* APersistance) { FPersistance = TRef<IPersistanceParametresBase>(APersistance); }

  // The persistence's, when there is one.
  void AvantModification();
  // The persistence's answer; true without persistence.
  bool ModificationHorsService();
  void EnregistrerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres,
                               Integer AIndiceMax, bool AForce);

  // New parameters of that name and value.
  static TRef<ICustomParametre> CreerParametreBooleen(Boolean AValeur, const String& ANom);
  static TRef<ICustomParametre> CreerParametreInteger(Integer AValeur, const String& ANom);
  static TRef<ICustomParametre> CreerParametreCardinal(Cardinal AValeur, const String& ANom);
  static TRef<ICustomParametre> CreerParametreString(const String& AValeur, const String& ANom);
  static TRef<ICustomParametre> CreerParametreReal(Double AValeur, const String& ANom);
  static TRef<ICustomParametre> CreerParametreDateTime(TDateTime AValeur, const String& ANom);
  static TRef<ICustomParametre> CreerParametreInt64(Int64 AValeur, const String& ANom);
  static TRef<ICustomParametre> CreerParametreDomaine(const TypeDomaine& AValeur, const String& ANom);
  // Puts AParametre at position ANombre of ATableau and increases ANombre; a full array grows
  // by 10 elements.
  static void AjouterParametre(TParametresModification& ATableau, const TRef<ICustomParametre>& AParametre,
                               Integer& ANombre);

  TPublisherParametresBase* GetPublisher() const noexcept { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) noexcept { FPublisher = APublisher; }

 private:
  TRef<IPersistanceParametresBase> FPersistance;
  TPublisherParametresBase* FPublisher = nullptr;
};

}  // namespace qv
