/*
 * Carries out the operator's work on base files as a series of questions followed by one action.
 * Each operation gets its names and confirmations from FChoix, or lets the base-file manager ask
 * them through the file interface, and an answer that cancels ends it before anything is written.
 * Archive, restore and hosting work then runs inside a try block that turns an Exception into a
 * message shown through FChoix. The helpers at the top read a card or an identifier from a base
 * that may not be loaded. The file interface comes from FIHM, then from the process-wide maker,
 * then from the headless class.
 */
#include "admin/hosting/AdminGestionBase.h"

#include <utility>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "admin/LecteurZip.h"
#include "app/GestionnaireFichier.h"
#include "core/base/Chaines.h"
#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/served/DossiersBasesServeur.h"
#include "admin/hosting/ServiceFichiersHebergement.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/stored/people/CarteIdentiteDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "ui/admin/IHMGestionFichierSansAffichage.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TAdminServeurGestionBase, TObjetInterfacable)

namespace {

// The card stored in the property block of a base file; empty when it cannot be read.
String CarteStockee(const String& ANomFichier) {
  // The text is copied out inside the callback because the rank is only good while the callback
  // runs. It stays empty when the rank holds no school base.
  String Carte;
  AvecBaseEnLecture(ANomFichier, [&](Integer ARang) {
    if (TBaseXiDor* Base = GetBaseXiDor(ARang)) Carte = Base->Parametres<TParametresPropriete>()->GetCarteIdentite();
  });
  return Carte;
}

// The card of the first ".vlt" entry of a zip, read from a private folder removed afterwards.
String CarteDUnZip(const String& ANomFichier) {
  TArchiveZipLue Archive;
  Archive.Ouvrir(ANomFichier);
  // Points into the archive's own entry list, so Archive has to stay open and unchanged until the
  // extraction below.
  const TEntreeZipLue* Base = nullptr;
  for (const TEntreeZipLue& E : Archive.Entrees())
    if (detail::MemeNomSansCasse(ExtractFileExt(E.Nom), u".vlt")) {
      Base = &E;
      break;
    }
  if (!Base) return {};
  const String Dossier = IncludeTrailingPathDelimiter(TPath::RepertoireTemporaire()) + u"quorvale-carte-" +
                         TQVFactoryGUID::CreateGUIDHexa();
  // mkdir fails on a name that already exists, so the function goes on only with a folder it has
  // just made, and the cleanup below can't delete someone else's.
  if (::mkdir(StringVersUtf8(Dossier).c_str(), 0700) != 0) return {};
  // Declared after the mkdir succeeded, so it removes the folder on a normal return and also when
  // the extraction or the reading throws. The error_code form of remove_all reports a failure
  // without throwing, which matters while an exception is already unwinding.
  struct TSupprimer {
    String Dossier;
    ~TSupprimer() {
      std::error_code Erreur;
      std::filesystem::remove_all(detail::CheminSysteme(Dossier), Erreur);
    }
  } Supprimer{Dossier};
  // The file gets a fresh name instead of the entry's, so a path written in the zip has no say in
  // where it lands.
  const String Extrait = IncludeTrailingPathDelimiter(Dossier) + TQVFactoryGUID::CreateGUID() + u".vlt";
  Archive.ExtraireVers(*Base, Extrait, false);
  Archive.Fermer();
  return CarteStockee(Extrait);
}

// The base identifier of a base file: the loaded base's when it is that file, else read from it.
Cardinal IdentificateurDuFichier(const String& ANomFichier, TNetBase* AServie) {
  // Both names are expanded before comparing, so a relative and an absolute name of one file
  // match. The loaded base then answers from its rank and its file isn't loaded a second time.
  if (AServie && AServie->EstChargee() && ExpandFileName(AServie->GetNomFichier()) == ExpandFileName(ANomFichier))
    return IdentificateurBaseDeRang(AServie->GetNumeroBase());
  // Stays 0 when the file can't be read as a base.
  Cardinal Identificateur = 0;
  AvecBaseEnLecture(ANomFichier, [&](Integer ARang) { Identificateur = IdentificateurBaseDeRang(ARang); });
  return Identificateur;
}

std::unique_ptr<TGestionnaireFichier> Gestionnaire(TNetBase* ABase, const TRef<IIHMGestionFichier>& AIHM) {
  std::unique_ptr<TGestionnaireFichier> G = TGestionnaireFichier::CreerDepuisApplication({}, ABase, AIHM);
  // The application may supply no manager; a plain one over the same base and interface takes
  // over, so callers can use the result without a null test.
  if (!G) G = std::make_unique<TGestionnaireFichier>(String(), ABase, AIHM);
  return G;
}

TNetBase* BaseCouranteChargee() {
  TNetBase* Base = GetNetBaseCourante();
  // A slot whose base isn't loaded counts as no base, so callers test one pointer.
  return Base && Base->EstChargee() ? Base : nullptr;
}

// A chosen file outside the server's folders is shown and refused.
bool DansLesDossiersDuServeur(const String& ANomFichier, IChoixAdministrationBase& AChoix) {
  if (EstDansRepertoiresServeur(ANomFichier)) return true;
  AChoix.AfficherErreur(Format(Texte(SFichierHorsRepertoiresServeur), {ANomFichier}));
  return false;
}

}  // namespace

namespace {
TFabriqueIHMGestionFichier& FabriqueIHMGestionFichier() {
  // Built on first use, so a maker can be installed from another unit's static initialisation
  // whatever the order.
  static TFabriqueIHMGestionFichier F;
  return F;
}
}  // namespace

TFabriqueIHMGestionFichier DefinirFabriqueIHMGestionFichier(TFabriqueIHMGestionFichier AFabrique) {
  return std::exchange(FabriqueIHMGestionFichier(), std::move(AFabrique));
}

TRef<IIHMGestionFichier> IHMGestionFichierParDefaut() {
  // An installed maker that returns null is treated like no maker, and the headless interface is
  // used.
  if (const TFabriqueIHMGestionFichier& F = FabriqueIHMGestionFichier())
    if (TRef<IIHMGestionFichier> I = F()) return I;
  return TRef<IIHMGestionFichier>(Creer<TIHMGestionFichierSansAffichage>().get());
}

// Worked out again on each call, so a maker installed after this object was created still takes
// effect.
TRef<IIHMGestionFichier> TAdminServeurGestionBase::IHM() const { return FIHM ? FIHM : IHMGestionFichierParDefaut(); }

bool TAdminServeurGestionBase::CreerBase() {
  // One interface serves both the file questions and the lock-result handler, so both speak to the
  // same operator.
  const TRef<IIHMGestionFichier> Interface = IHM();
  TGestionnaireFichier::DemanderEtCreerBase(
      GetNumeroBaseCourante(), Interface,
      TRef<IGestionResultatVerrouillageFichier>(Creer<TGestionnaireResultatVerrouillageFichierServeur>(Interface).get()));
  return true;
}

bool TAdminServeurGestionBase::OuvrirBase(const String& ANomFichier, const TRef<IIHMGestionFichier>& AIHMGestionFichier) {
  const TRef<IServeur> Serveur = Supports<IServeur>(TSingletonDictionnaireExtensions::GetExtension(IServeur::IID));
  // The ident is set before the file is opened, and only when both the server extension and the
  // profile table exist. Opening goes ahead without them.
  if (TXiProfilServeur* Profils = GetTableProfilsServeur(); Serveur && Profils)
    Serveur->SetIdentProfilServeur(Profils->IdentDeNumero(Profils->GetNumeroProfilCourant()));
  // An interface passed by the caller wins over the administration's own.
  const TRef<IIHMGestionFichier> Interface = AIHMGestionFichier ? AIHMGestionFichier : IHM();
  return TGestionnaireFichier::OuvrirBaseDansInterface(
      ANomFichier, GetNumeroBaseCourante(), Interface,
      TRef<IGestionResultatVerrouillageFichier>(Creer<TGestionnaireResultatVerrouillageFichierServeur>(Interface).get()));
}

bool TAdminServeurGestionBase::EnregistrerBase() {
  if (TNetBase* Base = BaseCouranteChargee()) Gestionnaire(Base, IHM())->EnregistrerLaBaseCourante();
  return true;
}

bool TAdminServeurGestionBase::EnregistrerBaseSous() {
  if (TNetBase* Base = BaseCouranteChargee()) Gestionnaire(Base, IHM())->EnregistrerLaBaseSous();
  return true;
}

bool TAdminServeurGestionBase::CopierBase() {
  TGestionnaireFichier::DemanderEtCopierBase(GetNumeroBaseCourante(), IHM());
  return true;
}

bool TAdminServeurGestionBase::ArchiverBase() {
  if (!FChoix) return true;
  TNetBase* Servie = BaseCouranteChargee();
  // Holds the served file as the proposed name on entry to the dialog, and the operator's choice
  // after it.
  String Base = Servie ? Servie->GetNomFichier() : String();
  if (!FChoix->ChoisirFichier(Texte(SChoixBaseAArchiver), Texte(SFiltreFichiersVeltrac), ExtractFilePath(Base), Base) ||
      Base.empty())
    return true;
  // Blanks go before the expansion: with one in front of its slash, an absolute path would be read
  // as a relative one.
  SupprimerBlancsDebut(Base);
  Base = ExpandFileName(Base);
  if (!DansLesDossiersDuServeur(Base, *FChoix)) return true;
  // The served base is archived from its own files only when it is the very file chosen.
  const bool EstServie = Servie && ExpandFileName(Servie->GetNomFichier()) == Base;
  // The question is asked only for an open served base. A no skips the save and the archiving
  // still goes on.
  if (EstServie && Servie->EstOuverte() && FChoix->Confirmer(Texte(SEnregistrerVotreBase)))
    Gestionnaire(Servie, IHM())->EnregistrerLaBaseCourante();
  String Zip = TUtilitaireZipAb::NomZipPropose(Base);
  if (!FChoix->ChoisirFichier(Texte(SChoixZipArchive), Texte(SFiltreFichiersArchives), ExtractFilePath(Base), Zip) ||
      Zip.empty())
    return true;
  Zip = ExpandFileName(Zip);
  TOptionsArchivageBase Options;
  Options.Journal = true;
  // The folder test comes first, so the options aren't asked for a zip that is going to be
  // refused.
  if (!DansLesDossiersDuServeur(Zip, *FChoix) || !FChoix->ChoisirOptionsArchivage(Options)) return true;
  const bool Remplacer = TFile::Exists(Zip);
  if (Remplacer && !FChoix->Confirmer(Format(Texte(SRemplacerZip), {Zip}))) return true;
  try {
    // Only photos and joined documents need the identifier, so without them 0 is passed and the
    // base isn't loaded to find it.
    const Cardinal Identificateur = Options.Photos || Options.DocumentsJoints ? IdentificateurDuFichier(Base, Servie) : 0;
    TUtilitaireZipAb::ArchiverBase(Base, Zip, Options, DossiersArchivageBase(Identificateur), Remplacer,
                                   EstServie ? Servie : nullptr);
  } catch (Exception& E) {
    FChoix->AfficherErreur(E.Message());
  }
  return true;
}

bool TAdminServeurGestionBase::RecupererArchive() {
  if (!FChoix) return true;
  TNetBase* Servie = BaseCouranteChargee();
  const String Dossier = Servie ? ExtractFilePath(Servie->GetNomFichier()) : String();
  String Zip;
  if (!FChoix->ChoisirFichier(Texte(SChoixArchiveARecuperer), Texte(SFiltreFichiersArchives), Dossier, Zip) || Zip.empty())
    return true;
  Zip = ExpandFileName(Zip);
  String Cible = TUtilitaireZipAb::NomBaseProposee(Zip);
  if (!FChoix->ChoisirFichier(Texte(SChoixCibleRestauration), Texte(SFiltreFichiersVeltrac), ExtractFilePath(Cible), Cible) ||
      Cible.empty())
    return true;
  Cible = ExpandFileName(Cible);
  if (!DansLesDossiersDuServeur(Cible, *FChoix)) return true;
  // Tested before the replacement question, so a yes can't lead to overwriting the file of a
  // loaded base.
  if (EstFichierBaseChargee(Cible)) {
    FChoix->AfficherErreur(Format(Texte(SFichierBaseChargee), {Cible}));
    return true;
  }
  const bool Remplacer = TFile::Exists(Cible);
  if (Remplacer && !FChoix->Confirmer(Texte(SRemplacerFichier))) return true;
  String Restauree;
  try {
    std::vector<String> Ignorees;
    Restauree = TUtilitaireZipAb::RestaurerBase(Zip, Cible, DossiersRestaurationBase(Cible), Remplacer, Ignorees);
  } catch (Exception& E) {
    FChoix->AfficherErreur(E.Message());
    return true;
  }
  // Opens the name the restore gave back, not Cible. The empty interface makes OuvrirBase fall
  // back on IHM().
  if (!Restauree.empty() && FChoix->Confirmer(Texte(SChargerCetteBase))) OuvrirBase(Restauree, {});
  return true;
}

bool TAdminServeurGestionBase::ChargerFichierHebergement() {
  if (!FChoix) return true;
  String Fichier;
  // The existence test also stops an empty name, and a missing file ends the call without a
  // message.
  if (!FChoix->ChoisirFichier(Texte(SChoixFichierHebergement), Texte(SFiltreTousFichiers), {}, Fichier) ||
      !TFile::Exists(Fichier))
    return true;
  // A hosted base takes the place of the loaded one.
  if (MajusculesAscii(ExtractFileExt(Fichier)) == u".HVLT" && !TGestionnaireFichier::FermerBaseAvecConfirmation(false, -1))
    return true;
  try {
    // Looked up after the possible close above, since a pointer taken earlier could name a base
    // that is no longer loaded.
    TNetBase* Base = BaseCouranteChargee();
    TFileStream Flux(Fichier, fmOpenRead);
    TArchivesHebergementServeur(Base, Base ? GetBaseXiVltCourante() : nullptr).Extraire(Base != nullptr, &Flux);
  } catch (Exception& E) {
    FChoix->AfficherErreur(E.Message());
  }
  return true;
}

void TAdminServeurGestionBase::GetCarteIdentiteBase(const String& ANomFichier, String& AXml) {
  AXml.clear();
  try {
    // Looks at slot 0, not the current slot, and compares the names as given, without expanding
    // them.
    if (TNetBase* Servie = GetNetBaseParNumero(0);
        Servie && Servie->EstChargee() && detail::MemeNomSansCasse(Servie->GetNomFichier(), ANomFichier)) {
      // With "/srv/ecole.vlt" the name passed is "ecole". If slot 0 holds no school base the card
      // stays empty, and the file isn't tried instead.
      if (TBaseXiDor* Base = GetBaseXiDor(0))
        AXml = TCarteIdentiteDor().Construire(*Base, ChangeFileExt(ExtractFileName(Servie->GetNomFichier()), u""), false);
      return;
    }
    if (!TFile::Exists(ANomFichier)) return;
    AXml = detail::MemeNomSansCasse(ExtractFileExt(ANomFichier), u".hvlt") ? CarteStockee(ANomFichier) : CarteDUnZip(ANomFichier);
  } catch (Exception&) {
    // A failure part way leaves an empty text, not a partial card.
    AXml.clear();
  }
}

}  // namespace qv
