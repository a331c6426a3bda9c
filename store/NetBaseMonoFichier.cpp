/*
 * Binds the base to its file at index 0: the constructor makes it the command file that
 * TNetBaseTrans writes to, and the parameters, like the tables of InstancierTable, are registered
 * under its extension.
 */
#include "store/NetBaseMonoFichier.h"

#include "core/systeme/QVPath.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetBaseMonoFichier, TNetBaseTrans)

TNetBaseMonoFichier::TNetBaseMonoFichier(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                                         TMulticastEventsManager* AGestionnaireEvenements,
                                         IPersonnalisationNetBase* AInstanciateur,
                                         const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats,
                                         TBaseXi* ABaseXi, bool AAuxiliaire)
    : TNetBaseTrans(ANumero, AClasseFichierParametres, AGestionnaireEvenements, AInstanciateur, AClasseFormatter,
                    AEtats, ABaseXi, AAuxiliaire) {
  // GetFichier(0) must already exist when the parent constructor returns, as GetExtension
  // dereferences it untested; EcrireCommandes throws while no command file is set.
  SetFichierCommandes(GetFichier(0));
}

String TNetBaseMonoFichier::GetExtension() const { return GetFichier(0)->GetExtension(); }

void TNetBaseMonoFichier::DeclarerParametres(std::unique_ptr<TCustomNetDonnee> AParametres) {
  AjouterNetDonnee(GetExtension(), std::move(AParametres));
}

void TNetBaseMonoFichier::CopierOrigine(TNetBase* ABase) {
  TNetBaseTrans::CopierOrigine(ABase);
  auto* Source = dynamic_cast<TNetBaseMonoFichier*>(ABase);
  // A source of another class gives a null cast and leaves the extension alone.
  if (Source && !detail::MemeNomSansCasse(Source->GetExtension(), GetExtension()))
    GetFichier(0)->SetExtension(Source->GetExtension());
}

}  // namespace qv
