// A named piece of data kept in a base file (a stored table, the parameter datum): what the
// base file writes in a "DATA" section and reads back, in four steps each way.
#pragma once

#include "core/base/MulticastEvents.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/base/ResourceString.h"
#include "core/objets/Version.h"
#include "store/ExceptionsNet.h"

namespace qv {

class TCustomNetDonnee;
class TCommandeModification;

QV_RESOURCESTRING(SErreurSerialisationNetDonnee, u"Erreur de sérialisation NetDonnee %s")
QV_RESOURCESTRING(SErreurDeserialisationNetDonnee, u"Erreur de désérialisation NetDonnee %s")

// What a stored datum knows of its base.
struct IInfosNetBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{73F2B721-8021-4F17-AB87-617EB8D9FEF3}");
  virtual TypeVersion GetVersionOrigine() = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual TypeVersion GetVersionProgramme() = 0;
  virtual Cardinal GetEtats() = 0;
  virtual Integer GetNumeroBase() = 0;
};

// Partial sending of a datum or a file.
struct INetEnvoiPartiel : virtual IInterface {
  static constexpr TGUID IID = GUID("{EBB09786-322C-4888-9D2A-2060CB0C039F}");
  virtual void ActiverEnvoiPartiel() = 0;
  virtual void DesactiverEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  // Nothing when unchanged; otherwise stores it and switches on or off.
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

// Raised by a datum's destruction, with the datum: its files forget it.
using TOnDeleteCustomNetDonnee = TGestionnaireEvenement<void(TCustomNetDonnee*), struct TOnDeleteCustomNetDonnee_>;

// Owned by its base (never self-destroying).
class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel {
  QV_CLASSE(TCustomNetDonnee)
  QV_INTERFACES(TObjetSerialisable, INetEnvoiPartiel)
 public:
  // AProprietaire: the base (its IInfosNetBase is kept when it offers one), held uncounted.
  TCustomNetDonnee(bool ALiberationAutomatique, IInterface* AProprietaire, const String& ANom);
  // Raises the deletion event first.
  ~TCustomNetDonnee() override;

  TMulticastEvent<TOnDeleteCustomNetDonnee>& EvenementSuppression() { return FEvenementSuppression; }
  const String& GetNom() const { return FNom; }
  IInterface* GetProprietaire() const { return FProprietaire; }
  IInfosNetBase* GetInfosNetBase() const { return FInfosNetBase; }
  // The version from which the datum exists in files (empty: always).
  const TypeVersion& GetVersionApparition() const { return FVersionApparition; }
  void SetVersionApparition(const std::vector<Byte>& ANumeros) { FVersionApparition = CreerVersion(ANumeros); }

  // The complete form: the four steps, each run even after an earlier error; the errors are
  // grouped under "Erreur de (dé)sérialisation NetDonnee <name>" and raised at the end as
  // EExceptionSerializationNetDonnee or EExceptionDeserializationNetDonnee. An exception of a
  // step passes on at once.
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // INetEnvoiPartiel: switching does nothing here.
  void ActiverEnvoiPartiel() override {}
  void DesactiverEnvoiPartiel() override {}
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;

  virtual void DeserialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void DeserialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void AvantDeserialisation(TRef<IErreur>& AErreur);
  virtual void ApresDeserialisation(TRef<IErreur>& AErreur);
  virtual void SerialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void SerialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void AvantSerialisation(TRef<IErreur>& AErreur);
  virtual void ApresSerialisation(TRef<IErreur>& AErreur);
  // The class name of the in-memory table a stored table holds; empty here.
  virtual void GetNomClasse(String& ANom);
  // Replays a modification command on the datum; nothing here.
  virtual void AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur);
  // Told by its base once the whole base was written to new files (a save-as that changed
  // them); nothing here.
  virtual void ApresEnregistrementSous() {}

 private:
  TMulticastEvent<TOnDeleteCustomNetDonnee> FEvenementSuppression;
  bool FEnvoiPartiel = false;
  String FNom;
  IInterface* FProprietaire;
  IInfosNetBase* FInfosNetBase = nullptr;
  TypeVersion FVersionApparition;
};

}  // namespace qv
