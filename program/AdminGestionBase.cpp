/*
 * Opens and saves the base of the current slot through the base-file manager, and reads the
 * identity card of a base file. The card follows another path: slot 0 is looked at first, and a
 * file that is not loaded there goes through a temporary slot. Opening and saving fall back on a
 * headless interface, while the card reports a failure only by an empty text.
 */
#include "program/AdminGestionBase.h"

#include "app/GestionnaireFichier.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/stored/people/CarteIdentiteDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ParametresDor_Propriete.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "ui/admin/IHMGestionFichierSansAffichage.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TAdminServeurGestionBase, TObjetInterfacable)

namespace {

// The card stored in the property block of the base loaded at that rank; empty without one.
String CarteStockee(Integer ARang) {
  TBaseXiDor* Base = GetBaseXiDor(ARang);
  return Base ? Base->Parametres<TParametresPropriete>()->GetCarteIdentite() : String();
}

}  // namespace

// The same interface object serves the file manager and the handler of lock results, so both speak
// to the caller's interface when one is given.
bool TAdminServeurGestionBase::OuvrirBase(const String& ANomFichier, const TRef<IIHMGestionFichier>& AIHMGestionFichier) {
  const TRef<IServeur> Serveur = Supports<IServeur>(TSingletonDictionnaireExtensions::GetExtension(IServeur::IID));
  // Without the server extension or the profiles table the ident is left as it is, and the opening
  // goes on.
  if (TXiProfilServeur* Profils = GetTableProfilsServeur(); Serveur && Profils)
    Serveur->SetIdentProfilServeur(Profils->IdentDeNumero(Profils->GetNumeroProfilCourant()));
  const TRef<IIHMGestionFichier> IHM =
      AIHMGestionFichier ? AIHMGestionFichier : TRef<IIHMGestionFichier>(Creer<TIHMGestionFichierSansAffichage>().get());
  return TGestionnaireFichier::OuvrirBaseDansInterface(
      ANomFichier, GetNumeroBaseCourante(), IHM,
      TRef<IGestionResultatVerrouillageFichier>(Creer<TGestionnaireResultatVerrouillageFichierServeur>(IHM).get()));
}

// Having nothing to save counts as success: true is returned when no base is loaded.
bool TAdminServeurGestionBase::EnregistrerBase() {
  TNetBase* Base = GetNetBaseCourante();
  if (!Base || !Base->EstChargee()) return true;
  const TRef<IIHMGestionFichier> IHM(Creer<TIHMGestionFichierSansAffichage>().get());
  std::unique_ptr<TGestionnaireFichier> Gestionnaire = TGestionnaireFichier::CreerDepuisApplication({}, Base, IHM);
  // The application may supply no manager; a plain one is then built on the same base and
  // interface.
  if (!Gestionnaire) Gestionnaire = std::make_unique<TGestionnaireFichier>(String(), Base, IHM);
  Gestionnaire->EnregistrerLaBaseCourante();
  return true;
}

void TAdminServeurGestionBase::GetCarteIdentiteBase(const String& ANomFichier, String& AXml) {
  AXml.clear();
  try {
    // A served base is answered from memory, without loading its file a second time.
    if (TNetBase* Servie = GetNetBaseParNumero(0);
        Servie && Servie->EstChargee() && detail::MemeNomSansCasse(Servie->GetNomFichier(), ANomFichier)) {
      if (TBaseXiDor* Base = GetBaseXiDor(0))
        AXml = TCarteIdentiteDor().Construire(*Base, ChangeFileExt(ExtractFileName(Servie->GetNomFichier()), u""), false);
      // Leaves even when no card could be built, so the served file is never opened again in
      // another slot.
      return;
    }
    if (!detail::MemeNomSansCasse(ExtractFileExt(ANomFichier), u".hvlt") || !TFile::Exists(ANomFichier)) return;
    // A slot of its own, read-only, freed whatever happens.
    const Integer Rang = GetRangLibreNetBase();
    // Declared before the slot is used, so the early return, a failed opening and an exception all
    // pass through it. The base is closed before its slot is freed, and only after the card has
    // been copied into AXml.
    struct TLiberer {
      Integer Rang;
      ~TLiberer() {
        if (TNetBase* Base = GetNetBaseParNumero(Rang); Base && Base->EstChargee()) Base->Fermer(false, 0, nullptr, 0);
        LibererNetBase(Rang);
      }
    } Liberer{Rang};
    TNetBase* Base = GetListeBases().GetNetBase(Rang);
    if (!Base) return;
    TRef<IErreur> Erreur;
    Base->Ouvrir(ANomFichier, {GOF_LectureSeule}, Erreur);
    // A null Erreur counts as a successful opening.
    if (!(Erreur && Erreur->EstErreur())) AXml = CarteStockee(Rang);
  } catch (Exception&) {
    // An Exception raised on either path ends as an empty card instead of reaching the caller.
    AXml.clear();
  }
}

}  // namespace qv
