// The hosting-files service: a hosting tool sends the hosting files of a base to the server
// (whole, or in pieces announced with their total size) and downloads a complete archive of the
// base, or the archive that prepares the next school year, in pieces.
//
// One transfer at a time: an upload starting at position 0 or a download asked with a piece
// size above 0 discards the buffer of the previous one. An upload is extracted once, when its
// buffer reaches the announced size, and the buffer is then freed. A download sends
//   first call (piece size P > 0): the archive is built; pieces of min(P, size) bytes follow,
//   next calls (piece size 0): the next piece, the last one shorter; after it the buffer is
//   freed, so a 100,000-byte archive asked by 40,000 comes as 40,000, 40,000, 20,000.
// Limits on what a client sends: the announced total of an upload is between 1 and the
// setting TailleMaximaleEnvoi (209,715,200 bytes by default); a piece that lies outside the
// announced total is refused (the buffer is freed); a piece that starts past the end of what was
// received is not copied (the buffer keeps waiting for the missing piece); a piece at a position
// above 0, or a download call with a piece size of 0, that finds no transfer of its kind under
// way is refused. Refusals raise and reach the client as an error reply.
//
// The service hands the archive work to a TArchivesHebergement (the server's, or a recording
// stand-in in tests).
#pragma once

#include <memory>
#include <vector>

#include "admin/EmplacementAArchiver.h"
#include "core/base/ResourceString.h"
#include "core/objets/Enregistrement.h"
#include "core/ordres/ServiceInvocable.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "admin/hosting/ChoixRecuperation.h"
#include "admin/hosting/ServiceFichiersHebergementServeur.interface.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;

QV_RESOURCESTRING(SExtractionServeurHeberge, u"Extraction sur serveur hébergé pour compléter la base")
QV_RESOURCESTRING(SAucunTransfertEnCours, u"Aucun transfert en cours")
QV_RESOURCESTRING(SMorceauHorsLimites, u"Morceau hors des limites du transfert annoncé")
QV_RESOURCESTRING(SPreparationAnneeSuivanteFaite, u"Préparation de l'année suivante écrite : %s")
QV_RESOURCESTRING(SEchecPreparationAnneeSuivante, u"Échec de la préparation de l'année suivante : %s")

// The archive work of the hosting service.
class TArchivesHebergement {
 public:
  virtual ~TArchivesHebergement() = default;
  // Extracts a hosting archive into the base's folders (ABaseChargee: the service's base is
  // loaded); the number of files extracted. Raises on a foreign or unreadable archive.
  virtual Integer Extraire(bool ABaseChargee, TStream* AArchive) = 0;
  // Writes the complete archive of the base (ANomBase, its file) into ACible.
  virtual void ConstruireArchiveBase(TBaseXiVlt* ABaseXi, const String& ANomBase,
                                     const TypeChoixRecuperation& AChoixRecuperation, TStream* ACible) = 0;
  // Writes the next-year preparation archive into ACible.
  virtual void ConstruireArchivePreparation(TBaseXiVlt* ABaseXi, const String& ANomBase, TStream* ACible) = 0;
  // Has the next-year preparation archive of AAnnee produced and stored (replacing an existing
  // one with AForcerEcrasement), then the previous-year bases refreshed for that year.
  virtual void FabriquerPreparation(TBaseXiVlt* ABaseXi, const String& ANomBase, Integer AAnnee,
                                    bool AForcerEcrasement) = 0;
};

// The stand-in: keeps each call ("Extraire 300", "ConstruireArchiveBase Ecole.vlt",
// "ConstruireArchivePreparation Ecole.vlt", "FabriquerPreparation Ecole.vlt 2024 1"); extracts
// nothing (FNombreExtraits is the answer) and builds FArchive as every archive.
class TArchivesHebergementProvisoires : public TArchivesHebergement {
 public:
  Integer Extraire(bool ABaseChargee, TStream* AArchive) override;
  void ConstruireArchiveBase(TBaseXiVlt* ABaseXi, const String& ANomBase, const TypeChoixRecuperation& AChoixRecuperation,
                             TStream* ACible) override;
  void ConstruireArchivePreparation(TBaseXiVlt* ABaseXi, const String& ANomBase, TStream* ACible) override;
  void FabriquerPreparation(TBaseXiVlt* ABaseXi, const String& ANomBase, Integer AAnnee, bool AForcerEcrasement) override;

  std::vector<String> FAppels;
  Integer FNombreExtraits = 0;
  TBytes FArchive;
};

// The server's archive work: a hosting archive extracted through the hosting extractor
// (admin/ExtracteurArchive.h) into the served base's folders of external files, its photo root
// and its folder, checked against the server's hosting number (NUMEROHEBERGE of the settings) and
// the loaded base's identifier; the whole archive checked and staged before a file is placed,
// never over a file of the loaded base. The complete archive of the base and the next-year
// preparation archive are the product's (admin/ConstructeurArchiveBaseVlt.h), the served base
// adding its own files (their committed image), the preparation taking the users base of the
// server (IGestionNetBaseUtilisateurs) and the base's photos named after their people. A
// preparation is stored by the published preparation manager, then its year declared to the
// published store of previous-year bases (DeclarerAnnee, replacing that year's base); with such a
// store, a served base of several files (which no previous-year base can be) is refused before
// anything is written. For the base in service the build runs off the loop with its backups and
// archives (one at a time: refused while one runs), the call answered at its launch; an existing
// file is refused, or kept, before the answer.
class TArchivesHebergementServeur : public TArchivesHebergementProvisoires {
 public:
  TArchivesHebergementServeur(TNetBase* ANetBase, TBaseXiVlt* ABaseXi) : FNetBase(ANetBase), FBaseXi(ABaseXi) {}
  Integer Extraire(bool ABaseChargee, TStream* AArchive) override;
  // The archive only checked (the console's upload), nothing placed.
  bool FCoherenceSeulement = false;
  // The folder the archive's base goes into; empty: the served base's folder (the data folder
  // without one).
  String FDestinationBase;
  // After Extraire: the name of the base extracted (its Base element's Emplacement and ".vlt"),
  // and what was placed (each file with whether it replaced one, the folders created).
  String FNomBaseExtraite;
  TMiseEnPlace FFichiersPlaces;
  void ConstruireArchiveBase(TBaseXiVlt* ABaseXi, const String& ANomBase, const TypeChoixRecuperation& AChoixRecuperation,
                             TStream* ACible) override;
  void ConstruireArchivePreparation(TBaseXiVlt* ABaseXi, const String& ANomBase, TStream* ACible) override;
  // Raises "Absence extension !!" without a published preparation manager.
  void FabriquerPreparation(TBaseXiVlt* ABaseXi, const String& ANomBase, Integer AAnnee, bool AForcerEcrasement) override;

 private:
  TNetBase* FNetBase;
  TBaseXiVlt* FBaseXi;
};

class TServiceFichiersHebergement : public TServiceInvocable, public virtual IServiceFichiersHebergementServeur {
  QV_CLASSE(TServiceFichiersHebergement)
  QV_INTERFACES(TServiceInvocable, IServiceFichiersHebergementServeur)
 public:
  // The default limit of an upload's announced total.
  static constexpr Integer CTailleMaximaleEnvoiParDefaut = 209715200;
  // The client kind of the hosting tools.
  static constexpr Integer CMasqueClientHebergement = 8;

  // Registers itself in the list (mask 8); the bases outlive the list.
  TServiceFichiersHebergement(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXi);

  TRef<IResultat> RecupererFichier(TFluxSerialisable* AFluxArchive, Integer& ANombreExtraits) override;
  TRef<IResultat> RecupererFichierParMorceaux(TFluxSerialisable* AStreamAEnvoyer, Integer APosition,
                                              Integer ATailleTotale, Integer& ANombreExtraits) override;
  TRef<IResultat> TelechargerArchiveBase(const TypeChoixRecuperation& AChoixRecuperation, Integer ATailleParEnvoi,
                                         TFluxSerialisable*& AFluxArchive, Integer& ATailleTotale) override;
  TRef<IResultat> TelechargerZipPreparationAnneeSuivante(Integer ATailleParEnvoi, TFluxSerialisable*& AFluxArchive,
                                                         Integer& ATailleTotale) override;
  void FabriquerZipPreparationAnneeSuivante(Boolean AForcerEcrasement) override;

  // The limit of an upload's announced total (a setting).
  static Integer TailleMaximaleEnvoi();
  static void SetTailleMaximaleEnvoi(Integer ATaille);

  TArchivesHebergement& Archives() { return *FArchives; }
  void SetArchives(std::unique_ptr<TArchivesHebergement> AArchives) { FArchives = std::move(AArchives); }
  // Whether a transfer's buffer is held.
  bool TransfertEnCours() const { return static_cast<bool>(FFluxTransfert); }

 private:
  // The common scheme of the two downloads; AConstruire writes the archive into its stream.
  template <class TConstruire>
  void Telecharger(Integer ATailleParEnvoi, TConstruire&& AConstruire, TFluxSerialisable*& AFluxArchive,
                   Integer& ATailleTotale);
  void LibererTransfert();
  // A dry run of what writes files outside the base (an extraction, a preparation's zip) is
  // refused before anything is written: no rollback would take those files back.
  void RefuserEnSimulation() const;

  TNetBase* FNetBase;
  TBaseXiVlt* FBaseXi;
  std::unique_ptr<TArchivesHebergement> FArchives;
  std::unique_ptr<TFluxSerialisable> FFluxTransfert;
  // The buffer is a download's (else an upload's).
  bool FTransfertDescendant = false;
  Integer FPositionEnvoi = 0;
  Integer FTailleEnvoi = 0;
};

}  // namespace qv
