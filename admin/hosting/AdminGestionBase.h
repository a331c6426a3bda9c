// The administration of the served base's file (IAdministrationGestionBase): creating, opening,
// saving, saving under a new name and copying a base in the current slot, archiving a base into
// a zip and restoring one, loading a hosting file, and the identity card of a base file.
//
// - The base-file work goes through the base-file manager with the administration's file
//   interface (SetIHMGestionFichier; the headless one when none is set: it names no new base and
//   answers no). The operator's other choices (the files of an archive, a restore or a hosting
//   load, the archive's options, the questions) come from IChoixAdministrationBase
//   (SetChoixAdministration); without one nothing is chosen and nothing is done.
// - OuvrirBase gives the TCP server the ident of the users base's current server profile, then
//   opens the file through the base-file manager (closing the loaded base first, saved by the
//   server's manager).
// - ArchiverBase: the base and the zip inside the server's folders; the served base is the one
//   archived (its own files, saved first on a yes) only when the chosen file is its file
//   (canonical paths); an existing zip is replaced only on a yes, whole or not at all.
// - RecupererArchive: the target inside the server's folders and never a loaded base's file; an
//   existing target replaced only on a yes (the replaced files kept as ".bak", or ".bak.N"); the
//   external files and photos go to the restored base's own folder (DossiersRestaurationBase),
//   never the served base's; the restored base opened on a yes to "Voulez-vous charger cette
//   base ?".
// - ChargerFichierHebergement: a ".HVLT" file (case ignored) closes the loaded base first (with
//   confirmation; kept: nothing is loaded); the others go beside the loaded base. The hosting
//   extractor checks the whole archive before placing anything; an error is shown.
// - GetCarteIdentiteBase: the card of the loaded base 0 when the name is its file (case
//   ignored), built from its tables; else, for a ".hvlt" file, the card stored in its property
//   block, read by loading the file read-only into a free slot that is freed again; else the
//   file is taken as a zip and its first ".vlt" entry (case ignored) is read the same way from a
//   fresh private folder (0700) of the temporary folder, removed afterwards. Empty for a missing
//   or unreadable file.
// Each operation answers true unless OuvrirBase's read fails.
#pragma once

#include <functional>

#include "admin/VltZipAbrevia.h"
#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"
#include "store/I_IHMGestionFichier.h"

namespace qv {

QV_RESOURCESTRING(SChoixBaseAArchiver, u"Choix de la base à archiver")
QV_RESOURCESTRING(SChoixZipArchive, u"Choix du répertoire où archiver et compacter la base")
QV_RESOURCESTRING(SChoixArchiveARecuperer, u"Choix d'une archive à récupérer")
QV_RESOURCESTRING(SChoixCibleRestauration, u"Choix du répertoire où décompacter l'archive")
QV_RESOURCESTRING(SChoixFichierHebergement, u"Sélectionner un fichier d'archive")
QV_RESOURCESTRING(SFiltreFichiersVeltrac, u"Fichiers VELTRAC (*.vlt)|*.vlt")
QV_RESOURCESTRING(SFiltreFichiersArchives, u"Fichiers archives (*.ZIP)|*.ZIP")
QV_RESOURCESTRING(SFiltreTousFichiers, u"(*.*)|*.*")
QV_RESOURCESTRING(SEnregistrerVotreBase, u"Voulez-vous enregistrer votre base ?")
QV_RESOURCESTRING(SRemplacerZip, u"Le fichier %s est présent sur le disque, désirez-vous le remplacer ?")
QV_RESOURCESTRING(SRemplacerFichier, u"Le fichier existe déjà, voulez-vous le remplacer ?")
QV_RESOURCESTRING(SChargerCetteBase, u"Voulez-vous charger cette base ?")

// The operator's answers that the administration window's dialogs give.
struct IChoixAdministrationBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{6F2B8C1E-4D3A-4E57-9B21-7C5A0E8D3F64}");
  // A file (AFichier on entry: the name proposed, may be empty); false when cancelled.
  virtual bool ChoisirFichier(const String& ATitre, const String& AFiltre, const String& ARepertoireInitial,
                              String& AFichier) = 0;
  // The archive's options (on entry: the journal alone); false when cancelled.
  virtual bool ChoisirOptionsArchivage(TOptionsArchivageBase& AOptions) = 0;
  // A yes/no question; true on yes.
  virtual bool Confirmer(const String& AMessage) = 0;
  virtual void AfficherErreur(const String& AMessage) = 0;
};

struct IAdministrationGestionBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{CDCC6F02-60D8-409A-A2CA-265891867EEE}");
  virtual bool CreerBase() = 0;
  virtual bool OuvrirBase(const String& ANomFichier, const TRef<IIHMGestionFichier>& AIHMGestionFichier) = 0;
  virtual bool EnregistrerBase() = 0;
  virtual bool EnregistrerBaseSous() = 0;
  virtual bool CopierBase() = 0;
  virtual bool ArchiverBase() = 0;
  virtual bool RecupererArchive() = 0;
  virtual bool ChargerFichierHebergement() = 0;
  virtual void GetCarteIdentiteBase(const String& ANomFichier, String& AXml) = 0;
};

class TAdminServeurGestionBase : public TObjetInterfacable, public virtual IAdministrationGestionBase {
  QV_CLASSE(TAdminServeurGestionBase)
  QV_INTERFACES(TObjetInterfacable, IAdministrationGestionBase)
 public:
  TAdminServeurGestionBase() : TObjetInterfacable(true) {}
  bool CreerBase() override;
  bool OuvrirBase(const String& ANomFichier, const TRef<IIHMGestionFichier>& AIHMGestionFichier) override;
  bool EnregistrerBase() override;
  bool EnregistrerBaseSous() override;
  bool CopierBase() override;
  bool ArchiverBase() override;
  bool RecupererArchive() override;
  bool ChargerFichierHebergement() override;
  void GetCarteIdentiteBase(const String& ANomFichier, String& AXml) override;

  void SetIHMGestionFichier(const TRef<IIHMGestionFichier>& AIHM) { FIHM = AIHM; }
  void SetChoixAdministration(const TRef<IChoixAdministrationBase>& AChoix) { FChoix = AChoix; }

 private:
  // The file interface set, else a headless one.
  TRef<IIHMGestionFichier> IHM() const;
  TRef<IIHMGestionFichier> FIHM;
  TRef<IChoixAdministrationBase> FChoix;
};

// The file interface of an administration given none of its own: the one the process's maker
// makes (the windowed program installs its windows'), else the headless one. Installing gives
// back the maker it replaces; an empty maker puts the headless one back.
using TFabriqueIHMGestionFichier = std::function<TRef<IIHMGestionFichier>()>;
TFabriqueIHMGestionFichier DefinirFabriqueIHMGestionFichier(TFabriqueIHMGestionFichier AFabrique);
TRef<IIHMGestionFichier> IHMGestionFichierParDefaut();

}  // namespace qv
