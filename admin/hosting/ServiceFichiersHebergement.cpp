/*
 * Moves whole archives between a hosting client and the server's base, either in one call or in
 * pieces. The service keeps a single in-memory transfer, used for sending or for receiving, and
 * its four transfer fields change together; the archive work itself is delegated to FArchives. An
 * upload is extracted once its buffer reaches the announced size, and a download is built in full
 * on its first call, then cut into pieces. Building the next-year preparation for a base in
 * service is split in two: the bases are read during the call, then the archive is written by a
 * launched task.
 */
#include "admin/hosting/ServiceFichiersHebergement.h"

#include <algorithm>
#include <limits>
#include <string>

#include "admin/ConstructeurArchiveAnneePrecedente.h"
#include "admin/ConstructeurArchiveBaseVlt.h"
#include "app/I_GestionBasesAnneesPrecedentes.h"
#include "core/base/AuFinal.h"
#include "admin/transfers/GestionFluxBasesAnnexes.h"
#include "admin/hosting/PhotosNommeesArchive.h"
#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "admin/ExtracteurArchive.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/objets/DictionnaireExtensions.h"
#include "admin/served/DossiersBasesServeur.h"
#include "admin/served/ConfigurationFichierExterneVlt.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "store/NetFichier.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVPath.h"
#include "services/ExceptionsServices.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "store/NetBase.h"
#include "tables/I_TransactionBase.h"

namespace qv {

namespace {

// One limit for the whole process, shared by all instances of the service.
Integer& TailleMaximale() {
  static Integer L = TServiceFichiersHebergement::CTailleMaximaleEnvoiParDefaut;
  return L;
}

String EnTexte(Int64 AValeur) { return Utf8VersString(std::to_string(AValeur)); }

Cardinal IdentifiantBase(TBaseXiVlt* ABaseXi) {
  // 0 stands for no school base; the folders are then looked up with that value.
  return ABaseXi ? ABaseXi->Parametres<TParametresPropriete>()->GetIdentificateurBase() : 0;
}

// The next-year preparation archive of the school base: the year's name, the server's users
// base (the whole image of its open file), the people's photos named; the served base's own files
// from AImage when given (the build then reads neither base nor any interfaced object).
std::unique_ptr<TConstructeurArchivePreparationAnneeSuivante> ConstructeurPreparation(TBaseXiVlt* ABaseXi,
                                                                                    const String& ANomBase,
                                                                                    TNetBase* ABaseServie,
                                                                                    std::vector<TFichierACopier> AImage = {}) {
  // Everything the archive needs from the school base is read in this function, so it can't go on
  // without one.
  if (!ABaseXi) throw EOperationNonApplicable(u"Aucune base scolaire");
  TContenuPreparationAnneeSuivante Contenu;
  Contenu.AnneeScolaire = ABaseXi->Parametres<TParametresAnnee>()->GetAnneeScolaire();
  // The users base is optional. Without its manager the contents carry neither its name nor its
  // bytes.
  if (const TRef<IGestionNetBaseUtilisateurs> Utilisateurs = GetGestionNetBaseUtilisateurs()) {
    Contenu.NomFichierProfils = Utilisateurs->GetNomFichier();
    if (TStream* Flux = Utilisateurs->GetFluxFichier()) {
      const Int64 Position = Flux->GetPosition();
      // The stream belongs to the open users base, so its position is put back even when the read
      // throws; otherwise its owner would carry on from the wrong place.
      TAuFinal Retour([&] { Flux->SetPosition(Position); });
      std::string Octets(static_cast<size_t>(Flux->GetSize()), '\0');
      Flux->SetPosition(0);
      if (!Octets.empty()) Flux->ReadBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
      Contenu.ContenuProfils = std::move(Octets);
    }
  }
  Contenu.PhotosNommees = PhotosNommeesDeLaBase(*ABaseXi);
  Contenu.ReduirePhoto = &PhotoReduite;
  const Cardinal Identifiant = IdentifiantBase(ABaseXi);
  TDossiersArchivageBase Dossiers = DossiersArchivageBase(Identifiant);
  // An image means that the build runs away from the loop, so what ties it to live objects is
  // dropped: the photo folder lookup and the served base. Without an image the builder receives
  // ABaseServie and can read from it.
  if (!AImage.empty()) {
    // Texts only go to the worker: the lookup holds an interfaced object of the loop.
    Dossiers.DossierPhotosEleves = nullptr;
    Contenu.ImageBase = std::move(AImage);
    ABaseServie = nullptr;
  }
  return std::make_unique<TConstructeurArchivePreparationAnneeSuivante>(ANomBase, Identifiant, std::move(Dossiers),
                                                                        std::move(Contenu), ABaseServie);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The stand-in of the archive work

Integer TArchivesHebergementProvisoires::Extraire(bool, TStream* AArchive) {
  // The call is noted as text with the archive's size, a null archive counting as 0. The number
  // returned is the preset one, whatever the archive holds.
  FAppels.push_back(u"Extraire " + EnTexte(AArchive ? AArchive->GetSize() : 0));
  return FNombreExtraits;
}

void TArchivesHebergementProvisoires::ConstruireArchiveBase(TBaseXiVlt*, const String& ANomBase,
                                                            const TypeChoixRecuperation&, TStream* ACible) {
  // The folder is left out of the note: "/srv/ecole.vlt" gives "ConstruireArchiveBase ecole.vlt".
  FAppels.push_back(u"ConstruireArchiveBase " + ExtractFileName(ANomBase));
  // The target receives the preset bytes unchanged and must not be null.
  ACible->WriteBuffer(FArchive.data(), static_cast<Int64>(FArchive.size()));
}

void TArchivesHebergementProvisoires::ConstruireArchivePreparation(TBaseXiVlt*, const String& ANomBase, TStream* ACible) {
  FAppels.push_back(u"ConstruireArchivePreparation " + ExtractFileName(ANomBase));
  ACible->WriteBuffer(FArchive.data(), static_cast<Int64>(FArchive.size()));
}

void TArchivesHebergementProvisoires::FabriquerPreparation(TBaseXiVlt*, const String& ANomBase, Integer AAnnee,
                                                           bool AForcerEcrasement) {
  // For the base "ecole.vlt", the year 2024 and a forced replacement, the note reads
  // "FabriquerPreparation ecole.vlt 2024 1". No file is written.
  FAppels.push_back(u"FabriquerPreparation " + ExtractFileName(ANomBase) + u" " + EnTexte(AAnnee) + u" " +
                    EnTexte(AForcerEcrasement ? 1 : 0));
}

// ---------------------------------------------------------------------------------------------
// The server's archive work

void TArchivesHebergementServeur::ConstruireArchiveBase(TBaseXiVlt* ABaseXi, const String& ANomBase,
                                                        const TypeChoixRecuperation& AChoix, TStream* ACible) {
  const Cardinal Identifiant = IdentifiantBase(ABaseXi);
  TDossiersArchivageBase Dossiers = DossiersArchivageBase(Identifiant);
  TOptionsArchivageBase Choix;
  // The client's record and the archive options name their fields differently, so they are copied
  // one by one. A field added to either has to be added here too, or the choice is lost.
  Choix.Photos = AChoix.AvecPhotos;
  Choix.LettresTypes = AChoix.AvecLettresType;
  Choix.CourriersArchives = AChoix.AvecCourriersArchives;
  Choix.DocumentsJoints = AChoix.AvecDocumentsJoints;
  Choix.InternetCategorie = AChoix.AvecInternetCategorie;
  Choix.Journal = AChoix.AvecJournalEvt;
  TConstructeurArchiveBaseComplete(ANomBase, Identifiant, std::move(Dossiers), Choix, FNetBase).LancerConstruction(ACible);
}

void TArchivesHebergementServeur::ConstruireArchivePreparation(TBaseXiVlt* ABaseXi, const String& ANomBase,
                                                              TStream* ACible) {
  // No image is passed, so the build runs inside the call and works from FNetBase.
  ConstructeurPreparation(ABaseXi, ANomBase, FNetBase)->LancerConstruction(ACible);
}

void TArchivesHebergementServeur::FabriquerPreparation(TBaseXiVlt* ABaseXi, const String& ANomBase, Integer AAnnee,
                                                      bool AForcerEcrasement) {
  // The refusals come first. Without the preparation manager nothing can choose the file, while a
  // missing previous-years manager only skips the year's declaration.
  const TRef<IGestionBasePreparationAnneeSuivante> Preparation = GetGestionBasePreparationAnneeSuivante();
  if (!Preparation) throw EOperationNonApplicable(Texte(SAbsenceExtension));
  const TRef<IGestionBasesAnneesPrecedentes> Bases = GetGestionBasesAnneesPrecedentes();
  // The year's previous-year base is read from the preparation's base, which must then be one
  // file: a base of several files is refused before anything is written.
  if (Bases && FNetBase && !BaseTientDansUnFichier(*FNetBase))
    throw EOperationNonApplicable(Texte(SBaseAnneePrecedenteMonoFichier));
  TSauvegardeArchivageBaseServie* Servie = SauvegardeArchivageBaseServie();
  // The direct path is taken when no base is in service, when this object has no base, or when the
  // base in service is another one.
  if (!Servie || !FNetBase || Servie->Base() != FNetBase) {
    // A base out of service has no client waiting on the loop: the build runs in the call.
    const auto Constructeur = ConstructeurPreparation(ABaseXi, ANomBase, FNetBase);
    // The manager picks the file and calls back with its name; on this path the archive is written
    // inside that callback.
    Preparation->ConstruirePreparation([&](const String& ANomFichier) { Constructeur->LancerConstruction(ANomFichier); },
                                       AAnnee, AForcerEcrasement);
    // Reached only when the build didn't throw, so a failed archive leaves the year undeclared.
    if (Bases) Bases->DeclarerAnnee(static_cast<Word>(AAnnee), true);
    return;
  }
  // The served base's build runs off the loop, one at a time with its backups and archives. On
  // the loop: the committed image of the base's files, what the build takes of the bases (texts
  // and bytes), and the manager's choice of the file (an existing one refused unless replaced,
  // then kept under "SauvegardeAS"); the call is answered once the build is launched, its end
  // journalled and the year declared on the loop.
  if (Servie->Travaux().EnCours()) throw EOperationNonApplicable(Texte(SSauvegardeDejaEnCours));
  const TImageFichierBase Image = NoterImageFichierBase(FNetBase);
  // Shared ownership lets the task that captures the builder be copied, and keeps the builder
  // alive after this call has returned.
  const std::shared_ptr<TConstructeurArchivePreparationAnneeSuivante> Constructeur =
      ConstructeurPreparation(ABaseXi, ANomBase, FNetBase, Image.Copies(ANomBase));
  String Cible;
  // Here the callback only notes the chosen name. The file is written later by the task, which
  // needs Cible filled in before it is captured below.
  Preparation->ConstruirePreparation([&Cible](const String& ANomFichier) { Cible = ANomFichier; }, AAnnee,
                                     AForcerEcrasement);
  // The task holds copies of the image, the builder and the name, and uses nothing of this object,
  // so it doesn't depend on how long the service lives. Capturing Image keeps it alive until the
  // task is done, although the body doesn't read it.
  Servie->Travaux().Lancer(
      {},
      [Image, Constructeur, Cible](const TSuiviCopie& A) {
        // The stop request is given its chance before any archive byte is written.
        AttendrePointArretSauvegarde([&A] { return A.Arrete(); });
        Constructeur->LancerConstruction(Cible);
      },
      [Cible, AAnnee](const String& AEchec) {
        // An empty text means that the build succeeded. A failure is journalled with its reason
        // and the year isn't declared.
        if (!AEchec.empty()) {
          AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie),
                                   Texte(SEchecPreparationAnneeSuivante, {Cible}), AEchec, 1);
          return;
        }
        AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteInformations),
                                 Texte(SPreparationAnneeSuivanteFaite, {Cible}), {}, 1);
        // The archive already exists at this point, so an error in declaring the year is
        // journalled and not thrown out of the end callback.
        try {
          // The manager is looked up again here, so the callback carries no interfaced object
          // through the task.
          if (const TRef<IGestionBasesAnneesPrecedentes> Bases = GetGestionBasesAnneesPrecedentes())
            Bases->DeclarerAnnee(static_cast<Word>(AAnnee), true);
        } catch (const Exception& E) {
          AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie),
                                   Texte(SEchecPreparationAnneeSuivante, {Cible}), E.Message(), 1);
        } catch (const std::exception& E) {
          AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie),
                                   Texte(SEchecPreparationAnneeSuivante, {Cible}), Utf8VersString(E.what()), 1);
        }
      });
}

Integer TArchivesHebergementServeur::Extraire(bool ABaseChargee, TStream* AArchive) {
  const String NomBase = FNetBase ? FNetBase->GetNomFichier() : String();
  // All three are needed: the caller's word that a base is loaded, the school base and a file
  // name. If one is missing, the extraction is treated as having no loaded base.
  const bool Chargee = ABaseChargee && FBaseXi && !NomBase.empty();
  const auto Configuration = Creer<TConfigurationFichierExterneVlt>(FBaseXi);
  if (Chargee) Configuration->Initialiser(NomBase);
  // A kind that has no settings of its own, or any kind when no base is loaded, falls back to the
  // main root folder.
  const auto RacineGenre = [&](Cardinal AGenre) {
    TInfosGenreFichierExterne* Genre = Chargee ? Configuration->GetInfosGenre(AGenre) : nullptr;
    return Genre ? Genre->FRepertoireRacinePrincipal : Configuration->GetRepertoireRacinePrincipal();
  };
  TRacinesExtractionHebergement Racines;
  Racines.Courriers = RacineGenre(2);
  Racines.Archives = RacineGenre(3);
  Racines.DocJoints = RacineGenre(1);
  Racines.InternetCategorie = RacineGenre(6);
  Racines.DocJointEtablissement = RacineGenre(7);
  // Without the photo extension the photo root keeps its default value.
  if (const auto Photos =
          Supports<ILocalisationPersistancePhoto>(TSingletonDictionnaireExtensions::GetExtension(ILocalisationPersistancePhoto::IID)))
    Racines.Photos = Photos->GetRepertoire(false);
  // An explicit destination comes first, then the application's data folder when no base name is
  // known, then the base's own folder: "/srv/ecole.vlt" gives "/srv/". The test is on the name, so
  // a base that is named but not loaded still decides the folder.
  Racines.Base = !FDestinationBase.empty() ? IncludeTrailingPathDelimiter(FDestinationBase)
                 : NomBase.empty()         ? IncludeTrailingPathDelimiter(RepertoireDonneesApplication())
                                           : ExtractFilePath(NomBase);
  // Remains empty when the settings can't be reached or have no such element, and is passed on
  // that way.
  String Numero;
  if (const auto Persistance = Supports<IPersistanceParametresApplicatif>(
          TSingletonDictionnaireExtensions::GetExtension(IPersistanceParametresApplicatif::IID))) {
    const TNoeudXml Noeud = Persistance->GetRacine().SelectionnerElement(u"NUMEROHEBERGE");
    if (!Noeud.EstNul()) Numero = Noeud.Texte();
  }
  TExtracteurArchiveHebergement Extracteur(Chargee, Chargee ? FBaseXi->Parametres<TParametresPropriete>()->GetIdentificateurBase() : 0, Numero, Racines);
  Extracteur.SetDestinationBase(Racines.Base);
  // The base's files are listed as protected even when Chargee is false. Its main name is added
  // separately, so it is covered whatever the file list contains.
  if (FNetBase)
    for (Integer I = 0; I < FNetBase->NombreFichiers(); ++I)
      Extracteur.FFichiersProteges.push_back(FNetBase->GetFichier(I)->GetNomComplet());
  if (!NomBase.empty()) Extracteur.FFichiersProteges.push_back(NomBase);
  // Both results are reset first, so a failed extraction can't leave those of an earlier one
  // behind.
  FNomBaseExtraite.clear();
  FFichiersPlaces = {};
  // Notes the placed files on success and on failure alike. It is declared after Extracteur and
  // therefore runs before Extracteur is destroyed; swapping the two would make it read a dead
  // object.
  TAuFinal Places([&] { FFichiersPlaces = Extracteur.FichiersPlaces(); });
  try {
    Extracteur.Extraire(AArchive, FCoherenceSeulement);
  } catch (const EArchiveZipRefusee& E) {
    // Only a refused archive becomes a result error for the client; other exceptions pass through
    // unchanged.
    throw EResultat(Creer<TErreur>(true, E.Message()));
  }
  // Set on success only, so after a failure the name is still the empty one from the reset.
  FNomBaseExtraite = Extracteur.NomBaseExtraite();
  return Extracteur.NombreExtraits();
}

// ---------------------------------------------------------------------------------------------
// TServiceFichiersHebergement

QV_DEFINIR_CLASSE(TServiceFichiersHebergement, TServiceInvocable)

Integer TServiceFichiersHebergement::TailleMaximaleEnvoi() { return TailleMaximale(); }
void TServiceFichiersHebergement::SetTailleMaximaleEnvoi(Integer ATaille) {
  // A zero or negative limit would refuse every upload. The throw comes before the assignment, so
  // the old limit stays in force.
  if (ATaille <= 0) throw ERangeError(u"Taille maximale d'envoi hors limites");
  TailleMaximale() = ATaille;
}

TServiceFichiersHebergement::TServiceFichiersHebergement(TListeProxiesServicesInvocables* AListeProxies,
                                                         TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceInvocable(AListeProxies),
      FNetBase(ANetBase),
      FBaseXi(ABaseXi),
      FArchives(std::make_unique<TArchivesHebergementServeur>(ANetBase, ABaseXi)) {
  // Publishes the interface under the hosting client mask; the archive worker was given the same
  // two base pointers as the service.
  Recenser<IServiceFichiersHebergementServeur>(CMasqueClientHebergement);
}

// Brings the service back to having no transfer. Both directions use these fields, so starting one
// transfer drops the other.
void TServiceFichiersHebergement::LibererTransfert() {
  FFluxTransfert.reset();
  FTransfertDescendant = false;
  FPositionEnvoi = 0;
  FTailleEnvoi = 0;
}

QV_RESOURCESTRING(SHebergementEnSimulation,
                  u"Opération impossible en simulation : elle écrit des fichiers hors de la base")

void TServiceFichiersHebergement::RefuserEnSimulation() const {
  // The school base's transaction manager is asked first. Without a school base the net base
  // itself is tried, and the cast gives null when that base is null or has no transactions, which
  // counts as not simulating.
  IBaseTrans* Transactions = FBaseXi ? FBaseXi->GestionnaireTransactions() : dynamic_cast<IBaseTrans*>(FNetBase);
  if (Transactions && Transactions->EstEnSimulation()) throw EOperationNonApplicable(Texte(SHebergementEnSimulation));
}

TRef<IResultat> TServiceFichiersHebergement::RecupererFichier(TFluxSerialisable* AFluxArchive, Integer& ANombreExtraits) {
  // Zeroed before the checks, so the caller reads 0 when one of them throws.
  ANombreExtraits = 0;
  RefuserEnSimulation();
  if (!AFluxArchive) throw EArgumentInvalide(u"Archive absente");
  // Journalled before the extraction starts, so an attempt that fails leaves a trace too.
  if (const auto Journaux = GetJournauxEvenements())
    Journaux->AjouterEvenement(u"Base", Texte(SPrioriteInformations), Texte(SExtractionServeurHeberge), {}, 1);
  ANombreExtraits = FArchives->Extraire(FNetBase && FNetBase->EstChargee(), AFluxArchive);
  return {};
}

TRef<IResultat> TServiceFichiersHebergement::RecupererFichierParMorceaux(TFluxSerialisable* AStreamAEnvoyer,
                                                                         Integer APosition, Integer ATailleTotale,
                                                                         Integer& ANombreExtraits) {
  ANombreExtraits = 0;
  // Checked for each piece, so a simulation begun in the middle of an upload stops it at the next
  // one.
  RefuserEnSimulation();
  // Position 0 begins a new upload and throws away any transfer in progress, in either direction.
  // Any other position needs an upload already begun; a download in progress doesn't count.
  if (APosition == 0) {
    LibererTransfert();
    FFluxTransfert = std::make_unique<TFluxSerialisable>();
  } else if (!FFluxTransfert || FTransfertDescendant) {
    throw EOperationNonApplicable(Texte(SAucunTransfertEnCours));
  }
  const Int64 TaillePiece = AStreamAEnvoyer ? AStreamAEnvoyer->GetSize() : 0;
  // With a total of 1000, a piece of 200 bytes at position 900 would end at 1100 and is refused.
  // The sum is done in Int64 so that a large position can't overflow. A refusal also drops what
  // was received, and the client has to start again from 0.
  if (ATailleTotale <= 0 || ATailleTotale > TailleMaximale() || APosition < 0 ||
      static_cast<Int64>(APosition) + TaillePiece > ATailleTotale) {
    LibererTransfert();
    throw EArgumentInvalide(Texte(SMorceauHorsLimites));
  }
  // A piece that cannot be copied (none given, or one starting past what was received) is
  // left out: the size check below then keeps the buffer waiting.
  if (AStreamAEnvoyer && APosition <= FFluxTransfert->GetSize()) {
    try {
      // Writing at the given position and not at the end means that a piece sent twice replaces
      // itself: a repeat at 500 leaves the size as it was.
      FFluxTransfert->SetPosition(APosition);
      FFluxTransfert->CopyFrom(*AStreamAEnvoyer, 0);
    } catch (Exception&) {
    }
  }
  // Compared with the total given in this call. Until they match, the answer is an empty result
  // with a count of 0 and the buffer is kept.
  if (FFluxTransfert->GetSize() != ATailleTotale) return {};
  // The buffer is moved out and the transfer cleared before extraction, so the service is ready
  // for a new upload even when the extraction throws.
  const std::unique_ptr<TFluxSerialisable> Archive = std::move(FFluxTransfert);
  LibererTransfert();
  // The last copy left the position after the final piece, and the extraction has to read from the
  // first byte.
  Archive->SetPosition(0);
  return RecupererFichier(Archive.get(), ANombreExtraits);
}

// One protocol for both downloads. A positive ATailleParEnvoi builds the archive and sends its
// first piece; zero or less asks for the next piece of the download in progress. AConstruire is
// run only in the first case.
template <class TConstruire>
void TServiceFichiersHebergement::Telecharger(Integer ATailleParEnvoi, TConstruire&& AConstruire,
                                              TFluxSerialisable*& AFluxArchive, Integer& ATailleTotale) {
  AFluxArchive = nullptr;
  ATailleTotale = 0;
  if (ATailleParEnvoi > 0) {
    // The old transfer goes before the build, and the new archive stays local until it is
    // complete. A build that throws therefore leaves no transfer, not a partial one.
    LibererTransfert();
    auto Archive = std::make_unique<TFluxSerialisable>();
    AConstruire(Archive.get());
    // Sizes and positions are exchanged as Integer, so a larger archive would lose its size in the
    // casts below.
    if (Archive->GetSize() > std::numeric_limits<Integer>::max())
      throw EOperationNonApplicable(u"Archive trop volumineuse");
    FFluxTransfert = std::move(Archive);
    FTransfertDescendant = true;
    // The piece size is cut to the archive's size: a request for 1000 on an archive of 300 bytes
    // sends 300 at once.
    FTailleEnvoi = std::min<Integer>(ATailleParEnvoi, static_cast<Integer>(FFluxTransfert->GetSize()));
    FPositionEnvoi = 0;
  } else if (!FFluxTransfert || !FTransfertDescendant) {
    throw EOperationNonApplicable(Texte(SAucunTransfertEnCours));
  }
  const Integer Taille = static_cast<Integer>(FFluxTransfert->GetSize());
  ATailleTotale = Taille;
  // Held by a smart pointer until the end, so a failing copy frees the piece and leaves the
  // caller's pointer null.
  auto Piece = std::make_unique<TFluxSerialisable>();
  FFluxTransfert->SetPosition(FPositionEnvoi);
  // An empty archive has a piece length of 0. The copy is skipped and the caller receives one
  // empty piece.
  if (FTailleEnvoi > 0) Piece->CopyFrom(*FFluxTransfert, FTailleEnvoi);
  Piece->SetPosition(0);
  FPositionEnvoi += FTailleEnvoi;
  // Works out the next length once the position has moved. For 2500 bytes by 1000, the pieces are
  // 1000, 1000 and then min(1000, 500) = 500.
  FTailleEnvoi = std::min(FTailleEnvoi, Taille - FPositionEnvoi);
  // The last piece ends the transfer by itself, so a further request without a size is refused as
  // having none in progress.
  if (FPositionEnvoi >= Taille) LibererTransfert();
  // Ownership of the piece passes to the caller.
  AFluxArchive = Piece.release();
}

TRef<IResultat> TServiceFichiersHebergement::TelechargerArchiveBase(const TypeChoixRecuperation& AChoixRecuperation,
                                                                    Integer ATailleParEnvoi,
                                                                    TFluxSerialisable*& AFluxArchive,
                                                                    Integer& ATailleTotale) {
  // The choices count only on the call that starts the download; later calls send pieces of the
  // archive already built and ignore them.
  Telecharger(
      ATailleParEnvoi,
      [&](TStream* ACible) {
        FArchives->ConstruireArchiveBase(FBaseXi, FNetBase->GetNomFichier(), AChoixRecuperation, ACible);
      },
      AFluxArchive, ATailleTotale);
  return {};
}

TRef<IResultat> TServiceFichiersHebergement::TelechargerZipPreparationAnneeSuivante(Integer ATailleParEnvoi,
                                                                                    TFluxSerialisable*& AFluxArchive,
                                                                                    Integer& ATailleTotale) {
  // Shares its buffer with the base download, so a call that continues sends the next piece of
  // whichever download was started last.
  Telecharger(
      ATailleParEnvoi,
      [&](TStream* ACible) { FArchives->ConstruireArchivePreparation(FBaseXi, FNetBase->GetNomFichier(), ACible); },
      AFluxArchive, ATailleTotale);
  return {};
}

void TServiceFichiersHebergement::FabriquerZipPreparationAnneeSuivante(Boolean AForcerEcrasement) {
  // The year and the archive's contents both come from the school base, so its absence is refused
  // before anything else.
  if (!FBaseXi) throw EOperationNonApplicable(u"Aucune base scolaire");
  RefuserEnSimulation();
  // For a base in service this returns once the build is launched. Its outcome is then found in
  // the journal, not in an exception here.
  FArchives->FabriquerPreparation(FBaseXi, FNetBase->GetNomFichier(), AnneeDebutAnneeScolaire(FBaseXi),
                                  AForcerEcrasement);
}

}  // namespace qv
