// Where and when the served base's files are written, and where the server keeps the files it
// hands over.
//
// - TGestionnaireFichierServeur: the server's base-file manager. It saves without asking; after
//   a read it journals the opening, keeps a copy of a base that came from a version below
//   21.0.0 (beside it, in "Sauvegarde_Version_<a>_<b>_<c>", named <name>_V_<a>_<b>_<c><ext>),
//   records the conversion in the base journal, and moves a base older than 21.0, or a current
//   base whose extension is not ".vlt" (case ignored), into a folder of its own:
//   "<data folder>/Base de données/<name>" when "Base de données" exists in the data folder,
//   else "<data folder>/Bases de données/<name>". The data folder is the program's data folder
//   (RepertoireDonneesApplication), never the program's own folder, which the server's account
//   need not be able to write.
// - TVltSessionDeTravail, TVltSessionDeTravailMonoposte: the product's work sessions; the served
//   base's refuses to open while direct writing and broadcast is active.
// - TFichierMDPSPRPourServiceNT: the one-shot hand-off file of the supervisor's password record
//   (exactly the 28 bytes of a TypeMotDePasseCrypte, no header), named
//   "D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-<major>-<minor>" in the server's private data folder,
//   created with mode 0600 (owner only): it holds a password record. Reading deletes it.
// - TLocalisationPersistancePhoto: the photo folders, <root>/PHOTO/<base identifier>/ELEVES,
//   ENSEIGNANTS or PERSONNEL (ILocalisationPersistancePhoto, declared with the school tables that
//   read it).
#pragma once

#include "app/GestionnaireFichier.h"
#include "core/config/I_InformationApplication.h"
#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Version.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "store/NetBase.h"
#include "store/NetSessionDeTravail.h"

namespace qv {

QV_RESOURCESTRING(SOuvertureBase, u"Ouverture base")
QV_RESOURCESTRING(SCreationDossiersImpossible,
                  u"La création de dossiers étant impossible, votre base de données sera enregistrée dans le dossier "
                  u"de l'exécutable VELTRAC.")

class TGestionnaireFichierServeur : public TGestionnaireFichier {
 public:
  using TGestionnaireFichier::TGestionnaireFichier;

  // Saves in place when the base has unsaved changes (its work session is open); always true.
  // A base opened read-only (another base read for an import, last year's base being cleaned)
  // is never written to its file, here or below.
  bool ConfirmerFermeture(bool AQuitter) override;
  void TraiterApresLecture(bool ANettoyage, const String& ACible) override;
  // Saves in place, changed or not (a base opened read-only excepted).
  void AvantViderFermeture() override;

  // The folder a base file is moved into (see above), created with its parents; the data folder
  // itself, after the message, when it cannot be created.
  String RepertoireCible() const;

 protected:
  // The served base is held exclusively, read-write (read-write alone when cleaning).
  TModeOuvertureFichierDynArray ModesLecture(bool AAvecNettoyage) override;

 private:
  void SauvegarderAnciensFichiers(const TypeVersion& AVersionOrigine);
};

// The server's instantiator of base-file managers: a TGestionnaireFichierServeur each time.
class TInstanciateurGestionnaireFichierServeur : public TInstanciateurGestionnaireFichier {
 public:
  using TInstanciateurGestionnaireFichier::TInstanciateurGestionnaireFichier;
  std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(
      const String& ANomFichier, TNetBase* ANetBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier) override {
    return std::make_unique<TGestionnaireFichierServeur>(ANomFichier, ANetBase, AIHMGestionFichier);
  }
};

class TVltSessionDeTravail : public TNetSessionDeTravail {
  QV_CLASSE(TVltSessionDeTravail)
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

// The interface kept from creation is the base's IControleBase.
class TVltSessionDeTravailMonoposte : public TVltSessionDeTravail {
  QV_CLASSE(TVltSessionDeTravailMonoposte)
 public:
  using TVltSessionDeTravail::TVltSessionDeTravail;
  bool PeutOuvrir() override;

 private:
  // The base's IControleBase, asked once: every change of the base asks PeutOuvrir.
  TRef<IControleBase> FControle;
  bool FControleDemande = false;
};

struct IFichierMDPSPRPourServiceNT : virtual IInterface {
  static constexpr TGUID IID = GUID("{D8C12315-7A94-4160-907F-26147D195320}");
  // Reads the 28 bytes, then deletes the file whatever happened; false (AMotDePasse then the
  // empty password) when the file could not be opened or was shorter.
  virtual bool LireMotDePasse(TypeMotDePasseCrypte& AMotDePasse) = 0;
  // Replaces the file; every failure is swallowed.
  virtual void EcrireMotDePasse(const TypeMotDePasseCrypte& AMotDePasse) = 0;
};

class TFichierMDPSPRPourServiceNT : public TObjetInterfacable, public virtual IFichierMDPSPRPourServiceNT {
  QV_INTERFACES(TObjetInterfacable, IFichierMDPSPRPourServiceNT)
 public:
  static constexpr size_t CTailleFichier = TypeMotDePasseCrypte::TailleOctets;

  // The file's folder is ARepertoire (the private data folder when empty); its name carries the
  // first two numbers of AVersion.
  explicit TFichierMDPSPRPourServiceNT(const TypeVersion& AVersion, const String& ARepertoire = {});
  // The program's version as the application information gives it.
  explicit TFichierMDPSPRPourServiceNT(IInformationApplication* AInformationApplication)
      : TFichierMDPSPRPourServiceNT(AInformationApplication->GetVersion()) {}

  bool LireMotDePasse(TypeMotDePasseCrypte& AMotDePasse) override;
  void EcrireMotDePasse(const TypeMotDePasseCrypte& AMotDePasse) override;
  const String& NomFichier() const { return FNomFichier; }

 private:
  String FNomFichier;
};

class TLocalisationPersistancePhoto : public TObjetInterfacable, public virtual ILocalisationPersistancePhoto {
  QV_INTERFACES(TObjetInterfacable, ILocalisationPersistancePhoto)
 public:
  TLocalisationPersistancePhoto() : TObjetInterfacable(true) {}
  // The root; with AAvecPhoto, the root followed by "PHOTO".
  String GetRepertoire(bool AAvecPhoto) override;
  void SetRepertoire(const String& ARepertoire) override { FRepertoire = ARepertoire; }
  // GetRepertoire(true) then the base identifier: that of the base loaded at RangBase (its
  // property block's) with CalculDepuisRangBase, else IdentificateurBase. A rank without a
  // loaded school base raises ERangeError.
  String GetRepertoireBase(const TypeIdentificationBase& AIdentificationBase) override;
  String GetRepertoireGenre(const TypeIdentificationBase& AIdentificationBase, TypeGenreRessourcePhoto AGenre) override;
  bool RepertoireBaseExiste(const TypeIdentificationBase& AIdentificationBase) override;

 private:
  String FRepertoire;
};

}  // namespace qv
