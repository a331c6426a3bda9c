#include "users/ImplInstanciateurBaseUTI.h"

#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/GestionnaireArticlesInitiauxUTI.h"
#include "users/I_InterventionsBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/NetFormatterBaseUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

TInstanciateurBaseUTI::TInstanciateurBaseUTI(bool ACoteServeur, TMulticastEventsManager* AGestionnaireEvenements)
    : TCustomInstanciateurBase(true), FCoteServeur(ACoteServeur), FGestionnaireEvenements(AGestionnaireEvenements) {}

void TInstanciateurBaseUTI::Instancier(Integer AMode, std::unique_ptr<TBaseXi>& ABaseXi,
                                       std::unique_ptr<TNetBase>& ANetBase) {
  std::unique_ptr<TBaseXiUtilisateurs> Base = TBaseXi::Creer<TBaseXiUtilisateurs>(AMode, CoteServeur());
  auto NetBase = CreerPossede<TNetBaseUtilisateurs>(AMode, &TNetFichierParametresUtilisateurs::Fabriquer,
                                                     GestionnaireEvenements(), this,
                                                     TClasseFormatterBinaire::DeBinaryFormatter(), 0, Base.get());
  Base->TableProfilsServeur()->SetMonoProfil(true);
  DeclarerGestionnairesArticlesInitiauxUTI(Base.get());
  NetBase->DefinirVersion(u"VELTRAC", 1);
  NetBase->SetInterventions(
      TRef<IInterventionsBaseUtilisateurs>(Creer<TInterventionsBaseUtilisateursVLT>(Base.get()).get()));
  NetBase->SetCoteClient(!CoteServeur());
  ABaseXi = std::move(Base);
  ANetBase = std::move(NetBase);
}

void TInstanciateurBaseUTI::GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) {
  AListe = TRef<IListeNetFormatterClass>(Creer<TListeNetFormatterClassBaseUtilisateurs>().get());
}

void TInstanciateurBaseUTI::GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) {
  AInterlocuteur = nullptr;
  if (const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs())
    AInterlocuteur = Gestionnaire->GetInterlocuteur(cGenreClientBaseUtilisateurs);
}

}  // namespace qv
