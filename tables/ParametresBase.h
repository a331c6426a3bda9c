// The base parameter objects (one object per group of settings of the school, each a subclass
// of TParametresBase, owned by the base of tables) and the publisher of their events: paths
// "PARAMBASE", the parameter object's class name, then the operation's word and the
// parameter's name.
//
// A change of a parameter object follows one protocol, written once here (ModifierValeur for
// one value, ModifierGroupe for several) and used by every setter of the subclasses:
//   1. when the new value equals the current one, nothing happens (for a group: when fewer
//      parameters than the minimum were built, the selector alone not counting);
//   2. AvantModification (every open transaction level keeps the object's state);
//   3. the new value is stored in the field;
//   4. unless ModificationHorsService, EnregistrerModification(the subclass's operation code,
//      the typed parameters describing the change, their high index, not forced) records it as
//      an "MP" command (one value: one parameter of empty name);
//   5. when the setter names it, "PARAMBASE", the class name, "ApresModification" and that
//      name are raised through the publisher, with the changed field's address.
// An "MP" command is replayed through Rejouer, which looks the operation code up in the
// subclass's table (GetOperations) and calls the setter that produced it; since the replay runs
// with recording out of service, it records nothing. Unknown codes are ignored.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/base/Classe.h"
#include "core/base/Exception.h"
#include "core/objets/InfoType.h"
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

class TParametresBase;

// One operation of a parameter class: its code and the replay of a command of that code (the
// object is the subclass's, the dictionary the command's parameters).
struct TOperationParametresBase {
  Integer Numero;
  void (*Rejouer)(TParametresBase& AObjet, const TDictionnaireParametres& AParametres);
};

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
  // of an "MP" command): the entry of that code in GetOperations, nothing for an unknown code.
  // A missing mandatory parameter raises the dictionary's error.
  virtual void Rejouer(Integer AOperation, const TDictionnaireParametres& AParametres);
  // The subclass's operations (none here).
  virtual std::span<const TOperationParametresBase> GetOperations() const { return {}; }
  // True for an operation whose command carries a secret: written to the base file, sent to
  // administrators' connections only, never traced (none here).
  virtual bool EstOperationConfidentielle(Integer) const { return false; }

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

 protected:
  // Steps 1 to 3 of the protocol: false, nothing done, when AValeur equals AChamp.
  template <class T>
  bool StockerSiDifferent(T& AChamp, const T& AValeur) {
    if (AChamp == AValeur) return false;
    AvantModification();
    AChamp = AValeur;
    return true;
  }
  // The whole protocol for one value: ACreer (one of the CreerParametre...) builds its
  // parameter of empty name; ANotification, when given, is the name raised after the change.
  template <class T, class TCreer>
  bool ModifierValeur(T& AChamp, const T& AValeur, Integer AOperation, TCreer ACreer,
                      const std::optional<String>& ANotification = std::nullopt) {
    if (!StockerSiDifferent(AChamp, AValeur)) return false;
    const TRef<ICustomParametre> Parametre = ACreer(AValeur, String());
    TerminerModification(AOperation, {Parametre}, 0, ANotification, &AChamp);
    return true;
  }
  // A value whose command is recorded on every call, changed or not: stored as it comes, without
  // comparison nor roll-back image, then, unless ModificationHorsService, its command (ACreer
  // builds its parameter of empty name from the stored value).
  template <class T, class TCreer>
  void ModifierToujours(T& AChamp, const T& AValeur, Integer AOperation, TCreer ACreer) {
    AChamp = AValeur;
    if (ModificationHorsService()) return;
    EnregistrerModification(AOperation, {ACreer(AChamp, String())}, 0, false);
  }
  // The protocol for a group: AParametres[0..ANombre-1] describe the members that differ (a
  // selector first, counted in ANombre); nothing happens below AMinimum (1, or 2 with a
  // selector). Otherwise AvantModification, AStocker stores the values, then the command and
  // the notification (argument AArg).
  bool ModifierGroupe(Integer AOperation, const TParametresModification& AParametres, Integer ANombre,
                      Integer AMinimum, const std::function<void()>& AStocker,
                      const std::optional<String>& ANotification = std::nullopt, void* AArg = nullptr);

 private:
  // Steps 4 and 5 once the value is stored.
  void TerminerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres, Integer AIndiceMax,
                            const std::optional<String>& ANotification, void* AArg);

  TRef<IPersistanceParametresBase> FPersistance;
  TPublisherParametresBase* FPublisher = nullptr;
};

// Opens the public part of a parameter class: its class identity (QV_CLASSE) and the two
// members every parameter class defines, InitialiserValeurs and GetOperations.
#define QV_PARAMETRES(TNom)            \
  QV_CLASSE(TNom)                      \
  void InitialiserValeurs() override;  \
  std::span<const ::qv::TOperationParametresBase> GetOperations() const override;

// ERangeError when AValeur is outside AMin..AMax (an index or an enumeration given to a setter
// or read from a command, a file or a peer): the caller stores nothing.
inline void VerifierBorneParametre(Int64 AValeur, Int64 AMin, Int64 AMax) {
  if (AValeur < AMin || AValeur > AMax) LeverErreurEtendue();
}

// An ordinal of E given to a setter or read from a replayed command: ERangeError, before
// anything is stored, outside E's values.
template <EnumerationDeclaree E>
E EnumerationVerifiee(Int64 AOrdinal) {
  constexpr TBornesEnumeration Bornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  VerifierBorneParametre(AOrdinal, Bornes.Minimum, Bornes.Maximum);
  return static_cast<E>(AOrdinal);
}

}  // namespace qv
