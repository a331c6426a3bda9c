/*
 * Carries a change of a setting from a subclass's setter to the persistence and to the
 * subscribers. ModifierGroupe has the old state kept, lets the caller's function store the values,
 * then TerminerModification records the command and raises the event, in that order. Rejouer goes
 * the other way, from an operation code back to the subclass's own function. FPersistance and
 * FPublisher are both optional: without the first nothing is kept or recorded, without the second
 * nothing is raised.
 */
#include "tables/ParametresBase.h"

#include <algorithm>

#include "core/base/Verification.h"
#include "core/objets/Instanciateur.h"
#include "core/serial/ParametreBooleen.h"
#include "core/serial/ParametreCardinal.h"
#include "core/serial/ParametreDateTime.h"
#include "core/serial/ParametreDomaine.h"
#include "core/serial/ParametreInt64.h"
#include "core/serial/ParametreInteger.h"
#include "core/serial/ParametreReal.h"
#include "core/serial/ParametreString.h"

namespace qv {

TStringDynArray TPublisherParametresBase::EvenementParametreBase(const TClasse& AParametreBase, TypeOperation AOperation,
                                                                 const String& ANomParametre) {
  TStringDynArray L{cEvtParametresBase, AParametreBase.NomClasse()};
  // The path goes from general to particular, and a name given with cNotifGenerique is dropped.
  if (AOperation != cNotifGenerique) {
    L.push_back(MotOperation(AOperation));
    if (!ANomParametre.empty()) L.push_back(ANomParametre);
  }
  return L;
}

void TPublisherParametresBase::NotifierParametreBase(const TClasse& AParametreBase, TypeOperation AOperation,
                                                     const String& ANomParametre, void* AArg) {
  Notifier(EvenementParametreBase(AParametreBase, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                                              const TClasse& AParametreBase,
                                                              const String& ANomParametre, TypeOperation AOperation) {
  // Subscribing builds its path with the same function as raising, so the two cannot drift apart.
  return AbonnerOuDesabonner(AAbonner, EvenementParametreBase(AParametreBase, AOperation, ANomParametre), ACallback);
}

TParametresBase::TParametresBase() : TObjetInterfacable(false) { DeclarerClassesParametres(); }

void TParametresBase::DeclarerClassesParametres() {
  // Held until the function returns, so the eight declarations run under a single lock.
  TVerrouMetaInfo Verrou;
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreDomaine::DeclarerMetaInfoClasse();
}

void TParametresBase::AvantModification() {
  if (FPersistance) FPersistance->AvantModification();
}

bool TParametresBase::ModificationHorsService() { return !FPersistance || FPersistance->ModificationHorsService(); }

void TParametresBase::EnregistrerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres,
                                              Integer AIndiceMax, bool AForce) {
  if (FPersistance) FPersistance->EnregistrerModification(AOperation, AParametres, AIndiceMax, AForce);
}

void TParametresBase::Rejouer(Integer AOperation, const TDictionnaireParametres& AParametres) {
  // The first entry with the code wins and ends the search, so a second entry with the same code
  // would never run.
  for (const TOperationParametresBase& Operation : GetOperations())
    if (Operation.Numero == AOperation) {
      Operation.Rejouer(*this, AParametres);
      return;
    }
}

bool TParametresBase::ModifierGroupe(Integer AOperation, const TParametresModification& AParametres, Integer ANombre,
                                     Integer AMinimum, const std::function<void()>& AStocker,
                                     const std::optional<String>& ANotification, void* AArg) {
  // With AMinimum 2, a count of 1 (the selector alone) stops here. An AMinimum of 0 still demands
  // one parameter, which keeps the high index passed below from being -1.
  if (ANombre < std::max<Integer>(AMinimum, 1)) return false;
  QV_DCHECK(static_cast<size_t>(ANombre) <= AParametres.size());
  // Must come before AStocker: afterwards the old values are gone and a rollback would have
  // nothing to restore.
  AvantModification();
  AStocker();
  // The array may be longer than the count, so the last used index goes with it: 3 parameters give
  // 2.
  TerminerModification(AOperation, AParametres, ANombre - 1, ANotification, AArg);
  return true;
}

void TParametresBase::TerminerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres,
                                           Integer AIndiceMax, const std::optional<String>& ANotification,
                                           void* AArg) {
  // Only the recording is skipped when out of service; the event below is still raised, during a
  // replay too.
  if (!ModificationHorsService()) EnregistrerModification(AOperation, AParametres, AIndiceMax, false);
  // No value means no event, while an empty string still raises one whose path ends at the
  // operation's word.
  if (ANotification && FPublisher)
    FPublisher->NotifierParametreBase(ClasseObjet(), cNotifApresModification, *ANotification, AArg);
}

namespace {
// Shared by the eight factories below, which differ only in the class TP they build; T is deduced
// from the value.
template <class TP, class T>
TRef<ICustomParametre> CreerParametre(const T& AValeur, const String& ANom) {
  return TRef<ICustomParametre>(Construire<TP>(ANom, AValeur));
}
}  // namespace

TRef<ICustomParametre> TParametresBase::CreerParametreBooleen(Boolean AValeur, const String& ANom) {
  return CreerParametre<TParametreBooleen>(AValeur, ANom);
}
TRef<ICustomParametre> TParametresBase::CreerParametreInteger(Integer AValeur, const String& ANom) {
  return CreerParametre<TParametreInteger>(AValeur, ANom);
}
TRef<ICustomParametre> TParametresBase::CreerParametreCardinal(Cardinal AValeur, const String& ANom) {
  return CreerParametre<TParametreCardinal>(AValeur, ANom);
}
TRef<ICustomParametre> TParametresBase::CreerParametreString(const String& AValeur, const String& ANom) {
  return CreerParametre<TParametreString>(AValeur, ANom);
}
TRef<ICustomParametre> TParametresBase::CreerParametreReal(Double AValeur, const String& ANom) {
  return CreerParametre<TParametreReal>(AValeur, ANom);
}
TRef<ICustomParametre> TParametresBase::CreerParametreDateTime(TDateTime AValeur, const String& ANom) {
  return CreerParametre<TParametreDateTime>(AValeur, ANom);
}
TRef<ICustomParametre> TParametresBase::CreerParametreInt64(Int64 AValeur, const String& ANom) {
  return CreerParametre<TParametreInt64>(AValeur, ANom);
}
TRef<ICustomParametre> TParametresBase::CreerParametreDomaine(const TypeDomaine& AValeur, const String& ANom) {
  return CreerParametre<TParametreDomaine>(AValeur, ANom);
}

void TParametresBase::AjouterParametre(TParametresModification& ATableau, const TRef<ICustomParametre>& AParametre,
                                       Integer& ANombre) {
  // A negative count restarts at 0 and overwrites the first element.
  if (ANombre < 0) ANombre = 0;
  // An empty array grows to 10 on the first call and to 20 on the eleventh. Slots past ANombre
  // hold no parameter, so callers must go by ANombre and not by the array's size.
  if (static_cast<size_t>(ANombre) >= ATableau.size()) ATableau.resize(static_cast<size_t>(ANombre) + 10);
  ATableau[static_cast<size_t>(ANombre)] = AParametre;
  ++ANombre;
}

}  // namespace qv
