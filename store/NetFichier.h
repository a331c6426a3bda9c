// One physical file of a base: its name (the base's name with its own extension), the stored
// data it holds, its open handle; it reads itself, writes itself whole, appends modification
// commands at its end, flushes, reopens, copies and deletes itself. The layout inside the file
// is the formatter's (store/NetDatabaseFormatter.h).
//
// Writing a file whole never touches the file on disk until the new file is complete: the file
// is written in one pass, through one buffer, into a new file beside it (locked as the handle
// was), forced to disk, and renamed over the old one, whose handle is then given up; a write
// that left an error deletes the new file instead. A crash leaves either the old file or the
// new one. Written into a stream value instead, the file is built in memory first. Appending commands writes them at the end in one operation; an
// append that fails is cut off again, so that the file stays readable.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "core/objets/Version.h"
#include "store/CommandeModification.h"
#include "store/ContexteSerialisation.h"
#include "store/FichierReseau.h"
#include "store/I_NetFichier.h"
#include "store/NetDonnee.h"
#include "store/NetFormatter.h"

namespace qv {

QV_RESOURCESTRING(SFichierPasALire, u"Le fichier %s n'est pas à lire dans la version %s")
QV_RESOURCESTRING(STitreLectureFichier, u"TNetFichier.Lire : Erreur de lecture %s")
QV_RESOURCESTRING(SFormatFichierInconnu, u"TNetFichier.Lire : Format de fichier inconnu")
QV_RESOURCESTRING(SErreurLectureDonnees, u"Erreur de lecture donnees")
QV_RESOURCESTRING(STitreLectureCommandes, u"%s : Erreur de lecture")
QV_RESOURCESTRING(STitreEcritureFichier, u"TNetFichier.Ecrire : Erreur sur écriture %s")
QV_RESOURCESTRING(SAucuneClasseEcriture, u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée")
QV_RESOURCESTRING(SErreurEcritureDonnee, u"%s : Erreur d'écriture")
QV_RESOURCESTRING(SCommandeTronqueeIgnoree, u"Commande incomplète en fin de fichier ignorée")
QV_RESOURCESTRING(SCommandeTronqueeDetail, u"%s : la dernière commande, à l'octet %d, est coupée par la fin du fichier (arrêt pendant un ajout) ; les commandes qui la précèdent sont lues")
QV_RESOURCESTRING(SQueueInconnueIgnoree, u"Octets inconnus en fin de fichier ignorés")
QV_RESOURCESTRING(SQueueInconnueDetail, u"%s : les octets qui suivent la dernière commande, à partir de l'octet %d, ne commencent pas une commande ; ils sont ignorés et seront retirés au prochain ajout")
QV_RESOURCESTRING(SErreurEcritureCommandes, u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s")
QV_RESOURCESTRING(SFichierOuvertInvalide, u"Fichier ouvert invalide")
QV_RESOURCESTRING(SReouvertureImpossible, u"RéOuverture fichier impossible")
QV_RESOURCESTRING(SImpossibleOuvrirFichier, u"Impossible d'ouvrir le fichier %s")
QV_RESOURCESTRING(SFichierInexistant, u"Le fichier %s n'existe pas")
QV_RESOURCESTRING(SImpossibleCopierFichier, u"Impossible de copier le fichier %s en %s")
QV_RESOURCESTRING(SEcritureIncomplete, u"Écriture incomplète du fichier %s")

// Owned by its base's file list (never self-destroying).
class TNetFichier : public TObjetInterfacable, public virtual INetEnvoiPartiel, public virtual INetFichier {
  QV_CLASSE(TNetFichier)
  QV_INTERFACES(TObjetInterfacable, INetEnvoiPartiel, INetFichier)
 public:
  TNetFichier(TNetBase* ABase, const TClasseFormatterBinaire& AClasseFormatter, const String& AExtension);
  // Tells the base, forgets its data, frees its formatters and its handle.
  ~TNetFichier() override;

  // INetEnvoiPartiel: every datum of the file follows.
  void ActiverEnvoiPartiel() override;
  void DesactiverEnvoiPartiel() override;
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;

  // The steps of a read and of a write, through the formatter of the moment.
  virtual void LireEntete(TRef<IErreur>& AErreur);
  virtual void LireDonnees(std::vector<String>* AListe, IProgression* AProgression, TRef<IErreur>& AErreur);
  virtual void LireCommandes(TRef<IErreur>& AErreur);
  virtual void EcrireEntete(TRef<IErreur>& AErreur);
  virtual void EcrireDonnees(IProgression* AProgression, TRef<IErreur>& AErreur);
  // Appends the commands, in order, as command sections at the end of the file, and marks the
  // file as needing a flush (always, even when nothing was appended). The sections are built
  // in memory first and then written at the end of the file in one write, which a failure cuts
  // off again; the file's handle stays the file's throughout.
  virtual void EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, TRef<IErreur>& AErreur);

  // INetFichier
  void SetExtension(const String& AExtension) override;
  String GetExtension() override { return FExtension; }
  String GetNomComplet() override { return FNomComplet; }
  // Nothing for an empty name; with APrendreExtension the name's extension (when it has one)
  // becomes the file's; the full name is the name with the file's extension.
  void SetNomBase(const String& ANom, bool APrendreExtension, TRef<IErreur>& AErreur) override;
  bool Existe() override;
  // True when the file does not exist; otherwise whether it could be deleted.
  bool Supprimer() override;
  TFichierReseau* GetHandle() override { return FHandle.get(); }
  std::unique_ptr<TFichierReseau> EchangerHandle(std::unique_ptr<TFichierReseau> AHandle) override;
  TNetBase* GetNetBase() override { return FBase; }
  Integer NombreNetDonnees() override { return static_cast<Integer>(FNetDonnees.size()); }
  TCustomNetDonnee* GetNetDonnee(Integer AIndice) override;
  void CopierVers(const String& ANom, bool ACopieDisque, TRef<IErreur>& AErreur, bool AAvecExtension) override;
  // The whole file as one stream value; a closed file is opened read-only for the time of it.
  void EcrireDansFormatter(IBinaryFormatter* AFormatter) override;
  bool AjouterAuZip(TCompresseurZip* AZip) override;
  // A fresh empty file (an existing one is replaced), opened in AMode.
  void CreerFichier(TypeModeOuvertureFichier AMode, TRef<IErreur>& AErreur) override;
  // Nothing when open; "Impossible d'ouvrir le fichier %s" when it cannot be opened, "Le
  // fichier %s n'existe pas" when it is missing.
  void Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer, TRef<IErreur>& AErreur) override;
  void Fermer() override;
  // Clears the needs-flush flag and forces the file to disk; EExceptionEcritureFichierPhysique
  // when the disk refuses.
  void Flush() override;
  // Called by every flush of a file on disk before it forces the file, for the tests that count
  // flushes or make one fail (an exception raised here is the disk's refusal); none otherwise.
  static std::function<void(TNetFichier&)> CrochetFlush;
  // The stream's size (the size on disk when closed) plus the handle class's header size.
  Int64 Taille() override;
  void Lire(std::vector<String>* AListe, IProgression* AProgression, TRef<IErreur>& AErreur) override;
  void Ecrire(IBinaryFormatter* ACible, IProgression* AProgression, TRef<IErreur>& AErreur) override;
  // The file's image built in memory, handed over as a handle on that memory (positioned at its
  // end), ready to be read as the file; nil, with AErreur, when no class writes the file.
  // ACible, when given, is the file the image is for (a copy): the errors name it.
  std::unique_ptr<TFichierReseau> EcrireEnMemoire(IProgression* AProgression, TRef<IErreur>& AErreur,
                                                  const String& ACible = {});

  // Whether the file is read in the base's version.
  bool EstALire();
  // Nothing when the handle is valid; otherwise, when allowed, opens the file again in the
  // mode it was opened in, else raises EExceptionEcritureFichier "Fichier ouvert invalide".
  void Reouvrir(bool AAutoriser);
  bool EstOuvertValide();
  void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee);
  void RetirerNetDonnee(TCustomNetDonnee* ANetDonnee);
  // An existing target is replaced by an empty file; "Impossible de copier..." when it cannot.
  void TesterCopie(const String& ANom, bool AAvecExtension, TRef<IErreur>& AErreur);

  bool EstFichierParametres();
  bool BesoinFlush() const { return FBesoinFlush; }
  const TypeVersion& GetVersionApparition() const { return FVersionApparition; }
  const TRef<IContexteSerialisation>& GetContexte() const { return FContexte; }
  TNetFormatter* FormatterLecture() const { return FFormatterLecture.get(); }
  TNetFormatter* FormatterEcriture() const { return FFormatterEcriture.get(); }
  const TClasseFormatterBinaire& GetClasseFormatter() const { return *FClasseFormatter; }

 protected:
  void SetVersionApparition(const TypeVersion& AVersion) { FVersionApparition = AVersion; }
  TNetFormatterClass ClasseEcriture();

 private:
  // The header and every datum, through a new formatter on AFlux, whose handle stands in for
  // the real one for the time of it; AApres is given the errors of the write while AFlux still
  // lives. Gives those errors. AImage, when given, receives the handle on AFlux afterwards.
  TRef<IErreur> EcrireImage(TNetFormatterClass AClasse, std::unique_ptr<TStream> AFlux, IProgression* AProgression,
                            const std::function<void(const TRef<IErreur>&)>& AApres,
                            std::unique_ptr<TFichierReseau>* AImage = nullptr);
  // The name the errors of a write give the file: the target of an image written for another
  // file, else its own.
  const String& NomEcrit() const { return FCibleEcriture.empty() ? FNomComplet : FCibleEcriture; }
  // A new empty file ATemporaire beside this one, with the permissions of the one it replaces.
  std::unique_ptr<TFichierReseau> CreerRemplacant(const String& ATemporaire);
  // The new file ANouveau, whose last bytes AFlux still holds, written out, forced to disk and
  // renamed over this one.
  void RemplacerSurDisque(TFichierReseau& ANouveau, TFluxTamponEcriture& AFlux, const String& ATemporaire);
  TypeModeOuvertureFichier ModeReouverture() const;

  bool FEnvoiPartiel = false;
  String FExtension;
  const TClasseFormatterBinaire* FClasseFormatter;
  String FNomComplet;
  // The file an image of this one is being written for (EcrireEnMemoire), else empty.
  String FCibleEcriture;
  std::vector<TCustomNetDonnee*> FNetDonnees;
  std::unique_ptr<TNetFormatter> FFormatterLecture;
  std::unique_ptr<TNetFormatter> FFormatterEcriture;
  TypeVersion FVersionApparition;
  bool FBesoinFlush = false;
  TNetBase* FBase;
  TRef<IContexteSerialisation> FContexte;
  std::unique_ptr<TFichierReseau> FHandle;
  // The command sections of the append being written (its room kept from one append to the next).
  TMemoryStream FSectionsCommandes;
  TypeModeOuvertureFichier FModeOuvert = GOF_Aucun;
  bool FOuvertUneFois = false;
  // RetirerNetDonnee as the deletion handler the file gives each datum it holds.
  TOnDeleteCustomNetDonnee FRetrait;
  // Where the command section that the last read found cut short starts (-1: none): the next
  // append cuts the file there first, so that it follows the last whole command.
  Int64 FDebutQueueTronquee = -1;
};

}  // namespace qv
