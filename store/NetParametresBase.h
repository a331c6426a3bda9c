// The stored side of the base parameter objects: TNetParametresBase (one per parameter
// object, its persistence), the dictionary that owns them, and the extra participant of a base
// transaction level that keeps their backups.
//
// Stored form written by TNetParametresBase.Ecrire (subclasses append the object's fields):
//   name      String   the name under which the object is stored ("SITE", ...); read back and
//                      compared ignoring case, a mismatch means the reader is misaligned
// Subclasses may put a canary between groups of fields:
//   canary    UInt32   FFEFCDAB, that is the bytes AB CD EF FF
//
// Backups: when a parameter object is about to change inside a base transaction, every open
// level that has no backup of it yet writes its current stored form (Ecrire) into a memory
// formatter; rolling the level back reads each backup into its object again (Lire), so that
// the object gets back the state it had when the level first saw it change. A backup that
// cannot be written is an error: the change is refused rather than left without a way back.
#pragma once

#include <map>
#include <memory>

#include "core/serial/AssociationStringObject.h"
#include "core/base/ResourceString.h"
#include "core/serial/Serialisation.h"
#include "tables/I_TransactionBase.h"
#include "tables/ParametresBase.h"

namespace qv {

class TNetBase;

QV_RESOURCESTRING(SNomParametresBaseIncorrect, u"Nom de paramètres de base incorrect (décalage ?)")
QV_RESOURCESTRING(SCanaryParametresNonVerifie, u"Canary non vérifié (décalage ?)")

// The canary, as a 4-byte unsigned value.
inline constexpr Cardinal cCanariParametresBase = 0xFFEFCDABu;
// The name of the extra participant of a transaction level that keeps the backups.
inline constexpr const char16_t* cNomInfosRollbackParametresBase = u"INFOSTRANSPARAMBASE";

// Not self-destroying: owned by TDictionnaireNetParametresBase. From its creation to its
// destruction, the parameter object's persistence points to it (unless the store runs
// without transactions); the parameter object must outlive it.
class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  QV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  // ANetBase and AParametres are not owned; either may be none.
  TNetParametresBase(TNetBase* ANetBase, TParametresBase* AParametres, const String& ANom);
  ~TNetParametresBase() override;

  const String& GetNom() const { return FNom; }
  TNetBase* GetNetBase() const { return FNetBase; }
  TParametresBase* GetParametres() const { return FParametres; }

  // IPersistanceParametresBase
  // Every open level of the base's transaction, innermost first, keeps a backup of this object
  // when it has none; a backup that cannot be written raises (and the change must not happen).
  void AvantModification() override;
  // The base's CreerCommandeModification(this object's name, ...).
  void EnregistrerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres,
                               Integer AIndiceMax, bool AForce) override;
  // True without base or with the base not in service; in that case a loaded base's work
  // session is told that the base changed.
  bool ModificationHorsService() override;
  // The store was created as an auxiliary base (false without store).
  bool EstBaseAuxiliaire() override;
  String GetNomBase() override;
  bool EstChargee() override;

  // Reads the stored name and checks it (ignoring case): EExceptionLectureFichier "Nom de
  // paramètres de base incorrect (décalage ?)" on a mismatch. Subclasses then read the fields.
  virtual void Lire(IFormatter* AFormatter);
  // Writes the name; subclasses then write the fields.
  virtual void Ecrire(IFormatter* AFormatter);
  static void EcrireCanari(IFormatter* AFormatter);
  // EExceptionLectureFichier "Canary non vérifié (décalage ?)" when the 4 bytes read are not
  // the canary (or cannot be read).
  static void VerifierCanari(IFormatter* AFormatter);

 protected:
  String FNom;
  TNetBase* FNetBase;
  TParametresBase* FParametres;

 private:
  bool LienPersistance() const;
};

// The stored parameter objects of a base by name (exact), owning them.
class TDictionnaireNetParametresBase {
 public:
  // Adds it under its name, replacing (and freeing) an object of the same name.
  void AjouterNetParametresBase(std::unique_ptr<TNetParametresBase> ANetParametres);
  TNetParametresBase* GetParametre(const String& ANom) const;
  Integer Nombre() const { return static_cast<Integer>(FParametres.size()); }

 private:
  std::map<String, std::unique_ptr<TNetParametresBase>> FParametres;
};

// The extra participant of one base transaction level: the backups of the parameter objects
// changed while the level was open, by stored name (ordinal order).
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
 public:
  // ADictParametres: the base's stored parameter objects (not owned).
  explicit TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres);
  ~TInfosRollbackParametresBase() override;

  // Keeps the object's current stored form unless a backup of that name exists. A write that
  // fails leaves no backup and raises its error.
  void AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase);
  // Reads every backup back into the stored object of its name (unknown names skipped). Each
  // object is restored even when another fails; the first failure is raised at the end.
  void Rollback() override;
  bool AUneSauvegarde(const String& ANom) const;

 private:
  TDictionnaireNetParametresBase* FDictParametres;
  std::unique_ptr<TAssociationStringObject> FAssociationNomParametreStreamBackup;  // created on first backup
};

}  // namespace qv
