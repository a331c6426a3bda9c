// Modification commands as the base file keeps them: the base class of the commands and the
// format class with which a command section of a base file writes and reads its object.
//
// A command's content in a base file begins with the name of the stored datum it changes (a
// string); the command classes append their own content after it. Reading resolves the name
// through the serialisation context of the reading formatter (the base's context) to the
// base's datum of that name.
//
// The network part of a command (it is also a notification sent to the client programs) and
// the short aliases under which command classes are named in files belong to the notification
// layer; this is the part that the base file needs.
#pragma once

#include <memory>

#include "core/FSComplet.h"
#include "core/ObjetSerialisable.h"
#include "store/NetDonnee.h"

namespace qv {

QV_RESOURCESTRING(SNetDonneeInconnue,
                  u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)")

struct IFSFichierCommandes : virtual IInterface {
  static constexpr TGUID IID = GUID("{DADEFAD0-A410-436D-A618-2155DB5CCDB8}");
  // The content written into, and read from, a command section of a base file.
  virtual void EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
  virtual void LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
};

// Marks the modification commands.
struct ICommandeModification : virtual IInterface {
  static constexpr TGUID IID = GUID("{D1E52FDE-BA84-4981-9CA6-2605A28447B3}");
};

// The commands format: an object with IFSFichierCommandes writes and reads itself through it,
// any other in the complete format.
class TFSFichierCommandes : public TFSComplet {
 public:
  static const TFSFichierCommandes& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSFichierCommandes() = default;
  ~TFSFichierCommandes() = default;
};

// One change of one stored datum (not owned). Created not self-destroying: a command belongs
// to its transaction, then to whoever appends or sends it.
class TCommandeModification : public TObjetSerialisable,
                              public virtual IFSFichierCommandes,
                              public virtual ICommandeModification {
  QV_CLASSE(TCommandeModification)
  QV_INTERFACES(TObjetSerialisable, IFSFichierCommandes, ICommandeModification)
 public:
  explicit TCommandeModification(bool ALiberationAutomatique, TCustomNetDonnee* ANetDonnee = nullptr);

  TCustomNetDonnee* GetNetDonnee() const { return FNetDonnee; }
  // The datum's name: written from the datum; as read from a file, even when it named no datum.
  const String& GetNomNetDonnee() const { return FNomNetDonnee; }

  void EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Replays the command on its datum (AppliquerCommande), whose error is the result. A command
  // whose datum could not be resolved gives "La netdonnee %s ... n'est plus connue".
  virtual void Traiter(TRef<IErreur>& AErreur);

 private:
  TCustomNetDonnee* FNetDonnee;
  String FNomNetDonnee;
};

// Frees a command (Liberer).
struct TLibererCommande {
  void operator()(TCommandeModification* ACommande) const;
};
using TCommandeModificationPossedee = std::unique_ptr<TCommandeModification, TLibererCommande>;

}  // namespace qv
